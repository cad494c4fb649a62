/*
 * Cow 1 as a planting cow: number 1 plus its channel-14 loop and dropping sounds.
 */
#include "verdigrove/level05/entities/Scene02Krava1.h"

namespace verdigrove::level05::entities {

Scene02Krava1::Scene02Krava1()
    : Scene02KravaSazeni(1, {.channel = 14, .loop = "02pasou_nejlepsi", .dropping = "02vykadi_nalevo"}) {}

Scene02Krava1::~Scene02Krava1() = default;

}  // namespace verdigrove::level05::entities
