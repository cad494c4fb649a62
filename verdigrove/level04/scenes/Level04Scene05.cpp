#include "verdigrove/level04/scenes/Level04Scene05.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "verdigrove/level04/Level04.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr double FADE05 = 0.3;
constexpr double MUSIC_FADE_IN05 = 1.0;
constexpr int LOOPED05 = 1000000;

}  // namespace

Level04Scene05::Level04Scene05() = default;
Level04Scene05::~Level04Scene05() = default;

void Level04Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({clip<platform::Sprite>("dvereButton")}, true);
    sceneRecord(HOUSE)["visited"] = true;
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == HOUSE) {
        movie().gotoAndStop(labelFrame("D05"));
    } else if (previous == 22) {
        gotoF("D05-prichod", true);
        sounds()->playSound("05prichod_a_odchod", DOOR_IN_CHANNEL, 0, 0);
        sounds()->fadeOutMusic(FADE05, 0, true);
    }
    sounds()->fadeInSound(MUSIC_FADE_IN05, "05podklad", MUSIC_CHANNEL, LOOPED05, false, 1);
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
        if (atLabel("D05")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("D05-prichodend")) {
            movie().gotoAndStop(labelFrame("D05"));
            frameCheck = true;
        } else if (atLabel("radostSound")) {
            sounds()->playSound("juchu3", CHEER_CHANNEL, 0, 0);
        } else if (atLabel("radostend")) {
            movie().gotoAndStop(labelFrame("D05"));
            frameCheck = true;
        } else if (atLabel("D05-odchodend")) {
            levelAs()->changeScene(22, HOUSE, true, true, 10000);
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
    if (auto poppy = findClip("makovice")) {
        poppy->stop();
        gas(poppy, POPPY_REST);
    }
    allowDvere();
    armLeversLater();
}

platform::Callback Level04Scene05::leverArming() const {
    return platform::callback(kourostroj.get(), &entities::Scene05Kourostroj::addButtons);
}

void Level04Scene05::armLeversLater() {
    if (!kourostroj) return;
    cancelLeverArming();
    // Through the scene's own delayed call: the teardown ends it with the scene.
    delayedCall(LEVERS_DELAY, leverArming());
}

void Level04Scene05::cancelLeverArming() {
    if (kourostroj) killDelayedCallsTo(leverArming());
}

void Level04Scene05::allowDvere() {
    // The rest is reached twice for one arrival (inside the jump and on the next frame): one
    // registration.
    rClick("dvereButton", &Level04Scene05::dvereButtonHandler, false);
    aClick("dvereButton", &Level04Scene05::dvereButtonHandler, 1);
    setTravelButtonsAllowed(true);
}

void Level04Scene05::disallowDvere() {
    rClick("dvereButton", &Level04Scene05::dvereButtonHandler, true);
    setTravelButtonsAllowed(false);
}

void Level04Scene05::dvereButtonHandler() {
    disallowDvere();
    // The party leaves: the levers are not armed any more, and not half a second later either.
    cancelLeverArming();
    if (auto machine = kourostroj) machine->disarm();
    blinkTravelButton(clip<platform::Sprite>("dvereButton"));
    gotoF("D05-odchod", true);
    auto sounds05 = sounds();
    sounds05->fadeOutMusic(FADE05, MUSIC_CHANNEL, true);
    sounds05->playSound("05prichod_a_odchod", DOOR_OUT_CHANNEL, 0, 0);
    for (int channel : {10, 11, 12, 13})
        sounds05->fadeOutMusic(FADE05, channel, true);
}

void Level04Scene05::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene05::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level04Scene05::enterFrameHandler);
    rClick("dvereButton", &Level04Scene05::dvereButtonHandler, true);
    // Torn down before its set-up ran (the level left while the movie was loading): no machine.
    if (kourostroj) {
        kourostroj->exitSceneHandler();
        kourostroj = nullptr;
    }
    auto sounds05 = sounds();
    sounds05->stopChannel(MUSIC_CHANNEL);
    sounds05->fadeOutMusic(FADE05, 3, true);
    sounds05->fadeOutMusic(FADE05, 4, true);
}

}  // namespace verdigrove::level04::scenes
