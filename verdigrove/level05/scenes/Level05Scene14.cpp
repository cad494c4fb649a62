/*
 * Runs the crossing scene 14 from static tables: the walk in from each neighbouring scene, each
 * exit's clip, target and walk out, and the pollen pairs passed to the decorations.
 * enterSceneHandler builds the travel buttons, decorations and the two entities, picks the walk in
 * from the previous scene and subscribes two frame handlers. Each constructed frame,
 * partyFrameHandler steps the timeline, and once a step lands on the rest label fEnter arms the
 * exits, the swarm and the mushrooms. Exits go through leave to the base class, and
 * removeListeners undoes what enterSceneHandler and fEnter added.
 */
#include "verdigrove/level05/scenes/Level05Scene14.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/entities/Scene14Tykve.h"
#include "verdigrove/level05/entities/Scene15Lampa.h"
#include "verdigrove/level05/scenes/Level05Scene08.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// Keyed by the previous scene's id; enterSceneHandler turns each row into an Arrival for arrive.
const std::vector<Level05Scene14::EntryCase>& Level05Scene14::entries() {
    static const std::vector<EntryCase> table{{8, "roz05-z-roz04-do-roz05"},
                                              {9, "roz05-z-pomel-do-roz05"},
                                              {10, "roz05-z-nador-do-roz05"},
                                              {15, "roz05-z-roz06-do-roz05"}};
    return table;
}

// Row order matters: the buttons handed to initializeTravelButtons and the click handlers follow
// it, and leave takes the first row whose target matches.
const std::vector<Level05Scene14::ExitCase>& Level05Scene14::exits() {
    static const std::vector<ExitCase> table{{"button8", 8, "roz05-z-roz05-do-roz04"},
                                             {"button9", 9, "roz05-z-roz05-do-pomel"},
                                             {"button10", 10, "roz05-z-roz05-do-nador"},
                                             {"button15", 15, "roz05-z-roz05-do-roz06"}};
    return table;
}

const std::vector<std::pair<std::string, int>>& Level05Scene14::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 175},  {"p1_2", 200}, {"p1_3", 13},   {"p1_4", 150},  {"p2_5", 240},  {"p2_6", 103},
        {"p2_7", 185},  {"p2_8", 2},   {"p3_9", 15},   {"p3_10", 180}, {"p3_11", 151}, {"p3_12", 240},
        {"p3_13", 181}, {"p4_14", 50}, {"p4_15", 250}, {"p4_16", 1},   {"p4_17", 100}, {"p4_18", 150}};
    return pairs;
}

Level05Scene14::Level05Scene14() = default;

Level05Scene14::~Level05Scene14() = default;

// aClick and rClick both ask this for the handler, so a removal names the same member as the add.
// Any name but the first three, an unknown one included, maps to button15Handler.
Level05Scene14::Handler Level05Scene14::handlerOf(const std::string& button) {
    if (button == "button8") return &Level05Scene14::button8Handler;
    if (button == "button9") return &Level05Scene14::button9Handler;
    if (button == "button10") return &Level05Scene14::button10Handler;
    return &Level05Scene14::button15Handler;
}

void Level05Scene14::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // On a move to the next frame only the base work runs; buttons, entities, arrival and
    // listeners are set up only on a full entry.
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::Sprite>> buttons;
    for (const auto& exit : exits())
        buttons.push_back(findClip<platform::Sprite>(exit.button));
    initializeTravelButtons(buttons);
    disableMouse(findClip<platform::Sprite>("foreground"));
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    tykve = createEntity<entities::Scene14Tykve>();
    lampa9 = createEntity<entities::Scene15Lampa>(entities::Scene15Lampa::LAST_LAMP);
    std::vector<Arrival> arrivals;
    for (const auto& entry : entries())
        arrivals.push_back({entry.from, entry.walk});
    // A party come by no path of this crossing would wait on the walk frame with no exit to leave by:
    // it stands at the crossing instead.
    if (!arrive(SCENE_ID, arrivals, REST_LABEL)) gotoFrameStop(labelFrame(REST_LABEL));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // The constructed-frame handler steps the party, the entities and the swarm; the enter-frame
    // handler drives only the decorations.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene14::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene14::enterFrameHandler);
}

void Level05Scene14::enterMusicHandler() {
    sounds()->setPodkladId(BED, BED_FADE_IN, BED_FADE_OUT);
}

void Level05Scene14::partyFrameHandler(platform::Event& event) {
    // A pending goto is only logged here; frameStep still runs.
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    if (tykve) tykve->movieFrameExecutor();
    if (lampa9) lampa9->movieFrameExecutor();
    driveSwarm();
    // fEnter needs both a frame that frameStep reports as moved and the timeline standing on the
    // rest label; frameCheck is cleared right after it.
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    sceneFrameHandler(&event);
}

void Level05Scene14::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene14::fEnter() {
    // The timeline stops at the crossing before the exits are allowed and each exit clip gets the
    // handler handlerOf gives for it.
    movie().stop();
    setTravelButtonsAllowed(true);
    for (const auto& exit : exits())
        aClick(exit.button, handlerOf(exit.button), 1);
    startSwarm();
    if (tykve) tykve->addTykevListeners();
}

void Level05Scene14::checkNosal() {
    // Uses scene 8's test on the model's scene records; when it fails, no card is awarded.
    if (!Level05Scene08::nosal5Earned(platform::deref(model(), "model").scenes)) return;
    awardCard(CARD);
}

void Level05Scene14::removeExits() {
    for (const auto& exit : exits())
        rClick(exit.button, handlerOf(exit.button));
}

void Level05Scene14::button8Handler() {
    leave(8);
}

void Level05Scene14::button9Handler() {
    leave(9);
}

void Level05Scene14::button10Handler() {
    leave(10);
}

void Level05Scene14::button15Handler() {
    leave(15);
}

// Linear search of the exits by target, handing the first match's clip and walk to the base leave;
// a target with no row does nothing. Example: button10Handler calls leave(10), which matches the
// third row and walks out on "roz05-z-roz05-do-nador".
void Level05Scene14::leave(int to) {
    for (const auto& exit : exits()) {
        if (exit.to != to) continue;
        Level05Scene::leave(exit.button, exit.walk, exit.to);
        return;
    }
}

void Level05Scene14::leaving() {
    if (tykve) tykve->partyLeaves();
}

// Base listeners go first, then the exit clicks, the swarm and both entities; the entities are
// nulled so later calls that test them skip them.
void Level05Scene14::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
    if (tykve) tykve->exitSceneHandler();
    tykve = nullptr;
    if (lampa9) lampa9->exitSceneHandler();
    lampa9 = nullptr;
}

}  // namespace verdigrove::level05::scenes
