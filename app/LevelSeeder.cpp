/*
 * Reseeds the random source with the value currentSeed() returns on the first tick that shows a
 * level object it has not seen before. The weak pointer only tells levels apart and keeps none
 * alive.
 */
#include "app/LevelSeeder.h"

#include "platform/runtime/Player.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"

namespace verdigrove::app {

LevelSeeder::LevelSeeder(platform::Player& player) : player_(player) {
    tickerId_ = player_.addTicker([this] { onTick(); });
}

LevelSeeder::~LevelSeeder() {
    player_.removeTicker(tickerId_);
}

void LevelSeeder::onTick() {
    auto level = core::LevelLoader::instance()->content();
    // The same level on later ticks returns here, so each level object reseeds once.
    if (!level || level == level_.lock()) return;
    level_ = level;
    platform::Random::seed(platform::Random::currentSeed());
}

}  // namespace verdigrove::app
