/*
 * Runs the maze scene: nine creatures and a seed move under a per-frame simulation, and the finger
 * pushes them. The scene also runs the timeline around it: the walk in from scene 2, the key hot
 * spots and the exit back. `enterSceneHandler` builds the sine/cosine tables and the clips
 * (`create`), which starts `bludisteEnterFramehandler` on every enter frame. Seated creatures are
 * restored from the scene record, and the label handler goes on constructed frames. Each
 * simulation frame first holds blocked hole animations, then moves the seed, then steps every
 * creature. A creature that a finger has just pushed, or the seed, can be drawn into a free hole
 * by two chained tweens. The seed's arrival fires `playAnimation` and sends the seed home to grow
 * back.
 */
#include "verdigrove/level02/scenes/Level02Scene03.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Function.h"
#include "platform/tween/TweenVars.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenerVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/PlodManager.h"
#include "verdigrove/level02/entities/Scene03PlodAnimation.h"
#include "verdigrove/level02/scenes/MazeBounce.h"

namespace verdigrove::level02::scenes {

using core::MouseManager;
using platform::cat;
using platform::MovieClip;

namespace {

// Degrees to radians and back, as the maze has always converted them.
constexpr double DEG = 0.01745;
// The two factors are approximate inverses, so a degree value converted and back only nearly
// round-trips.
constexpr double RAD = 57.2958;
// The seed's collision radius against creatures, added to each creature's `RADIUS`.
constexpr int SEED_RADIUS = 17;
// Distance factor for the seed's wall probes, used like a creature's `RADIUS_WALL`.
constexpr int SEED_PROBE = 12;

// Per-creature radius for creature–creature and creature–seed overlap. For example, creatures 0
// and 1 touch below a distance of 6 + 6 = 12.
constexpr std::array<int, Level02Scene03::CREATURES> RADIUS{6, 6, 7, 7, 7, 15, 15, 15, 38};
// Per-creature wall probe distance, larger than the collision radius so walls are felt a little
// before contact.
constexpr std::array<int, Level02Scene03::CREATURES> RADIUS_WALL{8, 8, 8, 8, 8, 18, 18, 20, 45};
// Creatures 5, 6 and 7 fit the holes; 6, 7 and 8 are heavy enough to knock the seed away.
constexpr int FIRST_TRAPPABLE = 5;
constexpr int LAST_TRAPPABLE = 7;
constexpr int FIRST_HEAVY = 6;

// One entry per hole, indexed 0 … 3 for otvor1 … otvor4. A draw-in tweens first to (firstX,
// firstY), then to the seat or the seed end.
struct Hole {
    double firstX, firstY;  // first point of every draw-in
    double seatX, seatY;    // where a caught creature sits
    double seedX, seedY;    // where the seed's draw-in ends
    const char* shot;
    std::vector<int> restFrames;  // the hole animation holds on these while the hole is blocked
    double expelX, expelY;        // velocity of a creature freed from the hole
};

const std::array<Hole, Level02Scene03::HOLES>& holes() {
    static const std::array<Hole, Level02Scene03::HOLES> table{{
        {295, 110, 305, 95, 300, 80, "A01", {21, 57, 85, 141, 186}, 2, 10},
        {500, 130, 488, 118, 500, 110, "B01", {54, 95, 170, 195}, 2, 10},
        {620, 210, 640, 200, 640, 190, "C01", {41, 83, 135}, -7, 7},
        {680, 360, 685, 354, 680, 335, "D04", {54, 1, 113, 165, 218}, -9, 4},
    }};
    return table;
}

// The wrapped table index of a heading in whole degrees.
int degreeIndex(double degrees) {
    if (degrees > 360) degrees -= 360;
    if (degrees < 0) degrees += 360;
    return static_cast<int>(std::clamp(degrees, 0.0, 360.0));
}

// The hole (1 … 4) a stored seat names; 0 for any other value, a fraction included (a seat in no hole).
int seatHole(const platform::Value& stored) {
    // The stored value is compared exactly with 1 … 4; 2.5 or 0 gives 0.
    const double v = stored.toNumber();
    for (int n = 1; n <= Level02Scene03::HOLES; ++n)
        if (v == n) return n;
    return 0;
}

// The finger's strength, its speed in whole units limited to lo … hi.
int fingerStrength(double speed, int lo, int hi) {
    // The speed is truncated, then held in range. For example, 2 × 4.3 = 8.6 gives 8 for a
    // creature (5 … 14), while a speed of 1.2 gives the lower bound.
    return static_cast<int>(std::clamp(std::trunc(speed), static_cast<double>(lo), static_cast<double>(hi)));
}

}  // namespace

Level02Scene03::Level02Scene03() = default;

std::string Level02Scene03::trappedKey(int index) {
    // The record key of creature `index`, e.g. "entity5trapped"; its value is the hole number 1 …
    // 4, or 0 when free.
    return cat("entity", index, "trapped");
}

void Level02Scene03::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    // The tables must exist before the first enter frame that `create` subscribes.
    initMath();
    create();
    disableMouse(hard);
    disableMouse(soft);
    initializeTravelButtons({findClip<platform::Sprite>("button2")}, true);

    auto manager = sounds();
    manager->setLoopedMusic(false);
    manager->fadeInMusic(4, "scene03podklad", 2, 1000000, false, 0, 1);
    sceneRecord(3)["visited"] = true;
    if (!plodAnimation) plodAnimation = createEntity<entities::Scene03PlodAnimation>();

    // Arrival from scene 2 plays the walk-in. An id of 3 means a re-entry from this scene, so it
    // stops straight on the crossroads.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 2) {
        gotoF("03-z-02-do-03", true);
        manager->chozeni(0, 0);
        manager->chozeni(3, 19);
    } else if (previous == 3) {
        movie().gotoAndStop(labelFrame("03-rozcesti"));
    }
    // Runs after `create`, so the creature clips and the hole arrays it writes to exist.
    restoreTrapped();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene03::partyFrameHandler);
}

void Level02Scene03::restoreTrapped() {
    auto& state = sceneRecord(3);
    // The last creature is skipped; only creatures 5 … 7 are ever trapped (see `freeEntityStep`).
    for (int i = 0; i < entitiesLength - 1; ++i) {
        const auto& stored = state[trappedKey(i)];
        // Any positive stored value seats the creature (state 2) and re-arms its finger-over
        // release, even if no hole matches.
        if (!(stored.toNumber() > 0)) continue;
        entitiesTrapped[i] = 2;
        aOver(entities[i]->name(), platform::callback(this, &Level02Scene03::entitiesFreeHandler, i));
        const int hole = seatHole(stored);
        if (hole == 0) continue;  // a seat no hole has: seated, but nowhere
        const Hole& h = holes()[hole - 1];
        entities[i]->setX(h.seatX);
        entities[i]->setY(h.seatY);
        // The hole is marked blocked and counted, so it takes nothing else and later draw-ins run
        // quicker, as in `catchEntity`.
        otvorTrapped[hole - 1] = true;
        ++otvorTrappedTotal;
    }
}

void Level02Scene03::partyFrameHandler(platform::Event& event) {
    // The key animation steps every frame; the label checks run only when the timeline moved.
    const bool moved = frameStep();
    if (plodAnimation) plodAnimation->movieFrameExecutor();
    if (moved) {
        if (atLabel("03-z-02-do-03end")) {
            _gotoFrameAndStop = labelFrame("03-rozcesti");
        } else if (atLabel("03-rozcesti")) {
            fEnter();
        } else if (atLabel("03-klic01end")) {
            _gotoFrameAndStop = labelFrame("03-rozcesti");
        } else if (atLabel("juchuend")) {
            _gotoFrameAndStop = labelFrame("03-rozcesti");
        } else if (atLabel("03-z-03-do-02end")) {
            // The walk back to scene 2 ends in the scene change.
            levelAs()->changeScene(2, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene03::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button2", &Level02Scene03::button2ClickHandler, 0);
    aEnd(&Level02Scene03::hideTravelButtons);
    addKlicButtonListener();
}

void Level02Scene03::addKlicButtonListener() {
    // Disarming all three first means exactly one key hot spot, or none for a state outside 0 … 2,
    // is armed after each call.
    removeKlicButtonListener();
    const int place = sceneRecord(3)["keyShotState"].toInt();
    if (place >= 0 && place <= 2) aClick(cat("klicButton", place), &Level02Scene03::klicButtonHandler, 1);
}

void Level02Scene03::removeKlicButtonListener() {
    for (int place = 0; place <= 2; ++place)
        rClick(cat("klicButton", place), &Level02Scene03::klicButtonHandler, true);
}

void Level02Scene03::removeTravel() {
    rClick("button2", &Level02Scene03::button2ClickHandler, true);
}

void Level02Scene03::juchuHandler() {
    removeTravel();
    movie().gotoAndPlay(labelFrame("juchu"));
    sounds()->playSound("juchu", 8, 0, 0);
}

void Level02Scene03::klicButtonHandler() {
    // The exit and key hot spots are disarmed before the key animation plays, so neither can fire
    // during it.
    rClick("button2", &Level02Scene03::button2ClickHandler, true);
    removeKlicButtonListener();
    if (plodAnimation) plodAnimation->removeKlicListener();
    movie().gotoAndPlay(labelFrame("03-klic01"));
    sounds()->playSound("scene03odfouknuti_pirka", 8, 0, 0);
}

void Level02Scene03::button2ClickHandler() {
    rClick("button2", &Level02Scene03::button2ClickHandler, true);
    removeKlicButtonListener();
    if (plodAnimation) plodAnimation->removeKlicListener();
    setTravelButtonsAllowed(false);
    // Unlike the key tap, the exit also blocks the level's buttons and starts the walk whose end
    // label changes scene.
    levelAs()->blockButtons();
    blinkTravelButton(clip<platform::Sprite>("button2"));
    rEnd(&Level02Scene03::hideTravelButtons);
    gotoF("03-z-03-do-02", true);
    sounds()->chozeni(0, 0);
}

void Level02Scene03::removeListeners() {
    // Both event listeners go, so neither the simulation nor the label handler runs after leaving.
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene03::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level02Scene03::bludisteEnterFramehandler);
    PlodManager::instance()->destroy();
    if (plodAnimation) plodAnimation->exitSceneHandler();
    removeTravel();
    removeKlicButtonListener();
    // The same range as `restoreTrapped`: the finger-over release of creatures 0 … 7 is removed.
    for (int i = 0; i < entitiesLength - 1; ++i)
        rOver(entities[i]->name());
    auto manager = sounds();
    // Looping is switched back on for the next scene's music, which this scene turned off on
    // entry.
    manager->setLoopedMusic(true);
    manager->fadeOutMusic(5, 2, true);
}

// ---- The maze ----

void Level02Scene03::initMath() {
    // Both tables hold 361 entries, 0 … 360 inclusive, which `degreeIndex` relies on when it
    // clamps to 360.
    for (int d = 0; d <= 360; ++d) {
        cos[d] = std::cos(d * DEG);
        sin[d] = std::sin(d * DEG);
    }
}

void Level02Scene03::create() {
    hard = clip<platform::Sprite>("hard");
    soft = clip<platform::Sprite>("soft");
    seed = clip("seed");
    entities.clear();
    for (int i = 1; i <= CREATURES; ++i)
        entities.push_back(clip(cat("entity0", i)));
    for (int n = 1; n <= HOLES; ++n) {
        otvor[n - 1] = clip(cat("otvor", n));
        sopouch[n - 1] = clip(cat("sopouch0", n));
    }
    entitiesLength = CREATURES;
    entitiesRadius.assign(RADIUS.begin(), RADIUS.end());
    entitiesRadiusWall.assign(RADIUS_WALL.begin(), RADIUS_WALL.end());
    // Each creature gets three random starting angles in whole degrees 0 … 360, so the creatures
    // start out of step.
    const auto phase = [] { return std::round(platform::Random::random() * 360); };
    entitiesCoef1.clear();
    entitiesCoef2.clear();
    entitiesCoef3.clear();
    for (int i = 0; i < CREATURES; ++i) {
        entitiesCoef1.push_back(phase());
        entitiesCoef2.push_back(phase());
        entitiesCoef3.push_back(phase());
    }
    // All per-creature vectors are sized to `CREATURES` before the enter-frame listener starts
    // reading them.
    entitiesJustHit.assign(CREATURES, 0);
    entitiesSoftOffsetX.assign(CREATURES, 0);
    entitiesTrapped.assign(CREATURES, 0);
    entitiesVelX.assign(CREATURES, 0);
    entitiesVelY.assign(CREATURES, 0);
    entitiesSpeed.assign(CREATURES, 0);
    seedVelX = seedVelY = seedRotationRad = 0;
    listen(platform::Event::ENTER_FRAME, &Level02Scene03::bludisteEnterFramehandler);
}

bool Level02Scene03::hits(const std::shared_ptr<platform::Sprite>& area, double x, double y) const {
    // Both coordinates are truncated towards zero before the test.
    return MouseManager::hitTestPoint2(area, static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y)),
                                       true, true);
}

void Level02Scene03::bludisteEnterFramehandler(platform::Event&) {
    // The order is fixed: hole animations are held first, the seed moves next, and the creatures
    // last. The creatures then see the seed's new position and the pushes it gave them.
    sopouchFrameHandler();
    seedFrameHandler();
    for (int i = 0; i < entitiesLength; ++i)
        entityStep(i);
}

void Level02Scene03::sopouchFrameHandler() {
    for (int n = 0; n < HOLES; ++n) {
        if (!otvorTrapped[n]) continue;
        const auto& rest = holes()[n].restFrames;
        // A blocked hole's animation stops when it reaches one of its rest frames.
        // `entitiesFreeHandler` plays it again.
        if (std::find(rest.begin(), rest.end(), sopouch[n]->currentFrame()) != rest.end()) sopouch[n]->stop();
    }
}

void Level02Scene03::entityStep(int i) {
    MovieClip& e = *entities[i];
    switch (entitiesTrapped[i]) {
        case 0:
            freeEntityStep(i);
            break;
        case 2:
            // A seated creature only jitters, turning by 2·random − 1 degrees each frame.
            e.setRotation(e.rotation() + 2 * platform::Random::random() - 1);
            break;
        case 3:
            e.setX(e.x() + entitiesVelX[i]);
            e.setY(e.y() + entitiesVelY[i]);
            // An expelled creature coasts out and is damped by 5% a frame. It becomes free once
            // both velocity components are under 2. With the expel velocity (2, 10), for example,
            // that takes about 32 frames.
            entitiesVelX[i] *= 0.95;
            entitiesVelY[i] *= 0.95;
            if (std::abs(entitiesVelX[i]) < 2 && std::abs(entitiesVelY[i]) < 2) entitiesTrapped[i] = 0;
            break;
        default:
            break;  // drawn in by its tweens
    }
}

void Level02Scene03::freeEntityStep(int i) {
    MovieClip& e = *entities[i];
    double& vx = entitiesVelX[i];
    double& vy = entitiesVelY[i];

    // The wander is suspended just after a finger push, while the counter is above 4. The three
    // angles advance by 1, 2 and 3 degrees a frame, and their mixed sines and cosines give a
    // slowly changing drift.
    if (entitiesJustHit[i] <= 4) {
        const auto turn = [](double& c, double step) {
            c += step;
            if (c > 360) c -= 360;
            if (c < 0) c += 360;
        };
        turn(entitiesCoef1[i], 1);
        turn(entitiesCoef2[i], 2);
        turn(entitiesCoef3[i], 3);
        const int c1 = degreeIndex(entitiesCoef1[i]);
        const int c2 = degreeIndex(entitiesCoef2[i]);
        const int c3 = degreeIndex(entitiesCoef3[i]);
        vx += (cos[c1] - cos[c2] + cos[c3]) * 0.3;
        vy += (sin[c1] + sin[c2] - sin[c3]) * 0.3;
    }
    // Only a finger that is down pushes: the manager keeps a lifted finger's last point, and a
    // creature drifting onto it would be pushed with no finger on the screen.
    if (entitiesJustHit[i] < 0 && MouseManager::mDown &&
        MouseManager::hitLineMouseObject(entities[i], 0, 0, false)) {
        // A push is possible only while the counter is below zero. It adds 5 … 14 units along the
        // finger's heading, clamps each component to ±10, and sets the counter to 6. After this
        // frame's decrement that leaves 5: the creature can be caught on this frame and the next
        // four, and the next push waits until the counter is below zero at the start of a frame.
        const int m = fingerStrength(2 * MouseManager::mVel, 5, 14);
        vx = std::clamp(vx + m * std::cos(MouseManager::mRdeg * DEG), -10.0, 10.0);
        vy = std::clamp(vy + m * std::sin(MouseManager::mRdeg * DEG), -10.0, 10.0);
        entitiesJustHit[i] = 6;
    }
    entitiesJustHit[i] -= 1;
    entitiesSpeed[i] = std::sqrt(vx * vx + vy * vy);

    // Each pair is checked once, and only creature i moves. The angle points from j towards i, so
    // i is pushed out by the overlap. For example, a reach of 12 at distance 10 moves i by 2
    // units.
    for (int j = i + 1; j < entitiesLength; ++j) {
        const double dx = std::trunc(entities[j]->x() - e.x());
        const double dy = std::trunc(entities[j]->y() - e.y());
        const double d = std::trunc(std::sqrt(dx * dx + dy * dy));
        const int reach = entitiesRadius[i] + entitiesRadius[j];
        if (d < reach) {
            const double a = (std::atan2(dy, dx) * RAD + 180) * DEG;
            e.setX(e.x() + (reach - d) * std::cos(a));
            e.setY(e.y() + (reach - d) * std::sin(a));
        }
    }

    // The heading is in whole degrees 0 … 359.
    double h = std::trunc(std::atan2(vy, vx) * RAD);
    if (h < 0) h += 360;
    const double rw = entitiesRadiusWall[i];
    const double nextX = e.x() + vx;
    const double nextY = e.y() + vy;
    // A probe at table angle a lies rw·√2 from the next position in the direction a − 45°. The
    // three probes therefore look straight ahead and 60° to either side, and the first one that
    // touches a hard area triggers the bounce.
    const std::array<int, 3> probes{degreeIndex(h + 45), degreeIndex(h + 105), degreeIndex(h - 15)};
    const auto probeX = [&](int a) { return nextX + rw * (cos[a] + sin[a]); };
    const auto probeY = [&](int a) { return nextY + rw * (sin[a] - cos[a]); };
    for (int p = 0; p < 3; ++p) {
        if (hits(hard, probeX(probes[p]), probeY(probes[p]))) {
            bounceEntity(i, p + 1);
            break;
        }
    }
    // Only the forward probe tests the soft area. Inside it the sideways offset grows by 0.2 a
    // frame, and outside it shrinks back by 0.2 steps.
    if (hits(soft, probeX(probes[0]), probeY(probes[0]))) {
        entitiesSoftOffsetX[i] += 0.2;
    } else if (entitiesSoftOffsetX[i] > 0) {
        entitiesSoftOffsetX[i] -= 0.2;
    }

    // Only creatures 5 … 7 can be caught, and only within a few frames of a finger push, so
    // drifting alone never fills a hole.
    if (i >= FIRST_TRAPPABLE && i <= LAST_TRAPPABLE && entitiesJustHit[i] > 0) {
        for (int n = 0; n < HOLES; ++n) {
            if (!otvorTrapped[n] && otvor[n]->hitTestObject(*entities[i])) {
                catchEntity(i, n);
                break;
            }
        }
    }

    // The offset is added to x on every frame; velocity is damped by 10% a frame, and the sprite
    // turns to face its heading.
    e.setX(e.x() + vx + entitiesSoftOffsetX[i]);
    e.setY(e.y() + vy);
    vx *= 0.9;
    vy *= 0.9;
    e.setRotation(h + 90);
}

void Level02Scene03::catchEntity(int i, int hole) {
    const Hole& h = holes()[hole];
    // The hole is blocked and counted at once, so during the draw-in no other creature or the seed
    // can be taken by it.
    entitiesTrapped[i] = 1;
    otvorTrapped[hole] = true;
    const int n = ++otvorTrappedTotal;
    // The draw-in gets quicker with each blocked hole. For example, with the first hole blocked (n
    // = 1) it runs 0.38 then 0.19 time units, the second tween delayed by the first's 0.38.
    const double first = 0.4 - n * trapSpeed1;
    addTween(entities[i],
             platform::TweenerVars{
                 {"x", h.firstX}, {"y", h.firstY}, {"transition", "easeInQuart"}, {"time", first}});
    addTween(entities[i], platform::TweenerVars{{"x", h.seatX},
                                                {"y", h.seatY},
                                                {"transition", "easeInQuart"},
                                                {"time", 0.2 - n * trapSpeed2},
                                                {"delay", first}}
                              .onComplete(platform::callback(this, &Level02Scene03::trapEntity,
                                                             std::string(cat("otvor", hole + 1)), i)));
}

void Level02Scene03::bounceEntity(int index, int) {
    // The new velocity comes from `MazeBounce::creature` at the creature's current position and
    // replaces the old velocity entirely.
    const auto v = MazeBounce::creature(entities[index]->x(), entities[index]->y());
    entitiesVelX[index] = v.x;
    entitiesVelY[index] = v.y;
}

void Level02Scene03::trapEntity(const std::string& name, int index) {
    // Called when the seat tween completes. The creature is seated, can be released by the finger
    // passing over it, and its hole is stored for `restoreTrapped`.
    entitiesTrapped[index] = 2;
    aOver(entities[index]->name(), platform::callback(this, &Level02Scene03::entitiesFreeHandler, index));
    // `name` is "otvor1" … "otvor4", so character 5 is the digit. For example, "otvor3" stores 3.
    sceneRecord(3)[trappedKey(index)] = name.size() > 5 ? name[5] - '0' : 0;
}

void Level02Scene03::entitiesFreeHandler(int index) {
    // An index outside the creature range is ignored.
    if (index < 0 || index >= entitiesLength) return;
    rOver(entities[index]->name());
    // The creature is expelled (state 3) whether or not a hole matches; a seat in no hole frees no
    // hole.
    entitiesTrapped[index] = 3;
    auto& state = sceneRecord(3);
    const int hole = seatHole(state[trappedKey(index)]);
    if (hole != 0) {
        const Hole& h = holes()[hole - 1];
        entitiesVelX[index] = h.expelX;
        entitiesVelY[index] = h.expelY;
        otvorTrapped[hole - 1] = false;
        // Restarting the hole's animation lets `sopouchFrameHandler` stop it at a rest frame again
        // once the hole is blocked.
        sopouch[hole - 1]->play();
        // Only a freed hole is counted off: a seat in no hole never counted.
        --otvorTrappedTotal;
    }
    // Cleared so that a later `restoreTrapped` leaves this creature free.
    state[trappedKey(index)] = 0;
}

void Level02Scene03::seedFrameHandler() {
    // The heading is taken from last frame's velocity; `bounceSeed` and the wall probes use it.
    seedRotationRad = std::atan2(seedVelY, seedVelX);
    const auto hitClip = seed->getChildByName("hitClip");
    // Until freed, the seed stays in place and only a finger that is down on its visible hit clip
    // can free it. That first push sets the velocity outright at 2 … 14 units without clamping,
    // and the counter is set to 10 without the decrement below.
    if (!seedFreed) {
        // A finger that is down, not a lifted one's last point: the seed comes home where a finger
        // may have lifted.
        if (MouseManager::mDown && MouseManager::hitLineMouseObject(hitClip, 0, 0, false) &&
            seed->visible()) {
            seedFreed = true;
            const int m = fingerStrength(MouseManager::mVel, 2, 14);
            const double g = std::trunc(MouseManager::mRdeg);
            seedVelX = m * std::cos(g * DEG);
            seedVelY = m * std::sin(g * DEG);
            seedJustHit = 10;
        }
        return;
    }
    // While the seed is being drawn into a hole, the tweens alone move it.
    if (platform::Tweener::isTweening(seed)) return;

    // Later pushes add to the velocity and clamp each component to ±7. The decrement below brings
    // 10 back to 9 on the same frame, so a push can follow on the next frame.
    if (seedJustHit <= 9 && MouseManager::mDown && MouseManager::hitLineMouseObject(hitClip, 0, 0, false)) {
        const int m = fingerStrength(MouseManager::mVel, 2, 14);
        const double g = std::trunc(MouseManager::mRdeg);
        seedVelX = std::clamp(seedVelX + m * std::cos(g * DEG), -7.0, 7.0);
        seedVelY = std::clamp(seedVelY + m * std::sin(g * DEG), -7.0, 7.0);
        seedJustHit = 10;
    }
    seedJustHit -= 1;

    for (int i = 0; i < entitiesLength; ++i) {
        const double dx = std::trunc(entities[i]->x() - seed->x());
        const double dy = std::trunc(entities[i]->y() - seed->y());
        const double d = std::trunc(std::sqrt(dx * dx + dy * dy));
        const int reach = entitiesRadius[i] + SEED_RADIUS;
        if (d >= reach) continue;
        const double a = (std::atan2(dy, dx) * RAD + 180) * DEG;
        // Light creatures (0 … 5) are pushed out of the seed by the overlap. Heavy ones (6 … 8)
        // instead send the seed away from them at their own speed, at least 4.
        if (i < FIRST_HEAVY) {
            entitiesVelX[i] -= (reach - d) * std::cos(a);
            entitiesVelY[i] -= (reach - d) * std::sin(a);
        } else {
            const double s = std::max(entitiesSpeed[i], 4.0);
            seedVelX = s * std::cos(a);
            seedVelY = s * std::sin(a);
        }
    }

    double h = std::trunc(seedRotationRad * RAD);
    if (h < 0) h += 360;
    const double nextX = seed->x() + seedVelX;
    const double nextY = seed->y() + seedVelY;
    // The same probe geometry as for creatures, with probes ahead and 45° to either side. The weak
    // downward pull of 0.08 applies only on frames without a bounce, and the soft area nudges x by
    // 0.1 only through the forward probe.
    const std::array<int, 3> probes{degreeIndex(h + 45), degreeIndex(h + 90), degreeIndex(h)};
    const auto probeX = [&](int a) { return nextX + SEED_PROBE * (cos[a] + sin[a]); };
    const auto probeY = [&](int a) { return nextY + SEED_PROBE * (sin[a] - cos[a]); };
    bool bounced = false;
    for (int a : probes) {
        if (hits(hard, probeX(a), probeY(a))) {
            bounceSeed();
            bounced = true;
            break;
        }
    }
    if (!bounced) seedVelY += 0.08;
    if (hits(soft, probeX(probes[0]), probeY(probes[0]))) seedVelX += 0.1;

    seed->setX(seed->x() + seedVelX);
    seed->setY(seed->y() + seedVelY);
    // The spin follows the truncated sum of the velocity components; velocity is damped by 5% a
    // frame.
    seed->setRotation(seed->rotation() + 2 * std::trunc(seedVelX + seedVelY));
    seedVelX *= 0.95;
    seedVelY *= 0.95;

    for (int n = 0; n < HOLES; ++n) {
        // Setting `otvorNasavaSeminko` also stops the later holes in this loop, so one hole at
        // most takes the seed. The draw-in times depend on the blocked holes without adding one:
        // with none blocked they are 0.4 and 0.2.
        if (otvorTrapped[n] || otvorNasavaSeminko || !otvor[n]->hitTestObject(*seed)) continue;
        const Hole& h = holes()[n];
        const int blocked = otvorTrappedTotal;
        const double first = 0.4 - blocked * trapSpeed1;
        otvorNasavaSeminko = true;
        addTween(seed, platform::TweenerVars{
                           {"x", h.firstX}, {"y", h.firstY}, {"transition", "easeInQuart"}, {"time", first}});
        addTween(seed, platform::TweenerVars{{"x", h.seedX},
                                             {"y", h.seedY},
                                             {"transition", "easeInQuart"},
                                             {"time", 0.2 - blocked * trapSpeed2},
                                             {"delay", first}}
                           .onComplete(platform::callback(this, &Level02Scene03::playAnimation,
                                                          std::string(h.shot))));
    }
}

void Level02Scene03::bounceSeed() {
    const auto v = MazeBounce::seed(seed->x(), seed->y(), seedVelX, seedVelY, seedRotationRad);
    seedVelX = v.x;
    seedVelY = v.y;
}

void Level02Scene03::playAnimation(const std::string& name) {
    // The shot receives the blocked-hole count. The seed then has to be swept free again: it is
    // put home and grows back from 5% scale with a white tint over 1.2, after a 0.5 delay.
    if (plodAnimation) plodAnimation->playAnimation(name, otvorTrappedTotal);
    seedFreed = false;
    seed->setX(SEED_HOME_X);
    seed->setY(SEED_HOME_Y);
    tweenFrom(seed, 1.2,
              platform::TweenVars{{"scaleX", 0.05}, {"scaleY", 0.05}, {"delay", 0.5}, {"tint", 0xFFFFFF}}
                  .onComplete(platform::callback(this, &Level02Scene03::seedGrown)));
}

void Level02Scene03::seedGrown() {
    // Only when the seed has fully grown back can a hole draw it in again.
    otvorNasavaSeminko = false;
}

}  // namespace verdigrove::level02::scenes
