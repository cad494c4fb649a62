/*
 * Runs the grasshopper that hides behind one of three leaves. Set-up draws its leaf, and a
 * countdown in the enter-frame handler or the finger passing over that leaf calls skok, which
 * picks a free neighbour and plays the matching hop label. Touching a leaf starts a drag that
 * stretches it from its stem. A fast move tears the leaf off on a random bezier flight and starts
 * its regrowth clip; if it was the grasshopper's leaf, this forces a hop, or the burrow jump when
 * no leaf is left. The movie-frame handler ends hops, restores regrown leaves and hands over to
 * the scene after the burrow.
 */
#include "verdigrove/level03/entities/Scene17Skakavec.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/geom/Point.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene17.h"

namespace verdigrove::level03::entities {

using core::MouseManager;
using platform::cat;

namespace {

constexpr const char* SKAKAVEC_LETTERS = "ABC";
// Each hop label has a twin with "end" appended, which the movie-frame handler watches to close
// the hop.
constexpr const char* SKAKAVEC_HOPS[] = {"Skakavec-z-A-do-B", "Skakavec-z-A-do-C", "Skakavec-z-B-do-C",
                                         "Skakavec-z-B-do-A", "Skakavec-z-C-do-B", "Skakavec-z-C-do-A"};
constexpr const char* SKAKAVEC_BURROW[] = {"Skakavec-z-A-do-nora", "Skakavec-z-B-do-nora",
                                           "Skakavec-z-C-do-nora"};
constexpr int SKAKAVEC_CUES = 7;

void skakavecLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Truncation toward zero of a value already known to be small.
int truncated(double value) {
    // Truncation toward zero: -3.7 gives -3, which matters for the tear's negative velocities and
    // random offsets.
    return static_cast<int>(std::trunc(value));
}

}  // namespace

Scene17Skakavec::Scene17Skakavec() = default;

int Scene17Skakavec::destination(int from, const std::array<bool, LEAVES>& out, double r) {
    if (from < 1 || from > LEAVES) return 0;
    // The two other leaves, lower number first: from 1 they are 2 and 3, and from 2 they are 1 and
    // 3.
    int lower = from == 1 ? 2 : 1;
    int higher = from == 3 ? 2 : 3;
    const bool lowerFree = !out[size_t(lower - 1)];
    const bool higherFree = !out[size_t(higher - 1)];
    // From leaf 2 with both free, r 0.3 gives trunc(0.6) = 0, so leaf 1; r 0.7 gives trunc(1.4) =
    // 1, so leaf 3.
    if (lowerFree && higherFree) return truncated(r * 2) == 0 ? lower : higher;
    if (lowerFree) return lower;
    if (higherFree) return higher;
    return 0;
}

std::string Scene17Skakavec::hopLabel(int from, int to) {
    std::string label = "Skakavec-z-";
    label += SKAKAVEC_LETTERS[from - 1];
    label += "-do-";
    // hopLabel(3, 0) gives "Skakavec-z-C-do-nora"; hopLabel(1, 2) gives "Skakavec-z-A-do-B".
    if (to == 0) return label + "nora";
    label += SKAKAVEC_LETTERS[to - 1];
    return label;
}

std::string Scene17Skakavec::leafName(int leaf) {
    return cat("list0", leaf);
}

int Scene17Skakavec::nextPause() {
    return truncated(platform::Random::random() * 100 + 50);
}

void Scene17Skakavec::enterSceneHandler() {
    setMovie(sceneClip("skakavec"));
}

void Scene17Skakavec::movieSetHandler() {
    movieFrameExecute = true;
    enterFrameExecute = true;
    // One release listener serves the whole visit; it ends any drag, and only exitSceneHandler
    // removes it.
    MouseManager::instance()->aEnd(platform::callback(this, &Scene17Skakavec::upHandler));
    clipRef().stop();
    for (int leaf = 1; leaf <= LEAVES; ++leaf)
        clip(cat("listRust0", leaf))->stop();
    behindList = truncated(platform::Random::random() * 3) + 1;
    // Position, rotation and scaleX are read once here. Regrowth restores position and rotation,
    // while stretch, tear and spring-back scale both axes from scales.
    for (int leaf = 1; leaf <= LEAVES; ++leaf) {
        auto list = clip(leafName(leaf));
        const auto i = size_t(leaf - 1);
        rotations[i] = list->rotation();
        xs[i] = list->x();
        ys[i] = list->y();
        scales[i] = list->scaleX();
    }
    for (int leaf = 1; leaf <= LEAVES; ++leaf)
        registerLeaf(leaf);
    skokCounter = nextPause();
}

void Scene17Skakavec::registerLeaf(int leaf) {
    switch (leaf) {
        case 1:
            aOver("list01", &Scene17Skakavec::list01OverHandler);
            aDown("list01", &Scene17Skakavec::list01DownHandler);
            break;
        case 2:
            aOver("list02", &Scene17Skakavec::list02OverHandler);
            aDown("list02", &Scene17Skakavec::list02DownHandler);
            break;
        default:
            aOver("list03", &Scene17Skakavec::list03OverHandler);
            aDown("list03", &Scene17Skakavec::list03DownHandler);
            break;
    }
}

void Scene17Skakavec::removeListListeners() {
    for (int leaf = 1; leaf <= LEAVES; ++leaf) {
        rOver(leafName(leaf));
        rDown(leafName(leaf));
    }
}

void Scene17Skakavec::enterFrameHandler(platform::Event*) {
    // Fires when the pre-decremented count reaches 0. Unless skok refuses the hop because two
    // leaves are out, it replaces this random pause with HOP_PAUSE.
    if (--skokCounter != 0) return;
    skokCounter = nextPause();
    skok(false);
}

void Scene17Skakavec::overLeaf(int leaf) {
    if (behindList == leaf) skok(false);
}

void Scene17Skakavec::list01OverHandler() {
    overLeaf(1);
}
void Scene17Skakavec::list02OverHandler() {
    overLeaf(2);
}
void Scene17Skakavec::list03OverHandler() {
    overLeaf(3);
}

void Scene17Skakavec::skok(bool dragOutCheck) {
    skakavecLog(cat("skok dragOutCheck:", dragOutCheck));
    const int outCount = int(std::count(listOut.begin(), listOut.end(), true));
    // A tear forces a hop only when the torn leaf hides the grasshopper. A timed or over hop is
    // refused while two leaves are out; otherwise every leaf's over-listener is dropped until
    // frame 1 registers them again.
    if (dragOutCheck) {
        if (behindList != isDraggingIndex) return;
    } else {
        if (outCount >= 2) return;
        for (int leaf = 1; leaf <= LEAVES; ++leaf)
            rOver(leafName(leaf));
    }
    skokCounter = HOP_PAUSE;
    if (behindList < 1 || behindList > LEAVES) return;
    // The draw between two free leaves is made only when both are free.
    const int lower = behindList == 1 ? 2 : 1;
    const int higher = behindList == 3 ? 2 : 3;
    const bool bothFree = !listOut[size_t(lower - 1)] && !listOut[size_t(higher - 1)];
    // Random is drawn only when there is a real choice; with one free leaf r is 0 and destination
    // returns that leaf. On the timed path at most one leaf is out, so to is never 0 there.
    const int to = destination(behindList, listOut, bothFree ? platform::Random::random() : 0);
    if (to != 0) {
        hopTo(to);
    } else if (dragOutCheck) {
        const int from = behindList;
        behindList = -1;
        clipRef().gotoAndPlay(labelFrame(hopLabel(from, 0)));
    }
}

void Scene17Skakavec::hopTo(int to) {
    const int from = behindList;
    behindList = to;
    clipRef().gotoAndPlay(labelFrame(hopLabel(from, to)));
    Level03SoundManager::instance()->playSound("17hopsnuti", HOP_CHANNEL, 0, 0);
}

void Scene17Skakavec::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Frame 1, a hop's end and a burrow's end are tried in that order; the first match
        // suppresses the rest, the sound cue included.
        bool acted = false;
        if (atFrame(1)) {
            // Every leaf, a torn one still flying away included.
            for (int leaf = 1; leaf <= LEAVES; ++leaf)
                registerLeaf(leaf);
            frameCheck = false;
            acted = true;
        }
        for (const char* hop : SKAKAVEC_HOPS) {
            if (acted || !atLabel(cat(hop, "end"))) continue;
            standAt(1);
            acted = true;
        }
        for (const char* burrow : SKAKAVEC_BURROW) {
            if (acted || !atLabel(cat(burrow, "end"))) continue;
            clipRef().stop();
            sceneAs<scenes::Level03Scene17>()->gotoNora();
            acted = true;
        }
        bool cue = false;
        for (const char* burrow : SKAKAVEC_BURROW)
            cue = cue || atLabel(burrow);
        for (int n = 1; n <= SKAKAVEC_CUES; ++n)
            cue = cue || atLabel(cat("hopsnuti", n));
        if (!acted && cue) Level03SoundManager::instance()->playSound("17hopsnuti", HOP_CHANNEL, 0, 0);
    }
    // Checked every frame, not only on frame steps. A regrowth clip reaching REGROWN_FRAME is
    // reset, and its leaf returns to its placed spot and rotation, counts as in again and can be
    // touched.
    for (int leaf = 1; leaf <= LEAVES; ++leaf) {
        auto rust = clip(cat("listRust0", leaf));
        if (rust->currentFrame() != REGROWN_FRAME) continue;
        rust->gotoAndStop(1);
        const auto i = size_t(leaf - 1);
        auto list = clip(leafName(leaf));
        list->setX(xs[i]);
        list->setY(ys[i]);
        list->setRotation(rotations[i]);
        listOut[i] = false;
        registerLeaf(leaf);
    }
    Entity::movieFrameHandler(event);
}

void Scene17Skakavec::grab(int leaf) {
    isDragging = leafName(leaf);
    isDraggingIndex = leaf;
    // Reference for the stretch ratio; a start of 0, with the finger on the stem, leaves the leaf
    // unstretched.
    dragStartDistance =
        truncated(MouseManager::getDistanceFromTarget(clip(isDragging), ANCHOR_X, ANCHOR_Y, false));
    MouseManager::instance()->aMove(platform::callback(this, &Scene17Skakavec::moveHandler));
    sceneAs()->setTravelButtonsAllowed(false);
}

void Scene17Skakavec::list01DownHandler() {
    grab(1);
}
void Scene17Skakavec::list02DownHandler() {
    grab(2);
}
void Scene17Skakavec::list03DownHandler() {
    grab(3);
}

void Scene17Skakavec::moveHandler() {
    if (isDragging.empty()) return;
    auto list = clip(isDragging);
    dragDistance = truncated(MouseManager::getDistanceFromTarget(list, ANCHOR_X, ANCHOR_Y, false));
    skakavecLog(cat("dragDistance:", dragDistance));
    const double s = scales[size_t(isDraggingIndex - 1)];
    // A finger on the stem itself gives no ratio: the leaf keeps its stretch.
    if (dragDistance > 0 && dragStartDistance > 0) {
        // Start 100 and now 125 give ratio 1.25: scaleY becomes 1.2 s (1.25 clamped) and scaleX
        // becomes 0.9 s (1/1.25 = 0.8, clamped up).
        const double ratio = double(dragDistance) / dragStartDistance;
        list->setScaleX(s * std::clamp(1 / ratio, 0.9, 1.1));
        list->setScaleY(s * std::clamp(ratio, 0.8, 1.2));
    }
    if (MouseManager::mVel > TEAR_SPEED) tear(isDraggingIndex);
}

void Scene17Skakavec::tear(int leaf) {
    MouseManager::instance()->rMove(platform::callback(this, &Scene17Skakavec::moveHandler));
    Level03SoundManager::instance()->playSound("17utrhnuti_listu", TEAR_CHANNEL, 0, 0);
    const auto i = size_t(leaf - 1);
    auto list = clip(leafName(leaf));
    list->setScaleX(scales[i]);
    list->setScaleY(scales[i]);

    // The finger's velocity times 10, capped at 150 either way: mVelX 20 gives 150, and mVelX -3.5
    // gives -35.
    const int vx = truncated(std::clamp(MouseManager::mVelX * 10, -150.0, 150.0));
    const int vy = truncated(std::clamp(MouseManager::mVelY * 10, -150.0, 150.0));
    const platform::Point p1{double(truncated(list->x() + vx)), double(truncated(list->y() + vy))};
    int r[4];
    for (int& offset : r)
        offset = truncated(platform::Random::random() * 400 - 200);
    const platform::Point p2{p1.x + r[0], p1.y + r[1]};
    const platform::Point p3{p2.x + r[2], p2.y + r[3]};
    // The path ends off stage on p3's side: x above 160 goes to 700, else -400; y above 0 goes to
    // 340, else -400.
    const platform::Point p4{p3.x > 160 ? 700.0 : -400.0, p3.y > 0 ? 340.0 : -400.0};
    const double rotation = platform::Random::random() * 360;
    tweenTo(list, FLIGHT_TIME, platform::TweenVars().rotation(rotation).bezier({p1, p2, p3, p4}));

    // Set before skok so that destination counts this leaf as out; the regrowth clip started below
    // brings it back.
    listOut[i] = true;
    rDown(leafName(leaf));
    clip(cat("listRust0", leaf))->play();
    skok(true);
    // Travel comes back unless the grasshopper went into its burrow, where the scene takes over.
    if (behindList != -1) sceneAs()->setTravelButtonsAllowed(true);
    // Cleared last, so the release that follows only removes the move listener in listBack.
    isDragging.clear();
}

void Scene17Skakavec::upHandler() {
    listBack();
}

void Scene17Skakavec::listBack() {
    MouseManager::instance()->rMove(platform::callback(this, &Scene17Skakavec::moveHandler));
    if (isDragging.empty()) return;
    const double s = scales[size_t(isDraggingIndex - 1)];
    // Springs back to its placed scale; the drag never moved the leaf, so its position needs
    // nothing.
    tweenTo(clip(isDragging), SPRING_TIME, platform::TweenVars().scaleX(s).scaleY(s));
    isDragging.clear();
    if (behindList != -1) sceneAs()->setTravelButtonsAllowed(true);
}

void Scene17Skakavec::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    auto manager = MouseManager::instance();
    manager->rMove(platform::callback(this, &Scene17Skakavec::moveHandler));
    manager->rEnd(platform::callback(this, &Scene17Skakavec::upHandler));
    removeListListeners();
}

}  // namespace verdigrove::level03::entities
