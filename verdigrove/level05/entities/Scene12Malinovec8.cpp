/*
 * Runs bush "m8", the combined bush that takes the place of bushes 5 and 6. movieSetHandler
 * restores it from its stored key: at 0 it is hidden and armed, and at 1 it stands at "stop" and
 * hides the pair. restAtStart undoes the hand-over: the key goes back to 0, the pair is shown and
 * re-armed along with the scene's bunky buttons, and bush 8 hides itself. playPohyb is the entry
 * point that bush 6 calls.
 */
#include "verdigrove/level05/entities/Scene12Malinovec8.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/entities/Scene12Malinovec5.h"
#include "verdigrove/level05/entities/Scene12Malinovec6.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace verdigrove::level05::entities {

Scene12Malinovec8::Scene12Malinovec8() : CellsBush(cellsRules()) {}

Scene12Malinovec8::~Scene12Malinovec8() = default;

CellsBush::Rules Scene12Malinovec8::cellsRules() {
    return {.clip = "m8",
            .key = "m8",
            .record = 12,
            .stops = {"stop"},
            .tapChannel = 5,
            .kill = Kill::Never,
            .backs = {{"back", 0, ""}},
            .moves = {{{0}, {{{"exitId", {5}}}}, 0, true, {}, 0},
                      {{0}, {}, 1, false, {}, 16},
                      {{1}, {}, 0, false, {}, 16},
                      {{OTHER}, {}, NO_KEY, false, {}, 0}}};
}

void Scene12Malinovec8::playPohyb() {
    // Runs the same buttonHandler that a player's tap would.
    buttonHandler();
}

void Scene12Malinovec8::movieSetHandler() {
    const double key = value("m8");
    auto scene = sceneAs<scenes::Level05Scene12>();
    // Any stored value other than 0 or 1 leaves the clip and visibility untouched but still turns
    // on frame handling.
    if (key == 0) {
        clipRef().stop();
        aClick("button", &Scene12Malinovec8::buttonHandler, 1);
        hide();
    } else if (key == 1) {
        // At 1 the clip is parked on "stop" and the pair is hidden, restoring a hand-over that was
        // in force when the scene was last left.
        clipRef().gotoAndStop(labelFrame("stop"));
        show();
        if (scene->malinovec6) scene->malinovec6->hide();
        if (scene->malinovec5) scene->malinovec5->hide();
    }
    movieFrameExecute = true;
}

void Scene12Malinovec8::restAtStart() {
    clipRef().stop();
    isPlaying = false;
    // Writing 0 into record 12 means a later movieSetHandler takes the hidden, armed branch.
    model()->scenes.at(12)["m8"] = 0;
    auto scene = sceneAs<scenes::Level05Scene12>();
    if (scene->malinovec6) scene->malinovec6->show();
    if (scene->malinovec5) scene->malinovec5->show();
    // Bush 8 hides itself last, after the pair is shown and their taps are armed.
    scene->addBunkyButtons();
    if (scene->malinovec6) scene->malinovec6->addButton();
    if (scene->malinovec5) scene->malinovec5->addButton();
    hide();
    frameCheck = false;
}

}  // namespace verdigrove::level05::entities
