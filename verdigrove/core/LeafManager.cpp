/*
 * Keeps one shared manager that watches the finger every frame and sways the leaves it passes fast
 * and close. setLeaves records each leaf's resting rotation, height and cool-down, then starts the
 * per-frame pass. The pass lowers each cool-down and, when the finger is fast and near enough,
 * animateLeaf queues a chain of delayed rotation tweens that ends at the resting angle. destroy
 * kills those tweens, stops the leaves and removes the pass.
 */
#include "verdigrove/core/LeafManager.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::core {

using platform::TweenMax;
using platform::TweenVars;

namespace {

// A swing sets the cool-down to 15 and the same pass lowers it to 14, so the leaf may swing again
// 16 passes later, when it reads −1.
constexpr int COOL_DOWN = 15;
// Each sway step lasts 0.35 s, the same as the spacing in DELAYS, so the steps run back to back.
constexpr double STEP_TIME = 0.35;
// The finger must move faster than this (game units per frame) to stir a leaf.
constexpr double MIN_SPEED = 1.0;

void write(const char* line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The runtime's int(): truncated toward zero, wrapped to 32 bits, not-a-number as 0.
int toInt(double v) {
    return platform::Value(v).toInt();
}

// Writes position i, growing the list when it is shorter; entries past the new set stay as they were.
void setAt(std::vector<int>& list, size_t i, int value) {
    // When a new set is shorter, entries past its length keep values from an earlier, longer set;
    // the pass reads only the first n.
    if (i >= list.size()) list.resize(i + 1);
    list[i] = value;
}

}  // namespace

LeafManager::LeafManager(SingletonLock) {}

std::shared_ptr<LeafManager> LeafManager::instance() {
    if (!_instance) _instance = std::make_shared<LeafManager>(SingletonLock{});
    return _instance;
}

void LeafManager::resetInstance() {
    if (!_instance) return;
    _instance->removeEventListener(platform::Event::ENTER_FRAME,
                                   platform::listener(_instance.get(), &LeafManager::enterFramehandler));
    _instance.reset();
}

void LeafManager::setLeaves(const Leaves& value) {
    _leaves = value;
    // Removed first so that a second setLeaves never runs two passes; at low quality it is never
    // added back.
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &LeafManager::enterFramehandler));

    if (platform::deref(LevelLoader::instance(), "LevelLoader").quality == "low") {
        write("LeafManager LOW QUALITY");
        for (auto it = _leaves.rbegin(); it != _leaves.rend(); ++it) {
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(*it)) clip->stop();
        }
        return;
    }

    for (size_t i = 0; i < _leaves.size(); ++i) {
        const auto& leaf = platform::deref(_leaves[i], "leaf");
        setAt(leafBaseRotations, i, toInt(leaf.rotation()));
        setAt(_allowTweens, i, COOL_DOWN);
        setAt(targetDistances, i, leaf.height() < 100 ? 100 : toInt(leaf.height()));
    }
    addEventListener(platform::Event::ENTER_FRAME, platform::listener(this, &LeafManager::enterFramehandler));
}

void LeafManager::enterFramehandler(platform::Event&) {
    const size_t n = _leaves.size();
    for (size_t i = 0; i < n; ++i) {
        // Both tests come before the decrement, so the counter keeps falling while the finger is
        // idle, and a leaf that cooled long ago swings at once.
        if (MouseManager::mVel > MIN_SPEED && _allowTweens.at(i) < 0) {
            const auto& leaf = _leaves[i];
            const int distance = toInt(MouseManager::getDistanceFromTarget(leaf, 0, 0, false));
            // The reach is the leaf's current height: a finger 80 away stirs a leaf that is 90
            // tall.
            if (distance < platform::deref(leaf, "leaf").height()) animateLeaf(static_cast<int>(i));
        }
        _allowTweens.at(i) -= 1;
    }
}

void LeafManager::animateLeaf(int index) {
    const auto i = static_cast<size_t>(index);
    _allowTweens.at(i) = COOL_DOWN;
    const auto& leaf = _leaves.at(i);
    const auto& clip = platform::deref(leaf, "leaf");

    // The game's rounded constant, not pi / 180: the sway's angles depend on it.
    const double c = std::cos((MouseManager::mRdeg - clip.rotation() + 180) * 0.01745);
    const double h = clip.height();
    const int limit = h > 100 ? 30 : h > 60 ? 25 : h > 40 ? 20 : 15;
    // For example, c = 1 and speed 4 give −12; a leaf 50 tall is limited to ±20, so a stays −12
    // and takes the short swing.
    const int a = std::clamp(toInt(c * MouseManager::mVel * -3), -limit, limit);
    const double r = leafBaseRotations.at(i);

    // Negative amplitudes count as small: they always take the short swing.
    std::vector<double> targets;
    if (a < 16) {
        // Each target flips the previous swing and halves it, then the chain ends at rest: a = 12,
        // r = 30 gives 42, 24, 33, 30.
        targets = {r + a, r + a * -0.5, r + a * 0.25, r};
    } else {
        // With a = 20 and r = 0 the six targets are 20, −10, 5, about −3.33, 2.5 and 0.
        targets = {r + a, r + a * -0.5, r + a * 0.25, r + a / -6.0, r + a * 0.125, r};
    }
    static constexpr double DELAYS[] = {0, 0.35, 0.7, 1.05, 1.4, 1.75};
    for (size_t step = 0; step < targets.size(); ++step) {
        TweenVars vars;
        vars.shortRotation(targets[step]);
        if (step > 0) vars.delay(DELAYS[step]);
        TweenMax::to(leaf, STEP_TIME, vars);
    }
}

void LeafManager::destroy() {
    write("LM destroy");
    for (auto& leaf : _leaves) {
        // A null entry skips the tween kill but still reaches the stop, which fails on it as the
        // header says.
        if (leaf) TweenMax::killTweensOf(leaf);
        platform::as<platform::MovieClip>(leaf, "leaf")->stop();
        leaf = nullptr;
    }
    _leaves = Leaves();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &LeafManager::enterFramehandler));
    write("LM destroy END");
}

}  // namespace verdigrove::core
