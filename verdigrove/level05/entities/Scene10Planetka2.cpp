/*
 * Binds planet 2 to entry 2 of the planets' table; everything else is shared.
 */
#include "verdigrove/level05/entities/Scene10Planetka2.h"

namespace verdigrove::level05::entities {

Scene10Planetka2::Scene10Planetka2() : Scene10Planetka(design(2)) {}

Scene10Planetka2::~Scene10Planetka2() = default;

}  // namespace verdigrove::level05::entities
