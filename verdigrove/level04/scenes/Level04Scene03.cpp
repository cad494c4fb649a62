/*
 * Runs house 3, where the shaman dances and things hang and swing. On entry the scene builds the
 * list of swinging clips (thirteen fixed ones, then the hanging egg or coin) and gives each its
 * own pause counter. ENTER_FRAME swings a clip that the finger's line crosses fast enough, while
 * constructed frames react to the shaman's timeline labels and move the music between the dance
 * and conjuring channels. Each tap on the shaman advances the stage count in house 3's record.
 * After the third stage the coin dragged onto him starts the exchange, whose end label writes the
 * new coin and egg states.
 */
#include "verdigrove/level04/scenes/Level04Scene03.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

// The order here is the index order of both artefakty and allowTweens; the egg or coin takes index
// 13 after them.
constexpr const char* HANGING_NAMES[Level04Scene03::HANGING] = {
    "list01", "list02", "list03", "ulita",  "vetev01", "vetev02", "pupen",
    "orech",  "ringle", "hruska", "kastan", "houba",   "kaktus"};
// Degrees to radians as the swing has always turned them (not quite pi / 180).
constexpr double SWING_DEG_TO_RAD = 0.01745;
// One swing: out to its strength, back past rest by half, and dying away to rest, one second each.
constexpr double SWING_STEPS[] = {1, -0.5, 0.25, -1.0 / 6, 0.125, 0};
constexpr double SWING_STEP_TIME = 1;
constexpr double MUSIC_CROSSFADE = 1;
constexpr double MUSIC_RETURN = 0.5;
constexpr double EGG_REST_TIME = 1;
// The chant's sound plays with this loop count.
constexpr int CHANT_LOOPS = 10;

}  // namespace

Level04Scene03::Level04Scene03() : HouseScene(3) {}

Level04Scene03::~Level04Scene03() = default;

// The coin's state lives in record 21 and the stage and egg states in house 3's record, which is
// why the scene reads two records.
int Level04Scene03::coin() const {
    return sceneRecord(21)["penizek"].toInt();
}

int Level04Scene03::stages() const {
    return sceneRecord(3)["saman"].toInt();
}

int Level04Scene03::egg() const {
    return sceneRecord(3)["vejce"].toInt();
}

int Level04Scene03::swingStrength(double fingerDegrees, double rotation, double speed) {
    // The finger's direction and the clip's rotation are subtracted in degrees and then turned
    // into radians. A finger at 0° on a clip at rest, speed 20, gives -20, held to -10; a finger
    // at 90° gives about 0. At 180° and speed 5 the product is just under 5, so it truncates to 4.
    const int swing = static_cast<int>(-std::cos((fingerDegrees - rotation) * SWING_DEG_TO_RAD) * speed);
    return std::min(std::max(swing, -MAX_SWING), MAX_SWING);
}

// ---- Entry ----

void Level04Scene03::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    // Every slot starts FIRST_SWING_PAUSE frames away from a swing, while the sound counter starts
    // at 0 and so goes negative, ready to play, on the first frame.
    allowTweens.assign(SWING_SLOTS, FIRST_SWING_PAUSE);
    allowSound = 0;
    auto offered = clip("vejce");
    offered->stop();
    // The offered egg shows only while the record says it is offered; its timeline stays stopped
    // until it is taken.
    if (egg() != EGG_OFFERED) offered->setVisible(false);
    // Once the coin is gone it hangs in the egg's place, and it becomes the last swinging clip.
    const bool traded = coin() == Level04Model::GONE;
    clip("vejceVisi")->setVisible(!traded);
    clip("penizekVisi")->setVisible(traded);
    hangUp(traded ? "penizekVisi" : "vejceVisi");
    // Dropping the coin on the shaman's button starts the exchange; fEnter arms the drag only when
    // the trade is possible.
    penizekDrag =
        core::InventoryItemDrag::of(*this, {.item = "penizek",
                                            .targets =
                                                [this] {
                                                    return core::InventoryItemDrag::Targets{
                                                        findClip<platform::DisplayObject>("samanButton")};
                                                },
                                            .onHit = [this] { penizekObjectiveHandler(); }});
    arriveHouse();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene03::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene03::enterFramehandler);
}

void Level04Scene03::hangUp(const std::string& last) {
    // The list is rebuilt from scratch; an empty `last` leaves only the thirteen, as during the
    // exchange.
    artefakty.clear();
    for (const char* name : HANGING_NAMES)
        artefakty.push_back(clip(name));
    if (!last.empty()) artefakty.push_back(clip(last));
}

// ---- Frames ----

void Level04Scene03::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        // Arrival reactions come first, then the scene's labels, and the departure is checked only
        // when neither matched.
        if (!houseArrivalReaction() && !reactToLabel()) houseDepartureReaction();
    }
    // Checked on every frame, not just frame steps, so the taken egg stops on its last frame.
    if (auto offered = findClip("vejce"); offered && offered->currentFrame() == EGG_LAST_FRAME)
        offered->stop();
    sceneFrameHandler(&event);
}

bool Level04Scene03::reactToLabel() {
    auto manager = sounds();
    if (atLabel("leknuti")) {
        manager->playSound("03leknuti", CUE_CHANNEL, 0, 0);
    } else if (atLabel("D03-saman01Aend") || atLabel("D03-saman01Bend")) {
        standAtRest();
    } else if (atLabel("D03-saman01Cend") || atLabel("D03-saman02end")) {
        standAtRest();
        backToDance(MUSIC_RETURN);
    } else if (atLabel("D03-saman02vypravi")) {
        manager->playSound("03saman_lekne", SHAMAN_CHANNEL, 0, STORY_START_MS);
    } else if (atLabel("vejceVisiOut")) {
        clip("vejceVisi")->setVisible(false);
    } else if (atLabel("D03-penizekend")) {
        endExchange();
    } else if (atLabel("vyskok1") || atLabel("vyskok2") || atLabel("vyskok4") || atLabel("vyskok5")) {
        manager->playSound("03kdykoli_vyskoci", CUE_CHANNEL, 0, 0);
    } else if (atLabel("vyskok3")) {
        manager->playSound("03povyskoceni_vajicko", CUE_CHANNEL, 0, 0);
    } else if (atLabel("zarikavani")) {
        manager->playSound("03zarikavani", CUE_CHANNEL, CHANT_LOOPS, 0);
    } else {
        return false;
    }
    return true;
}

void Level04Scene03::standAtRest() {
    // The rest's row runs inside the jump and again on the next frame.
    standAt(houseLabel());
}

void Level04Scene03::backToDance(double fadeTime) {
    // A crossfade between the two music layers: whichever one is wanted goes to full volume and
    // the other to zero over fadeTime.
    sounds()->fadeTo(fadeTime, DANCE_CHANNEL, 1);
    sounds()->fadeTo(fadeTime, CONJURE_CHANNEL, 0);
}

void Level04Scene03::toConjuring(double fadeTime) {
    sounds()->fadeTo(fadeTime, DANCE_CHANNEL, 0);
    sounds()->fadeTo(fadeTime, CONJURE_CHANNEL, 1);
}

// ---- The rest ----

void Level04Scene03::fEnter() {
    movie().stop();
    HouseScene::fEnter();
    const int given = coin();
    // The shaman stays tappable until the coin is given; the drag is armed only after all three
    // stages with the coin still held.
    if (given != Level04Model::GONE) {
        aClick("samanButton", &Level04Scene03::samanButtonHandler);
        if (stages() == STAGES && given == Level04Model::HELD) penizekDrag->arm();
    } else {
        hangUp("penizekVisi");
    }
    // With the coin given, the first branch registers no tap, so a tap on the shaman reaches only
    // vejceButtonHandler.
    if (egg() == EGG_OFFERED) {
        auto offered = clip("vejce");
        offered->stop();
        offered->setVisible(true);
        aClick("samanButton", &Level04Scene03::vejceButtonHandler);
    }
}

// ---- The shaman ----

void Level04Scene03::samanButtonHandler() {
    // The door, the shaman and the objectives click go quiet while a stage plays; the rest frame
    // re-registers them.
    rClick(houseValues().door, platform::Callback{});
    rClick("samanButton", platform::Callback{});
    rObjectivesClick("penizek");
    auto manager = sounds();
    auto& record = sceneRecord(3);
    // Each tap stores the next stage before playing it: 0 plays A, 1 plays B, 2 plays C and
    // crosses to conjuring, and from 3 on every tap replays the story.
    switch (stages()) {
        case 0:
            record["saman"] = 1;
            movie().gotoAndPlay(labelFrame("D03-saman01A"));
            manager->playSound("03kriknuti1", SHOUT_CHANNEL, 0, 0);
            break;
        case 1:
            record["saman"] = 2;
            movie().gotoAndPlay(labelFrame("D03-saman01B"));
            manager->playSound("03kriknuti2", SHOUT_CHANNEL, 0, 0);
            break;
        case 2:
            record["saman"] = STAGES;
            movie().gotoAndPlay(labelFrame("D03-saman01C"));
            toConjuring(MUSIC_CROSSFADE);
            manager->playSound("03saman_lekne", SHAMAN_CHANNEL, 0, 0);
            manager->playSound("03kriknuti3", SHOUT_CHANNEL, 0, 0);
            break;
        default:
            movie().gotoAndPlay(labelFrame("D03-saman02"));
            toConjuring(MUSIC_CROSSFADE);
            break;
    }
}

void Level04Scene03::penizekObjectiveHandler() {
    rClick(houseValues().door, platform::Callback{});
    rClick("samanButton", platform::Callback{});
    // The door, the shaman and the travel buttons are all shut for the exchange.
    setTravelButtonsAllowed(false);
    levelAs()->animateObjectives("penizek out", 0, 0);
    gotoPenizek();
}

void Level04Scene03::gotoPenizek() {
    movie().gotoAndPlay(labelFrame("D03-penizek"));
    auto hangingEgg = clip("vejceVisi");
    // Any swing still running on the hanging egg is dropped, and the egg eases back to rotation 0
    // over one second; hangUp("") then takes it out of the swinging list.
    platform::TweenMax::killTweensOf(hangingEgg);
    tweenTo(hangingEgg, EGG_REST_TIME,
            platform::TweenVars().ease(platform::Sine::easeInOut).shortRotation(0));
    hangUp("");
    toConjuring(MUSIC_CROSSFADE);
    sounds()->playSound("03vymena", SHAMAN_CHANNEL, 0, 0);
}

void Level04Scene03::endExchange() {
    // The coin and egg states are written only when the exchange animation ends, so a visit cut
    // short keeps the coin.
    sceneRecord(21)["penizek"] = Level04Model::GONE;
    sceneRecord(3)["vejce"] = EGG_OFFERED;
    standAtRest();
    clip("penizekVisi")->setVisible(true);
    clip("vejce")->setVisible(true);
    backToDance(MUSIC_RETURN);
    awardCard("saman");
}

void Level04Scene03::vejceButtonHandler() {
    rClick("samanButton", platform::Callback{});
    // Taking the egg marks it held and lets its timeline run on to EGG_LAST_FRAME, where
    // partyFrameHandler stops it.
    sceneRecord(3)["vejce"] = Level04Model::HELD;
    clip("vejce")->play();
    sounds()->playSound("03ziskame_vajicko", EGG_CHANNEL, 0, 0);
    levelAs()->animateObjectives("vejce in");
}

// ---- The hanging things ----

void Level04Scene03::enterFramehandler(platform::Event&) {
    // A clip swings when the finger moves faster than MIN_SPEED, the clip's pause has run out
    // below zero, and the mouse's line crosses it. With fourteen clips the sound counter drops by
    // fourteen a frame, so SOUND_PAUSE holds the sound for about nine frames.
    for (size_t i = 0; i < artefakty.size() && i < allowTweens.size(); ++i) {
        if (MouseManager::mVel > MIN_SPEED && allowTweens[i] < 0 &&
            MouseManager::hitLineMouseObject(artefakty[i])) {
            animate(static_cast<int>(i));
            if (allowSound < 0) {
                sounds()->playSound("03predmety", SWING_CHANNEL, 0, 0);
                allowSound = SOUND_PAUSE;
            }
        }
        --allowTweens[i];
        --allowSound;
    }
}

void Level04Scene03::animate(int index) {
    const auto i = static_cast<size_t>(index);
    // The clip then waits SWING_PAUSE frames before it can swing again.
    allowTweens.at(i) = SWING_PAUSE;
    const auto& thing = artefakty.at(i);
    const int strength = swingStrength(MouseManager::mRdeg, thing->rotation(), MouseManager::mVel);
    // A swing still running is dropped first, so the new swing starts from the clip's current
    // rotation.
    platform::TweenMax::killTweensOf(thing);
    double delay = 0;
    // Six one-second tweens chained by delays 0 to 5 s: with strength 10 the clip turns to 10, -5,
    // 2.5, about -1.67, 1.25, then 0.
    for (double step : SWING_STEPS) {
        platform::TweenVars vars;
        vars.ease(platform::Sine::easeInOut).shortRotation(strength * step);
        if (delay > 0) vars.delay(delay);
        tweenTo(thing, SWING_STEP_TIME, vars);
        delay += SWING_STEP_TIME;
    }
}

// ---- Leaving ----

void Level04Scene03::dvereButtonHandler() {
    rClick("samanButton", platform::Callback{});
    // The coin drag is disarmed so that a drop can't start the exchange while the party walks out.
    penizekDrag->disarm();
    leaveHouse();
}

void Level04Scene03::removeListeners() {
    Level04SceneBase::removeListeners();
    rClick("samanButton", platform::Callback{});
    // The drag is built only by a full entry, so it can still be null here.
    if (penizekDrag) penizekDrag->disarm();
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
