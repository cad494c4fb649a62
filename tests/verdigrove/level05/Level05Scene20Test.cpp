// Scene 20 of level 5, the guardian, on its movie (data/05/5_20): the entries by the scene the party
// came from, the guardian's story with its cards and the artefact slots, the way back to the centre,
// and the level's finale with the four artefacts: the cards, the level done, the menu off, the
// slots faded out by the level, the blank frame and the film "strazce", and level 6 after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level05/scenes/Level05Scene20.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene20;

void scene20Artefacts(Records& r, std::vector<int> values) {
    const char* keys[] = {"artefaktHvezda", "artefaktSlunce", "artefaktVoda", "artefaktList"};
    for (size_t i = 0; i < values.size(); ++i)
        r.at(20)[keys[i]] = values[i];
}

void scene20AllArtefacts(Records& r) {
    scene20Artefacts(r, {10, 20, 10, 10});
}

class Level05Scene20Test : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        platform::Player::instance().stage().addChild(root);
    }
    std::shared_ptr<Level05Scene20> guardian() const { return scene<Level05Scene20>(); }
    bool atRest() {
        return tickUntil([&] { return armed(); }, 200);
    }
    bool armed() const {
        return guardian() && guardian()->travelButtonsAllowed() && shown("button16") &&
               shown("strazceButton") && at(Level05Scene20::REST_LABEL) && !movie()->isPlaying();
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
    bool untilFilm(int limit = 200) {
        return tickUntil([&] { return root->currentVideo() == core::PomelinIOS::STRAZCE; }, limit);
    }
    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

// Each row of the entry table, and ids outside it (a save from elsewhere) standing as resumed.
TEST_F(Level05Scene20Test, EachEntryCaseEndsAtRestWithTheGuardianArmed) {
    struct Case {
        int from;
        bool walks;
    };
    for (const auto& row : Level05Scene20::entries())
        EXPECT_EQ(Level05Scene20::entryFrom(row.from), row.entry);
    const std::vector<Case> cases = {{20, false}, {16, true}, {19, false}, {0, false}, {42, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        if (c.from == 20)
            ASSERT_TRUE(resume(20));
        else
            ASSERT_TRUE(arrive(20, c.from));
        EXPECT_TRUE(record(20)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), -1);
        if (c.walks) {
            EXPECT_TRUE(movie()->currentFrame() >= frameOf(Level05Scene20::WALK_IN) &&
                        movie()->currentFrame() < frameOf("strazce-z-centr-do-strazceend"));
            EXPECT_EQ(playing(Level05Scene20::MUSIC_CHANNEL), "20podklad_strazce");
            EXPECT_FALSE(guardian()->travelButtonsAllowed());
            ASSERT_TRUE(tickUntil([&] { return at("strazce-prichod"); }, 60)) << "the arrival follows";
            EXPECT_EQ(playing(Level05Scene20::MURMUR_CHANNEL), "20strazce_mrmlani");
        } else {
            EXPECT_TRUE(at(Level05Scene20::REST_LABEL));
            EXPECT_EQ(playing(Level05Scene20::MURMUR_CHANNEL), "20strazce_mrmlani");
            EXPECT_EQ(playing(Level05Scene20::MUSIC_CHANNEL), "20podklad_strazce");
        }
        ASSERT_TRUE(atRest());
        EXPECT_FALSE(level()->buttonBlockSprite->visible());
        EXPECT_EQ(root->currentVideo(), "");
        EXPECT_FALSE(record(0)["levelDone"].toBoolean());
        endLevel();
    }
}

// 10, 20 or more counts as held; one artefact below 10 gives the ordinary scene.
TEST_F(Level05Scene20Test, TheArtefactTestWantsEachOfTheFourAtTenOrMore) {
    struct Case {
        std::vector<int> values;
        bool held;
    };
    const std::vector<Case> cases = {{{10, 10, 10, 10}, true}, {{20, 20, 20, 20}, true},
                                     {{99, 10, 20, 11}, true}, {{10, 10, 10, 9}, false},
                                     {{0, 10, 10, 10}, false}, {{0, 0, 0, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.values[0] << c.values[1] << c.values[2] << c.values[3]);
        ASSERT_TRUE(resume(20, [&](Records& r) { scene20Artefacts(r, c.values); }));
        EXPECT_EQ(guardian()->artefactsHeld(), c.held);
        EXPECT_EQ(record(0)["levelDone"].toBoolean(), c.held);
        endLevel();
        core::WorldModel::instance()->levels.at(0)["strazce"] = 0;
    }
}

// The finale from the centre: cards in order, the level done, the menu off, input blocked during the
// walk, the slots faded out by the level 1.5 s later, then the blank frame, the channels faded and the
// film; its end asks for level 6.
TEST_F(Level05Scene20Test, TheFinaleAwardsTheCardsAndHandsOverToTheFilmAndLevel6) {
    card("cardIndex") = 4;
    ASSERT_TRUE(arrive(20, 16, 0, [](Records& r) { scene20AllArtefacts(r); }));
    EXPECT_EQ(card("strazce"), Value(5));
    EXPECT_EQ(card("artefakty"), Value(6));
    EXPECT_EQ(card("zlo05"), Value(7));
    EXPECT_EQ(card("lastCard"), Value("zlo05"));
    EXPECT_EQ(card("highlight"), Value(1));
    EXPECT_TRUE(record(0)["levelDone"].toBoolean());
    EXPECT_FALSE(root->allowMenu());
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(Level05Scene20::MUSIC_CHANNEL), "20podklad_strazce");
    // The slots fade out by the level's delayed command (the star's slot stands for the four).
    const auto fading = [&] { return platform::TweenMax::isTweening(barIcon("kHvezda")); };
    EXPECT_FALSE(fading());
    EXPECT_EQ(guardian()->schedule().pendingTweens(), 0) << "the command waits with the level, not the scene";
    advance(1.4);
    EXPECT_FALSE(fading()) << "not yet";
    ASSERT_TRUE(tickUntil(fading, 8));
    ASSERT_TRUE(untilFilm());
    EXPECT_EQ(movie()->currentFrame(), 1);
    EXPECT_FALSE(level()->buttonBlockSprite->visible());
    EXPECT_FALSE(guardian()->travelButtonsAllowed()) << "never armed in the finale";
    advance(0.35);
    for (int channel = 0; channel <= Level05Scene20::LAST_FADED_CHANNEL; ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
    tick(20);
    EXPECT_EQ(movie()->currentFrame(), 1) << "the blank frame waits for the film";
    EXPECT_EQ(card("cardIndex"), Value(7));
    root->skipHandler();
    EXPECT_EQ(core::WorldModel::instance()->levels.at(0)["currentLevelId"].toInt(), 6);
}

// Cards found before are skipped; with all three found none is announced.
TEST_F(Level05Scene20Test, TheFinaleSkipsCardsFoundBefore) {
    struct Case {
        int strazce, artefakty, zlo05;
        int cardIndexAfter;
        const char* last;
    };
    const std::vector<Case> cases = {{3, 0, 0, 5, "zlo05"}, {0, 0, 2, 5, "artefakty"}, {1, 2, 3, 3, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardIndexAfter);
        card("cardIndex") = 3;
        card("strazce") = c.strazce;
        card("artefakty") = c.artefakty;
        card("zlo05") = c.zlo05;
        card("lastCard") = "x";
        card("highlight") = 0;
        ASSERT_TRUE(resume(20, [](Records& r) { scene20AllArtefacts(r); }));
        EXPECT_EQ(card("cardIndex"), Value(c.cardIndexAfter));
        EXPECT_EQ(card("lastCard"), Value(c.last));
        EXPECT_EQ(card("highlight"), Value(c.cardIndexAfter == 3 ? 0 : 1));
        endLevel();
    }
}

// Kept as the game had it: a game resumed here with the artefacts (the level already done) plays the
// finale again from the walk-in.
TEST_F(Level05Scene20Test, AGameResumedHereWithTheArtefactsPlaysTheFinaleAgain) {
    ASSERT_TRUE(resume(20, [](Records& r) {
        scene20AllArtefacts(r);
        r.at(0)["levelDone"] = true;
    }));
    EXPECT_TRUE(movie()->currentFrame() >= frameOf(Level05Scene20::WALK_IN));
    ASSERT_TRUE(untilFilm());
    EXPECT_EQ(movie()->currentFrame(), 1);
}

// The first story gives the card and opens the slots; later ones do neither again; "z4" gives "zlo05"
// once; each cue plays its voice; the story ends at rest with the guardian armed again.
TEST_F(Level05Scene20Test, TheStoryGivesItsCardsOnceAndOpensTheSlotsTheFirstTime) {
    ASSERT_TRUE(resume(20));
    ASSERT_TRUE(atRest());
    card("cardIndex") = 0;
    tapOn("strazceButton");
    EXPECT_FALSE(shown("strazceButton"));
    EXPECT_FALSE(shown("button16"));
    EXPECT_FALSE(guardian()->travelButtonsAllowed());
    EXPECT_EQ(card("strazce"), Value(1));
    EXPECT_EQ(record(20)["artefaktySearch"], Value(Level05Model::HELD));
    ASSERT_TRUE(tickUntil([&] { return barIcon("sHvezda")->visible() && barIcon("sList")->visible(); }, 3))
        << "the slots shown";
    std::vector<std::string> voices;
    for (const auto& cue : Level05Scene20::cues()) {
        ASSERT_TRUE(tickUntil([&] { return at(cue.label); }, 40)) << cue.label;
        tick();
        EXPECT_EQ(playing(cue.channel), cue.sound) << cue.label;
    }
    EXPECT_EQ(card("zlo05"), Value(2));
    ASSERT_TRUE(atRest());
    EXPECT_TRUE(level()->delayTargets.empty());
    // The second story: nothing given, no panel command.
    tapOn("strazceButton");
    EXPECT_TRUE(level()->delayTargets.empty());
    ASSERT_TRUE(tickUntil([&] { return at("z4"); }, 40));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(card("cardIndex"), Value(2));
    EXPECT_EQ(card("strazce"), Value(1));
    EXPECT_EQ(card("zlo05"), Value(2));
}

TEST_F(Level05Scene20Test, TheExitWalksBackToTheCentreWithExitIdZero) {
    ASSERT_TRUE(resume(20));
    level()->holdChanges = true;
    ASSERT_TRUE(atRest());
    tapOn("button16");
    EXPECT_FALSE(shown("strazceButton"));
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return at(Level05Scene20::WALK_OUT); }, 40));
    tick();
    EXPECT_EQ(playing(16), "behani_tissi");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    tick(5);
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{16, 0}}));
}

// A timeline that reaches "levelend" loads level 6 itself.
TEST_F(Level05Scene20Test, TheLabelLevelendLoadsLevel6) {
    platform::LogCapture log;
    ASSERT_TRUE(resume(20));
    ASSERT_TRUE(atRest());
    level()->blockButtons();
    movie()->gotoAndPlay(frameOf("levelend"));
    tick(2);
    EXPECT_EQ(core::WorldModel::instance()->levels.at(0)["currentLevelId"].toInt(), 6);
    EXPECT_TRUE(record(0)["levelDone"].toBoolean());
    EXPECT_FALSE(log.contains("Uncaught error"));
}

}  // namespace
}  // namespace verdigrove::level05::testing
