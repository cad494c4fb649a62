/*
 * Runs the crossing on two listeners. partyFrameHandler steps the party's timeline, drives the
 * raspberry bush and chameleon entities and the swarm, and reacts to three labels;
 * enterFrameHandler only animates the decorations. Entering creates both entities but makes
 * nothing tappable; the exits, the chameleon's tap and the swarm come in fEnter when a step lands
 * on the rest label. removeListeners lets both entities clean up and then drops them, so code that
 * runs later finds them null.
 */
#include "verdigrove/level05/scenes/Level05Scene07.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/Scene07Chameleon.h"
#include "verdigrove/level05/entities/Scene07Malinovec.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// Nine pollen children with their start frames, built once on first call.
const std::vector<std::pair<std::string, int>>& Level05Scene07::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{{"p1_1", 175}, {"p1_2", 200}, {"p2_3", 185},
                                                                {"p2_4", 2},   {"p2_5", 203}, {"p3_6", 60},
                                                                {"p3_7", 180}, {"p4_8", 2},   {"p4_9", 250}};
    return pairs;
}

Level05Scene07::Level05Scene07() = default;

Level05Scene07::~Level05Scene07() = default;

void Level05Scene07::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button2"), findClip<platform::Sprite>("button11"),
                             findClip<platform::Sprite>("button17")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    // Both entities exist before the listeners are added, so every frame handler call finds them.
    malinovec = createEntity<entities::Scene07Malinovec>();
    chameleon = createEntity<entities::Scene07Chameleon>();
    // The way from the cells is heard at once, before the walk shows.
    if (sceneRecord()["previousSceneId"].toNumber() == FROM_CELLS) footsteps(0, 0);
    const bool arrived = arrive(SCENE_ID,
                                {{2, "roz03-z-roz01-do-roz03"},
                                 {FROM_CELLS, "roz03-z-bunky-do-roz03"},
                                 {17, "roz03-z-kyklop-do-roz03"}},
                                REST_LABEL);
    // A party come by no path of this crossing would wait on the walk frame with no exit to leave by:
    // it stands at the crossing instead.
    if (!arrived) gotoFrameStop(labelFrame(REST_LABEL));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene07::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene07::enterFrameHandler);
}

void Level05Scene07::enterMusicHandler() {
    sounds()->setPodkladId(BED, BED_FADE_IN, BED_FADE_OUT);
}

void Level05Scene07::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    // The entities step after the party's timeline and before the swarm on each constructed frame.
    // They are null-checked because they are null outside the visit.
    if (malinovec) malinovec->movieFrameExecutor();
    if (chameleon) chameleon->movieFrameExecutor();
    driveSwarm();
    // Labels are tested only on a step that moved the timeline, so each reaction runs once when
    // its label is reached. The snap's end sends the party back to rest, and the swarm's label
    // ends the swarm.
    if (moved) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("roz03-chameleon-pirkoend")) {
            standAt(REST_LABEL);
        } else if (atLabel("pylLampionEnd")) {
            endSwarm();
        }
    }
    sceneFrameHandler(&event);
}

void Level05Scene07::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene07::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button2", &Level05Scene07::button2Handler, 1);
    aClick("button11", &Level05Scene07::button11Handler, 1);
    aClick("button17", &Level05Scene07::button17Handler, 1);
    // The chameleon's tap is added only with the rest state, after the exits.
    if (chameleon) chameleon->addButton();
    startSwarm();
}

void Level05Scene07::removeExits() {
    for (const char* button : {"button2", "button11", "button17"})
        rClick(button);
}

void Level05Scene07::button2Handler() {
    leave("button2", "roz03-z-roz03-do-roz01", 2);
}

void Level05Scene07::button11Handler() {
    // This exit uses FROM_CELLS, the same id whose return starts the footsteps at once.
    leave("button11", "roz03-z-roz03-do-bunky", FROM_CELLS);
}

void Level05Scene07::button17Handler() {
    leave("button17", "roz03-z-roz03-do-kyklop", 17);
}

void Level05Scene07::removeListeners() {
    // The base removal runs first. The swarm is ended even if "pylLampionEnd" never came, and each
    // entity gets its exit handler before it is dropped.
    LevelScene::removeListeners();
    removeExits();
    endSwarm();
    if (malinovec) malinovec->exitSceneHandler();
    malinovec = nullptr;
    if (chameleon) chameleon->exitSceneHandler();
    chameleon = nullptr;
}

}  // namespace verdigrove::level05::scenes
