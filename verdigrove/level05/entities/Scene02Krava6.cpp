/*
 * Cow 6 as an eating cow: number 6, sound "02zere3" on channel 9.
 */
#include "verdigrove/level05/entities/Scene02Krava6.h"

namespace verdigrove::level05::entities {

Scene02Krava6::Scene02Krava6() : Scene02KravaZere(6, {.sound = "02zere3", .channel = 9}) {}

Scene02Krava6::~Scene02Krava6() = default;

}  // namespace verdigrove::level05::entities
