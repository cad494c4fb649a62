/*
 * Runs the crossroads, whose two standing places share one timeline. On entry it reads the
 * previous scene and exit id from the scene record, looks the pair up in entries(), and either
 * plays a walk-in or stands at once, keeping both monster bands on the scene's frame. Each frame
 * partyFrameHandler drives the bands and reacts to labels: a standing label arms that place's
 * three exits through arm(), a walk-in's end label jumps to its standing label, and an exit walk's
 * end label asks the level for the scene change. Every exit tap goes through leave(), which takes
 * its row from exits() by index.
 */
#include "verdigrove/level05/scenes/Level05Scene21.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/Scene21Pychlavci.h"

namespace verdigrove::level05::scenes {

namespace {

// Name and number pairs handed as they stand to decorate(), together with the lantern count.
const std::vector<std::pair<std::string, int>>& scene21Pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 179},  {"p1_2", 59},   {"p1_3", 200},  {"p2_4", 103}, {"p2_5", 136},  {"p2_6", 2},
        {"p2_7", 234},  {"p2_8", 185},  {"p2_9", 137},  {"p3_10", 15}, {"p3_11", 149}, {"p3_12", 64},
        {"p3_13", 180}, {"p4_14", 250}, {"p4_15", 135}, {"p4_16", 1},  {"p4_17", 134}};
    return pairs;
}

}  // namespace

// Rows are tried in order by entryFor, so the resumed rows (from this scene) come first. A row's
// writesExitId is picked to match a resumed row. Arriving from scene 22 ends at the second place
// and writes 2, which a later resume finds as row {21, 2, …} at REST_LABEL2. Arriving from 24
// writes 0, which stands at REST_LABEL1.
const std::vector<Level05Scene21::EntryCase>& Level05Scene21::entries() {
    static const std::vector<EntryCase> table{
        {SCENE_ID, 0, nullptr, REST_LABEL1, false, 0, -1},
        {SCENE_ID, 1, nullptr, REST_LABEL1, false, 0, -1},
        {SCENE_ID, 2, nullptr, REST_LABEL2, false, 0, -1},
        {SCENE_ID, 3, nullptr, REST_LABEL2, false, 0, -1},
        {ROZ07_ID, 0, "roz08-z-roz07A-do-roz08A", REST_LABEL1, false, 8, -1},
        {ROZ07_ID, 1, "roz08-z-roz07B-do-roz08B", REST_LABEL1, false, 25, -1},
        {ROZ07_ID, 2, "roz08-z-roz07C-do-roz08C", REST_LABEL2, false, 25, -1},
        {ROZ07_ID, 3, "roz08-z-roz07D-do-roz08D", REST_LABEL2, false, 19, -1},
        {SLEPA_ID, ANY_EXIT, "roz08-z-slepa-do-roz08", REST_LABEL2, true, 10, 2},
        {ROZ09_ID, ANY_EXIT, "roz08-z-roz09-do-roz08", REST_LABEL1, true, 16, 0},
    };
    return table;
}

// Returns the first row whose scene matches and whose exit id is ANY_EXIT or equal. From scene 18
// with exit id 2 it returns the C-path row, and the party ends at REST_LABEL2.
const Level05Scene21::EntryCase& Level05Scene21::entryFor(int previousSceneId, int exitId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId && (entry.exitId == ANY_EXIT || entry.exitId == exitId))
            return entry;
    // A save from elsewhere (or an exit id no path has) would leave the party on the waiting frame
    // with nothing to tap.
    return entries().front();
}

// The button handlers take rows by index (0 button18A … 5 button22), so reordering rows sends a
// tap down another path. A row's place must be the place whose arm() registers that button,
// because leave() removes the clicks of exit.place.
const std::vector<Level05Scene21::ExitCase>& Level05Scene21::exits() {
    static const std::vector<ExitCase> table{
        {"button18A", 1, "roz08-z-roz08A-do-roz07A", ROZ07_ID, 0, 0, false},
        {"button18B", 1, "roz08-z-roz08B-do-roz07B", ROZ07_ID, 1, 0, false},
        {"button24", 1, "roz08-z-roz08-do-roz09", ROZ09_ID, 0, 8, true},
        {"button18C", 2, "roz08-z-roz08C-do-roz07C", ROZ07_ID, 2, 0, false},
        {"button18D", 2, "roz08-z-roz08D-do-roz07D", ROZ07_ID, 3, 0, false},
        {"button22", 2, "roz08-z-roz08-do-slepa", SLEPA_ID, 0, 10, true},
    };
    return table;
}

Level05Scene21::Level05Scene21() = default;

Level05Scene21::~Level05Scene21() = default;

// All six exits are set up as travel buttons on entry; arm() narrows them to the three of the
// place reached.
void Level05Scene21::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList buttons;
    for (const char* name : {"button22", "button24", "button18A", "button18B", "button18C", "button18D"})
        buttons.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(buttons);
    levelAs()->setPartyFastTraveling(0);
    decorate({.lanterns = LANTERNS, .pollen = scene21Pollen()});
    pychlavciHorni = createEntity<entities::Scene21Pychlavci>("pychlavciHorni");
    pychlavciHorni->setMovie(clip("pychlavciHorni"));
    pychlavciDolni = createEntity<entities::Scene21Pychlavci>("pychlavciDolni");
    pychlavciDolni->setMovie(clip("pychlavciDolni"));
    pychlavciDolni->soundChecking = true;
    auto& record = sceneRecord();
    // Both ids come from the scene record as numbers and are truncated to int before the lookup.
    const auto& entry = entryFor(int(record["previousSceneId"].toNumber()), int(record["exitId"].toNumber()));
    const int frame = labelFrame(entry.walk ? entry.walk : entry.rest);
    // The bands' clips go to the same frame as the scene and play or stop with it, so they stay in
    // step with the party's walk.
    for (auto* band : {&pychlavciHorni, &pychlavciDolni}) {
        if (entry.walk)
            (*band)->movie()->gotoAndPlay(frame);
        else
            (*band)->movie()->gotoAndStop(frame);
    }
    if (entry.walk) {
        movie().gotoAndPlay(frame);
        // Footsteps start only for rows with stepsStart (from 22 and 24). Every walk then gets
        // footsteps(3, …) with its row's fade frames, e.g. 25 for path B.
        if (entry.stepsStart) footsteps(0, 0);
        footsteps(3, entry.stepsOut);
    } else {
        movie().gotoAndStop(frame);
    }
    // Written after the lookup, so this arrival still matched on the old id; only the rows from 22
    // and 24 write one.
    if (entry.writesExitId >= 0) record["exitId"] = entry.writesExitId;
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene21::partyFrameHandler);
}

void Level05Scene21::enterMusicHandler() {
    sounds()->setPodkladId(1, 2, 3);
}

// The bands' executors run on every pass, before the label checks; label reactions run only when
// frameStep() reports a new frame.
void Level05Scene21::partyFrameHandler(platform::Event& event) {
    if (pychlavciHorni) pychlavciHorni->movieFrameExecutor();
    if (pychlavciDolni) pychlavciDolni->movieFrameExecutor();
    if (frameStep()) {
        // At most one label reaction per pass: each later branch and loop is skipped once one has
        // matched.
        bool matched = true;
        if (atLabel(REST_LABEL1)) {
            fEnter1();
            frameCheck = false;
        } else if (atLabel(REST_LABEL2)) {
            fEnter2();
            frameCheck = false;
        } else if (atLabel("skok1") || atLabel("skok2")) {
            sounds()->playSound("skujek_seskakujeme", JUMP_CHANNEL, 0, 0);
        } else {
            matched = false;
        }
        // A walk-in is recognised by its label plus "end", e.g. "roz08-z-roz07A-do-roz08Aend", and
        // leaves the party standing at the row's rest label. Rows without a walk are skipped.
        for (const auto& entry : entries()) {
            if (matched || !entry.walk || !atLabel(std::string(entry.walk) + "end")) continue;
            standAt(entry.rest);
            matched = true;
        }
        // Exit walks end the same way, and the level is asked for the row's scene and exit id. For
        // example, button18C leads to scene 18 with exit id 2.
        for (const auto& exit : exits()) {
            if (matched || !atLabel(std::string(exit.walk) + "end")) continue;
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(exit.to, exit.exitId, true, true, 10000);
            matched = true;
        }
    }
    sceneFrameHandler(&event);
}

void Level05Scene21::fEnter1() {
    arm(1);
}

void Level05Scene21::fEnter2() {
    arm(2);
}

// Shared by both standing places. Place 1 arms button18A, button18B and button24; place 2 arms
// button18C, button18D and button22. These sets match the place column of exits() and
// removePlaceExits().
void Level05Scene21::arm(int place) {
    movie().stop();
    // Once per arrival: it restarts the level's idle timer.
    if (newArrival()) {
        ExitList buttons;
        for (const char* name : place == 1 ? std::vector<const char*>{"button24", "button18A", "button18B"}
                                           : std::vector<const char*>{"button22", "button18C", "button18D"})
            buttons.push_back(findClip<platform::Sprite>(name));
        initializeTravelButtons(buttons);
    }
    setTravelButtonsAllowed(true);
    addOverListener();
    // The noise loop starts only when its channel is not already sounding, so standing again at a
    // place adds no second copy; leave() fades it out.
    if (!sounds()->hasChannel(NOISE_CHANNEL))
        sounds()->playSound("18tri_obludky_zvuky", NOISE_CHANNEL, NOISE_LOOPS);
    // The click handlers added here are the ones removePlaceExits takes off for the same place
    // number.
    if (place == 1) {
        aClick("button18A", &Level05Scene21::button18AHandler, 1);
        aClick("button18B", &Level05Scene21::button18BHandler, 1);
        aClick("button24", &Level05Scene21::button24Handler, 1);
    } else {
        aClick("button18C", &Level05Scene21::button18CHandler, 1);
        aClick("button18D", &Level05Scene21::button18DHandler, 1);
        aClick("button22", &Level05Scene21::button22Handler, 1);
    }
}

// Registered on both clips with one handler. pychlavciOverHandler removes both registrations, so a
// single touch scares both bands once, until arm() adds them again.
void Level05Scene21::addOverListener() {
    aOver("pychlavciHorni", &Level05Scene21::pychlavciOverHandler, false);
    aOver("pychlavciDolni", &Level05Scene21::pychlavciOverHandler, false);
}

void Level05Scene21::pychlavciOverHandler() {
    rOver("pychlavciHorni");
    rOver("pychlavciDolni");
    if (pychlavciHorni) pychlavciHorni->overHandler();
    if (pychlavciDolni) pychlavciDolni->overHandler();
}

void Level05Scene21::removePlaceExits(int place) {
    if (place == 1) {
        rClick("button18A", &Level05Scene21::button18AHandler, true);
        rClick("button18B", &Level05Scene21::button18BHandler, true);
        rClick("button24", &Level05Scene21::button24Handler, true);
    } else {
        rClick("button18C", &Level05Scene21::button18CHandler, true);
        rClick("button18D", &Level05Scene21::button18DHandler, true);
        rClick("button22", &Level05Scene21::button22Handler, true);
    }
}

// The exit's clicks go first, then travel and the level's buttons are blocked, so no second tap
// can start another walk while this one plays.
void Level05Scene21::leave(const ExitCase& exit) {
    removePlaceExits(exit.place);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(exit.button));
    levelAs()->blockButtons();
    const int frame = labelFrame(exit.walk);
    movie().gotoAndPlay(frame);
    // Each band is given the walk's start frame; a band already released is skipped.
    for (const auto& band : {pychlavciHorni, pychlavciDolni}) {
        if (!band) continue;
        band->utekHandler(frame);
        band->killBack();
    }
    // Footsteps start after the row's stepsDelay: 0 on the paths to 18, 8 towards 24, 10 towards
    // 22. Only the two hop rows play the jump sound.
    footsteps(0, exit.stepsDelay);
    if (exit.hop) sounds()->playSound("skujek_preskakujeme", JUMP_CHANNEL, 0, 0);
    sounds()->fadeOutMusic(NOISE_FADE, NOISE_CHANNEL, true);
}

// Each handler passes its own row of exits(); the index and that row's button must agree.
void Level05Scene21::button18AHandler() {
    leave(exits()[0]);
}
void Level05Scene21::button18BHandler() {
    leave(exits()[1]);
}
void Level05Scene21::button24Handler() {
    leave(exits()[2]);
}
void Level05Scene21::button18CHandler() {
    leave(exits()[3]);
}
void Level05Scene21::button18DHandler() {
    leave(exits()[4]);
}
void Level05Scene21::button22Handler() {
    leave(exits()[5]);
}

// Releases the bands after the base class and clears both pointers, so partyFrameHandler's null
// checks skip them. Both places' exits and both over listeners are removed, whichever place was
// armed.
void Level05Scene21::removeListeners() {
    LevelScene::removeListeners();
    if (pychlavciHorni) pychlavciHorni->exitSceneHandler();
    pychlavciHorni = nullptr;
    if (pychlavciDolni) pychlavciDolni->exitSceneHandler();
    pychlavciDolni = nullptr;
    removePlaceExits(1);
    removePlaceExits(2);
    rOver("pychlavciHorni");
    rOver("pychlavciDolni");
}

}  // namespace verdigrove::level05::scenes
