/*
 * Runs scene 23, where the party arrives and gathers by the key. The first entry plays the arrival
 * from its start, and later entries jump to the "s23" label. Each entry saves the auto slot. At
 * the klic01 label fEnter stops the film, binds the key button and creates the group entity. The
 * "sbiraniEnd" label ends the group's puzzle. The chooser arrow is rewound and hidden whenever it
 * reaches its last frame. changeSceneTo defers a change to scene 14 through delayedCall.
 */
#include "verdigrove/level02/scenes/Level02Scene23.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/RootApplication.h"

namespace verdigrove::level02::scenes {

void Level02Scene23::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    auto& record = sceneRecord(23);
    // A visited scene skips the arrival and its sound by jumping straight to the "s23" label.
    if (record["visited"].toBoolean()) {
        movie().gotoAndPlay(labelFrame("s23"));
    } else {
        // A flight film may have started the arrival sound already.
        auto manager = sounds();
        // Channel 2 is checked first so that an arrival sound already started by a flight film is
        // not played twice.
        if (!manager->hasChannel(2)) manager->playSound("scene23prilet", 2, 0, ARRIVAL_SOUND_START);
        movie().play();
    }
    // The visit is recorded before the auto save, so the saved slot already counts this scene as
    // visited.
    record["visited"] = true;
    core::DataSaver::instance()->saveAutoSlot();
    allowMenu(true);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene23::partyFrameHandler);
}

void Level02Scene23::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    if (skupinka) skupinka->movieFrameExecutor();
    if (moved) {
        if (atLabel("klic01")) {
            fEnter();
        } else if (atLabel("loveni")) {
            sounds()->playSound("scene23loveni", 3, 1000);
        } else if (atLabel("sbiraniEnd")) {
            if (skupinka && skupinka->puzzle()) skupinka->puzzle()->exitSceneHandler();
        }
    }
    auto arrow = findClip("chooserArrow");
    // The arrow plays once: on its last frame it is rewound to frame 1 and hidden until addSipka
    // shows it.
    if (arrow && arrow->currentFrame() == ARROW_LAST) {
        arrow->gotoAndStop(1);
        arrow->setVisible(false);
    }
    sceneFrameHandler(&event);
}

void Level02Scene23::fEnter() {
    movie().stop();
    disableMouse(clip<platform::Sprite>("foreground"));
    auto arrow = clip("chooserArrow");
    arrow->stop();
    arrow->setVisible(false);
    aClick("keyButton", &Level02Scene23::keyButtonHandler);
    // The group entity is created only while its pointer is null, so repeated passes over klic01
    // do not duplicate it.
    if (!skupinka) skupinka = createEntity<entities::Scene23Skupinka>();
}

void Level02Scene23::keyButtonHandler() {
    if (skupinka) skupinka->skupinkaSelectHandler();
}

void Level02Scene23::addSipka() {
    clip<platform::Sprite>("chooserArrow")->setVisible(true);
    clip<platform::Sprite>("keyButton")->setVisible(true);
}

void Level02Scene23::removeSipka() {
    for (const char* name : {"chooserArrow", "keyButton"}) {
        if (auto object = findClip<platform::Sprite>(name)) object->setVisible(false);
    }
}

void Level02Scene23::removeKeyButtonListener() {
    rClick("keyButton", &Level02Scene23::keyButtonHandler);
}

void Level02Scene23::changeSceneTo() {
    // Defers the change to scene 14 through delayedCall instead of switching at once.
    delayedCall(1, &Level02Scene23::leave, true);
}

void Level02Scene23::leave() {
    levelAs()->changeScene(14, 0);
}

void Level02Scene23::removeListeners() {
    pellvar::utils::Console::getInstance()->write("23 removeListeners");
    LevelScene::removeListeners();
    rClick("keyButton", &Level02Scene23::keyButtonHandler);
    if (skupinka) skupinka->exitSceneHandler();
    skupinka = nullptr;
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene23::partyFrameHandler);
    // Fades channel 3, which the "loveni" sound used, over 5 units.
    sounds()->fadeOutMusic(5.0, 3, true);
}

}  // namespace verdigrove::level02::scenes
