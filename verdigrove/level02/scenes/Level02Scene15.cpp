/*
 * Runs the crossroads scene and its hopping creatures. On entry it restores the funnel's look,
 * builds the creature list and walks the party in; partyFrameHandler then arms the three exits and
 * handles the funnel's labels. Each tick, hopiksEnterFramehandler steps every visible creature: a
 * pressed swipe flings a resting one, which then moves under gravity. Once it falls fast enough,
 * it is probed against the ground and slope shapes, thrown back from the sides, or caught by the
 * funnel. A catch sets record 15's trychtyr and plays the funnel animation, whose flus labels
 * throw creatures out.
 */
#include "verdigrove/level02/scenes/Level02Scene15.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::Random;

namespace {

struct Scene15WalkIn {
    int previous;
    const char* label;
};
// Each entry maps a previous scene to the walk-in that brings the party to the crossroads; a
// previous scene not listed here, other than 15, leaves the frame untouched.
constexpr Scene15WalkIn SCENE15_WALK_INS[] = {
    {1, "15-z-01-do-15"}, {14, "15-z-14-do-15"}, {16, "15-z-16-do-15"}};

// A creature's own frames: at rest after a landing, in flight (fast), in flight (slow).
constexpr int HOPIK_REST = 3;
constexpr int HOPIK_FLIGHT = 4;
constexpr int HOPIK_TUMBLE = 5;
// Added to vy every tick, with the fall speed capped at HOPIK_MAX_FALL.
constexpr int HOPIK_GRAVITY = 2;
constexpr int HOPIK_MAX_FALL = 14;

// Truncates toward zero, so -3.7 becomes -3; the negative random ranges in flusHopiks depend on
// this.
int hopikInt(double value) {
    return static_cast<int>(value);
}

// A throw up and to the left, as after a bounce.
void hopikThrowLeft(int& vx, int& vy) {
    // A random() of 0.5 gives vx -6 - 3 = -9 and vy -10 - 3 = -13.
    vx = -6 - hopikInt(Random::random() * 6);
    vy = -10 - hopikInt(Random::random() * 6);
}

}  // namespace

Level02Scene15::Level02Scene15() = default;

void Level02Scene15::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 6; ++i)
        leaves.push_back(clip(platform::cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({clip("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button1"), clip<platform::Sprite>("button14"),
                             clip<platform::Sprite>("button16")},
                            true);
    auto sound = sounds();
    sound->loopMusic(false, false);
    populateRunArray();
    // Channels 8 to 10 are faded only when all three exist.
    if (sound->hasChannel(8) && sound->hasChannel(9) && sound->hasChannel(10)) {
        for (int channel = 8; channel <= 10; ++channel)
            sound->fadeOutMusic(2, channel, true);
    }
    sceneRecord(15)["visited"] = true;
    showFunnel();
    createHopiks();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Previous scene 15 is a re-entry, so the party stands at the crossroads straight away.
    if (previous == 15) {
        movie().gotoAndStop(labelFrame("15-rozcesti"));
    } else {
        for (const auto& walk : SCENE15_WALK_INS) {
            if (previous == walk.previous) walkIn(walk.label, "15-rozcesti");
        }
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene15::partyFrameHandler);
}

void Level02Scene15::showFunnel() {
    const bool used = sceneRecord(15)["trychtyr"].toInt() != 0;
    clip("trychtyr1")->setVisible(!used);
    clip("trychtyr2")->setVisible(used);
}

void Level02Scene15::createHopiks() {
    // These are the two shapes probe tests against: ground and slope.
    ground_ = clip<platform::DisplayObject>("hard01");
    slope_ = clip<platform::DisplayObject>("hard02");
    hopiks_.clear();
    const bool funnelUnused = sceneRecord(15)["trychtyr"].toInt() == 0;
    for (int i = 0; i < HOPIK_COUNT; ++i) {
        Hopik hopik;
        hopik.clip = clip(platform::cat("hopik", i + 1));
        // Before the funnel is used only the first three live here.
        if (funnelUnused && i >= 3) hopik.clip->setVisible(false);
        // The starting scale keeps its size and sign, so turning by direction only negates it.
        hopik.startScale = hopik.clip->scaleX();
        hopik.clip->stop();
        if (auto skok = std::dynamic_pointer_cast<platform::MovieClip>(hopik.clip->getChildByName("skok")))
            skok->gotoAndPlay(hopikInt(Random::random() * 50));
        hopiks_.push_back(hopik);
    }
    listen(platform::Event::ENTER_FRAME, &Level02Scene15::hopiksEnterFramehandler);
}

void Level02Scene15::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("15-rozcesti")) {
            fEnter();
        } else if (atLabel("trychtyrSound")) {
            sounds()->playSound("hopik_flus", 11, 0, 0);
        } else if (atLabel("trychtyrEnd")) {
            _gotoFrameAndStop = labelFrame("15-rozcesti");
            // Only a catch that gave the card announces one.
            if (cardToAnnounce_) {
                cardToAnnounce_ = false;
                levelAs()->highlightCards();
            }
        } else if (atLabel("flus1")) {
            // flus1 and flus2 throw out the creatures that were hidden before the funnel's use;
            // flus3 throws out the one that was caught.
            flusHopiks(1);
        } else if (atLabel("flus2")) {
            flusHopiks(2);
        } else if (atLabel("flus3")) {
            flusHopiks(3);
        } else if (atLabel("trychtyr")) {
            // Both still pictures stay hidden from this label until fEnter calls showFunnel on
            // arrival at the crossroads.
            clip("trychtyr1")->setVisible(false);
            clip("trychtyr2")->setVisible(false);
        }
    }
    sceneFrameHandler(&event);
}

void Level02Scene15::fEnter() {
    setTravelButtonsAllowed(true);
    // Flings are allowed only while the party stands here; leaveBy clears this flag again.
    allowHit_ = true;
    aClick("button1", &Level02Scene15::button1ClickHandler);
    aClick("button14", &Level02Scene15::button14ClickHandler);
    aClick("button16", &Level02Scene15::button16ClickHandler);
    aEnd(&Level02Scene15::hideTravelButtons);
    showFunnel();
}

void Level02Scene15::removeExits() {
    rClick("button1", &Level02Scene15::button1ClickHandler, true);
    rClick("button14", &Level02Scene15::button14ClickHandler, true);
    rClick("button16", &Level02Scene15::button16ClickHandler, true);
}

void Level02Scene15::leaveBy(const std::string& button, const std::string& walk, int sceneId) {
    allowHit_ = false;
    removeExits();
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level02Scene15::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene15::button1ClickHandler() {
    leaveBy("button1", "15-z-15-do-01", 1);
}

void Level02Scene15::button14ClickHandler() {
    leaveBy("button14", "15-z-15-do-14", 14);
}

void Level02Scene15::button16ClickHandler() {
    leaveBy("button16", "15-z-15-do-16", 16);
}

// ---- The creatures ----

void Level02Scene15::pose(Hopik& hopik, int frame) {
    hopik.clip->gotoAndStop(frame);
}

void Level02Scene15::fling(size_t index, int vx, int vy) {
    auto& hopik = hopiks_.at(index);
    hopik.vx = vx;
    hopik.vy = vy;
    hopik.inFlight = true;
    // Moving right mirrors the creature with a negative scale, while moving left or straight up
    // keeps its starting scale.
    hopik.clip->setScaleX(vx > 0 ? -hopik.startScale : hopik.startScale);
    hopik.clip->setRotation(0);
    // The creature may come down on the slope only when random() is above 0.3.
    hopik.mayLandOnSlope = Random::random() > 0.3;
    // The sound is picked from scene15pauk1 to scene15pauk6 by rounding random()*6 up.
    sounds()->playSound(platform::cat("scene15pauk", hopikInt(std::ceil(Random::random() * 6))), 15, 0, 0);
}

void Level02Scene15::hopiksEnterFramehandler(platform::Event&) {
    bool swipeUsed = false;
    // count is taken once and hopiks_.size() is rechecked on each pass, so the loop stops if the
    // list shrinks. swipeUsed lets one swipe fling at most one creature per tick.
    const size_t count = hopiks_.size();
    for (size_t i = 0; i < count && i < hopiks_.size(); ++i)
        step(i, swipeUsed);
}

void Level02Scene15::step(size_t index, bool& swipeUsed) {
    Hopik& hopik = hopiks_[index];
    auto& c = *hopik.clip;
    if (!c.visible()) return;
    // Only a finger that is down flings: a creature landing on a lifted finger's last point (a tap
    // throws it straight up, back onto that point) would hop on by itself.
    if (allowHit_ && !hopik.inFlight && !swipeUsed && core::MouseManager::mDown &&
        core::MouseManager::hitLineMouseObject(hopik.clip)) {
        // Swipe speed is capped at 15 and doubled, and mRdeg is turned into radians. A swipe of
        // speed 10 at 0 degrees gives vx 20 and vy min(0, -8) = -8.
        const int speed = hopikInt(std::min(core::MouseManager::mVel, 15.0));
        const double angle = core::MouseManager::mRdeg * 0.01745;
        const int vx = hopikInt(std::cos(angle) * speed * 2);
        // Every fling goes upwards, however slow the swipe.
        const int vy = std::min(hopikInt(std::sin(angle) * speed * 2), -8);
        fling(index, vx, vy);
        swipeUsed = true;
    }
    if (!hopik.inFlight) return;

    c.setX(c.x() + hopik.vx);
    c.setY(c.y() + hopik.vy);
    // A fling at vy -8 reaches vy 6 on its seventh tick, and only then gets past the check below.
    hopik.vy = std::min(hopik.vy + HOPIK_GRAVITY, HOPIK_MAX_FALL);
    // Only a creature falling faster than this meets the ground, the sides and the funnel.
    if (hopik.vy <= 4) return;

    int py = 0;
    // The checks run in this order. land sets new velocities in every case, so when a side bounce
    // and a landing happen in the same tick, the landing's velocity wins.
    const Surface surface = probe(hopik, py);
    if (c.x() > 970 || c.x() < -10) bounceFromSide(hopik);
    if (surface != Surface::None) land(hopik, surface, py);
    // The funnel catches creatures only until record 15's trychtyr is set.
    if (sceneRecord(15)["trychtyr"].toInt() == 0) catchInFunnel(index);
}

Level02Scene15::Surface Level02Scene15::probe(const Hopik& hopik, int& py) const {
    const int px = hopikInt(hopik.clip->x());
    py = hopikInt(hopik.clip->y());
    Surface surface = Surface::None;
    // py climbs one pixel at a time while the point is inside the ground, and ends at the first
    // free point above.
    while (core::MouseManager::hitTestPoint2(ground_, px, py, true, true)) {
        --py;
        surface = Surface::Ground;
    }
    // The slope is probed only for creatures allowed on it that fall faster than 8, starting where
    // the ground probe stopped; a slope hit overrides a ground hit.
    if (hopik.mayLandOnSlope && hopik.vy > 8) {
        while (core::MouseManager::hitTestPoint2(slope_, px, py, true, true)) {
            --py;
            surface = Surface::Slope;
        }
    }
    return surface;
}

void Level02Scene15::bounceFromSide(Hopik& hopik) {
    auto& c = *hopik.clip;
    // A creature thrown back from a side is held no lower than y 300.
    if (c.y() > 300) c.setY(300);
    hopik.inFlight = true;
    // Past the right side the creature is thrown left and may land on the slope. Past the left
    // side it is thrown right (a random() of 0.5 gives vx 9) and may not land on the slope.
    if (c.x() > 970) {
        hopikThrowLeft(hopik.vx, hopik.vy);
        pose(hopik, HOPIK_FLIGHT);
        c.setScaleX(hopik.startScale);
        hopik.mayLandOnSlope = Random::random() > 0.5;
    } else {
        hopik.vx = 6 + hopikInt(Random::random() * 6);
        hopik.vy = -10 - hopikInt(Random::random() * 6);
        pose(hopik, HOPIK_FLIGHT);
        c.setScaleX(-hopik.startScale);
        hopik.mayLandOnSlope = false;
    }
}

void Level02Scene15::land(Hopik& hopik, Surface surface, int py) {
    auto& c = *hopik.clip;
    c.setY(py);
    // A landing point above y 20 throws the creature left again instead of letting it rest.
    if (c.y() < 20) {
        hopikThrowLeft(hopik.vx, hopik.vy);
        hopik.inFlight = true;
        pose(hopik, HOPIK_FLIGHT);
        c.setScaleX(hopik.startScale);
        hopik.mayLandOnSlope = Random::random() > 0.5;
    } else if (c.x() > 400 && c.x() < 460) {
        // Nothing rests by the funnel's foot: it is thrown off to the left.
        hopikThrowLeft(hopik.vx, hopik.vy);
        hopik.inFlight = true;
        // A vx of magnitude 6 or less shows the slow flight frame, and a leftward vx keeps the
        // starting scale.
        pose(hopik, std::abs(hopik.vx) > 6 ? HOPIK_FLIGHT : HOPIK_TUMBLE);
        c.setScaleX(hopik.vx > 0 ? -hopik.startScale : hopik.startScale);
        hopik.mayLandOnSlope = Random::random() > 0.5;
    } else {
        hopik.vx = 0;
        hopik.vy = 0;
        hopik.inFlight = false;
        pose(hopik, HOPIK_REST);
    }
    // The creature leans with the ground where it came down.
    const double x = c.x();
    // On the ground, x from 230 to 580 and from 690 to 810 leaves the rotation as it was. On the
    // slope the lean gets steeper further right: -15, then -30, then -45.
    if (surface == Surface::Ground) {
        if (x < 150)
            c.setRotation(-9);
        else if (x < 230)
            c.setRotation(-15);
        else if (x >= 580 && x < 690)
            c.setRotation(10);
        else if (x >= 810)
            c.setRotation(-10);
    } else {
        if (x < 560)
            c.setRotation(-15);
        else if (x < 680)
            c.setRotation(-30);
        else
            c.setRotation(-45);
    }
}

void Level02Scene15::catchInFunnel(size_t index) {
    auto& c = *hopiks_[index].clip;
    // The funnel mouth's box is x 415 to 495 and y 155 to 175. A catch counts only while the movie
    // is at the crossroads frame, not during walks or the funnel animation.
    if (!(c.x() > 415 && c.x() < 495 && c.y() > 155 && c.y() < 175)) return;
    if (currentFrame() != labelFrame("15-rozcesti")) return;
    movie().gotoAndPlay(labelFrame("trychtyr"));
    setTravelButtonsAllowed(false);
    sceneRecord(15)["trychtyr"] = 1;
    c.setVisible(false);
    inTrychtyrIndex_ = index;
    // The count for "hopik", taken as a truth value, decides whether trychtyrEnd highlights the
    // cards.
    cardToAnnounce_ = core::CardAward::count("hopik");
}

void Level02Scene15::flusHopiks(int flus) {
    std::vector<size_t> launched;
    if (flus == 1)
        launched = {3, 4, 5};
    else if (flus == 2)
        launched = {6, 7};
    else
        launched = {inTrychtyrIndex_};
    // Indices 3 to 7 are the creatures createHopiks hides while the funnel is unused.
    for (size_t index : launched) {
        auto& hopik = hopiks_.at(index);
        auto& c = *hopik.clip;
        // With truncation toward zero, a random() of 0.5 gives x 480 + int(-25) = 455 at the
        // funnel's mouth, vx int(0) = 0 and vy int(-23) = -23, which is a steep throw upwards.
        c.setX(480 + hopikInt(Random::random() * 20 - 35));
        c.setY(175);
        c.setVisible(true);
        hopik.vx = hopikInt(Random::random() * 32 - 16);
        hopik.vy = hopikInt(Random::random() * -14 - 16);
        hopik.inFlight = true;
        c.setScaleX(hopik.vx > 0 ? -hopik.startScale : hopik.startScale);
        // The pose frame is set through a tween: a vx above 6 in magnitude shows the fast flight
        // frame, otherwise the slow one.
        tweenTo(hopik.clip, 0.1,
                platform::TweenVars().frame(std::abs(hopik.vx) > 6 ? HOPIK_FLIGHT : HOPIK_TUMBLE));
        c.setRotation(0);
        hopik.mayLandOnSlope = Random::random() > 0.3;
    }
}

void Level02Scene15::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    // The forest's first layer, should it still sound here.
    sounds()->stopChannel(6);
    // With the list empty, a later hopiksEnterFramehandler call steps nothing.
    hopiks_.clear();
}

}  // namespace verdigrove::level02::scenes
