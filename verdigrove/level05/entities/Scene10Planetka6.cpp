/*
 * Builds planet 6 as a plain Scene10Planetka from design 6, adding nothing.
 */
#include "verdigrove/level05/entities/Scene10Planetka6.h"

namespace verdigrove::level05::entities {

Scene10Planetka6::Scene10Planetka6() : Scene10Planetka(design(6)) {}

Scene10Planetka6::~Scene10Planetka6() = default;

}  // namespace verdigrove::level05::entities
