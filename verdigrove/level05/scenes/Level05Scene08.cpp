/*
 * Runs the crossroads visit: enterSceneHandler sets up the exits, decorations and both creatures,
 * then picks the walk-in from the scene the party came from. partyFrameHandler advances the
 * timeline on each constructed frame, drives the creatures and the swarm, and calls fEnter once a
 * step lands on REST_LABEL, which arms the exits, the creature's button and the swarm.
 * removeListeners undoes this, telling each creature to exit before nulling it. nosal5Earned is
 * static and reads only the records it is given, so it can be asked without a live scene.
 */
#include "verdigrove/level05/scenes/Level05Scene08.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/entities/Scene08Nosal.h"
#include "verdigrove/level05/entities/Scene08Slahouny.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// Built once on the first call and returned by reference, so every visit decorates from the same
// table.
const std::vector<std::pair<std::string, int>>& Level05Scene08::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 175},  {"p1_2", 60},  {"p1_3", 60},   {"p1_4", 85},   {"p1_5", 85},   {"p1_6", 213},
        {"p2_7", 238},  {"p2_8", 2},   {"p2_9", 103},  {"p2_10", 138}, {"p3_11", 180}, {"p3_12", 10},
        {"p3_13", 140}, {"p3_14", 65}, {"p3_15", 235}, {"p3_16", 100}, {"p4_17", 135}, {"p4_18", 250},
        {"p4_19", 185}, {"p4_20", 50}, {"p4_21", 100}};
    return pairs;
}

// Both conditions must hold. vector::at throws std::out_of_range unless records holds at least
// PUMPKINS_RECORD + 1 (15) entries. If the story flag is false, it returns before the pumpkin
// record is read.
bool Level05Scene08::nosal5Earned(const std::vector<platform::Value>& records) {
    if (!records.at(SCENE_ID)["nosal5"].toBoolean()) return false;
    const auto& pumpkins = records.at(PUMPKINS_RECORD);
    for (int n = 1; n <= PUMPKINS; ++n) {
        // The first of keys 1 to PUMPKINS (5) that is true ends the search; if all five are false,
        // the card is not earned.
        if (pumpkins[cat("tykvev", n)].toBoolean()) return true;
    }
    return false;
}

Level05Scene08::Level05Scene08() = default;

Level05Scene08::~Level05Scene08() = default;

void Level05Scene08::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // On a move to the next frame only the base handler runs: no exits, entities or listeners are
    // set up again.
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button3"), findClip<platform::Sprite>("button9"),
                             findClip<platform::Sprite>("button14")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    slahouny = createEntity<entities::Scene08Slahouny>();
    nosal = createEntity<entities::Scene08Nosal>();
    // Maps the previous scene's id to its walk-in label, so a party from scene 3 plays
    // "roz04-z-roz02-do-roz04"; a false result means no path matched.
    const bool arrived = arrive(SCENE_ID,
                                {{3, "roz04-z-roz02-do-roz04"},
                                 {9, "roz04-z-zahra-do-roz04"},
                                 {PUMPKINS_RECORD, "roz04-z-roz05-roz04"}},
                                REST_LABEL);
    // A party come by no path of this crossing would wait on the walk frame with no exit to leave by:
    // it stands at the crossing instead.
    if (!arrived) gotoFrameStop(labelFrame(REST_LABEL));
    // Set only after the arrival is chosen, on every full entry.
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // Two listeners: constructed frames drive the timeline and creatures; ENTER_FRAME drives only
    // the decorations.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene08::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene08::enterFrameHandler);
}

void Level05Scene08::enterMusicHandler() {
    sounds()->setPodkladId(BED, BED_FADE_IN, BED_FADE_OUT);
}

void Level05Scene08::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // frameStep reports whether the timeline moved. fEnter runs only on a move onto REST_LABEL, so
    // it does not run again while the party stands there.
    const bool moved = frameStep();
    if (slahouny) slahouny->movieFrameExecutor();
    if (nosal) nosal->movieFrameExecutor();
    driveSwarm();
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    // The base frame handler runs last, after the creatures and swarm have had this frame.
    sceneFrameHandler(&event);
}

void Level05Scene08::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene08::fEnter() {
    // Asked before anything else: the second run of this rest must not sing again.
    const bool arrival = newArrival();
    // Stopping the timeline keeps the party on the rest frame until an exit starts a walk.
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button3", &Level05Scene08::button3Handler, 1);
    aClick("button9", &Level05Scene08::button9Handler, 1);
    aClick("button14", &Level05Scene08::button14Handler, 1);
    if (nosal) nosal->addButton();
    startSwarm();
    // The lullaby plays on the creature's own voice channel, and only when newArrival (read at the
    // top) says so.
    if (arrival) sounds()->playSound("08nosatec_kolibani_zpivat", entities::Scene08Nosal::VOICE_CHANNEL);
}

void Level05Scene08::checkNosal() {
    // Tests the model's scene records; a record that fails the test awards nothing.
    if (!nosal5Earned(platform::deref(model(), "model").scenes)) return;
    awardCard("nosal5");
}

void Level05Scene08::removeExits() {
    for (const char* button : {"button3", "button9", "button14"})
        rClick(button);
}

void Level05Scene08::button3Handler() {
    leave("button3", "roz04-z-roz04-do-roz02", 3);
}

void Level05Scene08::button9Handler() {
    leave("button9", "roz04-z-roz04-do-zahra", 9);
}

void Level05Scene08::button14Handler() {
    // The exit to scene 14 uses PUMPKINS_RECORD, the same id the pumpkin test reads.
    leave("button14", "roz04-z-roz04-do-roz05", PUMPKINS_RECORD);
}

void Level05Scene08::leaving() {
    // The creature's story must not start during the walk.
    if (nosal) nosal->removeButton();
}

// The base teardown comes first, then the exits and swarm; each creature gets exitSceneHandler
// before its pointer is dropped.
void Level05Scene08::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    endSwarm();
    if (slahouny) slahouny->exitSceneHandler();
    slahouny = nullptr;
    if (nosal) nosal->exitSceneHandler();
    nosal = nullptr;
}

}  // namespace verdigrove::level05::scenes
