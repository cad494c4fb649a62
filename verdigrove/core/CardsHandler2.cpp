#include "verdigrove/core/CardsHandler2.h"

#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"

namespace verdigrove::core {

void CardsHandler2::addCards() {
    if (auto worker = LevelLoader::instance()->verdigroveLoader) worker->removeLevelDisplay();
}

}  // namespace verdigrove::core
