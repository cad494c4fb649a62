/*
 * Runs a dead-end scene off the hop crossroads whose content is a Scene27Zelvak entity. The entity
 * is created on entry and driven twice per frame: once from ENTER_FRAME and once from
 * FRAME_CONSTRUCTED, before the scene's own labels. Entry walks in or stands at rest as the entry
 * table decides, and the rest label arms the only exit. When the walk out ends, a creature state
 * of OUT is recorded as SETTLED before the scene changes. The scene's music plays on its own
 * channel and fades when listeners are removed.
 */
#include "verdigrove/level05/scenes/Level05Scene27.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/Scene27Zelvak.h"

namespace verdigrove::level05::scenes {

using entities::Scene27Zelvak;

const std::vector<Level05Scene27::EntryCase>& Level05Scene27::entries() {
    static const std::vector<EntryCase> table{{SCENE_ID, Entry::Resumed}, {HOP_ID, Entry::WalkIn}};
    return table;
}

// Linear search in which the first match wins; any other scene id stands at rest.
Level05Scene27::Entry Level05Scene27::entryFrom(int previousSceneId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId) return entry.entry;
    // Otherwise nothing would arm the exit and the party would be shut in.
    return Entry::Resumed;
}

const std::vector<Level05Scene27::ExitCase>& Level05Scene27::exits() {
    static const std::vector<ExitCase> table{{"button24", HOP_ID, WALK_OUT}};
    return table;
}

Level05Scene27::Level05Scene27() = default;

Level05Scene27::~Level05Scene27() = default;

void Level05Scene27::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button24")});
    // The big clip and its body are held stopped before the entity is created, and the frame
    // watcher also pins the big clip on its settled frame.
    clip("zelvak3")->stop();
    clip("zelvak3.telo")->stop();
    // Held until removeListeners clears it; both frame handlers check it for null.
    zelvak = createEntity<Scene27Zelvak>();
    if (entryFrom(sceneRecord()["previousSceneId"].toInt()) == Entry::WalkIn) {
        gotoF(WALK_IN, true);
        footsteps(3, WALK_IN_STEPS_OUT);
    } else {
        movie().gotoAndStop(labelFrame(REST_LABEL));
        frameCheck = true;
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::ENTER_FRAME, &Level05Scene27::enterFrameHandler);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene27::partyFrameHandler);
}

void Level05Scene27::enterMusicHandler() {
    // The first bed is set to -1 while the scene's own track fades in on channel 7 with 1000000
    // loops.
    sounds()->setPodkladId(-1, 2, 4);
    sounds()->fadeInMusic(2, "27podklad", MUSIC_CHANNEL, MUSIC_LOOPS, false, 0, 1);
}

void Level05Scene27::enterFrameHandler(platform::Event& /*event*/) {
    if (zelvak) zelvak->enterFrameExecutor();
}

void Level05Scene27::partyFrameHandler(platform::Event& event) {
    // The entity's movie step runs on every pass, whether or not the frame stepped.
    if (zelvak) zelvak->movieFrameExecutor();
    if (frameStep()) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("vyjev01-odchodend")) {
            // Only OUT is promoted, and any other state is kept; this is written before
            // changeScene so the record carries it.
            auto& state = sceneRecord(SCENE_ID)["zelvak"];
            if (state.toNumber() == Scene27Zelvak::OUT) state = Scene27Zelvak::SETTLED;
            levelAs()->changeScene(exits().front().to, 0, true, true, 10000);
        }
    }
    auto big = clip("zelvak3");
    // Re-stopping on the settled frame keeps the big clip from playing past it.
    if (big->currentFrame() == Scene27Zelvak::BIG_SETTLED_FRAME)
        big->gotoAndStop(Scene27Zelvak::BIG_SETTLED_FRAME);
    sceneFrameHandler(&event);
}

void Level05Scene27::fEnter() {
    movie().stop();
    aClick("button24", &Level05Scene27::button24Handler, 1);
}

void Level05Scene27::button24Handler() {
    // The exit's hot spot is removed first so the walk out starts once; the leaving sound plays on
    // channel 16.
    rClick("button24", &Level05Scene27::button24Handler, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button24"));
    gotoF(WALK_OUT, true);
    sounds()->playSound(LEAVE_SOUND, STEPS_CHANNEL, 0, 0);
}

void Level05Scene27::removeListeners() {
    LevelScene::removeListeners();
    rClick("button24", &Level05Scene27::button24Handler, true);
    // The entity gets its exit call before the pointer is dropped, so later frame events find
    // nothing to drive.
    if (zelvak) zelvak->exitSceneHandler();
    zelvak = nullptr;
    sounds()->fadeOutMusic(2, MUSIC_CHANNEL, true);
}

}  // namespace verdigrove::level05::scenes
