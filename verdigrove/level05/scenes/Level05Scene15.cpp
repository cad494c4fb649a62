/*
 * Runs the crossing scene 15 the same way as its neighbour crossing, with five exits, one of them
 * to the cave, and a row of lamp entities. enterSceneHandler builds buttons, decorations and the
 * lamps, chooses the walk in and starts footsteps when the party comes from the cave. Each
 * constructed frame, partyFrameHandler advances the timeline and every lamp, and arms the exits
 * through fEnter once the rest label is reached. checkLampa awards the card when the three lamps
 * listed by cardLamps are marked in this scene's record. Leaving removes the lamp buttons, and
 * removeListeners releases exits, swarm and lamps.
 */
#include "verdigrove/level05/scenes/Level05Scene15.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/Scene15Lampa.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// The CAVE_ID row also matters after arrival: enterSceneHandler starts footsteps when the previous
// scene is the cave.
const std::vector<Level05Scene15::EntryCase>& Level05Scene15::entries() {
    static const std::vector<EntryCase> table{{9, "roz06-z-pomel-do-roz06"},
                                              {10, "roz06-z-nador-do-roz06"},
                                              {14, "roz06-z-roz05-do-roz06"},
                                              {16, "roz06-z-centrum-do-roz06"},
                                              {CAVE_ID, "roz06-z-sluj-do-roz06"}};
    return table;
}

// The cave's exit clip is "button23" while its target is CAVE_ID; handlerOf and button23Handler
// tie the two together.
const std::vector<Level05Scene15::ExitCase>& Level05Scene15::exits() {
    static const std::vector<ExitCase> table{{"button9", 9, "roz06-z-roz06-do-pomel"},
                                             {"button10", 10, "roz06-z-roz06-do-nador"},
                                             {"button14", 14, "roz06-z-roz06-do-roz05"},
                                             {"button16", 16, "roz06-z-roz06-do-centrum"},
                                             {"button23", CAVE_ID, "roz06-z-roz06-do-sluj"}};
    return table;
}

const std::vector<std::pair<std::string, int>>& Level05Scene15::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 85},  {"p1_2", 200},  {"p1_3", 240}, {"p1_4", 14},   {"p2_5", 38},   {"p2_6", 195},
        {"p2_7", 142}, {"p2_8", 212},  {"p3_9", 123}, {"p3_10", 18},  {"p3_11", 113}, {"p3_12", 178},
        {"p3_13", 69}, {"p4_14", 175}, {"p4_15", 90}, {"p4_16", 123}, {"p4_17", 165}};
    return pairs;
}

// Only these three record entries are tested by checkLampa.
const std::vector<std::string>& Level05Scene15::cardLamps() {
    static const std::vector<std::string> lamps{"lampa3", "lampa4", "lampa5"};
    return lamps;
}

Level05Scene15::Level05Scene15() = default;

Level05Scene15::~Level05Scene15() = default;

// Any name not matched above falls through to button23Handler, so an unmatched clip leaves for the
// cave.
Level05Scene15::Handler Level05Scene15::handlerOf(const std::string& button) {
    if (button == "button9") return &Level05Scene15::button9Handler;
    if (button == "button10") return &Level05Scene15::button10Handler;
    if (button == "button14") return &Level05Scene15::button14Handler;
    if (button == "button16") return &Level05Scene15::button16Handler;
    return &Level05Scene15::button23Handler;
}

void Level05Scene15::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // On a move to the next frame only the base work runs; lamps, arrival and listeners are set up
    // only on a full entry.
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::Sprite>> buttons;
    for (const auto& exit : exits())
        buttons.push_back(findClip<platform::Sprite>(exit.button));
    initializeTravelButtons(buttons);
    disableMouse(findClip<platform::Sprite>("foreground"));
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    // Lamps are named "lampa1" up to LAMPS and stored at index n - 1, so lampy[0] holds "lampa1".
    for (int n = 1; n <= LAMPS; ++n)
        lampy[n - 1] = createEntity<entities::Scene15Lampa>(cat("lampa", n));
    std::vector<Arrival> arrivals;
    for (const auto& entry : entries())
        arrivals.push_back({entry.from, entry.walk});
    // A party come by no path of this crossing would wait on the walk frame with no exit to leave by:
    // it stands at the crossing instead.
    if (!arrive(SCENE_ID, arrivals, REST_LABEL)) gotoFrameStop(labelFrame(REST_LABEL));
    // From the cave the party comes running: its footsteps start with the walk.
    if (sceneRecord()["previousSceneId"].toNumber() == CAVE_ID) footsteps(0, 0);
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene15::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene15::enterFrameHandler);
}

void Level05Scene15::enterMusicHandler() {
    sounds()->setPodkladId(BED, BED_FADE_IN, BED_FADE_OUT);
}

void Level05Scene15::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    // Every non-null lamp advances each frame; slots nulled by removeListeners are skipped.
    for (const auto& lampa : lampy)
        if (lampa) lampa->movieFrameExecutor();
    driveSwarm();
    // fEnter runs only when frameStep reports a move and the timeline stands on the rest label;
    // frameCheck is cleared after it.
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    sceneFrameHandler(&event);
}

void Level05Scene15::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene15::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    for (const auto& exit : exits())
        aClick(exit.button, handlerOf(exit.button), 1);
    startSwarm();
}

void Level05Scene15::checkLampa() {
    // Reads this scene's record by its id; the first listed lamp whose value is 0 ends the check
    // with no card. Example: lampa3 and lampa4 set while lampa5 is still 0 returns early; once all
    // three are non-zero, CARD is awarded.
    const auto& record = sceneRecord(SCENE_ID);
    for (const auto& lamp : cardLamps())
        if (record[lamp].toNumber() == 0) return;
    awardCard(CARD);
}

// The only work leaving does; empty slots are skipped.
void Level05Scene15::removeLampaButtons() {
    for (const auto& lampa : lampy)
        if (lampa) lampa->removeButton();
}

void Level05Scene15::removeExits() {
    for (const auto& exit : exits())
        rClick(exit.button, handlerOf(exit.button));
}

void Level05Scene15::button9Handler() {
    leave(9);
}

void Level05Scene15::button10Handler() {
    leave(10);
}

void Level05Scene15::button14Handler() {
    leave(14);
}

void Level05Scene15::button16Handler() {
    leave(16);
}

void Level05Scene15::button23Handler() {
    leave(CAVE_ID);
}

// Looks up the first exit whose target matches and hands its clip and walk to the base leave; a
// target with no row does nothing. Example: button23Handler passes CAVE_ID, matching the
// "button23" row and its walk "roz06-z-roz06-do-sluj".
void Level05Scene15::leave(int to) {
    for (const auto& exit : exits()) {
        if (exit.to != to) continue;
        Level05Scene::leave(exit.button, exit.walk, exit.to);
        return;
    }
}

void Level05Scene15::leaving() {
    removeLampaButtons();
}

// Base listeners go first, then the exit clicks and the swarm; each lamp gets its exit call before
// its slot is reset, so afterwards every slot is null.
void Level05Scene15::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
    for (auto& lampa : lampy) {
        if (lampa) lampa->exitSceneHandler();
        lampa = nullptr;
    }
}

}  // namespace verdigrove::level05::scenes
