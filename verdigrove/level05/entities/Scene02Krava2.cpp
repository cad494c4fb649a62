/*
 * Cow 2 as a planting cow: number 2 plus its channel-15 loop and dropping sounds, passed to the
 * base.
 */
#include "verdigrove/level05/entities/Scene02Krava2.h"

namespace verdigrove::level05::entities {

Scene02Krava2::Scene02Krava2()
    : Scene02KravaSazeni(2,
                         {.channel = 15, .loop = "02pasou_druhy_nejlepsi", .dropping = "02vykadi_napravo"}) {}

Scene02Krava2::~Scene02Krava2() = default;

}  // namespace verdigrove::level05::entities
