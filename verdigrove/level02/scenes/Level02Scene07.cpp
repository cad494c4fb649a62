/*
 * Runs scene 7's crossroads with the owls, the exits to 5, 8 and 9, and the way into the big owl,
 * scene 30. Entry registers leaves and bushes, creates the owls if absent and picks the arrival.
 * FRAME_CONSTRUCTED drives the party's labels and the owls' movieFrameExecutor; ENTER_FRAME drives
 * their enterFrameExecutor. fEnter arms only the three exits, while addSovaButtonHandler also arms
 * the owl and its arrow and turns on the arrow's fading by distance. Tapping the owl plays
 * "07-sova01", whose end label changes to scene 30, and coming back from 30 plays "07-sova02" back
 * to the crossroads.
 */
#include "verdigrove/level02/scenes/Level02Scene07.h"

#include <algorithm>
#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/BezManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using core::MouseManager;
using platform::cat;

namespace {

void scene07Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The owl bed plays on this channel: it fades in on the return from scene 30 and fades out on
// entering the owl or leaving the scene.
constexpr int OWL_BED_CHANNEL = 2;
// The bushes sway at most this far (degrees) from here on.
constexpr int BUSH_SWING = 6;

}  // namespace

Level02Scene07::Level02Scene07() = default;

void Level02Scene07::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    core::LeafManager::instance()->setLeaves(std::vector{clip("leaf01"), clip("leaf02"), clip("leaf03")});
    std::vector<std::shared_ptr<platform::MovieClip>> bushes;
    for (int i = 1; i <= 6; ++i)
        bushes.push_back(clip(cat("foreground.bez0", i)));
    auto bez = BezManager::instance();
    bez->setAnimations(bushes);
    bez->maxRotation = BUSH_SWING;
    disableGraphics({findChild("foreground.vetev.bunky")});
    disableMouse(clip<platform::Sprite>("foreground"));
    // The first set includes button30. fEnter later re-initializes the set without it, and
    // addSovaButtonHandler puts it back.
    initializeTravelButtons({clip<platform::Sprite>("button5"), clip<platform::Sprite>("button8"),
                             clip<platform::Sprite>("button9"), clip<platform::Sprite>("button30")},
                            true);
    populateRunArray();
    sceneRecord(7)["visited"] = true;
    if (!owls) owls = createEntity<entities::Scene07Owls>();

    auto manager = sounds();
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    if (previous == 5) {
        walkIn("07-z-05-do-07", "07-rozcesti");
        manager->loopMusic(false, false);
    } else if (previous == 7) {
        movie().gotoAndStop(labelFrame("07-rozcesti"));
        // Re-entering the scene from itself only sets the looped-music flag, where every other
        // arrival calls loopMusic.
        manager->setLoopedMusic(true);
    } else if (previous == 8) {
        walkIn("07-z-08-do-07", "07-rozcesti");
        manager->loopMusic(false, false);
    } else if (previous == 9) {
        walkIn("07-z-09-do-07", "07-rozcesti");
        manager->loopMusic(false, false);
    } else if (previous == 30) {
        // Coming back out of the owl: the exit animation plays under the owl bed, and its end
        // label "07-sova02end" sends the party to the crossroads.
        movie().gotoAndPlay(labelFrame("07-sova02"));
        manager->fadeInMusic(5.0, "scene07podklad_ptak", OWL_BED_CHANNEL, 10000, false, 0, 1.0);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene07::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level02Scene07::enterFrameHandler);
}

void Level02Scene07::enterFrameHandler(platform::Event&) {
    if (owls) owls->enterFrameExecutor();
}

void Level02Scene07::partyFrameHandler(platform::Event& event) {
    // The label is read before the owls step: their jumps run nested passes of this handler.
    const bool moved = frameStep();
    // The three flags exclude each other and are tested in the order backOut, crossroads, inOwl,
    // so at most one action runs per pass.
    const bool backOut = moved && atLabel("07-sova02end");
    const bool atCrossroads = moved && !backOut && atLabel("07-rozcesti");
    const bool inOwl = moved && !backOut && !atCrossroads && atLabel("07-sova01end");
    if (owls) owls->movieFrameExecutor();
    if (backOut) {
        _gotoFrameAndStop = labelFrame("07-rozcesti");
    } else if (atCrossroads) {
        fEnter();
    } else if (inOwl) {
        // The owl bed is faded only while looped music is off, before the change into the owl.
        if (!sounds()->loopedMusic()) sounds()->fadeOutMusic(5.0, OWL_BED_CHANNEL, true);
        levelAs()->changeScene(30, 0, true, true, 10000);
    }
    // The arrow is updated on every frame event once the owl has been armed.
    if (sovaDistanceButton) arrowStep();
    sceneFrameHandler(&event);
}

void Level02Scene07::arrowStep() {
    auto arrow = clip<platform::Sprite>("button30");
    // With no finger down the arrow is fully transparent.
    if (!MouseManager::mDown) {
        arrow->setAlpha(0);
        return;
    }
    const int d =
        static_cast<int>(MouseManager::getDistanceFromTarget(findChild("distanceButton"), 0, 0, false));
    // Alpha is 1800 / (d² + 2), capped at 1. For d = 0 this gives 900, so 1; d = 42 gives 1800 /
    // 1766, still 1; d = 43 gives about 0.97; d = 60 about 0.50; d = 200 about 0.045.
    arrow->setAlpha(std::min(1800.0 / (double(d) * d + 2), 1.0));
}

void Level02Scene07::addExits() {
    aClick("button5", &Level02Scene07::button5ClickHandler, 0);
    aClick("button8", &Level02Scene07::button8ClickHandler, 0);
    aClick("button9", &Level02Scene07::button9ClickHandler, 0);
}

void Level02Scene07::removeExits() {
    rClick("button5", &Level02Scene07::button5ClickHandler, true);
    rClick("button8", &Level02Scene07::button8ClickHandler, true);
    rClick("button9", &Level02Scene07::button9ClickHandler, true);
    // The owl and the arrow handlers are removed too, so leaving by an exit also disarms the way
    // into the owl.
    rClick("sovaButton", &Level02Scene07::goIntoOwlHandler, true);
    rClick("button30", &Level02Scene07::goIntoOwlHandler, true);
}

void Level02Scene07::fEnter() {
    scene07Log("fEnter");
    // With three buttons only, button30 is left out of the travel set that is enabled at the plain
    // crossroads.
    initializeTravelButtons({clip<platform::Sprite>("button5"), clip<platform::Sprite>("button8"),
                             clip<platform::Sprite>("button9")},
                            true);
    setTravelButtonsAllowed(true);
    addExits();
    aEnd(&Level02Scene07::hideTravelButtons);
}

void Level02Scene07::addSovaButtonHandler() {
    scene07Log("addSovaButtonHandler");
    initializeTravelButtons({clip<platform::Sprite>("button5"), clip<platform::Sprite>("button8"),
                             clip<platform::Sprite>("button9"), clip<platform::Sprite>("button30")},
                            true);
    setTravelButtonsAllowed(true);
    // Turns on the arrow's distance fading in partyFrameHandler.
    sovaDistanceButton = true;
    aClick("sovaButton", &Level02Scene07::goIntoOwlHandler, 1);
    aClick("button30", &Level02Scene07::goIntoOwlHandler, 0);
    addExits();
    aEnd(&Level02Scene07::hideTravelButtons);
}

void Level02Scene07::button5ClickHandler() {
    leave("button5", "07-z-07-do-05", 5);
}

void Level02Scene07::button8ClickHandler() {
    leave("button8", "07-z-07-do-08", 8);
}

void Level02Scene07::button9ClickHandler() {
    leave("button9", "07-z-07-do-09", 9);
}

void Level02Scene07::leave(const std::string& exit, const std::string& walk, int sceneId) {
    setTravelButtonsAllowed(false);
    removeExits();
    blinkTravelButton(clip<platform::Sprite>(exit));
    levelAs()->blockButtons();
    rEnd(&Level02Scene07::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene07::goIntoOwlHandler() {
    // Both owl handlers are removed first, so a second tap on the owl or the arrow does nothing.
    rClick("sovaButton", &Level02Scene07::goIntoOwlHandler, true);
    rClick("button30", &Level02Scene07::goIntoOwlHandler, true);
    auto arrow = clip<platform::Sprite>("button30");
    arrow->setVisible(false);
    setTravelButtonsAllowed(false);
    blinkTravelButton(arrow);
    rEnd(&Level02Scene07::hideTravelButtons);
    levelAs()->blockButtons();
    // When "07-sova01" reaches its end label, partyFrameHandler changes to scene 30.
    gotoF("07-sova01", true);
}

void Level02Scene07::removeListeners() {
    scene07Log("7 removeListeners");
    BezManager::instance()->destroy();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene07::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level02Scene07::enterFrameHandler);
    if (owls) owls->exitSceneHandler();
    owls = nullptr;
    scene07Log("7 removeListeners after owls:null");
    removeExits();
    auto manager = sounds();
    manager->fadeOutMusic(3.0, OWL_BED_CHANNEL, true);
    // Channels 8 to 15 are each faded out over 0.5 s.
    for (int channel = 8; channel <= 15; ++channel)
        manager->fadeOutMusic(0.5, channel, true);
    // Only when looped music is off: the owl bed gets a 5 s fade, and the looped flag is set back
    // on unless the record's current scene is 30, the owl.
    if (!manager->loopedMusic()) {
        manager->fadeOutMusic(5.0, OWL_BED_CHANNEL, true);
        if (sceneRecord()["currentSceneId"].toNumber() != 30) manager->setLoopedMusic(true);
    }
    // The base comes last here: the owls' channels are faded before the scene's own teardown.
    LevelScene::removeListeners();
    scene07Log("7 removeListeners end");
}

}  // namespace verdigrove::level02::scenes
