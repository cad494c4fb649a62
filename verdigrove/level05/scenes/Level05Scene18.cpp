/*
 * Runs the crossroads scene. On entry it builds the travel buttons from the exit table, decorates
 * the scene and creates the monster entity. It then picks the entry case from the previous scene
 * and exit id, and both timelines either stop at the rest label or play the same walk-in. On each
 * constructed frame, partyFrameHandler advances the monsters and the swarm, then checks the
 * current label against the rest label, walk-in ends, jump labels, step cues and exit walk ends,
 * in that order, and acts only on the first match. fEnter arms the five exit taps and the
 * monsters' over listener. A tap goes through leave, which disarms everything and plays the walk
 * out with the monsters running along.
 */
#include "verdigrove/level05/scenes/Level05Scene18.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/Scene18Pychlavci.h"

namespace verdigrove::level05::scenes {

namespace {

// Passed to cacheLevel05 when any sound list other than index 25 is still missing.
constexpr int kScene18CycleIndex = 17;

const std::vector<std::pair<std::string, int>>& scene18Pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 28},   {"p1_2", 132},  {"p1_3", 202}, {"p1_4", 95},  {"p2_5", 240},  {"p2_6", 71},
        {"p2_7", 178},  {"p2_8", 75},   {"p3_9", 111}, {"p3_10", 80}, {"p3_11", 211}, {"p3_12", 47},
        {"p3_13", 165}, {"p4_14", 218}, {"p4_15", 88}, {"p4_16", 8},  {"p4_17", 128}, {"p4_18", 144}};
    return pairs;
}

}  // namespace

// Order matters: entryFor returns the first matching row, so the own-scene row comes first and, as
// front(), is also the fallback. Example: from scene 21 with exit id 2, the party plays
// "roz07-z-roz08C-do-roz07" and its footsteps fade after 8 frames.
const std::vector<Level05Scene18::EntryCase>& Level05Scene18::entries() {
    static const std::vector<EntryCase> table{
        {SCENE_ID, ANY_EXIT, nullptr, 0},
        {CYCLOPS_ID, ANY_EXIT, "roz07-z-kyklop-do-roz07", 12},
        {CROSSROADS_ID, 0, "roz07-z-roz08A-do-roz07", 12},
        {CROSSROADS_ID, 1, "roz07-z-roz08B-do-roz07", 12},
        {CROSSROADS_ID, 2, "roz07-z-roz08C-do-roz07", 8},
        {CROSSROADS_ID, 3, "roz07-z-roz08D-do-roz07", 6},
    };
    return table;
}

// A linear scan in which an ANY_EXIT row accepts every exit id, and other rows need the exact id.
const Level05Scene18::EntryCase& Level05Scene18::entryFor(int previousSceneId, int exitId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId && (entry.exitId == ANY_EXIT || entry.exitId == exitId))
            return entry;
    // A save from elsewhere would leave the party on the waiting frame with nothing to tap.
    return entries().front();
}

// The button handlers index this table directly ([0] is button17 … [4] is button21D), and
// enterSceneHandler builds the travel buttons in the same order. Reordering the rows would send
// taps down the wrong path.
const std::vector<Level05Scene18::ExitCase>& Level05Scene18::exits() {
    static const std::vector<ExitCase> table{
        {"button17", "roz07-z-roz07-do-kyklop", CYCLOPS_ID, 0},
        {"button21A", "roz07-z-roz07-do-roz08A", CROSSROADS_ID, 0},
        {"button21B", "roz07-z-roz07-do-roz08B", CROSSROADS_ID, 1},
        {"button21C", "roz07-z-roz07-do-roz08C", CROSSROADS_ID, 2},
        {"button21D", "roz07-z-roz07-do-roz08D", CROSSROADS_ID, 3},
    };
    return table;
}

// Rows with 0 restart the footsteps without setting a fade.
const std::vector<Level05Scene18::StepCue>& Level05Scene18::stepCues() {
    static const std::vector<StepCue> table{{"ch1", 4}, {"ch2", 15}, {"ch3", 10}, {"ch4", 6},
                                            {"ch6", 0}, {"ch7", 0},  {"ch8", 0},  {"ch9", 0}};
    return table;
}

Level05Scene18::Level05Scene18() = default;

Level05Scene18::~Level05Scene18() = default;

void Level05Scene18::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList buttons;
    for (const auto& exit : exits())
        buttons.push_back(findClip<platform::Sprite>(exit.button));
    initializeTravelButtons(buttons);
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = scene18Pollen()});
    // The entity exists before the entry case is chosen so its movie can be sent to the same frame
    // as the scene's.
    pychlavci = createEntity<entities::Scene18Pychlavci>();
    pychlavci->setMovie(clip("pychlavci"));
    const auto& record = sceneRecord();
    const auto& entry = entryFor(int(record["previousSceneId"].toNumber()), int(record["exitId"].toNumber()));
    auto monsters = pychlavci->movie();
    // A resumed entry stops both timelines on the rest frame; fEnter then runs once the frame pass
    // sees that label.
    if (!entry.walk) {
        const int frame = labelFrame(REST_LABEL);
        movie().gotoAndStop(frame);
        monsters->gotoAndStop(frame);
    } else {
        const int frame = labelFrame(entry.walk);
        movie().gotoAndPlay(frame);
        monsters->gotoAndPlay(frame);
        footsteps(0, 0);
        // Restarts the steps and hands over the entry case's fade count.
        footsteps(3, entry.stepsOut);
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::ENTER_FRAME, &Level05Scene18::enterFrameHandler);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene18::partyFrameHandler);
}

void Level05Scene18::enterMusicHandler() {
    sounds()->setPodkladId(1, 2, 3);
}

void Level05Scene18::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

// `matched` makes the checks mutually exclusive within one pass. Example: at
// "roz07-z-roz08A-do-roz07end" the walk-in check calls standAt, and the jump, cue and exit loops
// are skipped.
void Level05Scene18::partyFrameHandler(platform::Event& event) {
    if (pychlavci) pychlavci->movieFrameExecutor();
    driveSwarm();
    if (frameStep()) {
        bool matched = false;
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
            matched = true;
        }
        for (const auto& entry : entries()) {
            // Rows with a null walk (the resumed row) are skipped before a label is built from
            // them.
            if (matched || !entry.walk || !atLabel(std::string(entry.walk) + "end")) continue;
            standAt(REST_LABEL);
            matched = true;
        }
        // Labels "skok1" to "skok9" each play the jump sound on the jump channel.
        for (int n = 1; n <= 9 && !matched; ++n) {
            if (!atLabel("skok" + std::to_string(n))) continue;
            sounds()->playSound(JUMP_SOUND, JUMP_CHANNEL, 0, 0);
            matched = true;
        }
        for (const auto& cue : stepCues()) {
            if (matched || !atLabel(cue.label)) continue;
            footsteps(0, 0);
            if (cue.stepsOut > 0) footsteps(3, cue.stepsOut);
            matched = true;
        }
        for (const auto& exit : exits()) {
            if (matched || !atLabel(std::string(exit.walk) + "end")) continue;
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(exit.to, exit.exitId, true, true, 10000);
            matched = true;
        }
    }
    // Runs every frame, whether or not a label matched.
    sceneFrameHandler(&event);
}

void Level05Scene18::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // The loop is started only when its channel is absent, so coming back to the rest never stacks
    // a second one.
    if (!sounds()->hasChannel(NOISE_CHANNEL))
        sounds()->playSound("18tri_obludky_zvuky", NOISE_CHANNEL, NOISE_LOOPS);
    aClick("button17", &Level05Scene18::button17Handler, 1);
    aClick("button21A", &Level05Scene18::button21AHandler, 1);
    aClick("button21B", &Level05Scene18::button21BHandler, 1);
    aClick("button21C", &Level05Scene18::button21CHandler, 1);
    aClick("button21D", &Level05Scene18::button21DHandler, 1);
    addOverListener();
    startSwarm();
}

void Level05Scene18::addOverListener() {
    aOver("pychlavci", &Level05Scene18::pychlavciOverHandler, false);
}

// The listener removes itself first, so one touch scares the monsters once until addOverListener
// arms it again.
void Level05Scene18::pychlavciOverHandler() {
    rOver("pychlavci");
    if (pychlavci) pychlavci->overHandler();
}

// Removes the same handlers that fEnter added; it is shared by leave and removeListeners.
void Level05Scene18::removeExits() {
    rClick("button17", &Level05Scene18::button17Handler, true);
    rClick("button21A", &Level05Scene18::button21AHandler, true);
    rClick("button21B", &Level05Scene18::button21BHandler, true);
    rClick("button21C", &Level05Scene18::button21CHandler, true);
    rClick("button21D", &Level05Scene18::button21DHandler, true);
    rOver("pychlavci");
}

// Taps are removed and travel is disabled before the walk starts, so no second tap can start
// another walk. The monsters get the walk's start frame to run off in step with the party.
void Level05Scene18::leave(const ExitCase& exit) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(exit.button));
    levelAs()->blockButtons();
    endSwarm();
    const int frame = labelFrame(exit.walk);
    movie().gotoAndPlay(frame);
    if (pychlavci) {
        pychlavci->utekHandler(frame);
        pychlavci->killBack();
    }
}

void Level05Scene18::button17Handler() {
    leave(exits()[0]);
    cacheLevelSounds();
    footsteps(0, CYCLOPS_STEPS_DELAY);
    sounds()->playSound(JUMP_SOUND, JUMP_CHANNEL, 0, 0);
}

void Level05Scene18::cacheLevelSounds() {
    // The way to the cyclops asked for every list of the level each time; once they are all in, a
    // new request would only walk the queue again.
    auto manager = sounds();
    bool missing = false;
    // The scan stops at the first missing list; index 25 is never checked. Example: with every
    // other list loaded, `missing` stays false and no request is made.
    for (int index = 0; index < Level05SoundManager::LIST_COUNT && !missing; ++index)
        missing = index != 25 && !manager->isSceneLoaded(index);
    if (!missing) return;
    // Without a loader worker, nothing is requested.
    if (auto worker = core::LevelLoader::instance()->verdigroveLoader)
        worker->cacheLevel05(kScene18CycleIndex);
}

// The four crossroads handlers differ only in the exits() index they pass.
void Level05Scene18::button21AHandler() {
    leave(exits()[1]);
    footsteps(0, 0);
}

void Level05Scene18::button21BHandler() {
    leave(exits()[2]);
    footsteps(0, 0);
}

void Level05Scene18::button21CHandler() {
    leave(exits()[3]);
    footsteps(0, 0);
}

void Level05Scene18::button21DHandler() {
    leave(exits()[4]);
    footsteps(0, 0);
}

void Level05Scene18::removeListeners() {
    LevelScene::removeListeners();
    if (pychlavci) pychlavci->exitSceneHandler();
    // Clearing the pointer makes the frame and over handlers skip the entity after teardown.
    pychlavci = nullptr;
    removeExits();
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
