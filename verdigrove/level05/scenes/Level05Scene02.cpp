/*
 * Runs the first crossroads scene. The set-up registers four exits, the decorations with fifteen
 * pollen children and eight cow entities, chooses the walk-in by the previous scene and marks the
 * scene visited. Each frame-constructed pass steps the timeline and drives every existing cow and
 * the swarm. At the rest label it opens the four exit taps and starts the swarm. `checkCard`
 * awards "krava" when every cow key of the record is positive. The teardown ends the cows, clears
 * their pointers, removes the taps and fades a range of sound channels.
 */
#include "verdigrove/level05/scenes/Level05Scene02.h"

#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/Scene02Krava1.h"
#include "verdigrove/level05/entities/Scene02Krava2.h"
#include "verdigrove/level05/entities/Scene02Krava3.h"
#include "verdigrove/level05/entities/Scene02Krava4.h"
#include "verdigrove/level05/entities/Scene02Krava5.h"
#include "verdigrove/level05/entities/Scene02Krava6.h"
#include "verdigrove/level05/entities/Scene02Krava7.h"
#include "verdigrove/level05/entities/Scene02Krava8.h"

namespace verdigrove::level05::scenes {

using pellvar::utils::Console;
using platform::cat;

namespace {

// The drifting pollen's children and the frames they start on, out of step.
std::vector<std::pair<std::string, int>> scene02Pollen() {
    // Each pair names a child of "pyl" and its starting frame; "p1_1", for example, begins on
    // frame 200.
    return {{"p1_1", 200},  {"p1_2", 49},  {"p1_3", 175}, {"p1_4", 74},   {"p2_5", 224},
            {"p2_6", 126},  {"p2_7", 185}, {"p2_8", 227}, {"p2_9", 2},    {"p2_10", 103},
            {"p3_11", 180}, {"p3_12", 54}, {"p3_13", 15}, {"p4_14", 125}, {"p4_15", 248}};
}

}  // namespace

Level05Scene02::Level05Scene02() = default;

Level05Scene02::~Level05Scene02() = default;

// The list is rebuilt on each call and holds null entries before the set-up and after the
// teardown, which callers skip.
std::vector<std::shared_ptr<entities::Scene02Krava>> Level05Scene02::cows() const {
    return {krava1, krava2, krava3, krava4, krava5, krava6, krava7, krava8};
}

void Level05Scene02::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button1"), findClip<platform::Sprite>("button6"),
                             findClip<platform::Sprite>("button7"), findClip<platform::Sprite>("button4")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = scene02Pollen()});
    krava1 = createEntity<entities::Scene02Krava1>();
    krava2 = createEntity<entities::Scene02Krava2>();
    krava3 = createEntity<entities::Scene02Krava3>();
    krava4 = createEntity<entities::Scene02Krava4>();
    krava5 = createEntity<entities::Scene02Krava5>();
    krava6 = createEntity<entities::Scene02Krava6>();
    krava7 = createEntity<entities::Scene02Krava7>();
    krava8 = createEntity<entities::Scene02Krava8>();
    // Scenes 1, 4, 6 and 7 have walk-ins; any other previous id except `OWN_ID` starts no walk.
    arrive(OWN_ID,
           {{1, "Roz01-z-vchod-do-roz01"},
            {4, "Roz01-z-bulva-do-roz01"},
            {6, "Roz01-z-hrouda-do-roz01"},
            {7, "Roz01-z-roz03-do-roz01"}},
           REST);
    // `visited` is marked on every entry, before the party reaches rest.
    sceneRecord(OWN_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene02::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene02::enterFrameHandler);
}

void Level05Scene02::enterMusicHandler() {
    sounds()->setPodkladId(BED, BED_FADE_IN, BED_FADE_OUT);
}

void Level05Scene02::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    // Cows are driven in order krava1 … krava8, before the swarm and before the rest check.
    for (const auto& cow : cows())
        if (cow) cow->movieFrameExecutor();
    driveSwarm();
    if (moved && atLabel(REST)) {
        fEnter();
        frameCheck = false;
    }
    sceneFrameHandler(&event);
}

void Level05Scene02::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene02::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button1", &Level05Scene02::button1Handler);
    aClick("button4", &Level05Scene02::button4Handler);
    aClick("button6", &Level05Scene02::button6Handler);
    aClick("button7", &Level05Scene02::button7Handler);
    startSwarm();
}

void Level05Scene02::removeExits() {
    rClick("button1");
    rClick("button4");
    rClick("button6");
    rClick("button7");
}

void Level05Scene02::button1Handler() {
    leave("button1", "Roz01-z-roz01-do-vchod", 1);
}

void Level05Scene02::button4Handler() {
    leave("button4", "Roz01-z-roz01-do-bulva", 4);
}

void Level05Scene02::button6Handler() {
    leave("button6", "Roz01-z-roz01-do-hrouda", 6);
}

void Level05Scene02::button7Handler() {
    leave("button7", "Roz01-z-roz01-do-roz03", 7);
}

void Level05Scene02::checkCard() {
    auto& herd = sceneRecord(OWN_ID);
    auto console = Console::getInstance();
    bool complete = true;
    // The keys "krava1" … "krava<COWS>" are checked one by one, and each value is written to the
    // console before the separator line.
    for (int n = 1; n <= COWS; ++n) {
        const auto& value = herd[cat("krava", n)];
        console->write(cat(n, ":", value));
        // A key that is no number counts as a cow not set off.
        if (!(value.toNumber() > 0)) complete = false;
    }
    console->write("--------------");
    // `awardCard` is called on each check that finds the herd complete.
    if (complete) awardCard("krava");
}

void Level05Scene02::removeListeners() {
    LevelScene::removeListeners();
    // Each cow gets `exitSceneHandler` before its pointer is cleared, so any later pass over
    // `cows()` finds only nulls.
    for (const auto& cow : cows())
        if (cow) cow->exitSceneHandler();
    krava1 = nullptr;
    krava2 = nullptr;
    krava3 = nullptr;
    krava4 = nullptr;
    krava5 = nullptr;
    krava6 = nullptr;
    krava7 = nullptr;
    krava8 = nullptr;
    removeExits();
    // Every channel from `FIRST_SOUND_CHANNEL` to `LAST_SOUND_CHANNEL` inclusive is faded; an
    // empty range fades none.
    for (int channel = FIRST_SOUND_CHANNEL; channel <= LAST_SOUND_CHANNEL; ++channel)
        sounds()->fadeOutMusic(LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level05::scenes
