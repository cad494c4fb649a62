/*
 * Runs street 19, where a guard ant turns the party back. Entry resets the guard count, hides the
 * moving guard, and either plays the walk-in from the nest or parks the movie on the rest label,
 * which is also the walk-in's end. Two listeners share the work: the constructed-frame handler
 * reacts to labels, and the enter-frame handler counts towards the guard. A tap on the way back, a
 * tap on the way on or on the guard, or the count running out each end in the run back, whose end
 * label changes to the nest.
 */
#include "verdigrove/level04/scenes/Level04Scene19.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr const char* SCENE19_REST = "V02-z-Mrav01-do-V02end";
constexpr const char* SCENE19_RUN_BACK = "V02-z-V02-do-Mrav01";
constexpr double SCENE19_MUSIC_FADE = 1;
constexpr int SCENE19_LEAVES = 6;
constexpr int SCENE19_ARRIVAL_STEPS = 10;

}  // namespace

void Level04Scene19::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int n = 1; n <= SCENE19_LEAVES; ++n)
        leaves.push_back(clip(platform::cat("leaf0", n)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableMouse(clip<platform::Sprite>("vetev"));
    // The count restarts at 0 on each fresh entry and starts counting before the walk-in ends, so
    // the walk-in's frames count towards the 100.
    strazCounter = 0;
    initializeTravelButtons(
        {findClip<platform::Sprite>("buttonIn"), findClip<platform::Sprite>("buttonMrav")}, true);
    enterMusicHandler();
    auto manager = sounds();
    // Street music starts only when its channel is silent. When the previous scene left it
    // playing, it carries on unbroken.
    if (!manager->hasChannel(STREET_MUSIC_CHANNEL)) {
        manager->fadeInSound(SCENE19_MUSIC_FADE, "18podklad", STREET_MUSIC_CHANNEL,
                             Level04SoundManager::ENDLESS, false, 1);
    }

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == NEST) {
        gotoF("V02-z-Mrav01-do-V02", true);
        footsteps(3, SCENE19_ARRIVAL_STEPS);
    } else {
        // Resumed here, or from a scene with no walk into the street: the party stands at once.
        if (previous != STREET) {
            pellvar::utils::Console::getInstance()->write(
                platform::cat("scene19 no walk from scene:", previous, " standing at ", SCENE19_REST));
        }
        movie().gotoAndStop(labelFrame(SCENE19_REST));
    }
    // The moving guard waits stopped and hidden until guardGoesOff swaps it in for the static one.
    auto guard = clip("mravenec");
    guard->stop();
    guard->setVisible(false);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene19::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene19::enterFrameHandler);
}

void Level04Scene19::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel(SCENE19_REST)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("V02-z-V02-do-Mrav01end")) {
            levelAs()->changeScene(NEST, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene19::enterFrameHandler(platform::Event&) {
    ++strazCounter;
    // The equality fires at most once per visit. At 100 it calls guardGoesOff, which sets
    // COUNT_DONE (101), and later increments only move further away from 100.
    if (strazCounter == GUARD_FRAMES) guardGoesOff(false);
}

void Level04Scene19::fEnter() {
    aClick("buttonMrav", &Level04Scene19::buttonMravHandler, 0);
    aClick("buttonIn", &Level04Scene19::buttonMravStrazHandler, 0);
    aClick("button", &Level04Scene19::buttonMravStrazHandler, 1);
    setTravelButtonsAllowed(true);
    aEnd(&Level04Scene19::hideTravelButtons);
    sceneRecord(STREET)["visited"] = true;
    movie().stop();
}

void Level04Scene19::removeHotSpots() {
    for (const char* name : {"buttonMrav", "buttonIn", "button"})
        rClick(name, {}, true);
}

void Level04Scene19::buttonMravHandler() {
    removeHotSpots();
    // COUNT_DONE stops the count, so the guard cannot go off during the walk back.
    strazCounter = COUNT_DONE;
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("buttonMrav"));
    rEnd(&Level04Scene19::hideTravelButtons);
    movie().gotoAndPlay(labelFrame(SCENE19_RUN_BACK));
    footsteps(1, 0);
}

void Level04Scene19::buttonMravStrazHandler() {
    guardGoesOff(true);
}

void Level04Scene19::guardGoesOff(bool tapped) {
    // Removing all three hot spots first means no second tap can repeat this while the guard
    // animation and the run-back delay are pending.
    removeHotSpots();
    strazCounter = COUNT_DONE;
    auto guard = clip("mravenec");
    guard->play();
    guard->setVisible(true);
    auto standing = clip("mravenecStatik");
    standing->stop();
    standing->setVisible(false);
    // Only a tap closes the exits and the fade-back; the count leaves both as they were.
    if (tapped) {
        setTravelButtonsAllowed(false);
        rEnd(&Level04Scene19::hideTravelButtons);
    }
    auto manager = sounds();
    manager->playSound("18krupnuti_mravence", 10, 0, 0);
    manager->playSound("18leknou_se_mravence", 11, 0, 0);
    // The scene's own delayed call: a run back still waiting when the street is left never comes.
    delayedCall(RUN_BACK_FRAMES, &Level04Scene19::runBack, true);
}

void Level04Scene19::runBack() {
    movie().gotoAndPlay(labelFrame(SCENE19_RUN_BACK));
    // This is the same animation as the way back, so its end label sends the party to the nest;
    // only the footsteps call differs.
    footsteps(2, 0);
}

void Level04Scene19::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene19::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level04Scene19::enterFrameHandler);
    // Hot spots and the end handler are removed again in case the scene ends while they are still
    // armed.
    removeHotSpots();
    rEnd(&Level04Scene19::hideTravelButtons);
}

}  // namespace verdigrove::level04::scenes
