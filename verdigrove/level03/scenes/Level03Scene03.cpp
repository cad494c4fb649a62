/*
 * Runs scene 3, a crossroads with four exits. Entering picks the walk in by the previous scene,
 * marks the scene visited and listens to frames. The frame handler arms the exits at
 * "03-rozcesti01" through `fEnter`, plays sound cues, and changes to scene 2 at the end of that
 * walk. Each exit button runs `leaving`, then either the timeline walk to scene 2 or `walkOut` to
 * scene 4, 5 or 6.
 */
#include "verdigrove/level03/scenes/Level03Scene03.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"

namespace verdigrove::level03::scenes {

namespace {

// The walk in from scene 2: footsteps from its 40th to its 47th frame.
constexpr int SCENE03_FROM2_STEPS = 40;
constexpr int SCENE03_FROM2_STEPS_END = 47;
// Same order as the travel buttons handed to initializeTravelButtons; removeExits and fEnter name
// the same four.
const char* const SCENE03_EXITS[] = {"button2", "button4", "button5", "button6"};

void scene03Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

void Level03Scene03::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(3);
    ExitList exits;
    for (const char* exit : SCENE03_EXITS)
        exits.push_back(clip<platform::Sprite>(exit));
    initializeTravelButtons(exits, true);
    populateRunArray();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // From scene 2 the walk plays on the timeline, with footsteps between frames 40 and 47.
    if (previous == 2) {
        gotoF("03-z-02-do-03", true);
        manager->chozeni(0, SCENE03_FROM2_STEPS);
        manager->chozeni(3, SCENE03_FROM2_STEPS_END);
    } else if (previous == 3) {
        gotoF("03-rozcesti01", false);
    } else if (previous >= 4 && previous <= 6) {
        // Walks in from scenes 4 to 6 are named by number, e.g. previous 5 gives "03-z-05-do-03",
        // ending at "03-rozcesti01".
        walkIn(platform::cat("03-z-0", previous, "-do-03"), "03-rozcesti01", 1);
    }
    // Set on every entry, after the arrival is chosen.
    sceneRecord(3)["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene03::partyFrameHandler);
}

void Level03Scene03::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("03-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("03-z-02-do-03end")) {
            standAt("03-rozcesti01");
        } else if (atLabel("zmensiSound")) {
            manager->playSound("seminko_zavola_a_zmensi_se", 8, 0, 0);
        } else if (atLabel("zvetsiSound")) {
            manager->playSound("kdyz_se_zvetsi", 8, 0, 0);
        } else if (atLabel("odchodSound")) {
            manager->playSound("odchazeji_zmenseni", 9, 0, 0);
        } else if (atLabel("03-z-03-do-02end")) {
            // Returns at once, so the base frame handler does not run for the scene being left.
            return levelAs()->changeScene(2, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene03::fEnter() {
    scene03Log("fenter");
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button2", &Level03Scene03::button2ClickHandler, 0);
    aClick("button4", &Level03Scene03::button4ClickHandler, 0);
    aClick("button5", &Level03Scene03::button5ClickHandler, 0);
    aClick("button6", &Level03Scene03::button6ClickHandler, 0);
    aEnd(&Level03Scene03::hideTravelButtons);
    scene03Log("fenter end");
}

void Level03Scene03::removeExits() {
    rClick("button2", &Level03Scene03::button2ClickHandler);
    rClick("button4", &Level03Scene03::button4ClickHandler);
    rClick("button5", &Level03Scene03::button5ClickHandler);
    rClick("button6", &Level03Scene03::button6ClickHandler);
}

void Level03Scene03::leaving(const std::string& button) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    // The travel-button hide comes off last, after the buttons are blocked.
    rEnd(&Level03Scene03::hideTravelButtons);
}

void Level03Scene03::button2ClickHandler() {
    leaving("button2");
    // Its end label "03-z-03-do-02end" makes partyFrameHandler change to scene 2.
    gotoF("03-z-03-do-02", true);
}

void Level03Scene03::button4ClickHandler() {
    leaving("button4");
    // walkOut gets the walk name and the scene it leads to.
    walkOut("03-z-03-do-04", 4);
}

void Level03Scene03::button5ClickHandler() {
    leaving("button5");
    walkOut("03-z-03-do-05", 5);
}

void Level03Scene03::button6ClickHandler() {
    leaving("button6");
    walkOut("03-z-03-do-06", 6);
}

void Level03Scene03::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene03::partyFrameHandler);
    // The exits come off here as well, so none stays armed when the scene is left during a stand.
    removeExits();
}

}  // namespace verdigrove::level03::scenes
