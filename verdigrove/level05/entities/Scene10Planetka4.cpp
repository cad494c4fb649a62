/*
 * Builds planet 4 as a plain Scene10Planetka from design 4, adding nothing.
 */
#include "verdigrove/level05/entities/Scene10Planetka4.h"

namespace verdigrove::level05::entities {

Scene10Planetka4::Scene10Planetka4() : Scene10Planetka(design(4)) {}

Scene10Planetka4::~Scene10Planetka4() = default;

}  // namespace verdigrove::level05::entities
