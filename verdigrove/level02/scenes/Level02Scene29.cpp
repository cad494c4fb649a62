/*
 * Stops the still frame, saves a chapter checkpoint and the auto slot on each real entry, and then
 * has the root application play the film after FILM_DELAY frames.
 */
#include "verdigrove/level02/scenes/Level02Scene29.h"

#include "platform/core/Error.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::level02::scenes {

void Level02Scene29::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    movie().stop();
    auto saver = core::DataSaver::instance();
    // The slot is chosen before saving, so the checkpoint lands in slot 1 whatever slot was
    // current.
    saver->setCurrentSlotNumber(CHAPTER_SLOT);
    saver->saveSlot();
    saver->saveAutoSlot();
    // The scene's own delayed call: a scene left within these frames starts no film.
    delayedCall(FILM_DELAY, &Level02Scene29::playHouby, true);
}

void Level02Scene29::playHouby() {
    platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication")
        ->playHouby();
}

}  // namespace verdigrove::level02::scenes
