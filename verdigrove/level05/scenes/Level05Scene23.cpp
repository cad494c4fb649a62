/*
 * Runs the cave of rope crossings, with all walks, stops and exits on one timeline. Entry picks a
 * start from the flute and sun states and, for a restored game, from the exit id the last stop
 * wrote (restoredStop). On each new frame labelReaction handles one label: standing labels arm
 * taps, end labels run on into the next walk per runOns, sound labels play cues, exit labels
 * leave. everyFrame then resets the glow and predator clips and carries out the flute handover.
 * Every rope tap goes through rope(), which finds the button's row in ropes().
 */
#include "verdigrove/level05/scenes/Level05Scene23.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/entities/PylPohyb.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// Writes a progress mark to the console; enterSceneHandler logs one between its steps.
void cave23Log(const char* line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

// Given as they stand to both pollen entities.
const std::vector<std::pair<std::string, int>>& Level05Scene23::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"pyl1", 205}, {"pyl2", 175}, {"pyl3", 250},  {"pyl4", 200}, {"pyl5", 185},
        {"pyl6", 175}, {"pyl7", 183}, {"pyl8", 32},   {"pyl9", 103}, {"pyl10", 2},
        {"pyl11", 55}, {"pyl12", 15}, {"pyl13", 120}, {"pyl14", 180}};
    return pairs;
}

// A stop: its label, the exit id it writes on arrival and the taps armed there. Each stop's
// buttons must match the stopButtons lists in ropes(), which rope() uses to disarm them.
const std::vector<Level05Scene23::Stop>& Level05Scene23::stops() {
    static const std::vector<Stop> table{{"rozcesti00", 0, {"buttonR1", "button15"}},
                                         {"rozcesti01end", 1, {"buttonV2", "buttonV3"}},
                                         {"vchod04end", 4, {"buttonV9", "buttonV10", "buttonV11"}},
                                         {"vchod13end", 13, {"buttonV14", "buttonV15"}},
                                         {"vchod16end", 16, {"buttonV17", "buttonV18", "buttonV19"}}};
    return table;
}

// A rope: its button, the buttons of the stop it leaves (all disarmed on a tap), the walk it plays
// and the frames after which the rope sound fades. An empty walk means the timeline plays on from
// the stop.
const std::vector<Level05Scene23::Rope>& Level05Scene23::ropes() {
    static const std::vector<std::string> r1{"buttonR1", "button15"};
    static const std::vector<std::string> v1{"buttonV2", "buttonV3"};
    static const std::vector<std::string> v4{"buttonV9", "buttonV10", "buttonV11"};
    static const std::vector<std::string> v13{"buttonV14", "buttonV15"};
    static const std::vector<std::string> v16{"buttonV17", "buttonV18", "buttonV19"};
    static const std::vector<Rope> table{{"buttonR1", r1, "", 20},          {"buttonV2", v1, "vchod02", 26},
                                         {"buttonV3", v1, "vchod03", 27},   {"buttonV9", v4, "vchod09", 35},
                                         {"buttonV10", v4, "vchod10", 36},  {"buttonV11", v4, "vchod11", 35},
                                         {"buttonV14", v13, "vchod14", 30}, {"buttonV15", v13, "vchod15", 32},
                                         {"buttonV17", v16, "vchod17", 32}, {"buttonV18", v16, "vchod18", 32},
                                         {"buttonV19", v16, "vchod19", 32}};
    return table;
}

// When a walk's end label is reached, the next walk starts. For example, buttonV2 plays vchod02,
// runs on into vchod04 and comes to rest at vchod04end, the stop writing 4.
const std::vector<std::pair<std::string, std::string>>& Level05Scene23::runOns() {
    static const std::vector<std::pair<std::string, std::string>> table{{"rozcesti00end", "rozcesti01"},
                                                                        {"vchod02end", "vchod04"},
                                                                        {"vchod03end", "vchod01"},
                                                                        {"vchod09end", "rozcesti01"},
                                                                        {"vchod10end", "ze-sluj01-do-sluj02"},
                                                                        {"vchod12end", "vchod04"},
                                                                        {"ze-sluj01-do-sluj02end", "vchod13"},
                                                                        {"ze-sluj02-do-sluj01end", "vchod01"},
                                                                        {"vchod14end", "ze-sluj02-do-sluj01"},
                                                                        {"vchod17end", "ze-sluj02-do-sluj01"},
                                                                        {"vchod18end", "vchod13"}};
    return table;
}

// Exit id 20 is the stone stop, or, with the sun already taken, an empty string telling the caller
// to walk out. Any other nonzero id with a stop returns that stop, e.g. 13 gives "vchod13end". Id
// 0, and ids no stop writes such as 7, give R0_LABEL once the flute is given and ENTRANCE_LABEL
// before.
std::string Level05Scene23::restoredStop(int exitId, bool fluteGiven, bool sunTaken) {
    if (exitId == 20) return sunTaken ? "" : STONE_LABEL;
    for (const auto& stop : stops())
        if (stop.exitId == exitId && exitId != 0) return stop.label;
    // Exit id 0, and an id no stop writes: the entrance.
    return fluteGiven ? R0_LABEL : ENTRANCE_LABEL;
}

// One table ties each button name to its member handler, so fEnterStop, rope and removeListeners
// add and remove the same callback. An unknown name yields nullptr.
Level05Scene23::Handler Level05Scene23::handlerOf(const std::string& button) {
    static const std::vector<std::pair<std::string, Handler>> table{
        {"button15", &Level05Scene23::button15Handler},   {"buttonR1", &Level05Scene23::buttonR1Handler},
        {"buttonV2", &Level05Scene23::buttonV2Handler},   {"buttonV3", &Level05Scene23::buttonV3Handler},
        {"buttonV9", &Level05Scene23::buttonV9Handler},   {"buttonV10", &Level05Scene23::buttonV10Handler},
        {"buttonV11", &Level05Scene23::buttonV11Handler}, {"buttonV14", &Level05Scene23::buttonV14Handler},
        {"buttonV15", &Level05Scene23::buttonV15Handler}, {"buttonV17", &Level05Scene23::buttonV17Handler},
        {"buttonV18", &Level05Scene23::buttonV18Handler}, {"buttonV19", &Level05Scene23::buttonV19Handler}};
    for (const auto& [name, handler] : table)
        if (name == button) return handler;
    return nullptr;
}

Level05Scene23::Level05Scene23() = default;

Level05Scene23::~Level05Scene23() = default;

// The glow and predator clips start stopped, and the predator tap is armed at once, wherever the
// party stands.
void Level05Scene23::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button15")});
    cave23Log("23 a");
    clip("zarivka")->stop();
    clip("dravec")->stop();
    aClick("dravec.button", &Level05Scene23::dravecButtonHandler, 1);
    cave23Log("23 b");
    footsteps(3, 0);
    pylPohyb1 = createEntity<entities::PylPohyb>();
    pylPohyb1->pyl = pollen();
    pylPohyb1->setMovie(clip("pyl.pyl1"));
    pylPohyb2 = createEntity<entities::PylPohyb>();
    pylPohyb2->pyl = pollen();
    pylPohyb2->setMovie(clip("pyl.pyl2"));
    cave23Log("23 c");
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() != 0) clip("pecka.pecka")->setVisible(false);
    cave23Log("23 d");
    // Dropping the flute icon on the glow's button calls trubkaObjectiveHandler. Travel is off
    // while dragging and comes back when the icon returns. The drag itself is armed later, in
    // fEnter, and only while the flute is held.
    trubkaDrag = core::InventoryItemDrag::of(
        *this,
        {.item = "trubka",
         .targets =
             [this] { return core::InventoryItemDrag::Targets{findClip<platform::Sprite>("zarivkaButton")}; },
         .onHit = [this] { trubkaObjectiveHandler(); },
         .onStart = [this] { setTravelButtonsAllowed(false); },
         // Travel comes back with the icon home.
         .onHome = [this] { setTravelButtonsAllowed(true); }});
    // The flute and the sun count as given or taken only at Level05Model::USED.
    const bool fluteGiven = sceneRecord(FLUTE_RECORD)["trubka"].toNumber() == Level05Model::USED;
    const bool sunTaken = sceneRecord(ARTEFACT_RECORD)["artefaktSlunce"].toNumber() == Level05Model::USED;
    const auto previous = sceneRecord()["previousSceneId"].toNumber();
    // Coming in from the entrance scene: before the flute is given, the arrival walk plays with
    // the predator hidden until the "dravecIn" label; after it, vchod01 plays.
    if (previous == ENTRANCE_ID) {
        if (fluteGiven) {
            gotoF("vchod01", true);
        } else {
            gotoF("sluj01-prichod01", true);
            clip("dravec")->setVisible(false);
        }
    } else {
        // A restored game stands where the party stood; one from anywhere else (no walk leads here
        // but the entrance's) stands at the entrance instead of waiting with nothing armed.
        const int exitId = previous == SCENE_ID ? sceneRecord()["exitId"].toInt() : 0;
        const auto stop = restoredStop(exitId, fluteGiven, sunTaken);
        // An empty stop is the stone with the sun taken: play on into the walk out from before
        // ch4, with the level's buttons blocked.
        if (stop.empty()) {
            playFromBeforeCh4();
            levelAs()->blockButtons();
        } else {
            gotoFrameStop(labelFrame(stop));
            // At the entrance the predator stays hidden, as on the first arrival.
            if (stop == ENTRANCE_LABEL) clip("dravec")->setVisible(false);
        }
    }
    cave23Log("23 e");
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene23::partyFrameHandler);
}

// The first argument depends on whether the flute has been given. fEnterStop switches to the same
// value when the stop writing 0 is reached.
void Level05Scene23::enterMusicHandler() {
    const bool fluteGiven = sceneRecord(FLUTE_RECORD)["trubka"].toNumber() == Level05Model::USED;
    sounds()->setPodkladId(fluteGiven ? 3 : 2, 2, 3);
}

// Starts one frame before the "ch4" label, so the timeline reaches that label by playing and
// labelReaction starts its rope sound.
void Level05Scene23::playFromBeforeCh4() {
    movie().gotoAndPlay(labelFrame("ch4") - 1);
}

void Level05Scene23::partyFrameHandler(platform::Event& event) {
    // Writes _gotoFrameAndStop to the console on each pass where it is nonzero.
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // Label reactions run only on a new frame; everyFrame runs on every pass.
    if (frameStep()) labelReaction();
    everyFrame();
    sceneFrameHandler(&event);
}

// Returns true once a label is handled, so there is at most one reaction per pass and earlier
// checks win: standing labels, then end labels and runOns, then the sound cues.
bool Level05Scene23::labelReaction() {
    if (atLabel(ENTRANCE_LABEL)) {
        fEnter();
        frameCheck = false;
        return true;
    }
    for (const auto& stop : stops()) {
        if (!atLabel(stop.label)) continue;
        fEnterStop(stop);
        frameCheck = false;
        return true;
    }
    if (atLabel(STONE_LABEL)) {
        fEnterV20();
        frameCheck = false;
        return true;
    }
    if (atLabel("sluj01-prichod01end")) {
        standAt(ENTRANCE_LABEL);
        return true;
    }
    if (atLabel("sluj01-prechod01end")) {
        // The handover walk's end is where the flute counts as given. It is recorded before
        // standing at R0_LABEL, so enterMusicHandler and a later restore see it.
        sceneRecord(FLUTE_RECORD)["trubka"] = Level05Model::USED;
        standAt(R0_LABEL);
        return true;
    }
    // The predator, hidden on the first arrival, appears at this label.
    if (atLabel("dravecIn")) {
        clip("dravec")->setVisible(true);
        return true;
    }
    // Checked before the sound cues, so an end label listed here always starts its next walk.
    for (const auto& [end, next] : runOns()) {
        if (!atLabel(end)) continue;
        gotoF(next, true);
        return true;
    }
    // Before the fall is recorded (pad not 1), the timeline plays on from here into vchod20;
    // afterwards it jumps to vchod20-B.
    if (atLabel("vchod19end")) {
        if (sceneRecord(SCENE_ID)["pad"].toNumber() == 1) gotoF("vchod20-B", true);
        return true;
    }
    // The fall is recorded in record 23, so later crossings of buttonV19 take vchod20-B.
    if (atLabel("vchod20end")) {
        sceneRecord(SCENE_ID)["pad"] = 1;
        gotoF("sluj-pad", true);
        return true;
    }
    // The seed tap is armed only between these two labels, and only while the seed is not taken.
    if (atLabel("peckaTakeStart")) {
        if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0)
            aClick("peckaButton", &Level05Scene23::peckaTakeHandler, 1);
        return true;
    }
    if (atLabel("peckaTakeEnd")) {
        rClick("peckaButton", &Level05Scene23::peckaTakeHandler, true);
        return true;
    }
    // Each cue branch falls through to return true; a label no branch knows returns false.
    auto sounds = this->sounds();
    if (atLabel("truba1")) {
        sounds->playSound("23prvni_zatroubeni", 9, 0, 0);
    } else if (atLabel("truba2")) {
        sounds->playSound("23druhe_zatroubeni", 10, 0, 0);
        sounds->fadeInSound(2.0, "23trumpeta", 15, 0, false, 1.0);
    } else if (atLabel("dravecPad")) {
        sounds->playSound("23pad_dolu", 11, 0, 0);
    } else if (atLabel("dravecPad2")) {
        sounds->playSound("23steknuti_4krat", 11, 0, 0);
    } else if (atLabel("ch1")) {
        // ch1 to ch4 start the rope loop with fade frames 15, 38, 30 and 21.
        chozeniLano(0, 15);
        sounds->playSound("23zaraduje", 18, 0, 0);
    } else if (atLabel("ch2")) {
        chozeniLano(0, 38);
    } else if (atLabel("ch3")) {
        chozeniLano(0, 30);
    } else if (atLabel("ch4")) {
        chozeniLano(0, 21);
    } else if (atLabel("skok")) {
        sounds->playSound("23skakat_na_lane", 14, 0, 0);
        sounds->playSound("23skoceni_na_lane2", 15, 0, 0);
        sounds->setVolume(15, 2.0);
    } else if (atLabel("skok2")) {
        sounds->playSound("23skoceni_na_lane2", 15, 0, 0);
        sounds->setVolume(15, 2.0);
    } else if (atLabel("pad")) {
        sounds->fadeInSound(0.5, "23pad_dolu", 13, 0, false, 1.0);
    } else if (atLabel("dopad")) {
        sounds->playSound("23dopadnou_na_lana", 8, 0, 0);
    } else if (atLabel("vylekani")) {
        sounds->playSound("ulek2", 18, 0, 0);
    } else if (atLabel("poskok")) {
        sounds->playSound("poskoceni", 18, 0, 0);
    } else if (atLabel("sluj01-odchod01end") || atLabel("vychod01end")) {
        // Both walks out of the cave end here.
        leaveTo15();
    } else if (atLabel("vchod20-Bend")) {
        // The sun counts as taken only at the end of vchod20-B, right before leaving.
        sceneRecord(ARTEFACT_RECORD)["artefaktSlunce"] = Level05Model::USED;
        leaveTo15();
    } else {
        return false;
    }
    return true;
}

// Every exit from the cave goes to ENTRANCE_ID with exit id 0.
void Level05Scene23::leaveTo15() {
    // The pass goes on to record the frame: the change is asked for once.
    levelAs()->changeScene(ENTRANCE_ID, 0, true, true, 10000);
}

// Runs on every pass, for state that does not depend on reaching a new label.
void Level05Scene23::everyFrame() {
    if (auto artefakt = findClip("artefakt");
        artefakt && sceneRecord(ARTEFACT_RECORD)["artefaktSlunce"].toNumber() == Level05Model::USED)
        artefakt->setVisible(false);
    // The glow clip plays once per tap. On its last frame it rewinds to 1 and rearms the glow tap,
    // button15 and travel, which zarivkaButtonHandler removed.
    if (auto zarivka = findClip("zarivka"); zarivka && zarivka->currentFrame() == GLOW_LAST) {
        zarivka->gotoAndStop(1);
        aClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, 1);
        aClick("button15", &Level05Scene23::button15Handler, 1);
        setTravelButtonsAllowed(true);
    }
    // The predator's animation plays its sounds at frames 50, 88 and 92. At its last frame it
    // rewinds and rearms the tap that dravecButtonHandler removed.
    if (auto dravec = findClip("dravec")) {
        const int frame = dravec->currentFrame();
        if (frame == 50) sounds()->playSound("23steknuti_3krat", 12, 0, 0);
        if (frame == 88 || frame == 92) sounds()->playSound("23steknuti", 12, 0, 0);
        if (frame == PREDATOR_LAST) {
            dravec->gotoAndStop(1);
            aClick("dravec.button", &Level05Scene23::dravecButtonHandler, 1);
        }
    }
    auto zarivka = findClip("zarivka");
    // The handover waits until a flute was dropped on the glow, the party stands at the entrance
    // and the glow clip rests on frame 1. Clearing trubkaGiven makes it start only once.
    if (trubkaGiven && standsAt(ENTRANCE_LABEL) && zarivka && zarivka->currentFrame() == 1) {
        rClick("button15", &Level05Scene23::button15Handler, true);
        rClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, true);
        setTravelButtonsAllowed(false);
        trubkaGiven = false;
        gotoF("sluj01-prechod01", true);
        sounds()->playSound("23dame_trumpetku", 8, 0, 0);
    }
}

// The entrance standing place arms the glow and exit taps, plus the flute drag while the flute is
// held and no drag is in progress.
void Level05Scene23::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, 1);
    aClick("button15", &Level05Scene23::button15Handler, 1);
    if (sceneRecord(FLUTE_RECORD)["trubka"].toNumber() == Level05Model::HELD && !trubkaDrag->dragging())
        trubkaDrag->arm();
}

void Level05Scene23::fEnterStop(const Stop& stop) {
    // Written first, so a save taken while standing here is restored to this stop by restoredStop.
    sceneRecord()["exitId"] = stop.exitId;
    movie().stop();
    std::vector<std::shared_ptr<platform::Sprite>> buttons;
    // button15 joins the travel buttons only at the stop writing exit id 0.
    for (const auto& button : stop.buttons)
        if (button != "button15" || stop.exitId == 0) buttons.push_back(findClip<platform::Sprite>(button));
    initializeTravelButtons(buttons);
    setTravelButtonsAllowed(true);
    for (const auto& button : stop.buttons)
        aClick(button, platform::callback(this, handlerOf(button)), 1);
    // Reaching the stop writing 0 gives the card "zarivka" and sets the background to the same
    // value enterMusicHandler uses once the flute is given.
    if (stop.exitId == 0) {
        awardCard("zarivka");
        sounds()->setPodkladId(3, 2.0, 3.0);
    }
}

// The stone stop: with the sun taken the party walks straight on; otherwise it writes 20 and waits
// for the stone tap.
void Level05Scene23::fEnterV20() {
    if (sceneRecord(ARTEFACT_RECORD)["artefaktSlunce"].toNumber() != 0) {
        // The sun is taken: the party walks straight out.
        playFromBeforeCh4();
        return;
    }
    sceneRecord()["exitId"] = 20;
    movie().stop();
    aClick("kamenButton", &Level05Scene23::kamenButtonHandler, 1);
}

// Finds the tapped button's row, disarms every button of its stop, turns travel off, blinks the
// button and starts the crossing with its rope sound.
void Level05Scene23::rope(const std::string& button) {
    const Rope* found = nullptr;
    for (const auto& candidate : ropes())
        if (button == candidate.button) found = &candidate;
    const Rope& rope = *found;
    // Tapped on the frame after the party came to rest, the stop's pending repeat must not re-arm it.
    frameCheck = false;
    for (const auto& name : rope.stopButtons)
        rClick(name, platform::callback(this, handlerOf(name)), true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    // Only buttonR1 has no walk. The timeline plays on from rozcesti00, and its end label runs on
    // into rozcesti01.
    if (*rope.walk)
        gotoF(rope.walk, true);
    else
        movie().play();
    chozeniLano(0, rope.out);
    // With the sun taken, crossing buttonV19 also blocks the level's buttons.
    if (button == "buttonV19" && sceneRecord(ARTEFACT_RECORD)["artefaktSlunce"].toNumber() != 0)
        levelAs()->blockButtons();
}

// Each rope button's handler passes its own name to rope(); the name must match a row of ropes().
void Level05Scene23::buttonR1Handler() {
    rope("buttonR1");
}
void Level05Scene23::buttonV2Handler() {
    rope("buttonV2");
}
void Level05Scene23::buttonV3Handler() {
    rope("buttonV3");
}
void Level05Scene23::buttonV9Handler() {
    rope("buttonV9");
}
void Level05Scene23::buttonV10Handler() {
    rope("buttonV10");
}
void Level05Scene23::buttonV11Handler() {
    rope("buttonV11");
}
void Level05Scene23::buttonV14Handler() {
    rope("buttonV14");
}
void Level05Scene23::buttonV15Handler() {
    rope("buttonV15");
}
void Level05Scene23::buttonV17Handler() {
    rope("buttonV17");
}
void Level05Scene23::buttonV18Handler() {
    rope("buttonV18");
}
void Level05Scene23::buttonV19Handler() {
    rope("buttonV19");
}

// Both counts run from the call: the loop starts after delay and fades at delay + out, so ch2
// fades 38 after its label.
void Level05Scene23::chozeniLano(int delay, int out) {
    if (delay == 0)
        sounds()->playSound("23chozeni_po_lane", ROPE_CHANNEL, ROPE_LOOPS, 0);
    else
        delayedCall(
            delay, [this] { sounds()->playSound("23chozeni_po_lane", ROPE_CHANNEL, ROPE_LOOPS, 0); }, true);
    // The scene's own delayed call: left before it comes, it must not fade the next scene's footsteps.
    if (out != 0) delayedCall(delay + out, &Level05Scene23::ropeFade, true);
}

// Fades only the rope channel.
void Level05Scene23::ropeFade() {
    sounds()->fadeOutMusic(ROPE_FADE, ROPE_CHANNEL, false);
}

// Removes the stone tap and blocks the level's buttons; after STONE_DELAY, stoneOpens plays the
// timeline on from the stone stop.
void Level05Scene23::kamenButtonHandler() {
    rClick("kamenButton", &Level05Scene23::kamenButtonHandler, true);
    levelAs()->blockButtons();
    level05()->animateObjectives("artefakt slunce in", 25, 2);
    delayedCall(STONE_DELAY, &Level05Scene23::stoneOpens);
}

// The sun's clip is hidden here. everyFrame keeps it hidden once artefaktSlunce is USED, which is
// set at vchod20-Bend.
void Level05Scene23::stoneOpens() {
    movie().play();
    clip("artefakt")->setVisible(false);
    sounds()->playSound("00ziskame_artefakt", 13, 0, 0);
}

// The seed fades after SEED_FADE_DELAY and is then hidden by hideSeed. The records marked here
// hide it on later entries and stop peckaTakeStart from arming the tap again.
void Level05Scene23::peckaTakeHandler() {
    rClick("peckaButton", &Level05Scene23::peckaTakeHandler, true);
    tweenTo(clip("pecka.pecka"), SEED_FADE,
            platform::TweenVars()
                .alpha(0)
                .delay(SEED_FADE_DELAY)
                .onComplete(platform::callback(this, &Level05Scene23::hideSeed)));
    delayedCall(SEED_SOUND_DELAY, &Level05Scene23::seedSound);
    sceneRecord(SEED_INVENTORY_RECORD)["peckaInventory"] = Level05Model::HELD;
    sceneRecord(SCENE_ID)["pecka"] = Level05Model::HELD;
    auto level = level05();
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
}

void Level05Scene23::hideSeed() {
    clip("pecka.pecka")->setVisible(false);
}

void Level05Scene23::seedSound() {
    sounds()->playSound("00diamant", 13, 0, 0);
}

// The tap stays removed until the predator's animation reaches its last frame, where everyFrame
// rearms it; awardCard is called on every tap.
void Level05Scene23::dravecButtonHandler() {
    rClick("dravec.button", &Level05Scene23::dravecButtonHandler, true);
    clip("dravec")->gotoAndPlay(2);
    sounds()->playSound("23steknuti_4krat", 12, 0, 0);
    awardCard("dravec");
}

// Plays the glow from frame 2 with taps and travel off; everyFrame restores them at the glow's
// last frame.
void Level05Scene23::zarivkaButtonHandler() {
    rClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, true);
    rClick("button15", &Level05Scene23::button15Handler, true);
    setTravelButtonsAllowed(false);
    clip("zarivka")->gotoAndPlay(2);
    sounds()->playSound("23potrebuje_trumpetku", 8, 0, 0);
}

// Called by the drag on a hit. Taps and travel go off and trubkaGiven is set; everyFrame then
// starts the handover walk once the party stands at the entrance with the glow at rest.
void Level05Scene23::trubkaObjectiveHandler() {
    rClick("button15", &Level05Scene23::button15Handler, true);
    rClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, true);
    setTravelButtonsAllowed(false);
    level05()->animateObjectives("trubka out", 25, 2);
    trubkaGiven = true;
}

// The walk out depends on where the party stands: the entrance leaves by sluj01-odchod01, R0_LABEL
// by vychod01. Both end labels call leaveTo15.
void Level05Scene23::button15Handler() {
    const char* walk = standsAt(ENTRANCE_LABEL) ? "sluj01-odchod01"
                       : standsAt(R0_LABEL)     ? "vychod01"
                                                : nullptr;
    // Only from the two places a walk out starts: blocking anywhere else would block for good.
    if (!walk) return;
    rClick("buttonR1", &Level05Scene23::buttonR1Handler, true);
    rClick("button15", &Level05Scene23::button15Handler, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button15"));
    levelAs()->blockButtons();
    gotoF(walk, true);
}

// Disarms the drag, releases both pollen entities and removes every tap the scene may have armed.
// Each rope's handler comes from handlerOf, so it matches the one that was registered.
void Level05Scene23::removeListeners() {
    LevelScene::removeListeners();
    if (trubkaDrag) trubkaDrag->disarm();
    if (pylPohyb1) pylPohyb1->exitSceneHandler();
    pylPohyb1 = nullptr;
    if (pylPohyb2) pylPohyb2->exitSceneHandler();
    pylPohyb2 = nullptr;
    rClick("button15", &Level05Scene23::button15Handler, true);
    rClick("zarivkaButton", &Level05Scene23::zarivkaButtonHandler, true);
    rClick("dravec.button", &Level05Scene23::dravecButtonHandler, true);
    for (const auto& rope : ropes())
        rClick(rope.button, platform::callback(this, handlerOf(rope.button)), true);
    rClick("kamenButton", &Level05Scene23::kamenButtonHandler, true);
    rClick("peckaButton", &Level05Scene23::peckaTakeHandler, true);
}

}  // namespace verdigrove::level05::scenes
