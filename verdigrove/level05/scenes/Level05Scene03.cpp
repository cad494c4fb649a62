/*
 * Runs the crossroads scene 3 with its two heads. On entry it registers four travel buttons,
 * decorates the wood, creates both head entities and either plays the walk-in from the scene the
 * party came from or jumps straight to the rest frame, then starts two frame listeners.
 * partyFrameHandler advances the timeline, drives the heads and the swarm, and opens the exits
 * through fEnter once the rest label is reached; each exit handler then calls leave with its
 * walk-out label and target scene. removeListeners undoes the visit in reverse: exits, heads,
 * their sound channels and the swarm.
 */
#include "verdigrove/level05/scenes/Level05Scene03.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/Scene03Hlavoun1.h"
#include "verdigrove/level05/entities/Scene03Hlavoun2.h"

namespace verdigrove::level05::scenes {

using platform::cat;

const std::vector<std::pair<std::string, int>>& Level05Scene03::pollen() {
    // A function-local static, so the table is built once and the returned reference stays valid
    // for every caller.
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 205},  {"p1_2", 175},  {"p1_3", 200}, {"p1_4", 250},  {"p2_5", 185},  {"p2_6", 32},
        {"p2_7", 183},  {"p2_8", 103},  {"p2_9", 136}, {"p3_10", 55},  {"p3_11", 180}, {"p3_12", 15},
        {"p3_13", 220}, {"p4_14", 250}, {"p4_15", 1},  {"p4_16", 195}, {"p4_17", 50}};
    return pairs;
}

Level05Scene03::Level05Scene03() = default;

Level05Scene03::~Level05Scene03() = default;

void Level05Scene03::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button1"), findClip<platform::Sprite>("button6"),
                             findClip<platform::Sprite>("button10"), findClip<platform::Sprite>("button8")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    hlavoun1 = createEntity<entities::Scene03Hlavoun1>();
    hlavoun2 = createEntity<entities::Scene03Hlavoun2>();
    // The || short-circuits, so the neighbours' paths are only tried when the entrance's walk does
    // not apply; the two groups differ only in their footstep share (0.7 against 0.9).
    const bool arrived =
        arrive(SCENE_ID, {{1, "roz02-z-vchod-do-roz02"}}, REST_LABEL, FROM_ENTRANCE_STEPS) ||
        arrive(
            SCENE_ID,
            {{6, "roz02-z-hrouda-do-roz02"}, {8, "roz02-z-roz04-do-roz02"}, {10, "roz02-z-nador-do-roz02"}},
            REST_LABEL, FROM_NEIGHBOUR_STEPS);
    // A party come by no path of this crossing (no walk of its own) would wait on the walk frame with
    // no exit to leave by: it stands at the crossing instead.
    if (!arrived) gotoFrameStop(labelFrame(REST_LABEL));
    // Set after the position is chosen, so the arrive calls above still see the record as it was
    // on entry.
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // FRAME_CONSTRUCTED drives the party and the heads; ENTER_FRAME drives only the decorations.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene03::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene03::enterFrameHandler);
}

void Level05Scene03::enterMusicHandler() {
    sounds()->setPodkladId(BED, 2, 3);
}

void Level05Scene03::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // frameStep reports whether the timeline moved; the rest label is acted on only on a move, so
    // fEnter runs once per arrival and not on every frame spent standing there.
    const bool moved = frameStep();
    // Null-checked because the heads exist only between the set-up and removeListeners.
    if (hlavoun1) hlavoun1->movieFrameExecutor();
    if (hlavoun2) hlavoun2->movieFrameExecutor();
    driveSwarm();
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    // Runs last, so the shared frame handling sees the frame after this scene's own work.
    sceneFrameHandler(&event);
}

void Level05Scene03::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene03::fEnter() {
    // Stopping the movie keeps the party on the rest frame while the exits wait for a click.
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button1", &Level05Scene03::button1Handler, 1);
    aClick("button6", &Level05Scene03::button6Handler, 1);
    aClick("button8", &Level05Scene03::button8Handler, 1);
    aClick("button10", &Level05Scene03::button10Handler, 1);
    startSwarm();
}

// Must name the same four buttons as fEnter, or a click would stay registered after the visit.
void Level05Scene03::removeExits() {
    for (const char* button : {"button1", "button6", "button8", "button10"})
        rClick(button);
}

void Level05Scene03::button1Handler() {
    // Each exit passes its button, the walk-out label and the target scene id to leave.
    leave("button1", "roz02-z-roz02-do-vchod", 1);
}

void Level05Scene03::button6Handler() {
    leave("button6", "roz02-z-roz02-do-hrouda", 6);
}

void Level05Scene03::button8Handler() {
    leave("button8", "roz02-z-roz02-do-roz04", 8);
}

void Level05Scene03::button10Handler() {
    leave("button10", "roz02-z-roz02-do-nador", 10);
}

void Level05Scene03::removeListeners() {
    // The base teardown runs first; the heads are then told to exit before being dropped, and
    // their channels are faded and released.
    LevelScene::removeListeners();
    removeExits();
    if (hlavoun1) hlavoun1->exitSceneHandler();
    hlavoun1 = nullptr;
    if (hlavoun2) hlavoun2->exitSceneHandler();
    hlavoun2 = nullptr;
    sounds()->fadeOutMusic(LEAVE_FADE, entities::Scene03Hlavoun1::CHANNEL, true);
    sounds()->fadeOutMusic(LEAVE_FADE, entities::Scene03Hlavoun2::CHANNEL, true);
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
