/*
 * Cow 5 as an eating cow: number 5, sound "02zere1" on channel 8.
 */
#include "verdigrove/level05/entities/Scene02Krava5.h"

namespace verdigrove::level05::entities {

Scene02Krava5::Scene02Krava5() : Scene02KravaZere(5, {.sound = "02zere1", .channel = 8}) {}

Scene02Krava5::~Scene02Krava5() = default;

}  // namespace verdigrove::level05::entities
