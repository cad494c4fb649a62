/*
 * Runs the branch puzzle as a tree of tap areas held in TREE. createPuzzle hides every segment and
 * arms only the trunk. growHandler plays a tapped area's two segments into its step's list,
 * disarms that area and arms its children. tryAgain counts the growth taps. The key area, or the
 * fourth counted tap, hands over to animateBack. animateBack tweens the steps back from the top
 * down, then plays the closing animation or rebuilds the puzzle.
 */
#include "verdigrove/level02/entities/Scene23VetevSbirani.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Function.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene23.h"

namespace verdigrove::level02::entities {

// Index 0 must stay the trunk, because createPuzzle arms it with index 0 and growHandler clears
// step 0 only for that index. The other entries are found by name through indexOf, so their order
// does not matter. The key path is b00, b0102, b0202, b0303.
const std::array<Scene23VetevSbirani::Branch, Scene23VetevSbirani::BRANCH_COUNT> Scene23VetevSbirani::TREE{{
    {"b00", {"v0201", "v0202"}, 0, {"b0101", "b0102"}},
    {"b0101", {"v0301", "v0302"}, 1, {"b0201", "b0203"}},
    {"b0102", {"v0303", "v0304"}, 1, {"b0202", "b0204"}},
    {"b0201", {"v0401", "v0402"}, 2, {"b0301", "b0302"}},
    {"b0203", {"v0405", "v0406"}, 2, {"b0304", "b0306"}},
    {"b0202", {"v0403", "v0404"}, 2, {"b0303", "b0308"}},
    {"b0204", {"v0407", "v0408"}, 2, {"b0305", "b0307"}},
    {"b0301", {"v0501", "v0502"}, 3, {nullptr, nullptr}},
    {"b0302", {"v0507", "v0508"}, 3, {nullptr, nullptr}},
    {"b0303", {"v0503", "v0504"}, 3, {nullptr, nullptr}},
    {"b0304", {"v0505", "v0506"}, 3, {nullptr, nullptr}},
    {"b0305", {"v0509", "v0510"}, 3, {nullptr, nullptr}},
    {"b0306", {"v0513", "v0514"}, 3, {nullptr, nullptr}},
    {"b0307", {"v0515", "v0516"}, 3, {nullptr, nullptr}},
    {"b0308", {"v0511", "v0512"}, 3, {nullptr, nullptr}},
}};

int Scene23VetevSbirani::indexOf(const std::string& area) {
    for (int i = 0; i < BRANCH_COUNT; ++i) {
        if (area == TREE[static_cast<size_t>(i)].area) return i;
    }
    // An area name that is not in TREE raises an error instead of being missed silently.
    throw platform::ArgumentError("no tap area " + area + " in the branch puzzle");
}

void Scene23VetevSbirani::enterSceneHandler() {
    setMovie(sceneClip("skupinka.klip.vetevSbirani"));
}

void Scene23VetevSbirani::movieSetHandler() {
    clipRef().stop();
    movieFrameExecute = true;
    createPuzzle();
}

void Scene23VetevSbirani::createPuzzle() {
    for (const auto& branch : TREE) {
        for (const char* name : branch.segments) {
            auto segment = clip(name);
            segment->stop();
            segment->setVisible(false);
        }
    }
    for (auto& step : vetevs_)
        step.clear();
    tries_ = 0;
    // Only the trunk is tappable at the start of an attempt.
    aClick(TREE[0].area, platform::callback(this, &Scene23VetevSbirani::growHandler, 0));
}

void Scene23VetevSbirani::removeVetevListeners() {
    for (const auto& branch : TREE)
        rClick(branch.area);
}

void Scene23VetevSbirani::growHandler(int index) {
    const auto& branch = TREE.at(static_cast<size_t>(index));
    // Disarming the tapped area stops it growing twice; its sibling stays armed, so taps may
    // spread sideways across the tree.
    rClick(branch.area);
    auto& step = vetevs_.at(static_cast<size_t>(branch.step));
    // The trunk tap starts a new attempt, so the trunk's step list is emptied before its segments
    // are added.
    if (index == 0) step.clear();
    for (const char* name : branch.segments) {
        auto segment = clip(name);
        segment->gotoAndPlay(1);
        segment->setVisible(true);
        step.push_back(segment);
    }
    for (const char* area : branch.arms) {
        if (area) aClick(area, platform::callback(this, &Scene23VetevSbirani::growHandler, indexOf(area)));
    }
    // The key tap is not counted: b00, b0102 and b0202 bring tries_ to 3, then b0303 ends the
    // attempt with the key.
    if (std::string(branch.area) == KEY_AREA) {
        animateBack(true);
    } else {
        tryAgain();
    }
    Level02SoundManager::instance()->playSound("scene23zvuk_kdyz_vysune_vetev", 9);
}

void Scene23VetevSbirani::tryAgain() {
    // Taps on b00, b0101, b0201 and b0301 bring tries_ to 4 on the last one, so that attempt
    // fails.
    if (++tries_ != TAPS_PER_ATTEMPT) return;
    removeVetevListeners();
    animateBack(false);
}

void Scene23VetevSbirani::animateBack(bool keyFound) {
    // The top step first, each step below it RETRACT_FRAMES later; a step that never grew waits its turn.
    retract(3, RETRACT_START, false);
    delayedCall(RETRACT_START, keyFound ? &Scene23VetevSbirani::takeKey : &Scene23VetevSbirani::failSound,
                true);
    for (int step = 2; step >= 0; --step) {
        // From the tap that ends the attempt, step 3 retracts at frame 50 and step 2 at 56, when
        // step 3 is hidden. Step 1 follows at 62 and step 0 at 68, each over 6 frames. The closing
        // animation starts at 74 and a failed puzzle rebuilds at 77.
        const int delay = RETRACT_START + (3 - step) * RETRACT_FRAMES;
        delayedCall(delay, platform::callback(this, &Scene23VetevSbirani::hideVetev, step + 1), true);
        retract(step, delay, step == 0);
    }
    const int retracted = RETRACT_START + STEPS * RETRACT_FRAMES;
    if (keyFound) {
        delayedCall(retracted, &Scene23VetevSbirani::closingAnimation, true);
    } else {
        delayedCall(REBUILD, &Scene23VetevSbirani::createPuzzle, true);
    }
    // Also drops the areas armed by the tap that ended the attempt.
    removeVetevListeners();
}

void Scene23VetevSbirani::retract(int step, int delay, bool hideWhenDone) {
    const auto& segments = vetevs_.at(static_cast<size_t>(step));
    for (size_t i = 0; i < segments.size(); ++i) {
        auto vars = platform::TweenVars().frame(1).delay(delay).useFrames(true);
        // The trunk's second segment hides the trunk when it is back.
        if (hideWhenDone && i == 1)
            vars.onComplete(platform::callback(this, &Scene23VetevSbirani::hideVetev, step));
        tweenTo(segments[i], RETRACT_FRAMES, vars);
    }
}

void Scene23VetevSbirani::hideVetev(int index) {
    for (const auto& segment : vetevs_.at(static_cast<size_t>(index)))
        segment->setVisible(false);
}

void Scene23VetevSbirani::takeKey() {
    Level02SoundManager::instance()->playSound("scene23dosahne_na_klic", 8);
    auto party = sceneAs<scenes::Level02Scene23>()->party();
    // Reaches into the party's clip to play its key section; the party's frame handler acts on the
    // labels from there.
    auto& klip = platform::deref(platform::deref(party, "skupinka").movie(), "skupinka.klip");
    klip.gotoAndPlay(party->labels()->frame("vetev01klic"));
}

void Scene23VetevSbirani::failSound() {
    Level02SoundManager::instance()->playSound("scene23spatna_vetev_strom_se_stahuje", 8);
}

void Scene23VetevSbirani::closingAnimation() {
    clipRef().gotoAndPlay(labelFrame("animationStart"));
}

void Scene23VetevSbirani::movieFrameHandler(platform::Event*) {
    for (const auto& branch : TREE) {
        for (const char* name : branch.segments) {
            auto segment = clip(name);
            // Segments play from frame 1 when grown and stop here at SEGMENT_GROWN; the retract
            // tweens then run them back to frame 1.
            if (segment->currentFrame() == SEGMENT_GROWN) segment->stop();
        }
    }
    auto& puzzle = clipRef();
    if (puzzle.currentFrame() == labelFrame("animationEnd")) puzzle.stop();
}

void Scene23VetevSbirani::exitSceneHandler() {
    movieFrameExecute = false;
    removeVetevListeners();
}

}  // namespace verdigrove::level02::entities
