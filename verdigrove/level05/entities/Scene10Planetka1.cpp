/*
 * Binds planet 1 to entry 1 of the planets' table; everything else is shared.
 */
#include "verdigrove/level05/entities/Scene10Planetka1.h"

namespace verdigrove::level05::entities {

Scene10Planetka1::Scene10Planetka1() : Scene10Planetka(design(1)) {}

Scene10Planetka1::~Scene10Planetka1() = default;

}  // namespace verdigrove::level05::entities
