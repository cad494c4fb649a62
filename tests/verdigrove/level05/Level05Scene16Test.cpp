// Scene 16 of level 5, the centre, on its movie (data/05/5_16): the entry cases, the five jumpers'
// rides one by one and all together (card "hopsaci"), the three group states on entry, the exits, and
// the swarm and delayed work ended with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene16.h"

namespace verdigrove::level05::testing {
namespace {

using scenes::Level05Scene16;
using Id = Level05Scene16::MemberId;

class Level05Scene16Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene16> centre() const { return scene<Level05Scene16>(); }
    bool exitsOpen() const {
        if (!centre() || !centre()->travelButtonsAllowed()) return false;
        for (const auto& exit : Level05Scene16::exits()) {
            if (!shown(exit.button)) return false;
        }
        return at(Level05Scene16::REST_LABEL);
    }
    bool armed() {
        return tickUntil([&] { return exitsOpen() && centre()->pylLampion; }, 200);
    }
    bool resumeWith(int skakavci) {
        resume(16, [&](Records& r) { r.at(16)["skakavci"] = skakavci; });
        return centre() != nullptr;
    }
    int frameOfMember(Id id) const { return clip(Level05Scene16::members()[id].clip)->currentFrame(); }
    bool atRest(Id id) const {
        auto member = clip(Level05Scene16::members()[id].clip);
        return member->currentFrame() == 1 && !member->isPlaying() && !centre()->member(id).playing;
    }
    void tapJumper(Id id) { tapOn(Level05Scene16::members()[id].jumper); }
    // The five on their jumpers at once: each tapped so that the slowest is still riding its first lap
    // when the quickest gets on.
    void allFiveOn() {
        tapJumper(Id::HOUBA);
        tick(8);
        tapJumper(Id::PIRKO);
        tapJumper(Id::VETEV);
        tick(8);
        tapJumper(Id::MAKOVICE);
        tick(12);
        tapJumper(Id::LAMPION);
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Each row of the entry table walks in; a game resumed here stands at once; a previous id outside the
// table stands at the crossroads too instead of waiting with nothing armed.
TEST_F(Level05Scene16Test, EachEntryCaseEndsArmedAtTheCrossroads) {
    std::vector<int> from{16, 42};
    for (const auto& row : Level05Scene16::entries())
        from.push_back(row.from);
    for (int id : from) {
        SCOPED_TRACE(id);
        if (id == 16)
            ASSERT_TRUE(resume(16));
        else
            ASSERT_TRUE(arrive(16, id));
        EXPECT_TRUE(armed());
        EXPECT_TRUE(record(16)["visited"].toBoolean());
        for (const auto& m : Level05Scene16::members()) {
            EXPECT_TRUE(shown(m.clip)) << m.clip;
            EXPECT_TRUE(shown(m.jumper)) << m.jumper;
        }
        endLevel();
    }
}

// One jumper tapped while the others rest: its member rides one lap, jumps off with its sound, rests on
// frame 1, its jumper answers again and the exits come back only then.
TEST_F(Level05Scene16Test, OneMemberRidesOneLapAndComesBack) {
    for (int i = 0; i < Level05Scene16::MEMBERS; ++i) {
        const auto id = static_cast<Id>(i);
        const auto& m = Level05Scene16::members()[id];
        SCOPED_TRACE(m.clip);
        ASSERT_TRUE(resumeWith(0));
        ASSERT_TRUE(armed());
        tapJumper(id);
        EXPECT_FALSE(centre()->travelButtonsAllowed());
        EXPECT_EQ(playing(m.onChannel), m.onSound);
        if (id == Id::LAMPION) {
            EXPECT_EQ(centre()->pylLampion, nullptr);
        }
        ASSERT_TRUE(tickUntil([&] { return centre()->member(id).skok; }, 100));
        EXPECT_EQ(playing(m.rideChannel), m.ride);
        EXPECT_FALSE(shown(m.jumper));
        ASSERT_TRUE(tickUntil([&] { return !centre()->member(id).skok; }, 100)) << "no second lap alone";
        EXPECT_EQ(playing(m.offChannel), m.offSound);
        ASSERT_TRUE(tickUntil([&] { return atRest(id); }, 200));
        EXPECT_TRUE(shown(m.jumper));
        EXPECT_TRUE(tickUntil([&] { return exitsOpen(); }, 2));
        EXPECT_TRUE(centre()->pylLampion != nullptr);
        tick(40);
        tapJumper(id);
        EXPECT_TRUE(centre()->member(id).playing) << "the jumper answers again";
        EXPECT_EQ(record(16)["skakavci"].toInt(), 0);
        endLevel();
    }
}

// The five together ride lap after lap; a tap on a rider calls them back (the card once), and then
// they stand on their jumpers' end frames; the exits come back.
TEST_F(Level05Scene16Test, AllFiveTogetherEarnTheCardOnce) {
    for (int found : {0, 4}) {
        SCOPED_TRACE(found);
        ASSERT_TRUE(resumeWith(0));
        card(Level05Scene16::CARD) = found;
        const int index = card("cardIndex").toInt();
        ASSERT_TRUE(armed());
        allFiveOn();
        ASSERT_TRUE(tickUntil([&] { return record(16)["skakavci"].toInt() == 1; }, 100));
        tick(120);
        EXPECT_EQ(record(16)["skakavci"].toInt(), 1);
        EXPECT_FALSE(centre()->travelButtonsAllowed());
        for (int i = 0; i < Level05Scene16::MEMBERS; ++i)
            EXPECT_TRUE(centre()->member(static_cast<Id>(i)).skok) << "still riding";
        tapOn("houba");
        EXPECT_EQ(card(Level05Scene16::CARD).toInt(), found == 0 ? index + 1 : found);
        EXPECT_EQ(card("cardIndex").toInt(), found == 0 ? index + 1 : index);
        tick();
        EXPECT_EQ(record(16)["skakavci"].toInt(), 2);
        ASSERT_TRUE(tickUntil([&] { return exitsOpen(); }, 400));
        for (int i = 0; i < Level05Scene16::MEMBERS; ++i) {
            const auto id = static_cast<Id>(i);
            ASSERT_TRUE(tickUntil([&] { return atRest(id); }, 400));
            const auto& m = Level05Scene16::members()[id];
            EXPECT_EQ(clip(m.jumper)->currentFrame(), m.jumperEnd);
            EXPECT_EQ(playing(m.rideChannel), m.ride);
        }
        endLevel();
    }
}

// On entry with the group called back: end frames, quiet ride loops, nothing to tap but the exits.
TEST_F(Level05Scene16Test, AfterTheCallBackTheJumpersStandAtTheirEnd) {
    ASSERT_TRUE(resumeWith(2));
    ASSERT_TRUE(armed());
    for (const auto& m : Level05Scene16::members()) {
        EXPECT_EQ(clip(m.jumper)->currentFrame(), m.jumperEnd);
        EXPECT_EQ(playing(m.rideChannel), m.ride);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(m.rideChannel), Level05Scene16::QUIET_RIDE);
        EXPECT_TRUE(shown(m.clip));
    }
    tapJumper(Id::HOUBA);
    EXPECT_FALSE(centre()->member(Id::HOUBA).playing);
    EXPECT_TRUE(centre()->travelButtonsAllowed());
}

// On entry with the five still riding: they ride on, no swarm, the exits closed until the call back.
TEST_F(Level05Scene16Test, EnteredWhileAllRideTheyRideOn) {
    ASSERT_TRUE(resumeWith(1));
    ASSERT_TRUE(tickUntil([&] { return at(Level05Scene16::REST_LABEL); }, 100));
    tick(60);
    EXPECT_EQ(centre()->pylLampion, nullptr);
    EXPECT_FALSE(centre()->travelButtonsAllowed());
    for (const auto& m : Level05Scene16::members())
        EXPECT_FALSE(shown(m.jumper));
    EXPECT_TRUE(clip("lampion")->isPlaying());
    tapOn("vetev");
    EXPECT_EQ(card(Level05Scene16::CARD).toInt(), card("cardIndex").toInt());
    EXPECT_TRUE(tickUntil([&] { return exitsOpen(); }, 400));
}

// The poppy head's jump makes the feather watch; a tap on the feather meanwhile jumps it on when the
// watching ends, from 22 with its sound 1.2 s in.
TEST_F(Level05Scene16Test, TheFeatherTappedWhileWatchingJumpsOnAfter) {
    ASSERT_TRUE(resumeWith(0));
    ASSERT_TRUE(armed());
    tapJumper(Id::MAKOVICE);
    EXPECT_EQ(centre()->pirkoAnimation, 1);
    tapJumper(Id::PIRKO);
    EXPECT_EQ(centre()->pirkoAnimation, 2);
    ASSERT_TRUE(tickUntil([&] { return centre()->member(Id::PIRKO).playing; }, 60));
    EXPECT_EQ(centre()->pirkoAnimation, 0);
    EXPECT_GE(frameOfMember(Id::PIRKO), 22);
    EXPECT_EQ(playing(14), "16pirko_naskoci");
}

// The feather watching the poppy head's jump waits at 21 with its jumper armed; when the poppy head
// walks back past it the feather goes home from 133 and rests, never having ridden.
TEST_F(Level05Scene16Test, TheWatchingFeatherGoesHomeWithThePoppyHead) {
    ASSERT_TRUE(resumeWith(0));
    ASSERT_TRUE(armed());
    tapJumper(Id::MAKOVICE);
    ASSERT_TRUE(tickUntil([&] { return frameOfMember(Id::PIRKO) == 21 && !clip("pirko")->isPlaying(); }, 60));
    EXPECT_EQ(centre()->pirkoAnimation, 0);
    EXPECT_FALSE(centre()->member(Id::PIRKO).playing);
    ASSERT_TRUE(tickUntil([&] { return frameOfMember(Id::PIRKO) != 21; }, 100));
    EXPECT_GE(frameOfMember(Id::PIRKO), 133);
    EXPECT_LE(frameOfMember(Id::PIRKO), 150);
    EXPECT_TRUE(tickUntil([&] { return atRest(Id::PIRKO) && atRest(Id::MAKOVICE); }, 100));
    EXPECT_FALSE(centre()->member(Id::PIRKO).skok);
    EXPECT_TRUE(tickUntil([&] { return exitsOpen(); }, 2));
}

// Leaving within 0.6 s of the poppy head's rest: its re-arming never comes; the swarm ends with the
// scene, and the rides' channels are stopped.
TEST_F(Level05Scene16Test, LeavingEndsThePendingRearmAndTheSwarm) {
    ASSERT_TRUE(resumeWith(0));
    ASSERT_TRUE(armed());
    tapJumper(Id::MAKOVICE);
    ASSERT_TRUE(tickUntil([&] { return atRest(Id::MAKOVICE) && exitsOpen(); }, 300));
    const auto swarm = centre()->pylLampion;
    ASSERT_NE(swarm, nullptr);
    platform::LogCapture log;
    tapOn("button17");
    EXPECT_FALSE(swarm->movieFrameExecute);
    EXPECT_EQ(centre()->pylLampion, nullptr);
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 200));
    EXPECT_EQ(sceneChanges(log).front(), "17");
    endLevel();
    EXPECT_FALSE(log.contains("Uncaught error"));
    EXPECT_EQ(playing(11), "");
}

// Each exit walks out to its scene.
TEST_F(Level05Scene16Test, EachExitWalksOutToItsScene) {
    for (const auto& exit : Level05Scene16::exits()) {
        SCOPED_TRACE(exit.button);
        ASSERT_TRUE(resumeWith(0));
        ASSERT_TRUE(armed());
        platform::LogCapture log;
        tapOn(exit.button);
        EXPECT_FALSE(shown("lampion"));
        EXPECT_FALSE(centre()->travelButtonsAllowed());
        ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 200));
        EXPECT_EQ(sceneChanges(log).front(), std::to_string(exit.to));
        endLevel();
    }
}

// A scene torn down after the lantern's ride leaves no swarm behind: one swarm a scene, ended with it.
TEST_F(Level05Scene16Test, TheSwarmIsOneAndEndsWithTheScene) {
    ASSERT_TRUE(resumeWith(0));
    ASSERT_TRUE(armed());
    const auto first = centre()->pylLampion;
    ASSERT_NE(first, nullptr);
    tapJumper(Id::LAMPION);
    EXPECT_FALSE(first->movieFrameExecute);
    ASSERT_TRUE(tickUntil([&] { return atRest(Id::LAMPION); }, 100));
    const auto second = centre()->pylLampion;
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->movieFrameExecute);
    auto left = centre();
    left->removeListeners();
    EXPECT_EQ(left->pylLampion, nullptr);
    EXPECT_FALSE(second->movieFrameExecute);
}

}  // namespace
}  // namespace verdigrove::level05::testing
