/*
 * Runs the hop crossroads from three tables. On entry, entries() picks the walk-in by the previous
 * scene; with no matching row the party stands at REST_LABEL. Every walk on the timeline leads
 * back to REST_LABEL, where fEnter arms the ten move buttons and the insect hover. A tap goes
 * through go(), which finds the button's row in moves(), disarms input and plays that walk.
 * partyFrameHandler then reads the timeline labels on each frame step: it returns the party to
 * rest after walk-ins and hops, fires jump and footstep cues, or changes scene at a departure's
 * end.
 */
#include "verdigrove/level05/scenes/Level05Scene24.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// Jump cue numbers that take JUMP_OVER; jumpSound gives every other skok number JUMP_DOWN.
const std::vector<int>& scene24JumpOver() {
    static const std::vector<int> cues{7, 10, 15, 17, 18};
    return cues;
}

}  // namespace

const std::vector<std::pair<std::string, int>>& Level05Scene24::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{{"p1_1", 175}, {"p1_2", 200}, {"p2_3", 103},
                                                                {"p2_4", 150}, {"p2_5", 2},   {"p3_6", 180},
                                                                {"p3_7", 15},  {"p4_8", 1},   {"p4_9", 250}};
    return pairs;
}

// enterSceneHandler compares each row's from with previousSceneId and takes the first row that
// matches.
const std::vector<Level05Scene24::EntryCase>& Level05Scene24::entries() {
    static const std::vector<EntryCase> table{{17, "roz09-z-kyklop-do-roz09", 30},
                                              {21, "roz09-z-roz08-do-roz09", 30},
                                              {26, "roz09-z-tresnak-do-roz09", 40},
                                              {27, "roz09-z-vyjev01-do-A", 20}};
    return table;
}

// Rows with to 0 are hops that come back to REST_LABEL; the others are departures, whose
// "<walk>end" label calls changeScene(to, exitId). The button names must match the ones addButtons
// arms, because removeButtons and go both look them up here.
const std::vector<Level05Scene24::Move>& Level05Scene24::moves() {
    static const std::vector<Move> table{{"button17", "roz09-z-roz09-do-kyklop", 0, nullptr, 17, 1, false},
                                         {"button21", "roz09-z-roz09-do-roz08", 0, nullptr, 21, 0, false},
                                         {"button26", "roz09-z-D-do-tresnak", 8, JUMP_DOWN, 26, 0, false},
                                         {"button27", "roz09-z-B-do-vyjev01", 8, JUMP_DOWN, 27, 0, false},
                                         {"buttonA", "roz09-z-A-do-B", 0, nullptr, 0, 0, false},
                                         {"buttonC", "roz09-z-C-do-D", 0, nullptr, 0, 0, false},
                                         {"buttonE", "roz09-z-E-do-F", 0, nullptr, 0, 0, false},
                                         {"buttonF", "roz09-z-F-do-E", 10, JUMP_DOWN, 0, 0, false},
                                         {"buttonG", "roz09-z-G-do-H", 8, JUMP_DOWN, 0, 0, true},
                                         {"buttonH", "roz09-z-H-do-G", 0, nullptr, 0, 0, false}};
    return table;
}

// cueReaction reads these rows in order. At "ch2" the footsteps start and are set to stop after 9
// frames. "ch3" (-1) starts them with no stop, and the "chout" rows only stop them at once.
const std::vector<Level05Scene24::StepCue>& Level05Scene24::stepCues() {
    static const std::vector<StepCue> table{{"ch1", 15, true},    {"ch2", 9, true},     {"ch3", -1, true},
                                            {"ch4", 15, true},    {"ch5", 15, true},    {"ch6", 10, true},
                                            {"ch7", 12, true},    {"ch8", 10, true},    {"ch9", 10, true},
                                            {"chout1", 0, false}, {"chout2", 0, false}, {"chout3", 0, false},
                                            {"chout4", 0, false}, {"chout5", 0, false}};
    return table;
}

// A linear search: cue 10 is listed, so it gets JUMP_OVER; cue 8 is not, so it gets JUMP_DOWN.
const char* Level05Scene24::jumpSound(int cue) {
    for (int over : scene24JumpOver())
        if (over == cue) return JUMP_OVER;
    return JUMP_DOWN;
}

Level05Scene24::Level05Scene24() = default;

Level05Scene24::~Level05Scene24() = default;

void Level05Scene24::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When only advancing a frame, the button setup, walk choice, visit mark and listeners below
    // are all skipped.
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::Sprite>> buttons;
    for (const auto& move : moves())
        buttons.push_back(findClip<platform::Sprite>(move.button));
    initializeTravelButtons(buttons);
    decorate({.lanterns = LANTERNS, .pollen = pollen()});
    if (auto insect = findClip("hmyzule")) insect->stop();
    const auto previous = sceneRecord()["previousSceneId"].toNumber();
    bool walks = false;
    for (const auto& entry : entries()) {
        if (previous != entry.from) continue;
        gotoF(entry.walk, true);
        // This is the same stop-after call the step cues use, here with the row's stepsOut, e.g.
        // 40 frames after arriving from scene 26.
        footsteps(3, entry.stepsOut);
        walks = true;
        break;
    }
    // A resumed game, and a save whose previous scene has no walk here, stand at the crossroads.
    if (!walks) gotoFrameStop(labelFrame(REST_LABEL));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // FRAME_CONSTRUCTED drives the walks, cues and insect, while ENTER_FRAME only drives the
    // decorations.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene24::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene24::enterFrameHandler);
}

void Level05Scene24::enterMusicHandler() {
    sounds()->setPodkladId(1, 2, 3);
}

void Level05Scene24::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // The G hop keeps its swarm: no second one over the same lanterns.
    startSwarm();
    addButtons();
}

void Level05Scene24::addButtons() {
    aClick("button17", &Level05Scene24::button17Handler, 1);
    aClick("button21", &Level05Scene24::button21Handler, 1);
    aClick("button26", &Level05Scene24::button26Handler, 1);
    aClick("button27", &Level05Scene24::button27Handler, 1);
    aClick("buttonA", &Level05Scene24::buttonAHandler, 1);
    aClick("buttonC", &Level05Scene24::buttonCHandler, 1);
    aClick("buttonE", &Level05Scene24::buttonEHandler, 1);
    aClick("buttonF", &Level05Scene24::buttonFHandler, 1);
    aClick("buttonG", &Level05Scene24::buttonGHandler, 1);
    aClick("buttonH", &Level05Scene24::buttonHHandler, 1);
    aOver("hmyzule", &Level05Scene24::hmyzuleOverHandler);
}

// Removes the clicks by walking moves(), so it covers exactly the buttons addButtons arms only
// while the two lists stay in step.
void Level05Scene24::removeButtons() {
    for (const auto& move : moves())
        rClick(move.button);
    rOver("hmyzule");
}

// The hover is removed before the clip plays, so passing over it again cannot restart it.
// partyFrameHandler re-arms the hover once the clip reaches INSECT_LAST.
void Level05Scene24::hmyzuleOverHandler() {
    rOver("hmyzule");
    clip("hmyzule")->play();
}

void Level05Scene24::button17Handler() {
    go("button17");
}

void Level05Scene24::button21Handler() {
    go("button21");
}

void Level05Scene24::button26Handler() {
    go("button26");
}

void Level05Scene24::button27Handler() {
    go("button27");
}

void Level05Scene24::buttonAHandler() {
    go("buttonA");
}

void Level05Scene24::buttonCHandler() {
    go("buttonC");
}

void Level05Scene24::buttonEHandler() {
    go("buttonE");
}

void Level05Scene24::buttonFHandler() {
    go("buttonF");
}

void Level05Scene24::buttonGHandler() {
    go("buttonG");
}

void Level05Scene24::buttonHHandler() {
    go("buttonH");
}

void Level05Scene24::go(const std::string& button) {
    const Move* found = nullptr;
    // If a button appears in more than one row, the loop keeps the last one.
    for (const auto& candidate : moves())
        if (button == candidate.button) found = &candidate;
    const Move& move = *found;
    // A tap on the frame after coming to rest would otherwise meet the rest reaction's repeat (run
    // by the swarm's frame jump below) and re-arm every button under the walking party.
    frameCheck = false;
    removeButtons();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(move.button));
    if (!move.keepSwarm) endSwarm();
    // Only departures (to != 0) block the level's buttons; hops leave them usable.
    if (move.to != 0) levelAs()->blockButtons();
    gotoF(move.walk, true);
    // Footsteps start after the row's delay, and the row's jump sound, when it has one, plays on
    // JUMP_CHANNEL.
    footsteps(0, move.stepsDelay);
    if (move.sound) sounds()->playSound(move.sound, JUMP_CHANNEL, 0, 0);
}

bool Level05Scene24::cueReaction() {
    // Jump labels are checked before step cues, so a frame that carries both plays only the jump
    // sound.
    for (int n = 1; n <= 18; ++n) {
        if (!atLabel(cat("skok", n))) continue;
        sounds()->playSound(jumpSound(n), JUMP_CHANNEL, 0, 0);
        return true;
    }
    for (const auto& cue : stepCues()) {
        if (!atLabel(cue.label)) continue;
        if (cue.start) footsteps(0, 0);
        if (cue.stopAfter >= 0) footsteps(3, cue.stopAfter);
        return true;
    }
    return false;
}

void Level05Scene24::partyFrameHandler(platform::Event& event) {
    driveSwarm();
    // The reactions below run only on frame steps. The done flag allows at most one per step, in
    // this order: rest, end of a walk-in, end of a hop, a cue, then end of a departure.
    if (frameStep()) {
        bool done = false;
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
            done = true;
        }
        for (const auto& entry : entries()) {
            if (done || !atLabel(cat(entry.walk, "end"))) continue;
            standAt(REST_LABEL);
            done = true;
        }
        for (const auto& move : moves()) {
            if (done || move.to != 0 || !atLabel(cat(move.walk, "end"))) continue;
            standAt(REST_LABEL);
            done = true;
        }
        if (!done) done = cueReaction();
        for (const auto& move : moves()) {
            if (done || move.to == 0 || !atLabel(cat(move.walk, "end"))) continue;
            // A departure leaves only if nothing earlier matched on this step.
            levelAs()->changeScene(move.to, move.exitId, true, true, 10000);
            done = true;
        }
    }
    // Sending the insect back to frame 1 and re-arming its hover lets it play once for each pass
    // of the finger.
    if (auto insect = findClip("hmyzule"); insect && insect->currentFrame() == INSECT_LAST) {
        insect->gotoAndStop(1);
        aOver("hmyzule", &Level05Scene24::hmyzuleOverHandler);
    }
    sceneFrameHandler(&event);
}

void Level05Scene24::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene24::removeListeners() {
    LevelScene::removeListeners();
    removeButtons();
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
