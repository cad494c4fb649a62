/*
 * Runs the dead end scene 5, where the gunner and his cannon stand. The party stands either at the
 * crossroads (exit id 0) or at the cannon (exit id 1); fEnter and fEnter2 open the taps for each
 * place, and the exit id stored there decides where a resumed game puts the party and which story
 * the gunner tells. Dragging the helmet onto the gunner starts his helmet animation; stepGunner
 * watches his clip frame by frame, plays his sounds and, once the helmet is on, marks him ready in
 * the cannon. Firing the ready cannon flies him off, and his landing frame changes to scene 4.
 */
#include "verdigrove/level05/scenes/Level05Scene05.h"

#include <utility>
#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// Returned by value, so each call builds a new vector.
std::vector<std::pair<std::string, int>> scene05Pollen() {
    return {{"p1_1", 175}, {"p1_2", 200}, {"p2_3", 185}, {"p2_4", 103},
            {"p3_5", 180}, {"p3_6", 15},  {"p4_7", 1},   {"p4_8", 250}};
}

}  // namespace

Level05Scene05::Level05Scene05() = default;

Level05Scene05::~Level05Scene05() = default;

void Level05Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons(
        {findClip<platform::Sprite>("button4"), findClip<platform::Sprite>("gotoDeloButton")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .pollen = scene05Pollen()});
    // The drag target is looked up by the lambda at drag time; a hit calls prilbaObjectiveHandler.
    // The lambdas capture this, and removeListeners drops the drag before the scene goes.
    prilbaDrag = core::InventoryItemDrag::of(
        *this, {.item = "prilba",
                .targets = [this] { return core::InventoryItemDrag::Targets{findChild("strelecButton")}; },
                .onHit = [this] { prilbaObjectiveHandler(); }});
    auto gunner = clip("delostrelec");
    // A ready gunner waits in the cannon; otherwise his clip is stopped where it is.
    if (gunnerReady())
        gunner->gotoAndStop(IN_CANNON);
    else
        gunner->stop();
    auto& level = sceneRecord();
    const double previous = level["previousSceneId"].toNumber();
    if (previous == SCENE_ID) {
        // A resumed game goes by the stored exit id: 0 stands at the crossroads, anything else at
        // the cannon.
        gotoFrameStop(labelFrame(level["exitId"].toNumber() == 0 ? CROSSROADS : AT_CANNON));
    } else if (!arrive(SCENE_ID, {{4, "slepa01-z-bulva-do-slepa"}}, CROSSROADS)) {
        // A party come by no path of the dead end would wait on the walk frame with no way out: it
        // stands at the crossroads.
        gotoFrameStop(labelFrame(CROSSROADS));
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene05::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene05::enterFrameHandler);
}

void Level05Scene05::enterMusicHandler() {
    sounds()->setPodkladId(-1, 2, 0.1);
    // The clearing's music carries on when the party comes from there.
    if (!sounds()->hasChannel(MUSIC_CHANNEL)) sounds()->playMusic("04podklad", MUSIC_CHANNEL, MUSIC_LOOPS, 0);
}

bool Level05Scene05::atCrossroads() const {
    // Exact frame match, so any frame of a walk counts as not at the crossroads.
    return currentFrame() == labelFrame(CROSSROADS);
}

bool Level05Scene05::helmetHeld() const {
    // The helmet lives in another scene's record (HELMET_RECORD), not scene 5's.
    return sceneRecord(HELMET_RECORD)["prilba"].toNumber() == Level05Model::HELD;
}

bool Level05Scene05::gunnerReady() const {
    // Any nonzero value counts as ready; stepGunner writes 1.
    return sceneRecord(SCENE_ID)["delostrelec"].toNumber() != 0;
}

void Level05Scene05::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    driveSwarm();
    if (moved) {
        if (atLabel(CROSSROADS)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel(AT_CANNON)) {
            fEnter2();
            frameCheck = false;
        } else if (atLabel("strelec-pribeh") || atLabel("strelec-pribeh2")) {
            // The story draws him itself.
            clip("delostrelec")->setVisible(false);
        } else if (atLabel("strelec-pribehend")) {
            clip("delostrelec")->setVisible(true);
            standAt(CROSSROADS);
        } else if (atLabel("strelec-pribeh2end")) {
            clip("delostrelec")->setVisible(true);
            standAt(AT_CANNON);
        } else if (atLabel("delo03end")) {
            // gotoDelo is set only when the cannon was asked for from the crossroads; at the
            // walk's end the cannon action runs again, now from the cannon. A walk started by
            // gotoDeloHandler just stands there.
            if (gotoDelo) {
                gotoDelo = false;
                deloButtonHandler();
            } else {
                standAt(AT_CANNON);
            }
        } else if (atLabel("zatahnuti-delo01end") || atLabel("zatahnuti-delo02end")) {
            standAt(AT_CANNON);
        }
    }
    stepGunner();
    sceneFrameHandler(&event);
}

void Level05Scene05::stepGunner() {
    auto gunner = findClip("delostrelec");
    if (!gunner) return;
    const int frame = gunner->currentFrame();
    // He stays on his resting and landing frames: each acts once, not on every frame he is seen there.
    if (frame == gunnerFrame_) return;
    gunnerFrame_ = frame;
    switch (frame) {
        // Each pair of frames plays the same sound.
        case 81:
        case 263:
            sounds()->playSound("04povyskoci_ma_prilbu", JUMP_CHANNEL, 0, 0);
            break;
        case 137:
        case 312:
            sounds()->playSound("04jde_skoci_do_dela", CLIMB_CHANNEL, 0, 0);
            break;
        case 169:
        case 345:
            sounds()->playSound("04vykoukne_z_dela", CLIMB_CHANNEL, 0, 0);
            break;
        case HELMET_AT_CROSSROADS_END:
        case HELMET_AT_CANNON_END: {
            // Marks him ready and the helmet used, then reopens the taps closed by
            // prilbaObjectiveHandler; the walk-to-cannon tap returns only at the crossroads end,
            // because at the cannon there is none.
            sceneRecord(SCENE_ID)["delostrelec"] = 1;
            sceneRecord(HELMET_RECORD)["prilba"] = Level05Model::USED;
            aClick("button4", &Level05Scene05::button4Handler);
            if (frame == HELMET_AT_CROSSROADS_END) aClick("gotoDeloButton", &Level05Scene05::gotoDeloHandler);
            aClick("deloButton", &Level05Scene05::deloButtonHandler);
            setTravelButtonsAllowed(true);
            // Jumping to IN_CANNON changes his frame, so this case cannot repeat on the next step.
            gunner->gotoAndStop(IN_CANNON);
            break;
        }
        case FLIGHT_SOUND:
            sounds()->playSound("04let_delmistra", FLIGHT_CHANNEL, 0, 0);
            break;
        case LANDED:
            gunner->stop();
            // His landing hands the party over to scene 4, the clearing.
            levelAs()->changeScene(4, 1, true, true, 10000);
            break;
        default:
            break;
    }
}

void Level05Scene05::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene05::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // Exit id 0 records standing at the crossroads, read on resume and by strelecButtonHandler.
    sceneRecord()["exitId"] = 0;
    aClick("button4", &Level05Scene05::button4Handler);
    aClick("gotoDeloButton", &Level05Scene05::gotoDeloHandler);
    aClick("deloButton", &Level05Scene05::deloButtonHandler);
    armGunner();
    if (helmetHeld()) prilbaDrag->arm();
    startSwarm();
}

void Level05Scene05::fEnter2() {
    // The cannon has one way out: back to the clearing.
    if (newArrival()) initializeTravelButtons({findClip<platform::Sprite>("button4")});
    setTravelButtonsAllowed(true);
    // Exit id 1 records standing at the cannon.
    sceneRecord()["exitId"] = 1;
    aClick("button4", &Level05Scene05::button4Handler);
    aClick("deloButton", &Level05Scene05::deloButtonHandler);
    // Not re-armed once the helmet has been used in this visit.
    if (helmetHeld() && !itemUsed) prilbaDrag->arm();
    armGunner();
    startSwarm();
}

void Level05Scene05::armGunner() {
    // In the cannon he has nothing more to tell.
    if (gunnerReady())
        rClick("strelecButton");
    else
        aClick("strelecButton", &Level05Scene05::strelecButtonHandler);
}

void Level05Scene05::strelecButtonHandler() {
    rClick("gotoDeloButton");
    rClick("deloButton");
    rClick("strelecButton");
    prilbaDrag->disarm();
    setTravelButtonsAllowed(false);
    // Exit id 0 picks the crossroads story, any other value the cannon story.
    gotoF(sceneRecord()["exitId"].toNumber() == 0 ? "strelec-pribeh" : "strelec-pribeh2");
    sounds()->playSound("04vypraveni_prilba", STORY_CHANNEL, 0, 0);
}

void Level05Scene05::deloButtonHandler() {
    rClick("deloButton");
    rClick("button4");
    setTravelButtonsAllowed(false);
    // From the crossroads the party first walks to the cannon; the story and the helmet drag stay
    // off until it arrives.
    if (atCrossroads()) {
        // The party walks there first; the gunner's story and the helmet wait for the cannon.
        rClick("strelecButton");
        prilbaDrag->disarm();
        if (gunnerReady()) levelAs()->blockButtons();
        gotoDelo = true;
        gotoF("delo03");
    } else if (!gunnerReady()) {
        gotoF("zatahnuti-delo01");
        sounds()->playSound("04natahne_ruku", CANNON_CHANNEL, 0, 0);
    } else {
        levelAs()->blockButtons();
        gotoF("zatahnuti-delo02");
        clip("delostrelec")->gotoAndPlay(SHOT);
        sounds()->playSound("04natahne_ruku_vystreli", CANNON_CHANNEL, 0, 0);
        awardCard("delostrelec");
    }
}

void Level05Scene05::gotoDeloHandler() {
    rClick("gotoDeloButton");
    rClick("deloButton");
    rClick("strelecButton");
    prilbaDrag->disarm();
    endSwarm();
    // Unlike deloButtonHandler, this walk does not set gotoDelo, so the party just stands at the
    // cannon on arrival.
    blinkTravelButton(clip<platform::Sprite>("gotoDeloButton"));
    gotoF("delo03");
    footsteps(0, 0);
    footsteps(3, WALK_STEPS);
}

void Level05Scene05::prilbaObjectiveHandler() {
    // Every tap and exit stays off until the helmet animation ends at one of the HELMET_*_END
    // frames in stepGunner.
    rClick("deloButton");
    rClick("strelecButton");
    rClick("gotoDeloButton");
    rClick("button4");
    setTravelButtonsAllowed(false);
    level05()->animateObjectives("prilba out", 0, 0);
    // The animation is chosen by the party's place, and its end frame decides which taps
    // stepGunner reopens.
    clip("delostrelec")->gotoAndPlay(atCrossroads() ? HELMET_AT_CROSSROADS : HELMET_AT_CANNON);
    sounds()->playSound("04nasadime_prilbu", STORY_CHANNEL, 0, 0);
    itemUsed = true;
}

void Level05Scene05::button4Handler() {
    // Not exactly on the crossroads frame, the walk out starts from the cannon.
    leave("button4", atCrossroads() ? "slepa01-z-slepa-do-bulva" : "slep-z-del-do-bulva", 4);
}

void Level05Scene05::leaving() {
    // Disarms the drag so the helmet cannot be dropped while the party walks away.
    prilbaDrag->disarm();
}

void Level05Scene05::removeExits() {
    for (const char* name : {"button4", "gotoDeloButton", "deloButton", "strelecButton"})
        rClick(name);
}

void Level05Scene05::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    // Null-checked before use, then dropped.
    if (prilbaDrag) prilbaDrag->disarm();
    prilbaDrag = nullptr;
    // Left other than by an exit (the shot, or the game ended here): the swarm goes too.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
