/*
 * Runs scene 2. Entering starts the crunching and the frame listener, then picks the arrival by
 * the previous scene and the visited flag: the opening, a walk in from scene 1 or 3, or a stand at
 * the place saved in `exitId`. Timeline labels drive the stands (each writes `exitId`, then calls
 * `fEnter`), the story cues of the opening, and the scene changes at the ends of the walks out.
 * `leaveBy` does the common exit work and picks walk A or B by the current standing place.
 */
#include "verdigrove/level03/scenes/Level03Scene02.h"

namespace verdigrove::level03::scenes {

namespace {

// Scene 1's walk left the footsteps running into the opening.
constexpr int SCENE02_OPENING_STEPS_END = 13;
constexpr int SCENE02_WALK_CHANNEL = 9;
constexpr int SCENE02_STORY_CHANNEL = 11;

}  // namespace

void Level03Scene02::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(2);
    initializeTravelButtons({clip<platform::Sprite>("button1"), clip<platform::Sprite>("button3")}, true);

    // The crunching and the frame handler come before the entry: a restore's jump to "s1" shows its
    // frame to the handler inside the jump, and the cue stops the crunching.
    manager->playSound("scene02chroustani_zlounu", CRUNCH_CHANNEL, CRUNCH_LOOPS, 0);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene02::partyFrameHandler);

    const auto& record = sceneRecord();
    const int previous = record["previousSceneId"].toInt();
    const bool visited = sceneRecord(2)["visited"].toBoolean();
    // First arrival from scene 1: the opening plays, with footsteps up to frame 13; later arrivals
    // from scene 1 get the plain walk in.
    if (previous == 1 && !visited) {
        movie().play();
        manager->chozeni(3, SCENE02_OPENING_STEPS_END);
    } else if (previous == 1) {
        gotoF("02-z-01-do-02", true);
    } else if (previous == 2 && visited) {
        // Re-entering this scene once visited: exitId 0 stands at "02-rozcesti01", any other value
        // at "02-rozcesti02".
        gotoF(record["exitId"].toInt() == 0 ? "02-rozcesti01" : "02-rozcesti02", false);
    } else if (previous == 2) {
        // Restored before the first stand: the opening again, from its first cue.
        gotoF("s1", true);
    } else if (previous == 3) {
        gotoF("02-z-03-do-02", true);
    }
}

void Level03Scene02::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("02-rozcesti01")) {
            // Written before fEnter, so a restore returns to this same place.
            sceneRecord()["exitId"] = 0;
            fEnter();
            frameCheck = false;
        } else if (atLabel("02-rozcesti02")) {
            sceneRecord()["exitId"] = 1;
            fEnter();
            frameCheck = false;
        } else if (atLabel("02-z-01-do-02end")) {
            standAt("02-rozcesti01");
        } else if (atLabel("02-z-03-do-02end")) {
            standAt("02-rozcesti02");
        } else if (atLabel("s1")) {
            // The first story cue ends the crunching; fEnter starts it again on a new arrival.
            manager->fadeOutMusic(0.2, CRUNCH_CHANNEL, true);
            manager->playSound("02prestane_chroustat", SCENE02_STORY_CHANNEL, 0, 0);
        } else if (atLabel("s2")) {
            manager->playSound("02vykasle_zlouny", SCENE02_STORY_CHANNEL, 0, 0);
        } else if (atLabel("s3")) {
            manager->playSound("02dava_prikazy", SCENE02_STORY_CHANNEL, 0, 0);
        } else if (atLabel("s4")) {
            manager->playSound("02mali_povyskocej", SCENE02_STORY_CHANNEL, 0, 0);
        } else if (atLabel("s5")) {
            manager->playSound("02mali_utikaji", SCENE02_STORY_CHANNEL, 0, 0);
        } else if (atLabel("lampionSound")) {
            manager->playSound("scene02seminko_zavola_a_zmensi_se", 10, 0, 0);
        } else if (atLabel("02-z-02-do-01Aend") || atLabel("02-z-02-do-01Bend")) {
            // Returns at once, so the base frame handler does not run for the scene being left.
            return levelAs()->changeScene(1, 0);
        } else if (atLabel("02-z-02-do-03Aend") || atLabel("02-z-02-do-03Bend")) {
            return levelAs()->changeScene(3, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene02::fEnter() {
    movie().stop();
    sceneRecord(2)["visited"] = true;
    // Called on every stand; the visited flag is set here, not on entry, so a restore before the
    // first stand replays the opening.
    awardCard("zloVelke");  // announced only when new
    setTravelButtonsAllowed(true);
    aClick("button1", &Level03Scene02::button1ClickHandler, 0);
    aClick("button3", &Level03Scene02::button3ClickHandler, 0);
    aEnd(&Level03Scene02::hideTravelButtons);
    // The opening stopped the crunching; restarted once per arrival.
    if (newArrival()) sounds()->playSound("scene02chroustani_zlounu", CRUNCH_CHANNEL, CRUNCH_LOOPS, 0);
}

void Level03Scene02::removeExits() {
    rClick("button1", &Level03Scene02::button1ClickHandler);
    rClick("button3", &Level03Scene02::button3ClickHandler);
}

void Level03Scene02::leaveBy(const std::string& button, const std::string& walk) {
    // Read before the jump below changes the frame; e.g. standing at "02-rozcesti01" turns
    // "02-z-02-do-01" into "02-z-02-do-01A", and any other frame into the B walk.
    const bool first = currentFrame() == labelFrame("02-rozcesti01");
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene02::hideTravelButtons);
    gotoF(walk + (first ? "A" : "B"), true);
    sounds()->playSound("scene02odchazeji_zmenseni", SCENE02_WALK_CHANNEL, 0, 0);
}

void Level03Scene02::button1ClickHandler() {
    leaveBy("button1", "02-z-02-do-01");
}

void Level03Scene02::button3ClickHandler() {
    leaveBy("button3", "02-z-02-do-03");
}

void Level03Scene02::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene02::partyFrameHandler);
    removeExits();
    auto manager = sounds();
    // The crunch and walk sounds fade over 1 s; the lantern call (10) and the story sounds fade
    // over 0.3 s.
    manager->fadeOutMusic(1, CRUNCH_CHANNEL, true);
    manager->fadeOutMusic(1, SCENE02_WALK_CHANNEL, true);
    manager->fadeOutMusic(0.3, 10, true);
    manager->fadeOutMusic(0.3, SCENE02_STORY_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
