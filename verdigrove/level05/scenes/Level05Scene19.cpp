/*
 * Runs the dock with the submarine creature. On entry it picks the return from the maze, the
 * walk-in from the centre or a resumed stand, and sets the body clip to match. The eye drag is
 * built once per entry and sends the panel item onto "ponorkaButton". fEnter picks the creature's
 * tap from the eye record: the story before the eye is given, the dive after it. Each frame,
 * partyFrameHandler handles label ends on the scene timeline, and stepBody watches the body's
 * frames, storing "given" only when the insertion reaches its last frame.
 */
#include "verdigrove/level05/scenes/Level05Scene19.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// The own scene id maps to a resumed stand.
const std::vector<Level05Scene19::EntryCase>& Level05Scene19::entries() {
    static const std::vector<EntryCase> table{
        {SCENE_ID, Entry::Resumed}, {CENTRE_ID, Entry::WalkIn}, {MAZE_ID, Entry::Return}};
    return table;
}

Level05Scene19::Entry Level05Scene19::entryFrom(int previousSceneId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId) return entry.entry;
    // A save from elsewhere would leave the party on the waiting frame with nothing to tap.
    return Entry::Resumed;
}

const std::vector<Level05Scene19::ExitCase>& Level05Scene19::exits() {
    static const std::vector<ExitCase> table{{"button16", CENTRE_ID, "vod01-z-vod01-do-centrum"}};
    return table;
}

const std::vector<std::pair<std::string, int>>& Level05Scene19::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 205}, {"p1_2", 175},  {"p1_3", 200}, {"p1_4", 250},  {"p2_5", 136},  {"p2_6", 183},
        {"p2_7", 103}, {"p2_8", 32},   {"p2_9", 2},   {"p2_10", 185}, {"p3_11", 220}, {"p3_12", 15},
        {"p3_13", 55}, {"p4_14", 195}, {"p4_15", 50}, {"p4_16", 1},   {"p4_17", 250}};
    return pairs;
}

Level05Scene19::Level05Scene19() = default;

Level05Scene19::~Level05Scene19() = default;

// Looked up by path on each call and may be null; every caller checks the result.
std::shared_ptr<platform::MovieClip> Level05Scene19::body() const {
    return findClip("ponorka.telo");
}

// Once the eye is given, the body holds its resting pose at frame 150; otherwise it just stops
// where it stands.
void Level05Scene19::restBody() {
    auto telo = body();
    if (!telo) return;
    if (sceneRecord(EYE_RECORD)["ponorka"].toNumber() == EYE_GIVEN)
        telo->gotoAndStop(RESTING);
    else
        telo->stop();
}

void Level05Scene19::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button16")});
    populateRunArray();
    // Targets is a lambda, so the button is looked up when the drag asks for it. The drag disables
    // travel at its start, calls ponorkaObjectiveHandler on a hit and turns travel back on when
    // the icon goes home.
    eyeDrag = core::InventoryItemDrag::of(
        *this,
        {.item = "ponorka",
         .targets =
             [this] { return core::InventoryItemDrag::Targets{findClip<platform::Sprite>("ponorkaButton")}; },
         .onHit = [this] { ponorkaObjectiveHandler(); },
         .onStart = [this] { setTravelButtonsAllowed(false); },
         // Travel comes back with the icon home.
         .onHome = [this] { eyeHomeHandler(); }});
    switch (entryFrom(sceneRecord()["previousSceneId"].toInt())) {
        case Entry::Return:
            // The body waits at SURFACE_FROM; enterFrameHandler starts it only when the scene
            // reaches "vyleza".
            if (auto telo = body()) telo->gotoAndStop(SURFACE_FROM);
            gotoF(RETURN, true);
            sounds()->playSound("19vystup_z_ponorky", DIVE_CHANNEL, 0, 0);
            break;
        case Entry::WalkIn:
            restBody();
            walkIn("vod01-z-centrum-do-vod01", REST_LABEL, 1);
            break;
        case Entry::Resumed:
            restBody();
            gotoFrameStop(labelFrame(REST_LABEL));
            break;
    }
    decorate({.pollen = pollen()});
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::ENTER_FRAME, &Level05Scene19::enterFrameHandler);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene19::partyFrameHandler);
}

void Level05Scene19::enterMusicHandler() {
    sounds()->setPodkladId(BED, 2, 4);
    // The submarine's loop of the maze ends here.
    sounds()->fadeOutMusic(2, Level05SoundManager::SUBMARINE_CHANNEL, true);
}

void Level05Scene19::enterFrameHandler(platform::Event&) {
    driveDecorations();
    const int vyleza = labelFrame("vyleza");
    // A zero frame means the label is missing, and the body is restarted only on the one frame
    // equal to "vyleza".
    if (vyleza != 0 && currentFrame() == vyleza) {
        if (auto telo = body()) telo->gotoAndPlay(SURFACE_FROM);
    }
}

void Level05Scene19::partyFrameHandler(platform::Event& event) {
    // Writes to the console whenever a stop frame is pending.
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // `moved` is taken before the swarm runs, so the swarm is driven every frame either way.
    const bool moved = frameStep();
    driveSwarm();
    if (moved) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("vod01-pribeh01end")) {
            standAt(REST_LABEL);
        } else if (atLabel("vod01-z-vod01-do-vod02end")) {
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(MAZE_ID, 0, true, true, 10000);
        } else if (atLabel("vod01-z-vod02-do-vod01end")) {
            // Stopped there: the rest's reaction arms the dock inside this jump and again next frame.
            standAt(REST_LABEL);
        }
    }
    // Runs every frame, because the body plays on its own clip whether or not the scene timeline
    // moved.
    stepBody();
    sceneFrameHandler(&event);
}

// Example: after a hit, the body plays from 2. At 54 it is held at 150, the record becomes 20 and
// the creature's tap now leads to the dive. At 108 the dive's body stops, and at 149 the surfaced
// body is set to rest.
void Level05Scene19::stepBody() {
    auto telo = body();
    if (!telo) return;
    const int frame = telo->currentFrame();
    if (frame == EYE_DONE) {
        telo->gotoAndStop(RESTING);
        sceneRecord(EYE_RECORD)["ponorka"] = EYE_GIVEN;
        aClick("ponorkaButton", &Level05Scene19::gotoVodaHandler, 1);
        aClick("button16", &Level05Scene19::button16Handler, 1);
        setTravelButtonsAllowed(true);
    } else if (frame == DIVE_DONE) {
        telo->stop();
    } else if (frame == SURFACE_DONE) {
        telo->gotoAndStop(RESTING);
    }
}

void Level05Scene19::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button16", &Level05Scene19::button16Handler, 1);
    const double eye = sceneRecord(EYE_RECORD)["ponorka"].toNumber();
    // Eye record 0 and HELD both tell the story, and HELD also arms the drag. At 20 the tap dives.
    // Any other value leaves only the exit tap.
    if (eye == 0) {
        aClick("ponorkaButton", &Level05Scene19::pribehHandler, 1);
    } else if (eye == Level05Model::HELD) {
        eyeDrag->arm();
        aClick("ponorkaButton", &Level05Scene19::pribehHandler, 1);
    } else if (eye == EYE_GIVEN) {
        aClick("ponorkaButton", &Level05Scene19::gotoVodaHandler, 1);
    }
    startSwarm();
}

void Level05Scene19::disarmCreature() {
    rClick("ponorkaButton");
    eyeDrag->disarm();
    rClick("button16");
}

void Level05Scene19::eyeHomeHandler() {
    setTravelButtonsAllowed(true);
}

// The story plays on the scene timeline, and its end label brings the party back to the rest.
void Level05Scene19::pribehHandler() {
    disarmCreature();
    setTravelButtonsAllowed(false);
    gotoF(STORY, true);
    sounds()->playSound("19pribeh", STORY_CHANNEL, 0, 0);
}

void Level05Scene19::gotoVodaHandler() {
    disarmCreature();
    setTravelButtonsAllowed(false);
    gotoF(DIVE, true);
    // The body dives from frame 56 while the scene plays the dive. The card is awarded on every
    // dive, and the level changes to the maze at the dive's end label.
    if (auto telo = body()) telo->gotoAndPlay(DIVE_FROM);
    sounds()->playSound("19nastup_potopeni_ponorky", DIVE_CHANNEL, 0, 0);
    awardCard("ponorka");
}

void Level05Scene19::ponorkaObjectiveHandler() {
    // The drag took the icon's tap at its start; the icon is the panel's now.
    rClick("ponorkaButton");
    // The exit goes too, and travel stays off until stepBody reaches frame 54 and restores both
    // taps.
    rClick("button16");
    levelAs<Level05>()->animateObjectives("ponorka out", 25, 2);
    if (auto telo = body()) telo->gotoAndPlay(EYE_IN);
    setTravelButtonsAllowed(false);
    sounds()->playSound("19dame_oko", EYE_CHANNEL, 0, 0);
}

void Level05Scene19::button16Handler() {
    const auto& exit = exits().front();
    // Uses the only exit row for the walk out.
    leave(exit.button, exit.walk, exit.to);
}

// The exit's tap goes with the creature's.
void Level05Scene19::leaving() {
    disarmCreature();
}

void Level05Scene19::removeListeners() {
    LevelScene::removeListeners();
    rClick("button16");
    rClick("ponorkaButton");
    // Each of the scene's sound channels fades over LEAVE_FADE.
    for (int channel : {DIVE_CHANNEL, STORY_CHANNEL, EYE_CHANNEL})
        sounds()->fadeOutMusic(LEAVE_FADE, channel, true);
    // Left other than by the exit: the swarm goes too.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
