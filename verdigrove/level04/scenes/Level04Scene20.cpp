/*
 * Runs the ant nest's crossroads, whose tunnel exit opens only after the cork is dragged out.
 * Entry picks a walk-in from the previous scene, restores the cork from `spuntOut` and hooks
 * partyFrameHandler, which runs label reactions when frameStep allows and watchCork on every pass.
 * At the rest, fEnter arms the street exits and either the tunnel or the cork's press. A press
 * tracks mouse moves until corkPops. Then the cork animation plays, and when watchCork sees the
 * open frame it saves the state and arms the tunnel.
 */
#include "verdigrove/level04/scenes/Level04Scene20.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

constexpr const char* SCENE20_REST = "Mrav01-rozcesti01";
constexpr double SCENE20_MUSIC_FADE = 1;
constexpr double SCENE20_RUN_FADE = 0.2;
constexpr int SCENE20_RUN_CHANNEL = 15;
constexpr int SCENE20_LEAVES = 3;
constexpr int SCENE20_FROM_V01_STEPS = 20;
constexpr int SCENE20_FROM_V02_STEPS = 9;
constexpr int SCENE20_INTO_TUNNEL_STEPS = 35;

}  // namespace

bool Level04Scene20::corkPops(double startY, double y) {
    // The start is truncated to whole pixels, and the move must go more than PULL past it in y. A
    // move of exactly PULL does not pop the cork.
    return y - double(int(startY)) > PULL;
}

bool Level04Scene20::spuntOut() const {
    // A truth test: an older save's 0 reads as the cork in place.
    return sceneRecord(NEST)["spuntOut"].toBoolean();
}

void Level04Scene20::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int n = 1; n <= SCENE20_LEAVES; ++n)
        leaves.push_back(clip(platform::cat("leaf0", n)));
    core::LeafManager::instance()->setLeaves(leaves);
    // All three exits are set up at entry. On a new arrival while the cork is still in, fEnter
    // trims them to the two streets.
    armAllExits();
    auto manager = sounds();
    if (!manager->hasChannel(STREET_MUSIC_CHANNEL)) {
        manager->fadeInSound(SCENE20_MUSIC_FADE, "18podklad", STREET_MUSIC_CHANNEL,
                             Level04SoundManager::ENDLESS, false, 1);
    }

    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == V01) {
        gotoF("Mrav01-z-V01-do-Mrav01", true);
        footsteps(3, SCENE20_FROM_V01_STEPS);
    } else if (previous == V02) {
        gotoF("Mrav01-V02-do-Mrav01", true);
        footsteps(3, SCENE20_FROM_V02_STEPS);
    } else {
        // Resumed here (the auto slot of the way in) or from a scene with no walk into the nest: the
        // party stands at the crossroads, and the next pass arms it.
        pellvar::utils::Console::getInstance()->write(
            platform::cat("scene20 no walk from scene:", previous, " standing at ", SCENE20_REST));
        movie().gotoAndStop(labelFrame(SCENE20_REST));
        frameCheck = true;
    }

    auto cork = clip("spunt");
    if (spuntOut()) {
        // A cork already out is shown at its pulled frame and held there. Otherwise the cork clip
        // is stopped where it stands.
        cork->gotoAndStop(CORK_PULLED);
    } else {
        cork->stop();
    }
    // Seeding the last frame with the one shown now makes watchCork react only to frames the cork
    // reaches after entry.
    corkFrame_ = cork->currentFrame();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene20::partyFrameHandler);
}

void Level04Scene20::armAllExits() {
    initializeTravelButtons({findClip<platform::Sprite>("buttonV01"), findClip<platform::Sprite>("buttonV02"),
                             findClip<platform::Sprite>("buttonMrav")},
                            true);
}

void Level04Scene20::partyFrameHandler(platform::Event& event) {
    if (frameStep()) reactToLabel();
    watchCork();
    sceneFrameHandler(&event);
}

bool Level04Scene20::reactToLabel() {
    if (atLabel(SCENE20_REST)) {
        fEnter();
        frameCheck = false;
    } else if (atLabel("Mrav01-z-V01-do-Mrav01end") || atLabel("Mrav01-V02-do-Mrav01end")) {
        standAt(SCENE20_REST);
    } else if (atLabel("Mrav01-z-Mrav01-do-V01end")) {
        levelAs()->changeScene(V01, 0, true, true, 10000);
    } else if (atLabel("Mrav01-z-Mrav01-do-V02end")) {
        levelAs()->changeScene(V02, 0, true, true, 10000);
    } else if (atLabel("Mrav01-z-Mrav01-do-Mrav02end")) {
        levelAs()->changeScene(TUNNEL, 0, true, true, 10000);
    } else {
        return false;
    }
    return true;
}

void Level04Scene20::watchCork() {
    auto cork = findClip("spunt");
    if (!cork) return;
    const int frame = cork->currentFrame();
    // Each frame reacts once, even when the cork holds it for several passes.
    if (frame == corkFrame_) return;
    corkFrame_ = frame;
    // Reaching the open frame records the cork as out, removes its hot spot, arms all three exits
    // and adds the tunnel tap. The party can then leave without a new fEnter.
    if (frame == CORK_OPEN) {
        allowMenu(true);
        sceneRecord(NEST)["spuntOut"] = true;
        clip<platform::Sprite>("spuntButton")->setVisible(false);
        armAllExits();
        setTravelButtonsAllowed(true);
        aClick("buttonMrav", &Level04Scene20::buttonMravHandler);
    } else if (frame == CORK_PULLED) {
        // The pop animation played by spuntMoveHandler is held at the pulled frame, the same frame
        // that a later entry restores.
        cork->stop();
    }
}

void Level04Scene20::fEnter() {
    if (spuntOut()) {
        clip<platform::Sprite>("spuntButton")->setVisible(false);
        // With the cork out, the tunnel tap is armed on every fEnter, but all three exits are set
        // up again only on a new arrival.
        if (newArrival()) armAllExits();
        aClick("buttonMrav", &Level04Scene20::buttonMravHandler);
    } else {
        if (newArrival()) {
            initializeTravelButtons(
                {findClip<platform::Sprite>("buttonV01"), findClip<platform::Sprite>("buttonV02")}, true);
        }
        // The cork reacts to a press rather than a click, because the pull is a drag that begins
        // on the press.
        aDown("spuntButton", &Level04Scene20::spuntButtonDownHandler);
    }
    aClick("buttonV01", &Level04Scene20::buttonV01Handler);
    aClick("buttonV02", &Level04Scene20::buttonV02Handler);
    aEnd(&Level04Scene20::hideTravelButtons);
    setTravelButtonsAllowed(true);
    sceneRecord(NEST)["visited"] = true;
    movie().stop();
    sounds()->fadeOutMusic(SCENE20_RUN_FADE, SCENE20_RUN_CHANNEL, true);
}

void Level04Scene20::leaveNest(const std::string& tapped, bool street) {
    for (const char* name : {"buttonV01", "buttonV02", "buttonMrav"})
        rClick(name, {}, true);
    // Only the street exits need to drop the cork's press. The tunnel is offered only with the
    // cork out, and by then that press is no longer registered.
    if (street) rDown("spuntButton", {});
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    rEnd(&Level04Scene20::hideTravelButtons);
    levelAs()->blockButtons();
}

void Level04Scene20::buttonV01Handler() {
    leaveNest("buttonV01", true);
    movie().gotoAndPlay(labelFrame("Mrav01-z-Mrav01-do-V01"));
    footsteps(1, 0);
}

void Level04Scene20::buttonV02Handler() {
    leaveNest("buttonV02", true);
    movie().gotoAndPlay(labelFrame("Mrav01-z-Mrav01-do-V02"));
    footsteps(1, 0);
}

void Level04Scene20::buttonMravHandler() {
    leaveNest("buttonMrav", false);
    movie().gotoAndPlay(labelFrame("Mrav01-z-Mrav01-do-Mrav02"));
    footsteps(1, 0);
    footsteps(3, SCENE20_INTO_TUNNEL_STEPS);
}

// ---- The cork ----

void Level04Scene20::spuntButtonDownHandler() {
    spuntStartY = int(MouseManager::mMouseY);
    auto mouse = MouseManager::instance();
    // The move handler is removed before it is added, so a second press cannot leave two
    // registrations.
    mouse->rMove(platform::callback(this, &Level04Scene20::spuntMoveHandler));
    mouse->aMove(platform::callback(this, &Level04Scene20::spuntMoveHandler));
    aEnd(&Level04Scene20::spuntUpHandler);
}

void Level04Scene20::spuntMoveHandler() {
    // Moves that stay within PULL of the press do nothing, and the first move beyond it pops the
    // cork.
    if (!corkPops(spuntStartY, MouseManager::mMouseY)) return;
    // Dropping the press handler first keeps the popped cork from being grabbed again.
    rDown("spuntButton", {});
    spuntUpHandler();
    clip("spunt")->play();
    auto manager = sounds();
    manager->playSound("20spunt_odleti", 10, 0, 0);
    manager->playSound("20spunt_vytahnuti", 11, 0, 0);
}

void Level04Scene20::spuntUpHandler() {
    // Ends a drag. It is called on release, after the pop and at teardown, so no move handler
    // outlives the scene.
    MouseManager::instance()->rMove(platform::callback(this, &Level04Scene20::spuntMoveHandler));
    rEnd(&Level04Scene20::spuntUpHandler);
}

void Level04Scene20::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene20::partyFrameHandler);
    spuntUpHandler();
    for (const char* name : {"buttonV01", "buttonV02", "buttonMrav"})
        rClick(name, {}, true);
    rDown("spuntButton", {});
    rEnd(&Level04Scene20::hideTravelButtons);
}

}  // namespace verdigrove::level04::scenes
