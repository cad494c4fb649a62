/*
 * Runs the garden visit. enterSceneHandler arms the exits, starts the bed, stops the mask and
 * creates the garden entity, then picks the walk-in by the previous scene. partyFrameHandler steps
 * the timeline, drives the garden, calls fEnter on a move onto REST_LABEL and holds the mask.
 * enterFrameHandler drives the second bean through the garden entity. removeListeners releases the
 * garden and fades out the garden's sound channels.
 */
#include "verdigrove/level05/scenes/Level05Scene09.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/Scene09Fazolek2.h"
#include "verdigrove/level05/entities/Scene09Pomelin.h"

namespace verdigrove::level05::scenes {

using platform::cat;

Level05Scene09::Level05Scene09() = default;

Level05Scene09::~Level05Scene09() = default;

bool Level05Scene09::dark() const {
    // The garden counts as dark only while record 9's `pomelin` is 0; any other number counts as
    // lit.
    return sceneRecord(SCENE_ID)["pomelin"].toNumber() == 0;
}

void Level05Scene09::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button8"), findClip<platform::Sprite>("button14"),
                             findClip<platform::Sprite>("button15")});
    populateRunArray();
    enterMusicHandler();
    // The mask stays stopped until the frame handler moves it.
    clip("maska")->stop();
    pomelin = createEntity<entities::Scene09Pomelin>();
    const bool arrived = arrive(
        SCENE_ID, {{8, "zahr-z-roz04-do-zahr"}, {14, "zahr-z-roz05-do-zahr"}, {15, "zahr-z-roz06-do-zahr"}},
        REST_LABEL);
    // A party come by no path of the garden would wait on the walk frame with no exit: it stands there.
    if (!arrived) gotoFrameStop(labelFrame(REST_LABEL));
    sceneRecord(SCENE_ID)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene09::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene09::enterFrameHandler);
}

void Level05Scene09::enterMusicHandler() {
    // Fades of 2 and 3 are passed in the same places the named fades take in other scenes.
    sounds()->setPodkladId(BED, 2, 3);
}

void Level05Scene09::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    if (pomelin) pomelin->movieFrameExecutor();
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    // findClip may return null, so the mask is tested first. When the mask reaches MASK_END (60),
    // it is sent to MASK_HOLD (61) and stopped there.
    if (auto maska = findClip("maska"); maska && maska->currentFrame() == MASK_END)
        maska->gotoAndStop(MASK_HOLD);
    sceneFrameHandler(&event);
}

void Level05Scene09::enterFrameHandler(platform::Event&) {
    // Runs only while both the garden and its second bean exist.
    if (pomelin && pomelin->fazolek2) pomelin->fazolek2->enterFrameExecutor();
}

void Level05Scene09::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button8", &Level05Scene09::button8Handler, 1);
    aClick("button14", &Level05Scene09::button14Handler, 1);
    aClick("button15", &Level05Scene09::button15Handler, 1);
    // The first bean's button is offered only in the dark garden. leaving removes it under the
    // same test.
    if (dark() && pomelin) pomelin->addFazolekButton();
}

void Level05Scene09::removeExits() {
    for (const char* button : {"button8", "button14", "button15"})
        rClick(button);
}

void Level05Scene09::button8Handler() {
    leave("button8", "zahr-z-zahr-do-roz04", 8);
}

void Level05Scene09::button14Handler() {
    leave("button14", "zahr-z-zahr-do-roz05", 14);
}

void Level05Scene09::button15Handler() {
    leave("button15", "zahr-z-zahr-do-roz06", 15);
}

void Level05Scene09::leaving() {
    if (dark() && pomelin) pomelin->removeFazolekButton();
}

void Level05Scene09::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    if (pomelin) pomelin->exitSceneHandler();
    pomelin = nullptr;
    // Channel 8 is not the garden's.
    for (int channel : {7, 9, 10, 11, 12, 13, 14, 15})
        sounds()->fadeOutMusic(LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level05::scenes
