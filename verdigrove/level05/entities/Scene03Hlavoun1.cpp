/*
 * Sets up the first head: its key is "hlavoun1", it watches "hlavoun2", and its sound plays on
 * channel 8.
 */
#include "verdigrove/level05/entities/Scene03Hlavoun1.h"

namespace verdigrove::level05::entities {

Scene03Hlavoun1::Scene03Hlavoun1() : Scene03Hlavoun({"hlavoun1", "hlavoun2", "03nafoukne_druha", CHANNEL}) {}

Scene03Hlavoun1::~Scene03Hlavoun1() = default;

}  // namespace verdigrove::level05::entities
