/*
 * Runs bush "m6", which overrides the tap to choose between its normal move and a hand-over to
 * bush 8. buttonHandler picks a move through decide, calls tapStart(false), then branches on its
 * own key, "exitId" and "m5". swap shows bush 8 and starts it through playPohyb while hiding
 * bushes 5 and 6.
 */
#include "verdigrove/level05/entities/Scene12Malinovec6.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/Scene12Malinovec5.h"
#include "verdigrove/level05/entities/Scene12Malinovec8.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"

namespace verdigrove::level05::entities {

Scene12Malinovec6::Scene12Malinovec6() : CellsBush(cellsRules()) {}

Scene12Malinovec6::~Scene12Malinovec6() = default;

CellsBush::Rules Scene12Malinovec6::cellsRules() {
    return {
        .clip = "m6",
        .key = "m6",
        .record = 12,
        .stops = {"stop"},
        .tapChannel = 4,
        .kill = Kill::Never,
        .backs = {{"back", 1, "stop"}},
        .moves = {
            {{0}, {}, 1, false, {}, 16}, {{1}, {}, 0, false, {}, 16}, {{OTHER}, {}, NO_KEY, false, {}, 16}}};
}

void Scene12Malinovec6::buttonHandler() {
    auto* console = pellvar::utils::Console::getInstance().get();
    // decide() runs before tapStart(false), and its result is applied only in the last branch.
    const Move* move = decide();
    tapStart(false);
    const bool atStop = value("m6") == 1;
    // At "stop" with "exitId" 5 the move is never applied. With "m5" at 3 the bushes swap;
    // otherwise the clip just plays.
    if (atStop && value("exitId") == 5) {
        console->write("m6 1");
        if (value("m5") == 3) {
            swap();
        } else {
            clipRef().play();
        }
    } else if (atStop && value("m5") == 3) {
        console->write("m6 2");
        swap();
        isPlaying = false;
    } else {
        console->write("m6 3");
        isPlaying = true;
        // decide() may return null, in which case no move is applied.
        if (move) applyMove(*move);
    }
}

void Scene12Malinovec6::swap() {
    auto scene = sceneAs<scenes::Level05Scene12>();
    // Bush 8 is shown and started before bush 5 and this bush are hidden. A null bush pointer is
    // skipped.
    if (scene->malinovec8) {
        scene->malinovec8->show();
        scene->malinovec8->playPohyb();
    }
    if (scene->malinovec5) scene->malinovec5->hide();
    hide();
}

}  // namespace verdigrove::level05::entities
