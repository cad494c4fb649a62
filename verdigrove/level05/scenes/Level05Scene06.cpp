/*
 * Runs the lump's visit on two per-frame listeners. partyFrameHandler steps the party's timeline
 * and the swarm and arms the scene through fEnter once the timeline reaches REST.
 * enterFrameHandler polls the feeding clip "pecka", the lump's swallow and each eye's frame, then
 * lets the eyes follow the finger. A feed runs from a tap or a drop, through the feeding clip's
 * marked frames, where frameActionsHander resets the clip and checks for the star, to the end of
 * the lump's swallow in swallowed(), which opens eyes, rearms seeds and travel and lets out a
 * pending star. The seed count and both records are read afresh each time, so enterSceneHandler
 * rebuilds the eyes and the star for a resumed game.
 */
#include "verdigrove/level05/scenes/Level05Scene06.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

using core::MouseManager;
using pellvar::utils::Console;
using platform::cat;

// Built once on first call. Rows whose lowFrame exceeds highFrame (oko4, oko6 and the mouth) run
// their frames downward as the direction rises; followFrame maps them linearly and clamps to the
// ordered pair.
const std::vector<Level05Scene06::Eye>& Level05Scene06::eyes() {
    static const std::vector<Eye> table{
        {"oko1", 75, 145, 100, 199, 65, 23, 62},  {"oko2", 0, 75, 100, 199, 68, 20, 64},
        {"oko3", 110, 180, 100, 199, 75, 30, 71}, {"oko4", 10, 110, 199, 100, 64, 24, 24},
        {"oko5", 100, 170, 100, 199, 60, 24, 57}, {"oko6", 10, 90, 199, 100, 67, 21, 63},
        {"oko7", 75, 145, 100, 199, 61, 20, 58},  {"oko8", 0, 80, 100, 199, 63, 20, 59},
        {"pusa", 45, 135, 199, 100, 68, 30, 64}};
    return table;
}

// Each pair names a pollen child and the frame it starts on, handed to decorate().
const std::vector<std::pair<std::string, int>>& Level05Scene06::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 213},  {"p1_2", 213},  {"p1_3", 60},   {"p1_4", 200},  {"p1_5", 85},
        {"p1_6", 85},   {"p2_7", 238},  {"p2_8", 103},  {"p2_9", 2},    {"p2_10", 137},
        {"p3_11", 100}, {"p3_12", 65},  {"p3_13", 10},  {"p3_14", 235}, {"p3_15", 165},
        {"p3_16", 180}, {"p4_17", 250}, {"p4_18", 185}, {"p4_19", 50}};
    return pairs;
}

// Both ends of the window are open and widened by LOOK_MARGIN: oko1 (75 … 145) follows only
// between 45 and 175 degrees exclusive, only nearer than 200 and only while pressed.
bool Level05Scene06::follows(const Eye& eye, double distance, double degrees, bool pressed) {
    return distance < LOOK_DISTANCE && pressed && eye.lowLimit - LOOK_MARGIN < degrees &&
           degrees < eye.highLimit + LOOK_MARGIN;
}

int Level05Scene06::followFrame(const Eye& eye, double degrees, int current) {
    // Maps the direction linearly onto the frame span and truncates toward zero: oko1 at 110
    // degrees gives 35/70 × 99 + 100 = 149.5, so 149. Directions inside the margin land outside
    // the span here.
    const int target = static_cast<int>((degrees - eye.lowLimit) / (eye.highLimit - eye.lowLimit) *
                                            (eye.highFrame - eye.lowFrame) +
                                        eye.lowFrame);
    // Eases by a truncated fifth of the gap, so oko1 going from 100 toward 149 shows 109. The
    // clamp after it holds margin directions at the span's nearer end: oko1 at 50 degrees targets
    // 64, steps to 92 and is raised to 100.
    const int step = static_cast<int>(current + (target - current) / 5.0);
    return std::clamp(step, std::min(eye.lowFrame, eye.highFrame), std::max(eye.lowFrame, eye.highFrame));
}

Level05Scene06::Level05Scene06() = default;

Level05Scene06::~Level05Scene06() = default;

std::shared_ptr<platform::MovieClip> Level05Scene06::part(const std::string& name) const {
    return clip(cat("hrouda.", name));
}

int Level05Scene06::seedsEaten() const {
    // The lump has eight eyes. Play never feeds more than eight seeds (after the eighth take the
    // others are withdrawn and no place offers them), so the cap only guards a save that holds more.
    return std::min(level05()->getPeckaNumber(true, true), SEEDS_NEEDED);
}

void Level05Scene06::enterSceneHandler(bool moveToNextFrame) {
    // A move to the next frame stops after the base entry, so the setup below runs once per visit.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button2"), findClip<platform::Sprite>("button3"),
                             findClip<platform::Sprite>("button16")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    // A drag targets the lump's button. Its start withdraws seed 6's tap and travel; a miss
    // restores both through dropMissedHandler, and a hit hands over to peckaObjectiveHandler.
    peckaDrag = core::InventoryItemDrag::of(
        *this, {.item = "pecka",
                .targets = [this] { return core::InventoryItemDrag::Targets{findChild("hrouda.button")}; },
                .onHit = [this] { peckaObjectiveHandler(); },
                .onStart =
                    [this] {
                        rClick("pecka.button");
                        setTravelButtonsAllowed(false);
                    },
                .onHome = [this] { dropMissedHandler(); },
                .pointTest = true});
    clip("hrouda")->stop();
    const int eaten = seedsEaten();
    // Eyes 1 … eaten start open at OPEN_FROM plus a truncated random share of OPEN_SPREAD, so they
    // do not move in step. The rest stay stopped until swallowed() plays them.
    for (int k = 1; k <= EYES; ++k) {
        auto eye = part(cat("oko", k));
        if (k <= eaten) {
            const int spread = static_cast<int>(platform::Random::random() * OPEN_SPREAD);
            eye->gotoAndPlay(OPEN_FROM + spread);
        } else {
            eye->stop();
        }
    }
    // A zero in record 20's entry means the star was never given.
    auto& star = sceneRecord(20)["artefaktHvezda"];
    if (eaten == SEEDS_NEEDED && star.toNumber() == 0) {
        // Eight eaten, the star never handed out: it goes to the panel without its flight.
        star = Level05Model::USED;
        level05()->animateObjectives("pecka minus", 25, 2);
        level05()->animateObjectivesAfter(STAR_DELAY, "artefakt hvezda in");
        awardCard("hrouda");
    }
    auto artefakt = clip("artefakt");
    // Tested after the award above, so a star given just now is hidden at once as well.
    if (star.toNumber() != 0) artefakt->setVisible(false);
    artefakt->stop();
    clip("pecka")->stop();
    // A zero here means seed 6 still lies in the scene. Its picture then shows and armSeeds adds
    // its tap later; otherwise the tap is withdrawn now.
    const bool ownSeed = sceneRecord(SCENE_ID)["pecka"].toNumber() == 0;
    clip("pecka.pecka")->setVisible(ownSeed);
    if (!ownSeed) rClick("pecka.button");
    const bool arrived = arrive(SCENE_ID,
                                {{2, "hrouda-z-roz01-do-hrouda"},
                                 {3, "hrouda-z-roz02-do-hrouda"},
                                 {16, "hrouda-z-centrum-do-hrouda"}},
                                REST);
    // A party come by no path of the lump would wait on the walk frame with no exit: it stands there.
    if (!arrived) gotoFrameStop(labelFrame(REST));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene06::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene06::enterFrameHandler);
}

void Level05Scene06::enterMusicHandler() {
    sounds()->setPodkladId(BED, 2, 3);
}

void Level05Scene06::partyFrameHandler(platform::Event& event) {
    // Logs only while a frame-and-stop target is set.
    if (_gotoFrameAndStop != 0) Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    driveSwarm();
    // fEnter runs only when frameStep reports a move and the timeline is then at REST.
    if (moved && atLabel(REST)) {
        fEnter();
        frameCheck = false;
    }
    // The star clip is null-checked. At STAR_GONE its flight is over, so it is stopped and hidden.
    auto artefakt = findClip("artefakt");
    if (artefakt && artefakt->currentFrame() == STAR_GONE) {
        artefakt->stop();
        artefakt->setVisible(false);
    }
    sceneFrameHandler(&event);
}

void Level05Scene06::armSeeds() {
    // Seed 6's tap is added only while its record is zero, and the drag is armed only while the
    // panel reports a seed, so an empty panel offers nothing to drag.
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0)
        aClick("pecka.button", &Level05Scene06::peckaTakeHandler);
    if (level05()->getPeckaNumber() > 0) peckaDrag->arm();
}

void Level05Scene06::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    armSeeds();
    aClick("button2", &Level05Scene06::button2Handler);
    aClick("button3", &Level05Scene06::button3Handler);
    aClick("button16", &Level05Scene06::button16Handler);
    startSwarm();
}

void Level05Scene06::peckaTakeHandler() {
    // Every other way to act is withdrawn until the swallow ends: the tap, the drag and travel.
    // swallowed() restores them.
    rClick("pecka.button");
    peckaDrag->disarm();
    setTravelButtonsAllowed(false);
    clip("pecka")->gotoAndPlay(OWN_SEED);
    clip("pecka.pecka")->setVisible(false);
    sounds()->playSound("06scena_sezere", EATEN_CHANNEL, 0, 0);
}

void Level05Scene06::peckaObjectiveHandler() {
    setTravelButtonsAllowed(false);
    // The picture waits by its place until the panel takes the fed seeds away.
    if (auto icon = peckaDrag->bar().icon()) {
        icon->setX(peckaDrag->bar().home().x - 3);
        icon->setY(peckaDrag->bar().home().y);
    }
    // The objectives animation starts first. feedPanelSeed then plays the feeding clip from
    // PANEL_SEED after a delay of 1.
    level05()->animateObjectives("pecka minus", 25, 2);
    delayedCall(1, &Level05Scene06::feedPanelSeed, true);
    sounds()->playSound("06vcucnuti2", EATEN_CHANNEL, 0, 0);
}

void Level05Scene06::feedPanelSeed() {
    clip("pecka")->gotoAndPlay(PANEL_SEED);
}

void Level05Scene06::dropMissedHandler() {
    // Travel returns at once, and seed 6's tap comes back only if the seed is still here.
    setTravelButtonsAllowed(true);
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0)
        aClick("pecka.button", &Level05Scene06::peckaTakeHandler);
}

void Level05Scene06::checkArtefakt() {
    // Called once per eaten seed. It only flags the star; swallowed() lets it out when the swallow
    // ends.
    const int eaten = seedsEaten();
    Console::getInstance()->write(cat("peckaNumber:", eaten));
    auto& star = sceneRecord(20)["artefaktHvezda"];
    // Any count but eight, or a star already given, changes nothing, so later calls after the star
    // are harmless.
    if (eaten != SEEDS_NEEDED || star.toNumber() != 0) return;
    star = Level05Model::USED;
    artefaktOut = true;
    awardCard("hrouda");
}

void Level05Scene06::enterFrameHandler(platform::Event&) {
    driveDecorations();
    // The feeding actions and the eye-loop jumps run first, so lookAtFinger sees each clip's frame
    // as they left it.
    frameActionsHander();
    lookAtFinger();
}

void Level05Scene06::frameActionsHander() {
    auto pecka = clip("pecka");
    auto pusa = part("pusa");
    // Each case fires on the one frame the feeding clip shows it. The two eaten cases send the
    // clip back to a stopped frame 1, so their actions run once per seed.
    switch (pecka->currentFrame()) {
        case OWN_MOUTH:
        case PANEL_MOUTH:
            // lookAtFinger leaves the mouth alone while this tween runs.
            tweenTo(pusa, MOUTH_TIME, platform::TweenVars().frame(MOUTH_OPEN));
            break;
        case OWN_SWALLOW:
        case PANEL_SWALLOW:
            clip("hrouda")->gotoAndPlay(SWALLOW);
            pusa->setVisible(false);
            break;
        case OWN_EATEN:
            // Only seed 6 sets this scene's record and calls peckaDelete; the panel case resets
            // the clip and checks the star.
            sceneRecord(SCENE_ID)["pecka"] = Level05Model::USED;
            level05()->peckaDelete();
            pecka->gotoAndStop(1);
            checkArtefakt();
            break;
        case PANEL_SUCKED:
            sounds()->playSound("06vcucnuti1", SUCKED_CHANNEL, 0, 0);
            break;
        case PANEL_EATEN:
            pecka->gotoAndStop(1);
            checkArtefakt();
            break;
        default:
            break;
    }
    // swallowed() sends the lump back to frame 1, so it runs once per swallow.
    if (clip("hrouda")->currentFrame() == SWALLOWED) swallowed();
    // The mouth is included. At LOOK_END a clip jumps to its returnFrame, and at loopEnd it wraps
    // to loopStart: oko1 goes from 200 to 62 and from 65 to 23.
    for (const auto& eye : eyes()) {
        auto look = part(eye.clip);
        if (look->currentFrame() == LOOK_END) look->gotoAndPlay(eye.returnFrame);
        if (look->currentFrame() == eye.loopEnd) look->gotoAndPlay(eye.loopStart);
    }
}

void Level05Scene06::swallowed() {
    clip("hrouda")->gotoAndStop(1);
    auto pusa = part("pusa");
    pusa->setVisible(true);
    pusa->gotoAndStop(MOUTH_OPEN);
    const int eaten = seedsEaten();
    // Plays eyes 1 … eaten, which opens the newest one and restarts any eye held on a frame by
    // lookAtFinger.
    for (int k = 1; k <= eaten; ++k)
        part(cat("oko", k))->play();
    armSeeds();
    setTravelButtonsAllowed(true);
    sounds()->playSound("06vysunou_se_oci", EYES_CHANNEL, 0, 0);
    // The flag is cleared at once, so the star flies only once.
    if (!artefaktOut) return;
    artefaktOut = false;
    sounds()->playSound("00ziskame_artefakt", ARTEFACT_CHANNEL, 0, 0);
    // The star clip plays to STAR_GONE, where partyFrameHandler hides it.
    clip("artefakt")->play();
    // The level's: a departure before then does not lose the star's slot.
    level05()->animateObjectivesAfter(STAR_DELAY, "artefakt hvezda in");
}

void Level05Scene06::lookAtFinger() {
    const int open = seedsEaten();
    const auto& table = eyes();
    for (size_t i = 0; i < table.size(); ++i) {
        // The last row is the mouth, which is always checked; eye rows count only up to the seeds
        // eaten.
        const bool mouth = i + 1 == table.size();
        if (!mouth && int(i) >= open) continue;
        const auto& eye = table[i];
        auto look = part(eye.clip);
        const double distance = MouseManager::getDistanceFromTarget(look, LUMP_X, LUMP_Y);
        const double degrees = MouseManager::getRotationFromTarget(look, LUMP_X, LUMP_Y);
        const int current = look->currentFrame();
        if (follows(eye, distance, degrees, MouseManager::mDown)) {
            // An eye still opening, or the mouth while it opens, is left alone.
            const bool free = mouth ? !platform::TweenMax::isTweening(look) : current > OPENED;
            if (free) look->gotoAndStop(followFrame(eye, degrees, current));
        } else if (mouth || current != 1) {
            look->play();
        }
    }
}

void Level05Scene06::button2Handler() {
    // Each exit passes its tap, its walk-out label and the id of the scene it leads to.
    leave("button2", "hrouda-z-hrouda-do-roz01", 2);
}

void Level05Scene06::button3Handler() {
    leave("button3", "hrouda-z-hrouda-do-roz02", 3);
}

void Level05Scene06::button16Handler() {
    leave("button16", "hrouda-z-hrouda-do-centrum", 16);
}

void Level05Scene06::removeExits() {
    for (const char* name : {"button2", "button3", "button16", "pecka.button"})
        rClick(name);
}

void Level05Scene06::leaving() {
    // Only disarmed here; the drag is kept until removeListeners drops it.
    peckaDrag->disarm();
}

void Level05Scene06::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    // The drag is null-checked and then dropped, so a repeated call does nothing to it.
    if (peckaDrag) peckaDrag->disarm();
    peckaDrag = nullptr;
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
