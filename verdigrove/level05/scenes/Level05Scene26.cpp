/*
 * Runs a dead-end scene reached from scene 24. On entry the party either walks in or stands at the
 * rest label, and the frame watcher arms the exit and the creature's hot spot once the rest label
 * is reached. Tapping the creature plays its story with music on the story channels and shows the
 * shell's skip button. Later labels handle the skip, the story's end and the walk out. The story's
 * end updates the world model's first level record and can report an achievement.
 */
#include "verdigrove/level05/scenes/Level05Scene26.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level05/Level05.h"

namespace verdigrove::level05::scenes {

using pellvar::utils::Console;

namespace {

// Gives the loader's root application as the shell, which owns the skip button and the
// achievements.
core::PomelinIOS& scene26Shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

}  // namespace

const std::vector<Level05Scene26::EntryCase>& Level05Scene26::entries() {
    // Coming from this scene itself (a resumed game) stands at rest; coming from the hop
    // crossroads walks in.
    static const std::vector<EntryCase> table{{SCENE_ID, Entry::Resumed}, {HOP_ID, Entry::WalkIn}};
    return table;
}

// Linear search in which the first match wins.
Level05Scene26::Entry Level05Scene26::entryFrom(int previousSceneId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId) return entry.entry;
    // Otherwise nothing would arm the exit and the party would be shut in.
    return Entry::Resumed;
}

const std::vector<Level05Scene26::ExitCase>& Level05Scene26::exits() {
    // The only exit; the walk-out label reads its target from front().
    static const std::vector<ExitCase> table{{"button24", HOP_ID, WALK_OUT}};
    return table;
}

Level05Scene26::Level05Scene26() = default;

Level05Scene26::~Level05Scene26() = default;

// The base handler runs first, and a move to the next frame skips all of this scene's setup.
void Level05Scene26::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button24")});
    // The rest branch stops the movie on the rest label's frame and sets frameCheck, which the
    // watcher clears once fEnter has run there.
    if (entryFrom(sceneRecord()["previousSceneId"].toInt()) == Entry::WalkIn) {
        gotoF(WALK_IN, true);
        footsteps(3, WALK_IN_STEPS_OUT);
    } else {
        movie().gotoAndStop(labelFrame(REST_LABEL));
        frameCheck = true;
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene26::partyFrameHandler);
}

void Level05Scene26::enterMusicHandler() {
    // tresnakHandler sets the first bed to -1 for the story; storyEnd restores it with this same
    // call.
    sounds()->setPodkladId(1, 2, 3);
}

// Labels are tested only on a frame step, one per pass, and sceneFrameHandler runs on every pass.
void Level05Scene26::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("tresnak-z-roz09-do-tresnakend")) {
            standAt(REST_LABEL);
        } else if (atLabel("skip")) {
            scene26Shell().setSkipButtonVisible(false);
        } else if (atLabel("tresnak-pribehend")) {
            storyEnd();
        } else if (atLabel("tresnak-z-tresnak-do-roz09end")) {
            // The scene change is asked for once, at the walk-out's end label.
            levelAs()->changeScene(exits().front().to, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

void Level05Scene26::storyEnd() {
    auto& world = core::WorldModel::instance()->levels.at(0);
    if (world["tresnak5"].toNumber() == 0) {
        // Kept as the game has always done it: the card becomes the newest find even when an earlier
        // level found it, and the count of finds grows with it.
        world["tresnak5"] = 1;
        // Example: cardIndex 4 becomes 5, and the card's entry becomes 5.
        world["cardIndex"] = world["cardIndex"].toInt() + 1;
        world[CARD] = world["cardIndex"].toInt();
        world["highlight"] = 1;
        world["lastCard"] = CARD;
        levelAs()->highlightCards();
    }
    // The story's end returns to rest, restores the music beds and fades the story music.
    standAt(REST_LABEL);
    sounds()->setPodkladId(1, 2, 3);
    sounds()->fadeOutMusic(3, STORY_CHANNEL, true);
    // Checked on every story end, not only the first one, so once all three flags are 1 each later
    // end reports again.
    if (world["tresnak2"].toNumber() == 1 && world["tresnak3"].toNumber() == 1 &&
        world["tresnak5"].toNumber() == 1) {
        Console::getInstance()->write(platform::cat("setAchievements ", ACHIEVEMENT));
        scene26Shell().setAchievements(ACHIEVEMENT);
    }
}

void Level05Scene26::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button24", &Level05Scene26::button24Handler, 1);
    aClick("button", &Level05Scene26::tresnakHandler, 1);
}

void Level05Scene26::removeHotSpots() {
    rClick("button24", &Level05Scene26::button24Handler, true);
    rClick("button", &Level05Scene26::tresnakHandler, true);
}

// The hot spots go first so the walk out cannot be started twice; footsteps(0, 0) is called as the
// walk starts.
void Level05Scene26::button24Handler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button24"));
    gotoF(WALK_OUT, true);
    footsteps(0, 0);
}

void Level05Scene26::tresnakHandler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    gotoF(STORY, true);
    sounds()->setPodkladId(-1, 2, 3);
    // The story music fades in on channel 19 with 10 loops, and the voice plays once on channel
    // 20.
    sounds()->fadeInMusic(2, "mytologie5", STORY_CHANNEL, STORY_LOOPS, false, 0, 1);
    sounds()->playSound("mytologie5b", STORY_VOICE_CHANNEL, 0, 0);
    scene26Shell().setSkipButtonVisible(true);
}

// Both story channels fade; the "skip" label then hides the skip button in the frame watcher.
void Level05Scene26::skipButtonHandler() {
    sounds()->fadeOutMusic(3, STORY_CHANNEL, true);
    sounds()->fadeOutMusic(3, STORY_VOICE_CHANNEL, true);
    gotoF("skip", true);
}

void Level05Scene26::removeListeners() {
    LevelScene::removeListeners();
    rClick("button24", &Level05Scene26::button24Handler, true);
}

}  // namespace verdigrove::level05::scenes
