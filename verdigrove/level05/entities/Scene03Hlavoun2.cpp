/*
 * Sets up the second head: its key is "hlavoun2", it watches "hlavoun1", and its sound plays on
 * channel 9.
 */
#include "verdigrove/level05/entities/Scene03Hlavoun2.h"

namespace verdigrove::level05::entities {

Scene03Hlavoun2::Scene03Hlavoun2() : Scene03Hlavoun({"hlavoun2", "hlavoun1", "03nafoukne_mensi", CHANNEL}) {}

Scene03Hlavoun2::~Scene03Hlavoun2() = default;

}  // namespace verdigrove::level05::entities
