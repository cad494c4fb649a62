/*
 * Runs scene 5 from entry to exit. Entry starts the scene's music and its crunch loop, sets up
 * both travel buttons and, going by the previous scene id, either walks the party in or, on a
 * restore (previous id 5), jumps straight to the saved standing place. The frame handler saves the
 * standing place the timeline reaches as `exitId` and arms both exits there. A click leaves by a
 * walk picked from that standing place, and removeListeners undoes the listener, the exits and the
 * sound channels.
 */
#include "verdigrove/level03/scenes/Level03Scene05.h"

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::scenes {

namespace {

constexpr int SCENE05_CRUNCH_LOOPS = 100000;
constexpr double SCENE05_CRUNCH_VOLUME = 0.5;

}  // namespace

void Level03Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When the base call only moves on a frame, none of the set-up below runs again.
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(5);
    manager->fadeInSound(2, "scene05chroupani_zlouna", CRUNCH_CHANNEL, SCENE05_CRUNCH_LOOPS, false,
                         SCENE05_CRUNCH_VOLUME);
    initializeTravelButtons({clip<platform::Sprite>("button3"), clip<platform::Sprite>("button6")}, true);
    populateRunArray();

    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    if (previous == 3) {
        walkIn("05-z-03-do-05", "05-rozcesti01", 1);
    } else if (previous == 5) {
        // On a restore, exitId 0 stands at "05-rozcesti01" and any other value at "05-rozcesti02",
        // with no walk played.
        gotoF(record["exitId"].toInt() == 0 ? "05-rozcesti01" : "05-rozcesti02", false);
    } else if (previous == 6) {
        walkIn("05-z-06-do-05", "05-rozcesti02", 1);
    }
    sceneRecord(5)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene05::partyFrameHandler);
}

void Level03Scene05::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("05-rozcesti01")) {
            sceneRecord()["exitId"] = 0;
            fEnter();
        } else if (atLabel("05-rozcesti02")) {
            sceneRecord()["exitId"] = 1;
            fEnter();
        }
    }
    // This runs on every frame, not only on frame steps, so the snail's sound follows its own
    // clip's loop.
    if (snailFrame.arrived(findClip("zloSnek")) == 1)
        sounds()->playSound("scene05vysava_sneka", SNAIL_CHANNEL, 0, 0);
    sceneFrameHandler(&event);
}

void Level03Scene05::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button3", &Level03Scene05::button3ClickHandler, 0);
    aClick("button6", &Level03Scene05::button6ClickHandler, 0);
    aEnd(&Level03Scene05::hideTravelButtons);
}

void Level03Scene05::removeExits() {
    rClick("button3", &Level03Scene05::button3ClickHandler);
    rClick("button6", &Level03Scene05::button6ClickHandler);
}

void Level03Scene05::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    // This is read before the exits come off. At "05-rozcesti01" button3 plays "05-z-05-do-03A";
    // anywhere else it plays "05-z-05-do-03B".
    const bool first = currentFrame() == labelFrame("05-rozcesti01");
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene05::hideTravelButtons);
    walkOut(walk + (first ? "A" : "B"), sceneId);
}

void Level03Scene05::button3ClickHandler() {
    leaveBy("button3", "05-z-05-do-03", 3);
}

void Level03Scene05::button6ClickHandler() {
    leaveBy("button6", "05-z-05-do-06", 6);
}

void Level03Scene05::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene05::partyFrameHandler);
    removeExits();
    auto manager = sounds();
    // This covers CRUNCH_CHANNEL (8), SNAIL_CHANNEL (9) and channel 10, each faded with 0.5.
    for (int channel : {8, 9, 10})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level03::scenes
