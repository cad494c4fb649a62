/*
 * Supplies the orange balloon's record key and burst sound; all its behaviour comes from the base.
 */
#include "verdigrove/level04/entities/Scene15BalonO.h"

namespace verdigrove::level04::entities {

Scene15BalonO::Scene15BalonO() : Scene15Balon("balonO", "15oranzovy_balonek") {}
Scene15BalonO::~Scene15BalonO() = default;

}  // namespace verdigrove::level04::entities
