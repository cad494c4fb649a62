/*
 * Runs the town square. On entry it makes the 18 exit buttons travel buttons and plays the walk in
 * that matches `exitId`, and the frame handler arms the exits' clicks when that walk's end label
 * comes. A click blocks the level's buttons, disarms every exit and changes to the chosen scene
 * with exit id 0. The town bed starts only on a free channel, and leaving fades channels 10 … 14.
 */
#include "verdigrove/level04/scenes/Level04Scene22.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr const char* SCENE22_BED = "podklad_mesto";

std::string scene22Exit(int n) {
    return platform::cat("button", n);
}

}  // namespace

// 18 gives "Mesto-mrav01"; 1 … 17 give "Mesto-D" padded to two digits, so 7 gives "Mesto-D07" and
// 12 gives "Mesto-D12"; 0, negatives and ids above 18 give "".
std::string Level04Scene22::arrivalLabel(int exitId) {
    if (exitId == STREET) return "Mesto-mrav01";
    if (exitId < 1 || exitId >= STREET) return "";
    return platform::cat("Mesto-D", exitId < 10 ? "0" : "", exitId);
}

void Level04Scene22::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList exits;
    for (int n = 1; n <= EXITS; ++n)
        exits.push_back(findClip<platform::Sprite>(scene22Exit(n)));
    initializeTravelButtons(exits, true);

    const auto& exitValue = sceneRecord()["exitId"];
    const std::string walk = arrivalLabel(exitValue.toInt());
    // A fractional id also leaves the party standing in the square with the exits armed.
    if (!walk.empty() && exitValue.toNumber() == exitValue.toInt()) {
        movie().gotoAndPlay(labelFrame(walk));
    } else {
        // No walk belongs to this id (a save from elsewhere): the party stands in the square, free to
        // go on, rather than waiting for a walk that never ends.
        pellvar::utils::Console::getInstance()->write(
            platform::cat("scene22 unknown exitId:", exitValue, " standing"));
        fEnter();
    }

    auto manager = sounds();
    if (!manager->hasChannel(Level04SoundManager::TOWN_MUSIC_CHANNEL)) {
        manager->fadeInSound(BED_FADE, SCENE22_BED, Level04SoundManager::TOWN_MUSIC_CHANNEL,
                             Level04SoundManager::ENDLESS, false, 1);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene22::partyFrameHandler);
}

void Level04Scene22::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        for (int n = 1; n <= EXITS; ++n) {
            // A walk ends at its label plus "end", e.g. "Mesto-D07end"; only the first match arms
            // the exits.
            if (atLabel(arrivalLabel(n) + "end")) {
                fEnter();
                break;
            }
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene22::fEnter() {
    pellvar::utils::Console::getInstance()->write("scene22 fEnter");
    // Old clicks are removed before arming, so no exit holds two handlers.
    removeHouseListeners();
    setTravelButtonsAllowed(true);
    for (int n = 1; n <= EXITS; ++n)
        aClick(scene22Exit(n), platform::callback(this, &Level04Scene22::buttonHandler, n));
    movie().stop();
}

void Level04Scene22::buttonHandler(int exit) {
    levelAs()->blockButtons();
    removeHouseListeners();
    setTravelButtonsAllowed(false);
    // Only the street's exit blinks; a house exit leaves at once.
    if (exit == STREET) blinkTravelButton(clip<platform::Sprite>(scene22Exit(STREET)));
    gotoScene = exit;
    loadHouse();
}

void Level04Scene22::removeHouseListeners() {
    for (int n = 1; n <= EXITS; ++n)
        rClick(scene22Exit(n), platform::callback(this, &Level04Scene22::buttonHandler, n), true);
}

void Level04Scene22::loadHouse() {
    // The chosen scene is always entered with exit id 0.
    levelAs()->changeScene(gotoScene, 0, true, true, 10000);
}

void Level04Scene22::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene22::partyFrameHandler);
    removeHouseListeners();
    auto manager = sounds();
    for (int channel = FIRST_FADED_CHANNEL; channel <= LAST_FADED_CHANNEL; ++channel)
        manager->fadeOutMusic(LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level04::scenes
