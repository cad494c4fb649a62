#include "verdigrove/level04/scenes/Level04Scene05.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"

namespace verdigrove::level04::scenes {

Level04Scene05::Level04Scene05() : HouseScene(HOUSE) {}
Level04Scene05::~Level04Scene05() = default;

void Level04Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    arriveHouse();
    kourostroj = createEntity<entities::Scene05Kourostroj>();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene05::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene05::enterFrameHandler);
}

void Level04Scene05::enterFrameHandler(platform::Event&) {
    if (auto machine = kourostroj) machine->enterFrameExecutor();
}

void Level04Scene05::partyFrameHandler(platform::Event& event) {
    // The machine first: a jump it makes shows this frame to the room's reactions inside the jump.
    if (auto machine = kourostroj) machine->movieFrameExecutor();
    if (frameStep()) {
        if (houseArrivalReaction()) {
        } else if (atLabel("radostSound")) {
            sounds()->playSound("juchu3", Level04SoundManager::CHEER_CHANNEL, 0, 0);
        } else if (atLabel("radostend")) {
            standAt(houseLabel());
        } else if (houseDepartureReaction()) {
            return;
        }
    }
    poppyStep();
    sceneFrameHandler(&event);
}

void Level04Scene05::poppyStep() {
    auto poppy = findClip("makovice");
    if (!poppy) return;
    const int frame = poppy->currentFrame();
    if (frame == POPPY_REST) {
        poppy->stop();
        return;
    }
    for (int end : POPPY_ENDS) {
        if (frame == end) poppy->gotoAndStop(POPPY_REST);
    }
}

void Level04Scene05::fEnter() {
    pellvar::utils::Console::getInstance()->write("fEnter");
    movie().stop();
    const bool arrived = newArrival();
    if (auto poppy = findClip("makovice")) {
        poppy->stop();
        if (arrived) gas(poppy, POPPY_REST);
    }
    allowDvere();
    if (arrived) armLeversLater();
}

platform::Callback Level04Scene05::leverArming() const {
    return platform::callback(kourostroj.get(), &entities::Scene05Kourostroj::addButtons);
}

void Level04Scene05::armLeversLater() {
    if (!kourostroj) return;
    cancelLeverArming();
    // The scene's own delayed call, which ends with the scene.
    delayedCall(LEVERS_DELAY, leverArming());
}

void Level04Scene05::cancelLeverArming() {
    if (kourostroj) killDelayedCallsTo(leverArming());
}

void Level04Scene05::dvereButtonHandler() {
    // The party leaves: the machine answers no more taps, and the levers are not armed half a
    // second later either.
    cancelLeverArming();
    if (auto machine = kourostroj) machine->disarm();
    leaveHouse();
}

void Level04Scene05::removeListeners() {
    LevelScene::removeListeners();
    // Torn down before its set-up ran (the level left while the movie was loading): no machine.
    if (kourostroj) {
        kourostroj->exitSceneHandler();
        kourostroj = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
