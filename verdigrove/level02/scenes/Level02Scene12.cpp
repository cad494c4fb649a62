/*
 * Runs scene 12's visit and the orchestrion's arrival. Entry sets up the leaf, two exits and the
 * desert background, fades the orchestrion's loop in when scene 12's `orchestrion` is 1 or else
 * stops and hides its clip, creates the Scene12Jesterka entity and walks in from scene 10 or 13.
 * partyFrameHandler acts on timeline labels; at the crossroads fEnter arms the exits and, in state
 * 0, starts a countdown that enterFrameHandler lowers on each ENTER_FRAME until orchestrionArrives
 * plays "12-hudba01". Both exits first call leaving, which sets the countdown to 1000, removes the
 * exits and drops the entity; removeListeners repeats this and fades both orchestrion channels.
 */
#include "verdigrove/level02/scenes/Level02Scene12.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/entities/Scene12Jesterka.h"

namespace verdigrove::level02::scenes {

namespace {

constexpr int ORCHESTRION_ARRIVAL_CHANNEL = 10;
constexpr int ORCHESTRION_LOOP_CHANNEL = 11;
// `fEnter` sets 125: the orchestrion comes when 124 frame events have counted it down to 1.
constexpr int ORCHESTRION_COUNTDOWN = 125;
// Pushes a pending arrival beyond the walk out of the scene.
constexpr int ORCHESTRION_LEAVING = 1000;

}  // namespace

void Level02Scene12::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    core::LeafManager::instance()->setLeaves(std::vector{clip("leaf01")});
    disableGraphics({findClip<platform::DisplayObject>("foreground.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button10"), clip<platform::Sprite>("button13")}, true);
    auto manager = sounds();
    manager->fadeInMusic(5.0, "podklad_poustni_cast", Level02SoundManager::DESERT_CHANNEL, 1000000, true, 0,
                         1.0);
    sceneRecord(10)["poustClicks"] = 0;
    levelAs<Level02>()->checkClicks(false);
    disableMouse(clip<platform::Sprite>("foreground"));
    sceneRecord(12)["visited"] = true;
    populateRunArray();
    // State 1 means it came on an earlier visit: only its loop fades in, and fEnter starts no new
    // countdown.
    if (sceneRecord(12)["orchestrion"].toNumber() == 1) {
        manager->fadeInSound(0.5, "orch_loop", ORCHESTRION_LOOP_CHANNEL, 1000000, false, 1.0);
    } else {
        // Any state other than 1, the not-come 0 and the chased-away 2, starts with the clip
        // stopped and hidden.
        auto orchestrion = clip("orchestrion");
        orchestrion->stop();
        orchestrion->setVisible(false);
    }
    if (!jesterka) jesterka = createEntity<entities::Scene12Jesterka>();
    // The lizard shows once the party stands at the crossroads.
    showLizard(false);

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 10) {
        walkIn("12-z-10-do-12", "12-rozcesti", 1.0);
    } else if (previous == 12) {
        gotoFrameStop(labelFrame("12-rozcesti"));
    } else if (previous == 13) {
        // From scene 13 the walk plays through gotoF rather than walkIn; its end label later
        // stores the crossroads frame in partyFrameHandler.
        gotoF("12-z-13-do-12", true);
        manager->chozeni(3, 42);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene12::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level02Scene12::enterFrameHandler);
}

void Level02Scene12::showLizard(bool visible) {
    auto lizard = clip("jesterka");
    if (visible) {
        lizard->play();
    } else {
        lizard->stop();
    }
    lizard->setVisible(visible);
}

void Level02Scene12::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    if (jesterka) jesterka->movieFrameExecutor();
    if (moved) {
        if (atLabel("12-z-13-do-12end")) {
            // Each end label below stores the crossroads frame in _gotoFrameAndStop rather than
            // jumping to it on the spot.
            _gotoFrameAndStop = labelFrame("12-rozcesti");
        } else if (atLabel("12-rozcesti")) {
            fEnter();
        } else if (atLabel("12-hudba01end")) {
            // End of the arrival: the clip starts playing and the lizard is shown again, while the
            // state stays 1.
            _gotoFrameAndStop = labelFrame("12-rozcesti");
            auto orchestrion = clip("orchestrion");
            orchestrion->play();
            orchestrion->setVisible(true);
            showLizard(true);
        } else if (atLabel("12-hudba02end")) {
            _gotoFrameAndStop = labelFrame("12-rozcesti");
            // The exits are allowed again here; their clicks are registered once more by fEnter
            // when the crossroads label is reached.
            setTravelButtonsAllowed(true);
            auto orchestrion = clip("orchestrion");
            orchestrion->stop();
            orchestrion->setVisible(false);
            showLizard(true);
            sceneRecord(12)["orchestrion"] = 2;
            awardCard("orchestrion");
        } else if (atLabel("12-z-12-do-13end")) {
            // Scene 13 is entered from the end label of the walk, not through a walkOut call.
            levelAs()->changeScene(13, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene12::fEnter() {
    pellvar::utils::Console::getInstance()->write("fEnter");
    setTravelButtonsAllowed(true);
    // Reached again after each orchestrion animation while the exits are still registered: the
    // registrations are replaced, so an exit leaves once.
    aClick("button10", &Level02Scene12::button10ClickHandler);
    aClick("button13", &Level02Scene12::button13ClickHandler);
    aEnd(&Level02Scene12::hideTravelButtons);
    showLizard(true);
    // Only state 0 sets the countdown; in states 1 and 2 the counter keeps whatever value it has.
    if (sceneRecord(12)["orchestrion"].toNumber() == 0) orchestrionCounter_ = ORCHESTRION_COUNTDOWN;
}

void Level02Scene12::enterFrameHandler(platform::Event&) {
    // The counter stops at 0; on reaching 1 the arrival runs and zeroes it, so each countdown
    // fires once.
    if (orchestrionCounter_ != 0) --orchestrionCounter_;
    if (orchestrionCounter_ == 1) orchestrionArrives();
}

void Level02Scene12::orchestrionArrives() {
    // The exits are removed during the arrival; fEnter registers them again when the animation
    // returns to the crossroads.
    rClick("button10", platform::Callback{}, true);
    rClick("button13", platform::Callback{}, true);
    orchestrionCounter_ = 0;
    // State 1 is saved as the animation starts, so leaving halfway still brings the loop back on
    // the next entry.
    sceneRecord(12)["orchestrion"] = 1;
    gotoF("12-hudba01", true);
    auto manager = sounds();
    manager->playSound("orch_prileti", ORCHESTRION_ARRIVAL_CHANNEL, 0, 0);
    manager->fadeInSound(1.0, "orch_loop", ORCHESTRION_LOOP_CHANNEL, 1000000, false, 1.0);
    showLizard(false);
}

void Level02Scene12::dropLizard() {
    // Returns at once when the entity is gone, so both leaving and removeListeners can call it.
    if (!jesterka) return;
    jesterka->exitSceneHandler();
    jesterka = nullptr;
}

void Level02Scene12::leaving(const std::string& button) {
    // From 1000 the countdown needs 999 more frame events before it reaches 1.
    orchestrionCounter_ = ORCHESTRION_LEAVING;
    rClick("button10", platform::Callback{}, true);
    rClick("button13", platform::Callback{}, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level02Scene12::hideTravelButtons);
    dropLizard();
}

void Level02Scene12::button10ClickHandler() {
    leaving("button10");
    walkOut("12-z-12-do-10", 10);
}

void Level02Scene12::button13ClickHandler() {
    leaving("button13");
    // Unlike the exit to scene 10, this walk plays on the scene timeline and its end label changes
    // the scene.
    gotoF("12-z-12-do-13", true);
    sounds()->chozeni(0, 0);
}

void Level02Scene12::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene12::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level02Scene12::enterFrameHandler);
    rClick("button10", platform::Callback{}, true);
    rClick("button13", platform::Callback{}, true);
    // Left another way than by an exit (the menu): the lizard goes with the scene.
    dropLizard();
    auto manager = sounds();
    // Both orchestrion channels fade on every exit, whether or not the orchestrion came.
    manager->fadeOutMusic(0.5, ORCHESTRION_ARRIVAL_CHANNEL, true);
    manager->fadeOutMusic(0.5, ORCHESTRION_LOOP_CHANNEL, true);
}

}  // namespace verdigrove::level02::scenes
