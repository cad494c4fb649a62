// The props of house 4's finished stand on the house's movie: the large bonsai (one tap, restored
// from its state), the fruiting bodies (any number of taps), the two rockets (their bangs' delays,
// cancelled by leaving), the bees (the hum's fade-in or full start, the pollen run's last frame) and
// the channels every prop fades at the teardown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/Scene04Bonzai.h"
#include "verdigrove/level04/entities/Scene04Bonzaie.h"
#include "verdigrove/level04/entities/Scene04Lampion.h"
#include "verdigrove/level04/entities/Scene04Plodnice.h"
#include "verdigrove/level04/entities/Scene04Rachejtle.h"
#include "verdigrove/level04/entities/Scene04Vcely.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene04Bonzai;
using entities::Scene04Plodnice;
using entities::Scene04Rachejtle;
using entities::Scene04Vcely;
using scenes::Level04Scene04;

// Every test resumes house 4 with its stand finished and checks one prop's taps, saved states,
// sounds or teardown against the house's movie.
class Scene04PropsTest : public Level04SceneTest {
  protected:
    // House 4 resumed with its stand finished; `state` sets the props' keys of record 4.
    void standFinished(const std::function<void(platform::Value&)>& state = {}) {
        // The lambda captures `state` by value; it sets bonzai1 … bonzai6 and "bonzaie" to 1, then
        // runs `state` on record 4 afterwards, so a test can override any key set before it.
        resume(4, [state](Records& r) {
            for (int n = 1; n <= 6; ++n)
                r[4][platform::cat("bonzai", n)] = 1;
            r[4]["bonzaie"] = 1;
            if (state) state(r[4]);
        });
        ASSERT_NE(house(), nullptr);
        // The lantern prop appearing within five ticks is taken as the sign that the stand's props
        // have been made.
        ASSERT_TRUE(tickUntil([&] { return house()->stand()->lampionProp() != nullptr; }, 5));
    }
    std::shared_ptr<Level04Scene04> house() const { return scene<Level04Scene04>(); }
    int state(const std::string& key) const { return record(4)[key].toInt(); }
    bool at(const std::string& prop, const std::string& label) const {
        // A prop is "at" a label when its clip's current frame equals the frame that the clip's
        // LabelTable gives for that label.
        auto c = clip("bonzaie." + prop);
        return c->currentFrame() == core::LabelTable::of(c)->frame(label);
    }
    // `channels.at` throws when the hum channel does not exist, so this helper may be called only
    // while the hum is playing.
    static double humLoudness() { return sounds()->channels.at(Scene04Vcely::HUM_CHANNEL)->volume(); }
    // A tap on the prop's tap area.
    void tapProp(const std::string& prop) { tapOn("bonzaie." + prop + ".button"); }
};

TEST_F(Scene04PropsTest, TheLargeBonsaiWaitsForOneTapAndStaysGrown) {
    standFinished();
    ASSERT_TRUE(tickUntil([&] { return state("bonzaiRust") == Scene04Bonzai::WAITING; }, 30));
    EXPECT_TRUE(at("bonzai", "button"));
    tick();
    EXPECT_FALSE(clip("bonzaie.bonzai")->isPlaying());
    tapProp("bonzai");
    EXPECT_EQ(state("bonzaiRust"), Scene04Bonzai::GROWN);
    EXPECT_EQ(playing(Scene04Bonzai::SOUND_CHANNEL), "04vyroste_s_horama");
    ASSERT_TRUE(tickUntil([&] { return at("bonzai", "end"); }, 60));
    tick(3);
    EXPECT_TRUE(at("bonzai", "end"));
    // The channel is stopped before the second tap, so an empty result means that tap started no
    // new sound rather than the first sound still playing.
    sounds()->stopChannel(Scene04Bonzai::SOUND_CHANNEL);
    tapProp("bonzai");
    EXPECT_EQ(playing(Scene04Bonzai::SOUND_CHANNEL), "");
}

TEST_F(Scene04PropsTest, TheLargeBonsaiIsRestoredFromItsState) {
    for (int saved : {Scene04Bonzai::WAITING, Scene04Bonzai::GROWN}) {
        SCOPED_TRACE(saved);
        // TearDown and SetUp between states give each saved value a fresh world and a fresh
        // resume.
        TearDown();
        SetUp();
        standFinished([saved](platform::Value& r) { r["bonzaiRust"] = saved; });
        tick();
        const bool grown = saved == Scene04Bonzai::GROWN;
        // A saved WAITING comes back at "button" and a saved GROWN at "end", neither playing; a
        // tap plays the growing sound only when waiting, and the state is GROWN afterwards in both
        // cases.
        EXPECT_TRUE(at("bonzai", grown ? "end" : "button"));
        EXPECT_FALSE(clip("bonzaie.bonzai")->isPlaying());
        tapProp("bonzai");
        EXPECT_EQ(playing(Scene04Bonzai::SOUND_CHANNEL), grown ? "" : "04vyroste_s_horama");
        EXPECT_EQ(state("bonzaiRust"), Scene04Bonzai::GROWN);
    }
}

TEST_F(Scene04PropsTest, TheFruitingBodiesOpenAndCloseOnEveryTap) {
    standFinished();
    ASSERT_TRUE(tickUntil([&] { return state("plodnice") == Scene04Plodnice::ARMED; }, 30));
    // Three rounds show that the fruiting bodies can be tapped again and again: each round plays
    // the opening sound, then the closing sound, and returns to "button", ARMED and stopped.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        tick();
        tapProp("plodnice");
        EXPECT_EQ(playing(Scene04Plodnice::SOUND_CHANNEL), "04vykvete_kytka");
        EXPECT_TRUE(clip("bonzaie.plodnice")->isPlaying());
        ASSERT_TRUE(
            tickUntil([&] { return playing(Scene04Plodnice::SOUND_CHANNEL) == "04zatazeni_kytka"; }, 60));
        ASSERT_TRUE(tickUntil([&] { return at("plodnice", "button"); }, 60));
        EXPECT_FALSE(clip("bonzaie.plodnice")->isPlaying());
        EXPECT_EQ(state("plodnice"), Scene04Plodnice::ARMED);
    }
}

TEST_F(Scene04PropsTest, EachRocketBangsAfterItsOwnDelayAndFiresAgainOnceBack) {
    struct Rocket {
        const char* name;
        int channel;
        double delay;
        const char* sound;
    };
    for (const auto& r : {Rocket{"rachejtle", Scene04Rachejtle::RIGHT_CHANNEL, Scene04Rachejtle::RIGHT_DELAY,
                                 "04ohnostroj_vpravo"},
                          Rocket{"rachejtle2", Scene04Rachejtle::LEFT_CHANNEL, Scene04Rachejtle::LEFT_DELAY,
                                 "04ohnostroj_vlevo"}}) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        standFinished();
        ASSERT_TRUE(tickUntil([&] { return state(r.name) == Scene04Rachejtle::ARMED; }, 30));
        // The second shot shows that a rocket back at "button" is armed and fires again with the
        // same delay.
        for (int shot = 1; shot <= 2; ++shot) {
            SCOPED_TRACE(shot);
            tick();
            // The channel is stopped before the tap, so it stays silent up to 0.15 s before the
            // rocket's delay and plays the bang right at the delay.
            sounds()->stopChannel(r.channel);
            tapProp(r.name);
            EXPECT_TRUE(clip(platform::cat("bonzaie.", r.name))->isPlaying());
            advance(r.delay - 0.15);
            EXPECT_EQ(playing(r.channel), "");
            advance(0.15);
            EXPECT_EQ(playing(r.channel), r.sound);
            // Round again to "button", armed.
            ASSERT_TRUE(tickUntil([&] { return at(r.name, "button"); }, 80));
            EXPECT_EQ(state(r.name), Scene04Rachejtle::ARMED);
        }
    }
}

TEST_F(Scene04PropsTest, LeavingBeforeARocketsBangCancelsIt) {
    standFinished([](platform::Value& r) {
        r["rachejtle"] = Scene04Rachejtle::ARMED;
        r["rachejtle2"] = Scene04Rachejtle::ARMED;
    });
    tick();
    tapProp("rachejtle");
    tapProp("rachejtle2");
    // Both rockets are tapped and the listeners removed at once; 1.5 s later neither bang channel
    // exists.
    house()->removeListeners();
    advance(1.5);
    EXPECT_FALSE(sounds()->hasChannel(Scene04Rachejtle::RIGHT_CHANNEL));
    EXPECT_FALSE(sounds()->hasChannel(Scene04Rachejtle::LEFT_CHANNEL));
}

TEST_F(Scene04PropsTest, TheBeesHumFadesInOnArrivalAndStartsAtOnceWhenSettled) {
    for (int saved : {Scene04Vcely::ARRIVING, Scene04Vcely::SETTLED}) {
        SCOPED_TRACE(saved);
        TearDown();
        SetUp();
        standFinished([saved](platform::Value& r) { r["vcely"] = saved; });
        // A saved ARRIVING is also stored as SETTLED on entry; the two cases differ only in the
        // hum, which starts below half loudness and reaches 1.0 after 2.05 s, or starts at full
        // loudness at once.
        EXPECT_EQ(state("vcely"), Scene04Vcely::SETTLED);
        // Arriving, they stop where they are; settled, at their second pose.
        EXPECT_FALSE(clip("bonzaie.vcely")->isPlaying());
        if (saved == Scene04Vcely::SETTLED) {
            EXPECT_EQ(clip("bonzaie.vcely")->currentFrame(), 2);
        }
        EXPECT_EQ(playing(Scene04Vcely::HUM_CHANNEL), "04vcely_poletujou");
        if (saved == Scene04Vcely::ARRIVING) {
            EXPECT_LT(humLoudness(), 0.5);
            advance(2.05);
        }
        EXPECT_DOUBLE_EQ(humLoudness(), 1.0);
        // The pollen run stops at its frame 345.
        auto sber = clip("bonzaie.vcely.sber01");
        // The pollen run gets up to 400 ticks to reach SBER_LAST_FRAME, then three more ticks to
        // show that it stays there, stopped.
        ASSERT_TRUE(tickUntil([&] { return sber->currentFrame() == Scene04Vcely::SBER_LAST_FRAME; }, 400));
        tick(3);
        EXPECT_EQ(sber->currentFrame(), Scene04Vcely::SBER_LAST_FRAME);
        EXPECT_FALSE(sber->isPlaying());
    }
}

TEST_F(Scene04PropsTest, LeavingFadesEveryPropsChannels) {
    standFinished();
    // Endless sounds are started on nine channels, so the only way a channel can disappear is
    // through the fades that removeListeners starts.
    for (int channel : {3, 4, 5, 7, 10, 11, 12, 13, 14})
        sounds()->playSound("04roste_bonsai", channel, Level04SoundManager::ENDLESS, 0);
    house()->removeListeners();
    // The bees' channels within 0.2 s, the others within 0.3 s.
    advance(0.25);
    // At 0.25 s channels 13 and 14 have faded out while the others still play; by 0.35 s all nine
    // are gone.
    EXPECT_FALSE(sounds()->hasChannel(13));
    EXPECT_FALSE(sounds()->hasChannel(14));
    for (int channel : {3, 4, 5, 7, 10, 11, 12})
        EXPECT_TRUE(sounds()->hasChannel(channel)) << channel;
    advance(0.1);
    for (int channel : {3, 4, 5, 7, 10, 11, 12})
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
}

}  // namespace
}  // namespace verdigrove::level04::testing
