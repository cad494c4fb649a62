// Scene 40 on its movie (data/05/5_40): the water insects under the finger, the tow arm's eye dragged
// and dropped (beside the big insect it glides back, on it the finale), the finale's labels and the
// wait for the artefact's tap, the panel's announcement kept by the level, the card, a saved finale
// resumed, and leaving while the scene's own tweens run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/level05/scenes/Level05Scene37.h"
#include "verdigrove/level05/scenes/Level05Scene40.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Point;
using platform::Value;
using scenes::Level05Scene40;

constexpr int kInsectsFps = 25;

int insectsTicksFor(double seconds) {
    return int(seconds * kInsectsFps + 0.999) + 2;
}

class Level05Scene40Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene40> insects() const { return scene<Level05Scene40>(); }

    // The party comes down to 40 from `from` with the arm in state `tahani` and the artefact `voda`.
    void visit(int from, int tahani, int voda = 0, const Prepare& more = {}) {
        ASSERT_TRUE(arrive(40, from, 0, [&](Records& r) {
            r.at(41)["tahani"] = tahani;
            r.at(20)["artefaktVoda"] = voda;
            if (more) more(r);
        }));
        ASSERT_NE(insects(), nullptr);
        level()->heldChanges.clear();
    }
    // A game saved in 40 resumed there (no glide in).
    void resumeIn40(int tahani, int voda) {
        ASSERT_TRUE(resume(40, [&](Records& r) {
            r.at(41)["tahani"] = tahani;
            r.at(20)["artefaktVoda"] = voda;
        }));
        ASSERT_NE(insects(), nullptr);
    }

    // A finger takes the eye, moves to `to` (one frame there) and lifts; the lift's frame still to run.
    void dragEyeTo(Point to) {
        const auto from = centre("oko");
        touchBegin(from.x, from.y);
        tick();
        touchMove(to.x, to.y);
        tick();
        touchEnd(to.x, to.y);
    }
    void dropOnTheInsect() {
        dragEyeTo(centre("plosticeVelka"));
        tick();
    }
    // A finger passes over a clip: it comes from `away`, stays a frame, and goes back.
    void strokeOver(const std::string& path, Point away = {480, 300}) {
        const auto at = centre(path);
        touchBegin(away.x, away.y);
        tick();
        touchMove(at.x, at.y);
        tick();
    }
    bool waitingAtStop() const { return at("stop") && !movie()->isPlaying(); }
    bool announced() const {
        return record(20)["artefaktySearch"].toInt() == Level05Model::HELD && barIcon("kVoda")->visible();
    }
    int smallKeys() const {
        int marked = 0;
        for (int n = 1; n <= Level05Scene40::SMALL_INSECTS; ++n)
            marked += record(40)["plostice" + std::to_string(n)].toInt();
        return marked;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    int smallFrame(int n) const { return clip("plostice" + std::to_string(n))->currentFrame(); }
};

// Without the arm: arm and eye hidden, nothing to drag; the insects flinch and hold while the finger
// stays, go on when it leaves and rest again; the leaving marks the insect, yet without the finale the
// card cannot come.
TEST_F(Level05Scene40Test, WithoutTheArmTheInsectsFlinchButNothingIsDragged) {
    visit(40, 0);
    EXPECT_FALSE(shown("tahadlo"));
    EXPECT_FALSE(shown("oko"));
    EXPECT_FALSE(shown("oko2"));
    EXPECT_TRUE(shown("plosticeVelka.nohy.artefakt"));
    strokeOver("plostice2");
    EXPECT_EQ(insects()->pOver[1], Level05Scene40::OVER);
    tick(6);
    EXPECT_EQ(smallFrame(2), Level05Scene40::SMALL_HOLD) << "holds while the finger stays";
    EXPECT_FALSE(clip("plostice2")->isPlaying());
    touchMove(480, 300);
    tick();
    EXPECT_EQ(insects()->pOver[1], Level05Scene40::LEFT);
    EXPECT_EQ(record(40)["plostice2"], Value(1));
    ASSERT_TRUE(tickUntil([&] { return smallFrame(2) == 1 && !clip("plostice2")->isPlaying(); }, 40));
    EXPECT_EQ(insects()->pOver[1], Level05Scene40::IDLE);
    touchEnd(480, 300);
    tick();
    EXPECT_EQ(smallKeys(), 6);
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_MOUTH);
    EXPECT_TRUE(insects()->travelButtonsAllowed());
    EXPECT_EQ(card("plostice"), Value(0)) << "the big insect's key needs the finale";
}

// Kept as the scene always did it: every touch's end runs every out handler, so one tap anywhere marks
// all six small insects (and a flinch that comes back during the going-on loops to the hold).
TEST_F(Level05Scene40Test, OneTapAnywhereMarksEverySmallInsect) {
    visit(40, 1);
    tap(900, 300);
    EXPECT_EQ(smallKeys(), 6);
    EXPECT_EQ(record(40)["plostice7"], Value(0));
    strokeOver("plostice5");
    touchMove(480, 300);
    tick(3);
    touchMove(centre("plostice5").x, centre("plostice5").y);
    tick();
    EXPECT_EQ(insects()->pOver[4], Level05Scene40::OVER);
    ASSERT_TRUE(tickUntil([&] { return smallFrame(5) == Level05Scene40::SMALL_HOLD; }, 40));
    tick(3);
    EXPECT_EQ(smallFrame(5), Level05Scene40::SMALL_HOLD) << "back to the hold, the finger still there";
    touchEnd(480, 300);
    tick();
}

// The big insect touched again during its flinch: before frame 33 it re-enters on 4, from 33 on 3.
TEST_F(Level05Scene40Test, TheBigInsectReentersItsFlinchByItsFrame) {
    visit(40, 0);
    struct Case {
        int frame;
        int restart;
    };
    for (const auto& c : {Case{1, Level05Scene40::FLINCH}, Case{20, Level05Scene40::BIG_AGAIN},
                          Case{32, Level05Scene40::BIG_AGAIN}, Case{33, Level05Scene40::BIG_AGAIN_LATE}}) {
        SCOPED_TRACE(c.frame);
        auto big = clip("plosticeVelka");
        big->gotoAndStop(c.frame);
        strokeOver("plosticeVelka");
        EXPECT_EQ(insects()->pVelkaOver, Level05Scene40::OVER);
        EXPECT_EQ(big->currentFrame(), c.restart + 1) << "played on one frame";
        ASSERT_TRUE(tickUntil([&] { return big->currentFrame() == Level05Scene40::BIG_HOLD; }, 10));
        tick(2);
        EXPECT_EQ(big->currentFrame(), Level05Scene40::BIG_HOLD);
        touchEnd(480, 300);
        tick();
        EXPECT_EQ(insects()->pVelkaOver, Level05Scene40::LEFT);
        ASSERT_TRUE(tickUntil([&] { return big->currentFrame() == 1 && !big->isPlaying(); }, 60));
        EXPECT_EQ(insects()->pVelkaOver, Level05Scene40::IDLE);
    }
}

// The eye dropped beside the insect: the stretch loop, the menu and steering off while the
// finger holds it; then it glides back to (420, 320) in 0.5 s, the steering returns, channel 5 fades
// out, and the eye can be taken again.
TEST_F(Level05Scene40Test, TheEyeDroppedBesideTheInsectGlidesBackForAnotherTry) {
    visit(40, 1);
    const auto from = centre("oko");
    touchBegin(from.x, from.y);
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_FINGER);
    EXPECT_FALSE(shown("oko"));
    EXPECT_TRUE(shown("oko2"));
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(insects()->travelButtonsAllowed());
    EXPECT_EQ(playing(5), "40natahovani1") << "the grab gives way to the stretch loop";
    touchMove(800, 520);
    tick();
    EXPECT_EQ(clip("oko2")->x(), 800);
    touchEnd(800, 520);
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_OKO2);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_EQ(record(20)["artefaktVoda"], Value(0));
    tick(insectsTicksFor(Level05Scene40::EYE_GLIDE) - 4);
    EXPECT_FALSE(insects()->travelButtonsAllowed()) << "still gliding";
    EXPECT_NEAR(clip("oko")->x(), clip("oko2")->x(), 1e-9) << "the eye follows oko2";
    tick(4);
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_MOUTH);
    EXPECT_TRUE(insects()->travelButtonsAllowed());
    EXPECT_TRUE(shown("oko"));
    EXPECT_FALSE(shown("oko2"));
    EXPECT_EQ(sounds()->mVolumes[5], 0) << "faded, not stopped";
    EXPECT_EQ(record(20)["artefaktVoda"], Value(0));
    dragEyeTo({700, 500});
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_OKO2) << "taken again";
}

// The main road: the eye dropped on the big insect catches it; the finale plays its sounds, hides the
// submarine, settles its own submarine, and waits at "stop" with the arm on the lifted insect; the
// tap on the artefact plays it on, and at its end the arm is given (2), the artefact done (20), the
// card is won (one touch's end marked the small insects), the submarine bobs again and the insect
// hovers on its second target. The panel shows the artefact 3 s after the tap.
TEST_F(Level05Scene40Test, TheEyeOnTheBigInsectWinsTheWaterArtefact) {
    visit(40, 1);
    auto body = clip("ponorka.telo");
    dropOnTheInsect();
    EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::CAUGHT));
    EXPECT_EQ(smallKeys(), 6) << "the release is a touch's end";
    EXPECT_FALSE(insects()->travelButtonsAllowed());
    tick(insectsTicksFor(Level05Scene40::EYE_GLIDE) - 3);
    EXPECT_NEAR(clip("oko2")->x(), Level05Scene40::HIT_X, 2);
    EXPECT_NEAR(clip("oko2")->y(), Level05Scene40::HIT_Y, 2);
    ASSERT_TRUE(tickUntil([&] { return insects()->isDragging == Level05Scene40::AT_INSECT; }, 5));
    EXPECT_FALSE(shown("plosticeVelka"));
    EXPECT_FALSE(shown("oko2"));
    EXPECT_EQ(playing(5), "40chytneme_plostici");
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("zvednemeSound"); }, 10));
    EXPECT_EQ(playing(4), "40zvedneme_plostici");
    ASSERT_TRUE(tickUntil([&] { return !shown("ponorka"); }, 10));
    EXPECT_EQ(movie()->currentFrame(), frameOf("ponorkaOut"));
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("artefaktSound"); }, 10));
    EXPECT_EQ(playing(5), "00ziskame_artefakt");
    EXPECT_NEAR(body->y(), scenes::Level05MazeScene::BODY_UP, 0.01) << "raised over 0.8 s, no bobbing";
    ASSERT_TRUE(tickUntil([&] { return waitingAtStop(); }, 30));
    tick(30);
    EXPECT_TRUE(waitingAtStop()) << "until the tap";
    EXPECT_EQ(clip("ponorkaAnim")->currentFrame(), 1) << "settled on its nearer end";
    EXPECT_FALSE(platform::TweenMax::isTweening(clip("ponorkaAnim")));
    EXPECT_EQ(clip("oko")->x(), clip("plosticePoint")->x()) << "the arm holds the insect";
    EXPECT_EQ(clip("oko")->y(), clip("plosticePoint")->y());
    EXPECT_FALSE(insects()->travelButtonsAllowed());
    dragEyeTo(centre("plosticeVelka"));
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_INSECT) << "no further drags";

    tapOn("artefaktButton");
    EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::TAKEN));
    EXPECT_FALSE(shown("artefaktButton"));
    EXPECT_FALSE(announced());
    ASSERT_TRUE(tickUntil([&] { return playing(4) == "40plostice_spadne"; }, 10));
    ASSERT_TRUE(tickUntil([&] { return at("start"); }, 10));
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(record(41)["tahani"], Value(Level05Scene40::ARM_GIVEN));
    EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::DONE));
    EXPECT_EQ(record(40)["plostice7"], Value(1));
    EXPECT_EQ(card("plostice"), Value(1));
    EXPECT_TRUE(insects()->travelButtonsAllowed());
    EXPECT_TRUE(shown("ponorka"));
    EXPECT_TRUE(shown("plosticeVelka"));
    EXPECT_FALSE(shown("plosticeVelka.nohy.artefakt"));
    EXPECT_TRUE(platform::TweenMax::isTweening(body)) << "bobbing again";
    EXPECT_FALSE(platform::TweenMax::isTweening(clip("tahadlo"))) << "the arm is no longer carried";
    const double eyeX = clip("oko")->x();
    tick(10);
    EXPECT_EQ(clip("oko")->x(), eyeX) << "the arm keeps its last pose";
    strokeOver("plosticeVelka");
    EXPECT_EQ(insects()->pVelkaOver, Level05Scene40::OVER);
    touchEnd(480, 300);
    tick();
    ASSERT_TRUE(tickUntil([&] { return announced(); }, insectsTicksFor(Level05Scene40::ANNOUNCE_DELAY)));
}

// The finale's submarine settles on the end it is nearer: from frame 50 down to 1, above it up to 100.
TEST_F(Level05Scene40Test, TheFinaleSubmarineSettlesOnItsNearerEnd) {
    for (int from : {40, 60}) {
        SCOPED_TRACE(from);
        visit(40, 1);
        dropOnTheInsect();
        ASSERT_TRUE(tickUntil([&] { return shown("ponorkaAnim") && at("ponorkaOut"); }, 40));
        clip("ponorkaAnim")->gotoAndPlay(from);
        ASSERT_TRUE(tickUntil([&] { return waitingAtStop(); }, 30));
        ASSERT_TRUE(tickUntil([&] { return !platform::TweenMax::isTweening(clip("ponorkaAnim")); }, 30));
        EXPECT_EQ(clip("ponorkaAnim")->currentFrame(), from < 50 ? 1 : Level05Scene40::ANIM_LAST);
    }
}

// The announcement is the level's: the party leaves at once after the tap (up to 37 as soon as the
// steering returns) and the panel still shows the artefact 3 s after the tap.
TEST_F(Level05Scene40Test, TheAnnouncementOutlivesAQuickDeparture) {
    visit(40, 1);
    dropOnTheInsect();
    ASSERT_TRUE(tickUntil([&] { return waitingAtStop(); }, 80));
    const double tapped = platform::Player::instance().time();
    tapOn("artefaktButton");
    ASSERT_TRUE(tickUntil([&] { return insects()->travelButtonsAllowed(); }, 20));
    tap(480, 30);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::Level05Scene37>(); }, 80));
    const double away = platform::Player::instance().time() - tapped;
    advance(Level05Scene40::ANNOUNCE_DELAY - 0.1 - away);
    EXPECT_FALSE(announced()) << "not before 3 s";
    ASSERT_TRUE(tickUntil([&] { return announced(); }, 6));
    EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::DONE));
    EXPECT_EQ(record(41)["tahani"], Value(Level05Scene40::ARM_GIVEN));
}

// Left while the scene's own work runs (the level changes scene; the steering would not let the party
// go): during the drag, the glide back, the glide onto the insect and the finale's settling. What the
// scene started ends with it; no completion of it reaches the next scene (channel 5 stays as 37 has
// it), the menu the drag took away comes back, and a caught insect waits at "stop" on the next visit.
TEST_F(Level05Scene40Test, LeavingMidWayEndsTheScenesOwnWork) {
    platform::LogCapture log;
    enum Moment { Dragging, GlidingBack, GlidingOn, Settling };
    for (Moment moment : {Dragging, GlidingBack, GlidingOn, Settling}) {
        SCOPED_TRACE(moment);
        visit(40, 1);
        const auto from = centre("oko");
        touchBegin(from.x, from.y);
        tick();
        const auto to =
            moment == GlidingBack || moment == Dragging ? Point{800, 520} : centre("plosticeVelka");
        touchMove(to.x, to.y);
        tick();
        if (moment != Dragging) {
            touchEnd(to.x, to.y);
            tick(3);
        }
        if (moment == Settling) {
            ASSERT_TRUE(tickUntil(
                [&] {
                    auto anim = child("ponorkaAnim");
                    return anim && platform::TweenMax::isTweening(anim);
                },
                40));
        }
        auto left = insects();
        log.clear();
        ASSERT_TRUE(arrive(40, 40));
        if (moment == Dragging) {
            touchEnd(to.x, to.y);
            tick();
        }
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        EXPECT_EQ(left->schedule().listenerCount(), 0);
        EXPECT_TRUE(root->allowMenu());
        sounds()->playSound("19potvora5", 5);
        tick(insectsTicksFor(1));
        EXPECT_EQ(sounds()->mVolumes[5], 1) << "no fade from the scene left";
        EXPECT_FALSE(log.contains("Uncaught error"));
        EXPECT_EQ(record(20)["artefaktVoda"], Value(moment == GlidingOn || moment == Settling ? 1 : 0));
        // The next visit: a caught insect's finale waits at "stop".
        EXPECT_EQ(waitingAtStop(), moment == GlidingOn || moment == Settling);
        record(20)["artefaktVoda"] = 0;
    }
}

// A game saved while the finale ran resumes it: caught (1) it waits at "stop" for the tap, taken (10)
// it plays on after "stop" and the panel announces the artefact at once. Come from 37 this happens at
// the glide's end; resumed in 40 at once. Either way the steering stays off until the finale ends.
TEST_F(Level05Scene40Test, ASavedFinaleIsResumed) {
    struct Case {
        int voda;
        bool from37;
    };
    for (const auto& c : {Case{1, false}, Case{1, true}, Case{10, false}, Case{10, true}}) {
        SCOPED_TRACE(::testing::Message() << c.voda << (c.from37 ? " from 37" : " resumed"));
        if (c.from37) {
            visit(37, 1, c.voda);
            EXPECT_TRUE(at("maze40"));
            EXPECT_TRUE(shown("ponorka")) << "gliding in";
            tick(insectsTicksFor(1));
        } else {
            resumeIn40(1, c.voda);
            tick();
        }
        EXPECT_FALSE(shown("ponorka"));
        EXPECT_FALSE(shown("plosticeVelka"));
        EXPECT_FALSE(shown("plosticeVelka.nohy.artefakt"));
        EXPECT_TRUE(shown("oko"));
        EXPECT_FALSE(shown("oko2"));
        EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_INSECT);
        EXPECT_FALSE(insects()->travelButtonsAllowed());
        EXPECT_FALSE(platform::TweenMax::isTweening(clip("tahadlo"))) << "the arm's bobbing ended";
        if (c.voda == Level05Scene40::CAUGHT) {
            tick(insectsTicksFor(Level05Scene40::SETTLE_TIME));
            ASSERT_TRUE(waitingAtStop());
            EXPECT_FALSE(announced());
            EXPECT_NEAR(clip("ponorka.telo")->y(), scenes::Level05MazeScene::BODY_DOWN, 0.01)
                << "settled in 2 s";
            tapOn("artefaktButton");
            EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::TAKEN));
        } else {
            EXPECT_GT(movie()->currentFrame(), frameOf("stop"));
            ASSERT_TRUE(tickUntil([&] { return announced(); }, 5)) << "at once";
        }
        ASSERT_TRUE(tickUntil([&] { return at("start"); }, 40));
        EXPECT_EQ(record(20)["artefaktVoda"], Value(Level05Scene40::DONE));
        EXPECT_EQ(record(41)["tahani"], Value(Level05Scene40::ARM_GIVEN));
        EXPECT_TRUE(insects()->travelButtonsAllowed());
        EXPECT_TRUE(shown("ponorka"));
        ASSERT_TRUE(tickUntil([&] { return announced(); }, insectsTicksFor(Level05Scene40::ANNOUNCE_DELAY)));
        endLevel();
    }
}

// From 37 the drag is offered when the glide in ends, 1 s after the entry; resumed in 40 at once.
// After the finale (20, arm given) the insect shows without its artefact, hovers on its second target,
// and nothing is dragged.
TEST_F(Level05Scene40Test, WhenTheDragIsOffered) {
    visit(37, 1);
    tick(10);
    const auto eye = centre("oko");
    ASSERT_GT(eye.y, scenes::Level05MazeScene::EDGE) << "a touch at the top would steer";
    touchBegin(eye.x, eye.y);
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_MOUTH) << "still gliding in";
    touchEnd(eye.x, eye.y);
    tick(insectsTicksFor(1));
    dragEyeTo({800, 520});
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_OKO2);
    tick(insectsTicksFor(Level05Scene40::EYE_GLIDE));

    visit(40, Level05Scene40::ARM_GIVEN, Level05Scene40::DONE);
    EXPECT_TRUE(shown("plosticeVelka"));
    EXPECT_FALSE(shown("plosticeVelka.nohy.artefakt"));
    EXPECT_TRUE(shown("plosticeVelka.button2"));
    dragEyeTo(centre("oko"));
    tick();
    EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_MOUTH);
    strokeOver("plosticeVelka");
    EXPECT_EQ(insects()->pVelkaOver, Level05Scene40::OVER);
    touchEnd(480, 300);
    tick();
}

// The card: all seven keys and the card not yet found; awarded once; a card found before stays where
// it was in the order of discovery.
TEST_F(Level05Scene40Test, TheCardComesOnceWithAllSevenKeys) {
    struct Case {
        int seventh;
        int before;
        int after;
    };
    for (const auto& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{1, 4, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.seventh << " " << c.before);
        card("plostice") = c.before;
        card("cardIndex") = c.before;
        visit(40, Level05Scene40::ARM_GIVEN, Level05Scene40::DONE,
              [&](Records& r) { r.at(40)["plostice7"] = c.seventh; });
        tap(900, 300);
        tap(900, 300);
        EXPECT_EQ(card("plostice"), Value(c.after));
        EXPECT_EQ(card("cardIndex").toInt(), std::max(c.before, c.after));
        for (int n = 1; n <= 7; ++n)
            record(40)["plostice" + std::to_string(n)] = 0;
    }
}

// Leaving by the top: the puzzle's taps go with the departure (the eye can no longer be taken while
// the submarine glides off). A departure during the glide in from 37 takes the glide over: the entry
// it would have ended in never comes.
TEST_F(Level05Scene40Test, ADepartureTakesThePuzzlesTapsAway) {
    for (bool duringGlideIn : {false, true}) {
        SCOPED_TRACE(duringGlideIn);
        visit(duringGlideIn ? 37 : 40, 1);
        level()->holdChanges = true;
        tick(duringGlideIn ? 5 : 0);
        tap(480, 30);
        EXPECT_FALSE(insects()->travelButtonsAllowed());
        tick(insectsTicksFor(1) - 8);
        EXPECT_TRUE(level()->heldChanges.empty());
        dragEyeTo(centre("oko"));
        tick();
        EXPECT_EQ(insects()->isDragging, Level05Scene40::AT_MOUTH);
        EXPECT_TRUE(shown("ponorka"));
        tick(8);
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{37, 0}}));
    }
}

// A set-up stopped by an insect the movie lacks (reported by the framework): leaving still ends
// everything the scene started, with no error.
constexpr char kScene40MissingInsect[] = "plostice3";
using Scene40WithoutPlostice3 = SceneWithout<Level05Scene40, kScene40MissingInsect>;

TEST_F(Level05Scene40Test, ATeardownAfterASetUpStoppedByAMissingInsect) {
    platform::LogCapture log;
    VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        if (id == 40) return std::make_shared<Scene40WithoutPlostice3>();
        return nullptr;
    };
    ASSERT_TRUE(arrive(37, 37, 0, [](Records& r) { r.at(41)["tahani"] = 1; }));
    level()->changeScene(40, 0);
    ASSERT_TRUE(tickUntil([&] { return log.contains("scene::nextFrameHandler ERROR:"); }, 300));
    tick(2);
    auto left = insects();
    ASSERT_NE(left, nullptr);
    log.clear();
    ASSERT_TRUE(arrive(37, 40));
    EXPECT_FALSE(log.contains("Uncaught error"));
    EXPECT_FALSE(log.contains("ERROR"));
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(left->schedule().listenerCount(), 0);
    EXPECT_EQ(left->vodaPrisery, nullptr);
}

}  // namespace
}  // namespace verdigrove::level05::testing
