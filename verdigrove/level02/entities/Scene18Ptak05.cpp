/*
 * The "ptak05" loop bird, passing its own buzz channel 14 down.
 */
#include "verdigrove/level02/entities/Scene18Ptak05.h"

namespace verdigrove::level02::entities {

Scene18Ptak05::Scene18Ptak05() : Scene18Ptak03("ptak05", BUZZ_CHANNEL) {}

}  // namespace verdigrove::level02::entities
