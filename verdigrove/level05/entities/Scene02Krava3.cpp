/*
 * Cow 3 as an eating cow: number 3, sound "02zere1" on channel 12.
 */
#include "verdigrove/level05/entities/Scene02Krava3.h"

namespace verdigrove::level05::entities {

Scene02Krava3::Scene02Krava3() : Scene02KravaZere(3, {.sound = "02zere1", .channel = 12}) {}

Scene02Krava3::~Scene02Krava3() = default;

}  // namespace verdigrove::level05::entities
