/*
 * Drives scene 23's pear creature through the shared scene record: a tap plays its timeline, and
 * the labels it passes set `hrusakState`, arm the hover handlers and cross-fade its four sound
 * channels. On each enterFrame, the creature is held when the finger is pressed and within reach
 * of a sensor point near it; a held frame may spawn a drop, which drains the body clip by one
 * frame. The same pass moves every drop, and a drop caught in the snail's mouth raises `snekFrame`
 * and asks the scene's snail to show its new frame. Once the body is empty, the next flight
 * segment turns the creature home, where `hrusak-navrat` resets it to idle.
 */
#include "verdigrove/level03/entities/Scene23Hrusak.h"

#include <array>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene23Snek.h"
#include "verdigrove/level03/scenes/Level03Scene23.h"

namespace verdigrove::level03::entities {

namespace {

constexpr std::array<const char*, 6> HRUSAK_SEGMENTS = {"out1", "out2", "out3", "out4", "out5", "out6"};
constexpr double HRUSAK_SOUND_FADE_IN = 1;
constexpr double HRUSAK_SONG_FADE_IN = 2;
constexpr double HRUSAK_CROSS_FADE = 3;
constexpr double HRUSAK_BUZZ_FADE_OUT = 0.2;
constexpr double HRUSAK_LEAVE_FADE = 1;

std::shared_ptr<Level03SoundManager> hrusakSounds() {
    return Level03SoundManager::instance();
}

void hrusakWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Scene23Hrusak::Scene23Hrusak() = default;

// Scene 23's entry in the level model, shared with the other scene 23 entities: this one writes
// `hrusakState` and `snekFrame` there and reads `snekState`.
platform::Value& Scene23Hrusak::record() const {
    return model()->scenes.at(23);
}

int Scene23Hrusak::state() const {
    return record()["hrusakState"].toInt();
}

void Scene23Hrusak::setState(int value) const {
    record()["hrusakState"] = value;
}

void Scene23Hrusak::enterSceneHandler() {
    setMovie(sceneClip("hrusak"));
}

void Scene23Hrusak::armTaps() {
    aClick("button", &Scene23Hrusak::buttonHandler);
    aClick("buttonHrusak", &Scene23Hrusak::buttonHandler);
}

void Scene23Hrusak::showCreature(bool shown) const {
    clip("hrusak")->setVisible(shown);
    clip("hrusak.telo")->setVisible(shown);
}

void Scene23Hrusak::hideAndRefill() {
    showCreature(false);
    // Both clips tween to the full body frame over `BODY_REFILL` while hidden, so the next arrival
    // starts full after drops have stepped them down.
    const auto refill = platform::TweenVars().frame(BODY_FULL);
    tweenTo(clip("hrusak"), BODY_REFILL, refill);
    tweenTo(clip("hrusak.telo"), BODY_REFILL, refill);
}

// A fresh visit starts idle and stopped: the song is cut, the sensor takes its shifted offset and
// the taps wait for the first call.
void Scene23Hrusak::movieSetHandler() {
    hrusakSounds()->stopChannel(SONG_CHANNEL);
    moveSensorX = SENSOR_SHIFT;
    setState(IDLE);
    clipRef().stop();
    armTaps();
    hideAndRefill();
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene23Hrusak::buttonHandler() {
    // Both taps are removed so that taps during the flight do nothing; frame 1 of the timeline
    // arms them again.
    rClick("button");
    rClick("buttonHrusak");
    clipRef().play();
    setState(ARRIVING);
    over = false;
}

void Scene23Hrusak::startSong() const {
    // enterFrameHandler calls this on every held frame, so a song channel that already plays is
    // left alone rather than restarted.
    if (hrusakSounds()->hasChannel(SONG_CHANNEL)) return;
    hrusakSounds()->fadeInSound(HRUSAK_SONG_FADE_IN, "scene23opilecka_pisen", SONG_CHANNEL, LOOPS, false, 1);
}

void Scene23Hrusak::hrusakOverHandler() {
    hrusakWrite("hrusakOverHandler");
    over = true;
    startSong();
    awardCard("hrusak");
}

void Scene23Hrusak::hrusakOutHandler() {
    hrusakWrite("hrusakOutHandler");
    over = false;
}

bool Scene23Hrusak::onLabel(const std::string& label) const {
    // A label the clip lacks gives frame 0, which is treated as no match instead of being compared
    // with the current frame.
    const int frame = labelFrame(label);
    return frame != 0 && currentFrame() == frame;
}

bool Scene23Hrusak::atFlightSegment() const {
    for (const char* segment : HRUSAK_SEGMENTS) {
        if (atLabel(segment)) return true;
    }
    return false;
}

void Scene23Hrusak::movieFrameHandler(platform::Event* event) {
    // Label rows run only on frames that `frameStep` passes; the leaf check and the base handler
    // below run on every call.
    if (frameStep()) {
        auto sounds = hrusakSounds();
        if (atLabel("gotoStart")) {
            showCreature(false);
            clipRef().gotoAndStop(1);
            setState(IDLE);
            sounds->fadeOutMusic(HRUSAK_BUZZ_FADE_OUT, BUZZ_CHANNEL, true);
            // Frame 1's row runs inside the jump and once more on the next frame.
            frameCheck = true;
        } else if (atFrame(1)) {
            armTaps();
            // The refill tweens start once per arrival.
            if (newArrival()) hideAndRefill();
            frameCheck = false;
        } else if (atLabel("clickStart")) {
            setState(AIRBORNE);
            aOver("hrusak", &Scene23Hrusak::hrusakOverHandler);
            aOut("hrusak", &Scene23Hrusak::hrusakOutHandler);
        } else if (atLabel("hrusak-navrat")) {
            // Home again: idle, body refilling, flight and song fading out (the song more slowly)
            // and the distant buzz back.
            frameCheck = false;
            setState(IDLE);
            hideAndRefill();
            sounds->fadeOutMusic(HRUSAK_LEAVE_FADE, FLIGHT_CHANNEL, true);
            sounds->fadeOutMusic(HRUSAK_CROSS_FADE, SONG_CHANNEL, true);
            sounds->fadeInSound(HRUSAK_SOUND_FADE_IN, "scene23bzuci_v_dalce", BUZZ_CHANNEL, 0, false, 1);
        } else if (atLabel("hrusakTelo")) {
            showCreature(true);
        } else if (atLabel("bzuciSound")) {
            sounds->fadeInSound(HRUSAK_SOUND_FADE_IN, "scene23bzuci_v_dalce", BUZZ_CHANNEL, 0, false, 1);
        } else if (atLabel("priletiSound")) {
            sounds->fadeInSound(HRUSAK_SOUND_FADE_IN, "scene23jenom_prileti", FLIGHT_CHANNEL, LOOPS, false,
                                1);
            sounds->fadeOutMusic(HRUSAK_CROSS_FADE, BUZZ_CHANNEL, true);
        } else if (atLabel("napijeSound")) {
            sounds->fadeInSound(HRUSAK_SOUND_FADE_IN, "scene23napije_se", DRINK_CHANNEL, 0, false, 1);
            // The flight loop keeps playing at volume 0 while it drinks; the `out1` row raises it
            // back to 1 and fades the drinking out.
            sounds->fadeTo(HRUSAK_CROSS_FADE, FLIGHT_CHANNEL, 0);
        } else if (atLabel("out1")) {
            sounds->fadeOutMusic(HRUSAK_CROSS_FADE, DRINK_CHANNEL, true);
            sounds->fadeTo(HRUSAK_CROSS_FADE, FLIGHT_CHANNEL, 1);
        } else if (atLabel("letend")) {
            // The flight loops.
            clipRef().gotoAndPlay(labelFrame("out1"));
        }
        // Empty, it turns home at the start of the next segment.
        if (state() == EMPTY && atFlightSegment()) {
            clipRef().gotoAndPlay(labelFrame("hrusak-navrat"));
            frameCheck = true;
        }
    }
    // The leaf clip `listSani` is held once it reaches `LEAF_DRAINED`, whether or not this frame
    // passed `frameStep`; a missing leaf is skipped.
    if (auto leaf = findClip("listSani"); leaf && leaf->currentFrame() == LEAF_DRAINED) leaf->stop();
    Entity::movieFrameHandler(event);
}

void Scene23Hrusak::enterFrameHandler(platform::Event*) {
    // Odd segments take the sensor without offset and even ones with `SENSOR_SHIFT`; on frames
    // between these labels the last value stays.
    if (onLabel("out1") || onLabel("out3") || onLabel("out5")) {
        moveSensorX = 0;
    } else if (onLabel("out2") || onLabel("out4") || onLabel("out6")) {
        moveSensorX = SENSOR_SHIFT;
    }
    auto creature = findClip("hrusak");
    const double distance = creature ? core::MouseManager::getDistanceFromTarget(
                                           creature, SENSOR_X + moveSensorX, SENSOR_Y, false)
                                     : NO_DISTANCE;
    // Only idle or a missing creature returns early; arriving and empty skip the hold test but
    // still move the drops already falling.
    if (state() <= IDLE || !creature) return;

    if (state() == AIRBORNE || state() == HELD) {
        // At a distance of 100 with the button down the creature is held; at 150, or with the
        // button up, it goes back to airborne. A hold repeats the song and card calls on every
        // frame.
        if (distance < REACH && core::MouseManager::mDown) {
            over = true;
            startSong();
            awardCard("hrusak");
            setState(HELD);
        } else {
            over = false;
            setState(AIRBORNE);
        }
    }

    // The loop runs one step past the drops present at its start: there a held creature may spawn
    // a drop, which is moved in the same frame; with no new drop, i reaches the size and the pass
    // ends. With three drops, held and a spawn made, i = 3 moves the new fourth drop.
    const size_t count = curs.size();
    for (size_t i = 0; i <= count; ++i) {
        if (i == count && state() == HELD) spawnDrop(creature);
        if (i >= curs.size()) return;
        moveDrop(i);
    }
}

void Scene23Hrusak::spawnDrop(const std::shared_ptr<platform::MovieClip>& creature) {
    // The nose point goes from the creature clip to global coordinates, then to stage units by
    // taking off the MouseManager offset and dividing by `factor60`.
    const auto nose = creature->localToGlobal(platform::Point{NOSE_X, NOSE_Y});
    const double x = (nose.x - core::MouseManager::dx) / core::MouseManager::factor60;
    const double y = (nose.y - core::MouseManager::dy) / core::MouseManager::factor60;
    // Random values up to 0.1 skip the drop, so about 90 % of held frames spawn one.
    if (platform::Random::random() <= DROP_CHANCE_ABOVE) return;
    auto drop = Cur.create();
    // Truncated, then shifted into `maskCur.blank`'s coordinates: a nose at stage x 500 puts the
    // drop at 500 − 422 = 78.
    drop->setX(static_cast<int>(x) + DROP_SHIFT_X);
    drop->setY(static_cast<int>(y) + DROP_SHIFT_Y);
    drop->gotoAndPlay(1);
    curs.push_back(drop);
    velocities.push_back(DROP_SPEED);
    sceneClip<platform::Sprite>("maskCur.blank")->addChild(drop);

    // Each spawned drop steps the body and creature clips back one frame, from 78 down to 2 over
    // 76 drops; the 77th still falls but finds the body empty and sets `EMPTY` instead.
    auto telo = clip("hrusak.telo");
    if (telo->currentFrame() == BODY_EMPTY) {
        setState(EMPTY);
        return;
    }
    const int drained = telo->currentFrame() - 1;
    telo->gotoAndStop(drained);
    creature->gotoAndStop(drained);
}

void Scene23Hrusak::removeDrop(const std::shared_ptr<platform::MovieClip>& drop) const {
    // Hiding marks the drop as spent for moveDrop; the contains test keeps a second removal from
    // touching a drop already taken out.
    drop->setVisible(false);
    auto blank = sceneClip<platform::Sprite>("maskCur.blank");
    if (blank->contains(drop)) blank->removeChild(drop);
}

void Scene23Hrusak::moveDrop(size_t i) {
    auto drop = curs[i];
    if (!drop->visible()) return;
    const double y = drop->y();
    if (y > BOTTOM) {
        removeDrop(drop);
        return;
    }
    const double x = drop->x();
    // Drops are caught only while the snail is there (`snekState` 0) and the drop is strictly
    // inside the mouth zone.
    const bool snailThere = record()["snekState"].toInt() == 0;
    if (snailThere && y > MOUTH_TOP && y < MOUTH_BOTTOM && x > MOUTH_LEFT && x < MOUTH_RIGHT) {
        // Over the mouth it slows to its speed and settles on the catch line before it is caught.
        if (static_cast<int>(y + velocities[i]) < CATCH_LINE + 1) {
            drop->setY(y + velocities[i]);
        } else if (y == CATCH_LINE) {
            removeDrop(drop);
            // The catch counts as one more snail frame in the shared record; the scene's snail,
            // when there is one, is told to show it.
            record()["snekFrame"] = record()["snekFrame"].toInt() + 1;
            if (auto snek = sceneAs<scenes::Level03Scene23>()->snek) snek->gotoFrameHandler();
        } else {
            drop->setY(CATCH_LINE);
        }
        return;
    }
    // Outside the mouth zone gravity adds 1 before the move: a new drop at speed 2 falls 3, then
    // 4, then 5.
    velocities[i] += 1;
    drop->setY(y + velocities[i]);
}

void Scene23Hrusak::exitSceneHandler() {
    // Stops both per-frame handlers, removes the taps and the hover handlers and fades all four of
    // its channels out over `HRUSAK_LEAVE_FADE`.
    movieFrameExecute = false;
    enterFrameExecute = false;
    rClick("button");
    rClick("buttonHrusak");
    rOver("hrusak");
    rOut("hrusak");
    over = false;
    auto sounds = hrusakSounds();
    for (int channel : {BUZZ_CHANNEL, FLIGHT_CHANNEL, DRINK_CHANNEL, SONG_CHANNEL})
        sounds->fadeOutMusic(HRUSAK_LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level03::entities
