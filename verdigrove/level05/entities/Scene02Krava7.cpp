/*
 * Cow 7 as an eating cow: number 7, sound "02zere3" on channel 13.
 */
#include "verdigrove/level05/entities/Scene02Krava7.h"

namespace verdigrove::level05::entities {

Scene02Krava7::Scene02Krava7() : Scene02KravaZere(7, {.sound = "02zere3", .channel = 13}) {}

Scene02Krava7::~Scene02Krava7() = default;

}  // namespace verdigrove::level05::entities
