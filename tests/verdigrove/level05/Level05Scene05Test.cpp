// Scene 5 of level 5, the gunner's dead end, on its movie (data/05/5_05): the entries by the gunner's
// state and the scene the party came from, his story at either place (his clip hidden while the
// timeline draws him), the helmet given at either place or missed, the cannon pulled empty or with him
// inside (card "delostrelec", one scene change to the clearing with exit id 1), the exits, and leaving
// while the helmet flies home.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/scenes/Level05Scene05.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene05;
using Pair = std::pair<int, int>;

class Level05Scene05Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene05> deadEnd() const { return scene<Level05Scene05>(); }
    // A game resumed here: the gunner's state, the helmet's, the party's place.
    bool resumeWith(int delostrelec, int prilba, int exitId = 0) {
        resume(5, [&](Records& r) {
            r.at(5)["delostrelec"] = delostrelec;
            r.at(31)["prilba"] = prilba;
            r.at(0)["exitId"] = exitId;
        });
        return deadEnd() != nullptr;
    }
    static void helmetHeld(Records& r) { r.at(31)["prilba"] = Level05Model::HELD; }
    static void gunnerInCannon(Records& r) {
        r.at(5)["delostrelec"] = 1;
        r.at(31)["prilba"] = Level05Model::USED;
    }
    int gunnerFrame() const { return clip("delostrelec")->currentFrame(); }
    bool standing(const char* label) const {
        return movie()->currentFrame() == frameOf(label) && !movie()->isPlaying();
    }
    bool restsAt(const char* label) {
        return tickUntil([&] { return standing(label) && deadEnd()->travelButtonsAllowed(); }, 200) &&
               tickUntil([&] { return deadEnd()->pylLampion != nullptr; }, 3);
    }
    bool shown(const std::string& path) const { return child(path) && child(path)->visible(); }
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Where the party stands and what answers, by the scene it came from, its place and the gunner.
TEST_F(Level05Scene05Test, TheEntryByPreviousScenePlaceAndGunner) {
    struct Case {
        int from;
        int exitId;
        int delostrelec;
        const char* walk;
        const char* rest;
    };
    const std::vector<Case> cases = {
        {4, 0, 0, "slepa01-z-bulva-do-slepa", Level05Scene05::CROSSROADS},
        {4, 0, 1, "slepa01-z-bulva-do-slepa", Level05Scene05::CROSSROADS},
        {5, 0, 0, nullptr, Level05Scene05::CROSSROADS},
        {5, 1, 0, nullptr, Level05Scene05::AT_CANNON},
        {5, 1, 1, nullptr, Level05Scene05::AT_CANNON},
        // No path from anywhere else: the party stands at the crossroads rather than wait for ever.
        {3, 0, 0, nullptr, Level05Scene05::CROSSROADS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " " << c.exitId << " " << c.delostrelec);
        const auto prepare = [&](Records& r) {
            r.at(5)["delostrelec"] = c.delostrelec;
            helmetHeld(r);
        };
        if (c.from == 5) {
            ASSERT_TRUE(resume(5, [&](Records& r) {
                prepare(r);
                r.at(0)["exitId"] = c.exitId;
            }));
        } else {
            ASSERT_TRUE(arrive(5, c.from, 0, prepare));
        }
        EXPECT_TRUE(record(5)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), -1);
        EXPECT_EQ(playing(Level05Scene05::MUSIC_CHANNEL), "04podklad");
        if (c.walk) {
            tick();
            EXPECT_TRUE(walking(c.walk));
            EXPECT_FALSE(deadEnd()->travelButtonsAllowed());
        }
        ASSERT_TRUE(restsAt(c.rest));
        EXPECT_EQ(record(0)["exitId"], Value(c.rest == Level05Scene05::CROSSROADS ? 0 : 1));
        EXPECT_EQ(gunnerFrame(), c.delostrelec ? Level05Scene05::IN_CANNON : 1);
        EXPECT_FALSE(clip("delostrelec")->isPlaying());
        EXPECT_TRUE(shown("button4"));
        EXPECT_TRUE(shown("deloButton"));
        EXPECT_EQ(shown("gotoDeloButton"), c.rest == Level05Scene05::CROSSROADS);
        EXPECT_EQ(shown("strelecButton"), c.delostrelec == 0);
        endLevel();
    }
}

// The story is drawn on the scene timeline: the gunner's clip hides from the story's first frame, which
// the tap's jump shows at once, to its end, so he is never seen twice; then the party is back at its
// place with the gunner armed again.
TEST_F(Level05Scene05Test, TheStoryHidesTheGunnersClipForItsWholeLengthAtEitherPlace) {
    struct Case {
        int exitId;
        const char* story;
        const char* rest;
    };
    for (const Case& c : {Case{0, "strelec-pribeh", Level05Scene05::CROSSROADS},
                          Case{1, "strelec-pribeh2", Level05Scene05::AT_CANNON}}) {
        SCOPED_TRACE(c.story);
        ASSERT_TRUE(resumeWith(0, 0, c.exitId));
        ASSERT_TRUE(restsAt(c.rest));
        tapOn("strelecButton");
        EXPECT_EQ(playing(Level05Scene05::STORY_CHANNEL), "04vypraveni_prilba");
        EXPECT_FALSE(deadEnd()->travelButtonsAllowed());
        EXPECT_FALSE(shown("strelecButton"));
        EXPECT_FALSE(shown("deloButton"));
        int frames = 0;
        while (movie()->currentFrame() != frameOf(c.rest) && frames < 100) {
            const bool storyGunner = shown("pribehStrelec");
            EXPECT_TRUE(storyGunner) << "frame " << movie()->currentFrame();
            EXPECT_FALSE(storyGunner && clip("delostrelec")->visible())
                << "two gunners at frame " << movie()->currentFrame();
            tick();
            ++frames;
        }
        EXPECT_GT(frames, 20);
        EXPECT_TRUE(clip("delostrelec")->visible());
        ASSERT_TRUE(restsAt(c.rest));
        EXPECT_TRUE(shown("strelecButton"));
        EXPECT_TRUE(shown("deloButton"));
        endLevel();
    }
}

// The helmet dropped on him at either place: he puts it on, his sounds each start once, and he sits
// in the cannon; the helmet is used and the cannon fires from now on.
TEST_F(Level05Scene05Test, TheHelmetGivenAtEitherPlacePutsTheGunnerInTheCannon) {
    struct Case {
        int exitId;
        const char* rest;
        int first;
        int last;
    };
    for (const Case& c : {Case{0, Level05Scene05::CROSSROADS, Level05Scene05::HELMET_AT_CROSSROADS,
                               Level05Scene05::HELMET_AT_CROSSROADS_END},
                          Case{1, Level05Scene05::AT_CANNON, Level05Scene05::HELMET_AT_CANNON,
                               Level05Scene05::HELMET_AT_CANNON_END}}) {
        SCOPED_TRACE(c.rest);
        ASSERT_TRUE(resumeWith(0, Level05Model::HELD, c.exitId));
        ASSERT_TRUE(restsAt(c.rest));
        dragBarIcon("prilba", centre("strelecButton"));
        tick();
        EXPECT_TRUE(deadEnd()->itemUsed);
        EXPECT_EQ(gunnerFrame(), c.first + 1);
        EXPECT_EQ(playing(Level05Scene05::STORY_CHANNEL), "04nasadime_prilbu");
        EXPECT_FALSE(deadEnd()->travelButtonsAllowed());
        EXPECT_FALSE(shown("deloButton"));
        EXPECT_FALSE(shown("button4"));
        while (gunnerFrame() != Level05Scene05::IN_CANNON && gunnerFrame() <= c.last)
            tick();
        EXPECT_EQ(gunnerFrame(), Level05Scene05::IN_CANNON);
        EXPECT_EQ(record(5)["delostrelec"], Value(1));
        EXPECT_EQ(record(31)["prilba"], Value(Level05Model::USED));
        EXPECT_TRUE(deadEnd()->travelButtonsAllowed());
        EXPECT_TRUE(shown("button4"));
        EXPECT_TRUE(shown("deloButton"));
        EXPECT_EQ(shown("gotoDeloButton"), c.exitId == 0)
            << "the walk to the cannon only from the crossroads";
        EXPECT_FALSE(shown("strelecButton"));
        tick(5);
        EXPECT_EQ(gunnerFrame(), Level05Scene05::IN_CANNON) << "he rests in the cannon";
        endLevel();
    }
}

TEST_F(Level05Scene05Test, TheHelmetsSoundFramesEachStartTheirSoundOnce) {
    ASSERT_TRUE(resumeWith(0, Level05Model::HELD, 0));
    ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
    dragBarIcon("prilba", centre("strelecButton"));
    tick();
    std::vector<std::pair<int, std::string>> started;
    std::string last11, last12;
    while (gunnerFrame() != Level05Scene05::IN_CANNON) {
        tick();
        const auto now11 = playing(Level05Scene05::JUMP_CHANNEL);
        const auto now12 = playing(Level05Scene05::CLIMB_CHANNEL);
        if (now11 != last11 && !now11.empty()) started.emplace_back(gunnerFrame(), now11);
        if (now12 != last12 && !now12.empty()) started.emplace_back(gunnerFrame(), now12);
        last11 = now11;
        last12 = now12;
    }
    EXPECT_EQ(started,
              (std::vector<std::pair<int, std::string>>{
                  {81, "04povyskoci_ma_prilbu"}, {137, "04jde_skoci_do_dela"}, {169, "04vykoukne_z_dela"}}));
}

TEST_F(Level05Scene05Test, AHelmetDroppedElsewhereFliesHomeAndCanBeDraggedAgain) {
    ASSERT_TRUE(resumeWith(0, Level05Model::HELD, 0));
    ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
    const double homeX = barIcon("prilba")->x();
    const double homeY = barIcon("prilba")->y();
    dragBarIcon("prilba", {150, 560});
    tick();
    EXPECT_FALSE(deadEnd()->itemUsed);
    EXPECT_EQ(gunnerFrame(), 1);
    ASSERT_TRUE(
        tickUntil([&] { return barIcon("prilba")->x() == homeX && barIcon("prilba")->y() == homeY; }, 20));
    tick();
    dragBarIcon("prilba", centre("strelecButton"));
    tick();
    EXPECT_TRUE(deadEnd()->itemUsed);
}

// The party leaves while the missed helmet is on its way home: the glide ends with the scene and the
// helmet is back in its place.
TEST_F(Level05Scene05Test, LeavingWhileTheHelmetFliesHomePutsItBackAndEndsTheGlide) {
    ASSERT_TRUE(resumeWith(0, Level05Model::HELD, 0));
    ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
    const double homeX = barIcon("prilba")->x();
    const double homeY = barIcon("prilba")->y();
    dragBarIcon("prilba", {150, 560});
    tick(2);
    auto left = deadEnd();
    EXPECT_GT(left->schedule().pendingTweens(), 0);
    level()->holdChanges = true;
    tapOn("button4");
    level()->holdChanges = false;
    arrive(5, 4);
    EXPECT_EQ(left->schedule().pendingTweens(), 0);
    EXPECT_EQ(barIcon("prilba")->x(), homeX);
    EXPECT_EQ(barIcon("prilba")->y(), homeY);
}

// The shot: the card once, the level's buttons blocked, the flight's sound, and at his landing exactly
// one request for the clearing with exit id 1, however long he stays on his last frame.
TEST_F(Level05Scene05Test, TheShotAsksForTheClearingOnceWithExitOne) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith(1, Level05Model::USED, 1));
    ASSERT_TRUE(restsAt(Level05Scene05::AT_CANNON));
    level()->holdChanges = true;
    tapOn("deloButton");
    EXPECT_EQ(card("delostrelec"), Value(1));
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(Level05Scene05::CANNON_CHANNEL), "04natahne_ruku_vystreli");
    EXPECT_TRUE(clip("delostrelec")->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return gunnerFrame() == Level05Scene05::FLIGHT_SOUND + 1; }, 60));
    EXPECT_EQ(playing(Level05Scene05::FLIGHT_CHANNEL), "04let_delmistra");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(gunnerFrame(), Level05Scene05::LANDED);
    tick(60);
    EXPECT_EQ(gunnerFrame(), Level05Scene05::LANDED) << "he stays landed";
    EXPECT_EQ(level()->heldChanges, (std::vector<Pair>{{4, 1}}));
}

// The same shot with the level's real change: one change, one auto save, no second request refused.
TEST_F(Level05Scene05Test, TheShotChangesSceneAndSavesOnce) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeWith(1, Level05Model::USED, 1));
    ASSERT_TRUE(restsAt(Level05Scene05::AT_CANNON));
    tapOn("deloButton");
    // The clearing reads exit id 1 on its arrival (its shot) and clears it when the shot lands.
    ASSERT_TRUE(tickUntil([&] { return !sceneChanges(log).empty(); }, 200));
    EXPECT_EQ(record(0)["exitId"], Value(1));
    EXPECT_EQ(record(0)["previousSceneId"], Value(5));
    tick(200);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"4"});
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "saveAutoSlot"), 1);
    EXPECT_FALSE(log.contains("changeScene ignored"));
    EXPECT_FALSE(log.contains("Uncaught error"));
}

// A tap on the cannon at the crossroads walks the party there first: with the gunner inside it fires
// at once, the buttons blocked from the tap; empty, the pull plays and the party stays at the cannon.
TEST_F(Level05Scene05Test, TheCannonTappedAtTheCrossroadsWalksThereAndPulls) {
    struct Case {
        int delostrelec;
        const char* sound;
        bool blocked;
    };
    // The empty cannon first: the shot's card stays with the world model.
    for (const Case& c : {Case{0, "04natahne_ruku", false}, Case{1, "04natahne_ruku_vystreli", true}}) {
        SCOPED_TRACE(c.sound);
        ASSERT_TRUE(resumeWith(c.delostrelec, c.delostrelec ? Level05Model::USED : 0, 0));
        ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
        level()->holdChanges = true;
        tapOn("deloButton");
        EXPECT_TRUE(deadEnd()->gotoDelo);
        EXPECT_EQ(level()->buttonBlockSprite->visible(), c.blocked);
        EXPECT_FALSE(shown("strelecButton"));
        ASSERT_TRUE(tickUntil([&] { return !deadEnd()->gotoDelo; }, 60));
        EXPECT_EQ(playing(Level05Scene05::CANNON_CHANNEL), c.sound);
        EXPECT_EQ(card("delostrelec"), Value(c.delostrelec ? 1 : 0));
        ASSERT_TRUE(restsAt(Level05Scene05::AT_CANNON));
        EXPECT_EQ(record(0)["exitId"], Value(1));
        EXPECT_TRUE(shown("deloButton"));
        EXPECT_EQ(shown("strelecButton"), c.delostrelec == 0);
        EXPECT_FALSE(shown("gotoDeloButton"));
        endLevel();
    }
}

TEST_F(Level05Scene05Test, ASecondShotOnALaterVisitKeepsTheCard) {
    ASSERT_TRUE(resumeWith(1, Level05Model::USED, 1));
    ASSERT_TRUE(restsAt(Level05Scene05::AT_CANNON));
    level()->holdChanges = true;
    tapOn("deloButton");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 200));
    ASSERT_TRUE(arrive(5, 4));
    ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
    EXPECT_EQ(gunnerFrame(), Level05Scene05::IN_CANNON);
    level()->holdChanges = true;
    tapOn("deloButton");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 200));
    EXPECT_EQ(level()->heldChanges, (std::vector<Pair>{{4, 1}}));
    EXPECT_EQ(card("delostrelec"), Value(1));
    EXPECT_EQ(card("cardIndex"), Value(1));
}

TEST_F(Level05Scene05Test, TheWalkToTheCannonEndsTheSwarmAndStopsTheFootsteps) {
    ASSERT_TRUE(resumeWith(0, 0, 0));
    ASSERT_TRUE(restsAt(Level05Scene05::CROSSROADS));
    auto swarm = deadEnd()->pylLampion;
    tapOn("gotoDeloButton");
    EXPECT_EQ(deadEnd()->pylLampion, nullptr);
    EXPECT_FALSE(swarm->movieFrameExecute);
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(restsAt(Level05Scene05::AT_CANNON));
    EXPECT_EQ(sounds()->getVolume(16), 0);
    EXPECT_EQ(record(0)["exitId"], Value(1));
    EXPECT_FALSE(shown("gotoDeloButton"));
}

TEST_F(Level05Scene05Test, TheExitWalksToTheClearingFromEitherPlace) {
    struct Case {
        int exitId;
        const char* rest;
        const char* walk;
    };
    for (const Case& c : {Case{0, Level05Scene05::CROSSROADS, "slepa01-z-slepa-do-bulva"},
                          Case{1, Level05Scene05::AT_CANNON, "slep-z-del-do-bulva"}}) {
        SCOPED_TRACE(c.walk);
        ASSERT_TRUE(resumeWith(0, 0, c.exitId));
        ASSERT_TRUE(restsAt(c.rest));
        level()->holdChanges = true;
        tapOn("button4");
        EXPECT_EQ(deadEnd()->pylLampion, nullptr);
        EXPECT_TRUE(walking(c.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<Pair>{{4, 0}}));
        endLevel();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
