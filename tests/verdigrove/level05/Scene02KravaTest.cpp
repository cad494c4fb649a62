// The eight cows of level 5's scene 2 on the scene's movie: the planting cows' taps at the checkpoints,
// their lanterns and their sounds, the eating cows' two stands, the running pair, the sleeping cow's
// window, the herd card started by each, and a planting's delayed lantern when the scene is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level05Scene02TestSupport.h"
#include "platform/core/Log.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/entities/Scene02Krava1.h"
#include "verdigrove/level05/entities/Scene02Krava2.h"
#include "verdigrove/level05/entities/Scene02Krava8.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene02KravaSazeni;
using platform::cat;
using platform::Value;

class Scene02KravaTest : public Level05Scene02Test {
  protected:
    std::shared_ptr<platform::MovieClip> holder(int n, int h) const { return clip(cat("krava", n, ".l", h)); }
    // Every cow but one set off so that no cow checks the herd on entering: the eating cows are back
    // at their start (2), the others at 1.
    static std::vector<int> herdWithout(int n) {
        std::vector<int> values{1, 1, 2, 1, 2, 2, 2, 1};
        values.at(size_t(n - 1)) = 0;
        return values;
    }
    // The frames the clip shows at the end of each frame until `done` (at most `maxFrames`).
    std::vector<int> framesUntil(const std::shared_ptr<platform::MovieClip>& clip,
                                 const std::function<bool()>& done, int maxFrames = 200) {
        std::vector<int> frames{clip->currentFrame()};
        for (int i = 0; i < maxFrames && !done(); ++i) {
            tick();
            frames.push_back(clip->currentFrame());
        }
        return frames;
    }
    // The frame before a cow's label: the next frame shows the label and runs its reaction, which for
    // a jump ("gotoStart", "sazeni01end", "end") leaves the label at once.
    bool cowBefore(int n, const std::string& label, int maxFrames = 200) {
        const int frame = cowLabel(n, label);
        return frame > 1 && tickUntil([&] { return cow(n)->currentFrame() == frame - 1; }, maxFrames);
    }
    // A press that finds no touch target: the tap's sound on `channel` plays on instead of starting
    // again.
    void pressIgnored(int n, const std::string& target, int channel) {
        const double before = sounds()->getPosition(channel);
        ASSERT_GT(before, 0);
        pressCow(n, target);
        EXPECT_GT(sounds()->getPosition(channel), before) << target;
    }
    // Cow 1 plants once: a tap, the checkpoint, the planting to its end (the end's frame still to run).
    void plantCow1() {
        pressCow(1);
        // Waiting for a checkpoint, or met one in the tap's own frame.
        ASSERT_TRUE(crossroads()->krava1->buttonClicked || cow(1)->currentFrame() >= cowLabel(1, "sazeni01"));
        ASSERT_TRUE(cowBefore(1, "sazeni01end"));
    }
};

// ---- The planting cows ----

TEST_F(Scene02KravaTest, APlantingCowShowsAsManyLitHoldersAsItsKeyCounts) {
    for (int planted : {0, 4, 10}) {
        SCOPED_TRACE(planted);
        ASSERT_TRUE(resumeHere([&](Records& r) {
            r.at(2)["krava1"] = planted;
            r.at(2)["krava2"] = 9 - planted;
        }));
        for (int h = 1; h <= Scene02KravaSazeni::HOLDERS; ++h) {
            for (auto [n, lit] : {std::pair{1, h <= planted}, std::pair{2, h <= 9 - planted}}) {
                auto holderClip = holder(n, h);
                EXPECT_EQ(holderClip->visible(), lit) << n << " l" << h;
                EXPECT_FALSE(holderClip->isPlaying()) << n << " l" << h;
                if (lit) {
                    EXPECT_EQ(holderClip->currentFrame(), Scene02KravaSazeni::HOLDER_LIT) << n << " l" << h;
                }
            }
        }
        // Both graze at once, each on its own channel.
        EXPECT_EQ(playing(14), "02pasou_nejlepsi");
        EXPECT_EQ(playing(15), "02pasou_druhy_nejlepsi");
        EXPECT_TRUE(cow(1)->isPlaying());
        endLevel();
    }
}

// A tap after the loop's last checkpoint waits for the first one of the next pass; a second tap
// before the planting has ended finds no touch target.
TEST_F(Scene02KravaTest, ATapWaitsForTheNextCheckpointAndTheCowPlantsOnce) {
    ASSERT_TRUE(resumeHere([](Records& r) { r.at(2)["krava1"] = 3; }));
    auto krava = crossroads()->krava1;
    ASSERT_TRUE(tickUntil([&] { return cow(1)->currentFrame() == cowLabel(1, "check6") + 1; }));
    pressCow(1);
    EXPECT_TRUE(krava->buttonClicked);
    const int sazeni = cowLabel(1, "sazeni01");
    auto frames = framesUntil(cow(1), [&] { return cow(1)->currentFrame() >= sazeni; });
    ASSERT_GE(frames.back(), sazeni);
    ASSERT_GE(frames.size(), 2u);
    // The loop went round to frame 1, and the planting began at the first checkpoint of the pass.
    EXPECT_NE(std::find(frames.begin(), frames.end(), 1), frames.end());
    EXPECT_EQ(frames[frames.size() - 2], cowLabel(1, "check1") - 1);
    EXPECT_FALSE(krava->buttonClicked);

    pressCow(1);
    EXPECT_FALSE(krava->buttonClicked) << "no touch target while planting";
    ASSERT_TRUE(cowBefore(1, "sazeni01end"));
    tick();
    EXPECT_EQ(record(2)["krava1"], Value(4));
    EXPECT_LT(cow(1)->currentFrame(), cowLabel(1, "gotoStart"));
    EXPECT_FALSE(krava->buttonClicked);
    pressCow(1);
    EXPECT_TRUE(krava->buttonClicked) << "the touch target is back";
}

TEST_F(Scene02KravaTest, PlantingSilencesTheLoopDropsAndStartsTheLoopAgain) {
    ASSERT_TRUE(resumeHere());
    pressCow(2);
    ASSERT_TRUE(cowAt(2, "sazeni01"));
    ASSERT_TRUE(cowBefore(2, "prdSound"));
    EXPECT_EQ(sounds()->getVolume(15), 0) << "faded out in 0.5 s, still playing";
    EXPECT_EQ(playing(15), "02pasou_druhy_nejlepsi");
    tick();
    EXPECT_EQ(playing(15), "02vykadi_napravo");
    ASSERT_TRUE(cowBefore(2, "sazeni01end"));
    tick();
    EXPECT_EQ(playing(15), "02pasou_druhy_nejlepsi");
    EXPECT_DOUBLE_EQ(sounds()->getVolume(15), Scene02KravaSazeni::LOOP_VOLUME);
    EXPECT_EQ(playing(14), "02pasou_nejlepsi") << "cow 1 grazes on";
}

TEST_F(Scene02KravaTest, TenFramesAfterAPlantingTheNextHolderGrowsItsLantern) {
    ASSERT_TRUE(resumeHere([](Records& r) { r.at(2)["krava1"] = 3; }));
    plantCow1();
    platform::LogCapture log;
    tick();
    EXPECT_EQ(record(2)["krava1"], Value(4));
    auto l4 = holder(1, 4);
    tick(Scene02KravaSazeni::PLANT_DELAY - 2);
    EXPECT_FALSE(l4->visible());
    ASSERT_TRUE(tickUntil([&] { return l4->visible(); }, 3));
    EXPECT_TRUE(log.contains("sazeni:4"));
    EXPECT_TRUE(l4->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return !l4->isPlaying(); }, 20));
    EXPECT_EQ(l4->currentFrame(), Scene02KravaSazeni::HOLDER_LIT);
    tick(5);
    EXPECT_EQ(l4->currentFrame(), Scene02KravaSazeni::HOLDER_LIT) << "held lit";
    EXPECT_FALSE(holder(1, 5)->visible());
    EXPECT_FALSE(log.contains("--------------")) << "no herd check below ten";
}

// From the tenth planting on the count stays at ten and the cow checks the herd instead of lighting.
TEST_F(Scene02KravaTest, TheTenthPlantingChecksTheHerdAndTheCountStaysAtTen) {
    ASSERT_TRUE(resumeHere([](Records& r) {
        herd(r, herdWithout(1));
        r.at(2)["krava1"] = 9;
    }));
    for (int planting : {10, 11}) {
        SCOPED_TRACE(planting);
        platform::LogCapture log;
        plantCow1();
        tick(Scene02KravaSazeni::PLANT_DELAY + 2);
        EXPECT_EQ(record(2)["krava1"], Value(10));
        EXPECT_TRUE(log.contains("sazeni:10"));
        EXPECT_TRUE(log.contains("1:10"));
        EXPECT_EQ(card("krava"), Value(1));
        for (int h = 1; h <= Scene02KravaSazeni::HOLDERS; ++h)
            EXPECT_EQ(holder(1, h)->currentFrame(), Scene02KravaSazeni::HOLDER_LIT);
    }
    EXPECT_EQ(card("cardIndex"), Value(1));
}

// A planting cow below ten starts no check of its own: its key counts when another cow checks.
TEST_F(Scene02KravaTest, AFirstPlantingCountsAtTheNextCheckOfAnotherCow) {
    ASSERT_TRUE(resumeHere([](Records& r) { herd(r, herdWithout(1)); }));
    crossroads()->checkCard();
    EXPECT_EQ(card("krava"), Value(0));
    plantCow1();
    tick(Scene02KravaSazeni::PLANT_DELAY + 2);
    EXPECT_EQ(record(2)["krava1"], Value(1));
    EXPECT_TRUE(holder(1, 1)->visible());
    EXPECT_EQ(card("krava"), Value(0));
    pressCow(4, "button1");
    ASSERT_TRUE(cowBefore(4, "gotoStart"));
    tick();
    EXPECT_EQ(card("krava"), Value(1));
}

// The cow's lanterns stand at their places on the stage: a finger moving across one lights it.
TEST_F(Scene02KravaTest, AMovingFingerLightsACowsLanternWhereItIsShown) {
    ASSERT_TRUE(resumeHere([](Records& r) { r.at(2)["krava1"] = 9; }));
    auto lanterns = crossroads()->krava1->lucerny;
    ASSERT_NE(lanterns, nullptr);
    ASSERT_EQ(lanterns->states().size(), size_t(Scene02KravaSazeni::HOLDERS));
    const auto at = centre("krava1.l3.l3");
    touchBegin(at.x - 30, at.y);
    tick();
    for (int step = 2; step >= 0; --step) {
        touchMove(at.x - 10 * step, at.y);
        tick();
    }
    EXPECT_EQ(lanterns->states()[2], Lucerny::LIGHTING);
    EXPECT_EQ(lanterns->states()[8], Lucerny::DARK) << "l9 is more than 60 units off";
    EXPECT_EQ(crossroads()->krava2->lucerny->states()[2], Lucerny::DARK);
    touchEnd(at.x, at.y);
}

// Leaving within the ten frames after a planting: the lantern's delayed call ends with the scene.
TEST_F(Scene02KravaTest, LeavingRightAfterAPlantingLightsNothingLater) {
    ASSERT_TRUE(resumeHere([](Records& r) { r.at(2)["krava1"] = 3; }));
    plantCow1();
    tick(3);
    EXPECT_EQ(record(2)["krava1"], Value(4));
    auto left = crossroads();
    auto l4 = holder(1, 4);
    platform::LogCapture log;
    left->removeListeners();
    tick(Scene02KravaSazeni::PLANT_DELAY * 3);
    EXPECT_FALSE(log.contains("sazeni:"));
    EXPECT_FALSE(l4->visible());
    EXPECT_EQ(record(2)["krava1"], Value(4)) << "the planting itself was counted";
}

// The same through the level: the party leaves while a planting has just ended (the scene's walk-out
// and the next scene's movie take longer than ten frames only by chance, so the change is forced).
TEST_F(Scene02KravaTest, ALevelSceneChangeRightAfterAPlantingIsHarmless) {
    ASSERT_TRUE(resumeHere([](Records& r) {
        herd(r, herdWithout(1));
        r.at(2)["krava1"] = 9;
    }));
    plantCow1();
    tick();
    platform::LogCapture log;
    level()->changeScene(1, 0);
    ASSERT_TRUE(tickUntil([&] { return record(0)["currentSceneId"].toInt() == 1 && entered(); }, 200));
    tick(Scene02KravaSazeni::PLANT_DELAY * 2);
    EXPECT_FALSE(log.contains("sazeni:"));
    EXPECT_EQ(card("krava"), Value(0)) << "no check from a cow that is gone";
}

// ---- The eating cows ----

TEST_F(Scene02KravaTest, AnEatingCowStandsAtItsPoseThenGoesBackToItsStart) {
    struct Case {
        int n;
        const char* sound;
        int channel;
    };
    for (const Case& c :
         {Case{3, "02zere1", 12}, Case{5, "02zere1", 8}, Case{6, "02zere3", 9}, Case{7, "02zere3", 13}}) {
        SCOPED_TRACE(c.n);
        ASSERT_TRUE(resumeHere());
        auto clip = cow(c.n);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), 1);
        platform::LogCapture log;
        pressCow(c.n);
        EXPECT_EQ(playing(c.channel), c.sound);
        EXPECT_TRUE(clip->isPlaying());
        tick(3);
        pressIgnored(c.n, "button", c.channel);
        ASSERT_TRUE(cowAt(c.n, "stop"));
        tick();
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), cowLabel(c.n, "stop"));
        EXPECT_EQ(record(2)[cat("krava", c.n)], Value(1));
        EXPECT_TRUE(log.contains("--------------"));
        pressCow(c.n);
        ASSERT_TRUE(tickUntil([&] { return clip->currentFrame() == 1; }));
        tick(2);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(record(2)[cat("krava", c.n)], Value(2));
        // Ready again: the next tap starts the same cycle.
        pressCow(c.n);
        EXPECT_TRUE(clip->isPlaying());
        ASSERT_TRUE(cowAt(c.n, "stop"));
        tick();
        EXPECT_EQ(record(2)[cat("krava", c.n)], Value(1));
        endLevel();
    }
}

TEST_F(Scene02KravaTest, AnEatingCowComesBackWhereItsKeySays) {
    for (int value : {1, 2}) {
        SCOPED_TRACE(value);
        platform::LogCapture log;
        ASSERT_TRUE(resumeHere([&](Records& r) { r.at(2)["krava3"] = value; }));
        tick();
        auto clip = cow(3);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(clip->currentFrame(), value == 1 ? cowLabel(3, "stop") : 1);
        EXPECT_EQ(record(2)["krava3"], Value(value));
        EXPECT_EQ(log.contains("3:1"), value == 1) << "a cow at its pose checks the herd once";
        pressCow(3);
        EXPECT_TRUE(clip->isPlaying()) << "ready for a tap";
        endLevel();
    }
}

// ---- The running pair ----

TEST_F(Scene02KravaTest, EitherCowOfThePairStartsOneRun) {
    for (const char* target : {"button1", "button2"}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(resumeHere([](Records& r) { herd(r, herdWithout(4)); }));
        auto clip = cow(4);
        EXPECT_FALSE(clip->isPlaying());
        pressCow(4, target);
        EXPECT_TRUE(clip->isPlaying());
        EXPECT_EQ(playing(11), "02zere2");
        tick(3);
        pressIgnored(4, "button1", 11);
        pressIgnored(4, "button2", 11);
        ASSERT_TRUE(cowAt(4, "rozbehne"));
        tick();
        EXPECT_EQ(playing(11), "02rozbehnou_proti_sobe");
        ASSERT_TRUE(cowBefore(4, "gotoStart"));
        tick();
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_EQ(record(2)["krava4"], Value(1));
        EXPECT_EQ(card("krava"), Value(1)) << "the last cow set off";
        pressCow(4, target);
        EXPECT_TRUE(clip->isPlaying()) << "both targets are back";
        endLevel();
    }
}

// ---- The sleeping cow ----

// A waiting tap is honoured in the first frame inside the window: after "buttonCheckOn" when it came
// before, in the next frame when it came inside, after the next pass's "buttonCheckOn" when it came
// after "buttonCheckOff".
TEST_F(Scene02KravaTest, TheSleepingCowWakesOnlyInsideItsWindow) {
    struct Case {
        const char* when;
        int offset;  // from "buttonCheckOn", or from "buttonCheckOff" when after
        bool after;
    };
    for (const Case& c : {Case{"before", -5, false}, Case{"inside", 3, false}, Case{"after", 2, true}}) {
        SCOPED_TRACE(c.when);
        ASSERT_TRUE(resumeHere([](Records& r) { herd(r, herdWithout(8)); }));
        auto clip = cow(8);
        const int on = cowLabel(8, "buttonCheckOn");
        const int off = cowLabel(8, "buttonCheckOff");
        const int tapAt = (c.after ? off : on) + c.offset;
        ASSERT_TRUE(tickUntil([&] { return clip->currentFrame() == tapAt; }));
        pressCow(8);
        EXPECT_TRUE(crossroads()->krava8->buttonClicked || c.when == std::string("inside"));
        const int spac = cowLabel(8, "Krava-spac");
        auto frames = framesUntil(clip, [&] { return clip->currentFrame() >= spac; });
        ASSERT_GE(frames.back(), spac);
        // The tap's frame counts too: the frame shown before the jump.
        if (c.when == std::string("before")) {
            EXPECT_EQ(frames[frames.size() - 2], on);
        } else if (c.when == std::string("inside")) {
            EXPECT_EQ(frames.size(), 1u) << "honoured in the tap's own frame";
        } else {
            EXPECT_NE(std::find(frames.begin(), frames.end(), 1), frames.end()) << "waited for the next pass";
            EXPECT_EQ(frames[frames.size() - 2], on);
        }
        EXPECT_EQ(playing(10), "02rozhybeme_spadne");
        EXPECT_EQ(record(2)["krava8"], Value(0));
        ASSERT_TRUE(cowBefore(8, "end", 100));
        tick();
        EXPECT_EQ(record(2)["krava8"], Value(1));
        EXPECT_EQ(card("krava"), Value(1));
        EXPECT_TRUE(clip->isPlaying()) << "asleep again";
        EXPECT_LT(clip->currentFrame(), cowLabel(8, "gotoStart"));
        endLevel();
    }
}

TEST_F(Scene02KravaTest, TheSleepingCowSnoresOnEachPass) {
    ASSERT_TRUE(resumeHere());
    ASSERT_TRUE(cowAt(8, "smotaSound"));
    tick();
    EXPECT_EQ(playing(10), "02zezdola_vybehne_smota");
    EXPECT_FALSE(crossroads()->krava8->buttonCheck);
    ASSERT_TRUE(cowAt(8, "buttonCheckOn"));
    tick();
    EXPECT_TRUE(crossroads()->krava8->buttonCheck);
    ASSERT_TRUE(cowAt(8, "buttonCheckOff"));
    tick();
    EXPECT_FALSE(crossroads()->krava8->buttonCheck);
    ASSERT_TRUE(cowBefore(8, "gotoStart"));
    tick();
    EXPECT_LT(cow(8)->currentFrame(), cowLabel(8, "smotaSound"));
    EXPECT_EQ(record(2)["krava8"], Value(0));
}

}  // namespace
}  // namespace verdigrove::level05::testing
