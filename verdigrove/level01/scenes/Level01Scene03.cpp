/*
 * Runs scene 3 as reached while the party travels. Entry hands the leaves and hair strands to
 * their managers, plays the arrival and, until scene 6's record has the third feather, sends a
 * feather drifting along random curved paths. The party frame handler steps the timeline between
 * its labels, enables the exit at "03-pirko01" and leaves for scene 4 at the end of the walk out.
 * Catching the feather records it, ends its flight and starts the celebration, which returns to
 * "03-pirko01" at "radostend".
 */
#include "verdigrove/level01/scenes/Level01Scene03.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;
using platform::Random;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// The runtime's int(): the fraction dropped, towards zero.
int truncated(double value) {
    return platform::Value(value).toInt();
}

// A random whole offset in [-half, half).
int randomOffset(double span) {
    // With span 400 and a draw of 0.9 this is 360 − 200 = 160; negative results are truncated up
    // towards zero.
    return truncated(Random::random() * span - span / 2);
}

}  // namespace

Level01Scene03::Level01Scene03() : flyingFeatherAfterTween(-1) {}

void Level01Scene03::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev.bunky")});
    std::vector<std::shared_ptr<MovieClip>> leaves;
    for (int i = 1; i <= 6; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 16; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);
    disableMouse(clip<platform::Sprite>("vetev"));

    const auto& record = sceneRecord();
    // Beyond the leaves and strands, all of the scene's setup happens only while the party is
    // traveling.
    if (record["partyTraveling"].toBoolean()) {
        const int previous = record["previousSceneId"].toInt();
        // From scene 4 the walk in plays; a previous scene of 3 goes straight to the resting
        // label.
        if (previous == 4) {
            gotoF("03-z-04-do-03", true);
            sounds()->chozeni(3, 35);
        } else if (previous == 3) {
            gotoF("03-pirko01", false);
        }
        auto level = levelAs();
        if (level->partyFastTraveling() == 1) level->setPartyFastTraveling(0);
        // The feather flies only until scene 6's record marks it found.
        if (!sceneRecord(6)["pirko03Found"].toBoolean()) addFlyingFeather();
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene03::partyFrameHandler);
    }
    enterMusicHandler();
}

void Level01Scene03::enterMusicHandler() {
    auto manager = sounds();
    // The celebration's music is left playing; otherwise the usual background loop starts.
    if (manager->oslavaMusic) return;
    manager->loopMusic(false);
}

void Level01Scene03::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("03-z-04-do-03end")) {
            // The arrival and the celebration both end set to stop on "03-pirko01", whose branch
            // then enables the exit.
            _gotoFrameAndStop = labelFrame("03-pirko01");
        } else if (atLabel("03-pirko01")) {
            fEnter();
        } else if (atLabel("radostend")) {
            _gotoFrameAndStop = labelFrame("03-pirko01");
        } else if (atLabel("03-z-03-do-04end")) {
            levelAs()->changeScene(4, 1, true, true, 10000);
            // Returns before sceneFrameHandler, since the scene is being changed.
            return;
        }
    }
    if (auto bee = findClip("vcela03")) {
        const int frame = bee->currentFrame();
        // The bumblebee clip cues its two sounds on its own frames 270 and 610.
        if (frame == 270 || frame == 610) {
            auto manager = sounds();
            manager->playSound(frame == 270 ? "cmelak1" : "cmelak2", 15, 0);
            manager->setVolume(15, 0.5);
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene03::fEnter() {
    movie().stop();
    initializeTravelButtons({clip<platform::Sprite>("button4")}, true);
    setTravelButtonsAllowed(true);
    aClick("button4", &Level01Scene03::button4ClickHandler, 0);
    disableGraphics({findChild("muska01"), findChild("muska02"), findChild("muska03"), findChild("muska04"),
                     findChild("muska05"), findChild("vcela01"), findChild("vcela02"), findChild("vcela03"),
                     findChild("vetev.bunky")});
    // Lifting the finger anywhere hides the travel buttons.
    aEnd(&Level01Scene03::hideTravelButtons);
}

// ---- The flying feather ----

int Level01Scene03::wrapEndX(int x) {
    // A point past either side is shifted once by the box's width, so one just past BOX_RIGHT
    // comes back just past BOX_LEFT; a point more than one width out stays outside.
    if (x > BOX_RIGHT) x -= BOX_RIGHT - BOX_LEFT;
    if (x < BOX_LEFT) x += BOX_RIGHT - BOX_LEFT;
    return x;
}

int Level01Scene03::wrapEndY(int y) {
    if (y > BOX_BOTTOM) y -= BOX_BOTTOM - BOX_TOP;
    if (y < BOX_TOP) y += BOX_BOTTOM - BOX_TOP;
    return y;
}

void Level01Scene03::wrapControlPoint(int& x, int& y) {
    // Control points wrap on the right from CONTROL_RIGHT, not BOX_RIGHT; the other sides match
    // the end point.
    if (x > CONTROL_RIGHT) x -= BOX_RIGHT - BOX_LEFT;
    if (y > BOX_BOTTOM) y -= BOX_BOTTOM - BOX_TOP;
    if (x < BOX_LEFT) x += BOX_RIGHT - BOX_LEFT;
    if (y < BOX_TOP) y += BOX_BOTTOM - BOX_TOP;
}

double Level01Scene03::flightDuration(int tx, int ty) {
    // Grows with the target's absolute coordinates, not with its distance from the feather: a
    // target at (300, 200) gives 500 / 400 + 5.5 = 6.75.
    return (std::abs(tx) + std::abs(ty)) / 400.0 + 5.5;
}

void Level01Scene03::addFlyingFeather() {
    flyingFeather = clip("flyingFeather");
    flyingFeather->setX(Random::random() * 760 + 100);
    flyingFeather->setY(Random::random() * 400 + 100);
    // The feather can be caught only a while after it starts flying; a scene left before then
    // registers nothing (the call ends with the scene).
    delayedCall(FEATHER_TOUCH_DELAY, &Level01Scene03::enableFeather);
    flyingFeatherFly();
}

void Level01Scene03::enableFeather() {
    aDown("flyingFeather", &Level01Scene03::flyingFeatherHandler, 1);
}

void Level01Scene03::flyingFeatherFly() {
    auto& feather = platform::deref(flyingFeather, "flyingFeather");
    const int offsetX = randomOffset(400);
    // The end lies within about 200 across and 150 up or down of the feather.
    const int tx = truncated(offsetX + feather.x());
    const int offsetY = randomOffset(300);
    const int ty = truncated(offsetY + feather.y());

    // Each control point drifts up to 200 either way from the one before.
    point1X = tx + randomOffset(400);
    point1Y = ty + randomOffset(400);
    point2X = point1X + randomOffset(400);
    point2Y = point1Y + randomOffset(400);
    point3X = point2X + randomOffset(400);
    point3Y = point2Y + randomOffset(400);
    point4X = point3X + randomOffset(400);
    point4Y = point3Y + randomOffset(400);

    const double duration = flightDuration(tx, ty);
    const int ex = wrapEndX(tx);
    const int ey = wrapEndY(ty);
    wrapControlPoint(point1X, point1Y);
    wrapControlPoint(point2X, point2Y);
    wrapControlPoint(point3X, point3Y);
    wrapControlPoint(point4X, point4Y);
    // The new rotation lies up to a full turn below the current one: at rotation 30 with a draw of
    // 100 it is 100 + 30 − 360 = −230.
    const int rotationTarget = truncated(truncated(Random::random() * 360) + feather.rotation() - 360);

    tweenTo(flyingFeather, duration,
            TweenVars()
                .bezier({{double(point1X), double(point1Y)},
                         {double(point2X), double(point2Y)},
                         {double(point3X), double(point3Y)},
                         {double(point4X), double(point4Y)},
                         {double(ex), double(ey)}})
                .rotation(rotationTarget)
                .onUpdate(platform::callback(this, &Level01Scene03::featherUpdate)));
    // The first flight after entry hands over a second early; the later ones chain end to end.
    tweenTo(flyingFeather, duration + flyingFeatherAfterTween,
            TweenVars().onComplete(platform::callback(this, &Level01Scene03::flyingFeatherFly)));
    flyingFeatherAfterTween = 0;
}

void Level01Scene03::featherUpdate() {
    auto& feather = platform::deref(flyingFeather, "flyingFeather");
    // Keeps the feather on whole pixels through the flight.
    feather.setX(truncated(feather.x()));
    feather.setY(truncated(feather.y()));
}

void Level01Scene03::flyingFeatherHandler() {
    // Kills both the flight and its chaining timer, so no new flight starts.
    TweenMax::killTweensOf(flyingFeather);
    sounds()->playSound("03chytneme_pirko", 15, 0);
    rDown("flyingFeather");
    rClick("button4", platform::Callback(), true);
    // Kept in scene 6's record, which also decides on each entry whether the feather flies again.
    sceneRecord(6)["pirko03Found"] = true;
    levelAs()->animateObjectives("feather03", 25, 2);
    setTravelButtonsAllowed(false);
    tweenTo(flyingFeather, 1,
            TweenVars().alpha(0).onComplete(platform::callback(this, &Level01Scene03::startCelebration)));
}

void Level01Scene03::startCelebration() {
    auto manager = sounds();
    manager->playSound("juchu2", 18, 0);
    manager->fadeOutMusic(3, 2, true);
    manager->setLoopedMusic(false);
    // Marks the celebration music so a re-entry does not start the background loop over it.
    manager->oslavaMusic = true;
    manager->playSound("scene03oslava_najiti_pirka_1", 5, 0);
    // The celebration ends on the level, which outlives this scene and cancels the call when it goes.
    auto level = levelAs<Level01>();
    TweenMax::delayedCall(18, platform::callback(level.get(), &Level01::killDelayedSounds));
    gotoF("radost", true);
}

// ---- The exit ----

void Level01Scene03::button4ClickHandler() {
    // Ignored while travel is blocked, as it is from the catch until the celebration returns to
    // "03-pirko01".
    if (!travelButtonsAllowed()) return;
    rClick("button4", platform::Callback(), true);
    rDown("flyingFeather");
    rEnd(&Level01Scene03::hideTravelButtons);
    // The walk out's end label makes the frame handler change to scene 4.
    gotoF("03-z-03-do-04", true);
    setTravelButtonsAllowed(false);
    auto level = levelAs();
    level->blockButtons();
    blinkTravelButton(clip<platform::Sprite>("button4"));
    level->timerWakeUp(true, 10000);
    sounds()->chozeni(0, 0);
}

void Level01Scene03::removeListeners() {
    LevelScene::removeListeners();
    rClick("button4", platform::Callback(), true);
    rDown("flyingFeather");
    // flyingFeather is set only when the feather was sent flying.
    if (flyingFeather) TweenMax::killTweensOf(flyingFeather);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene03::partyFrameHandler);
    ChloupkyManager::instance()->destroy();
}

}  // namespace verdigrove::level01::scenes
