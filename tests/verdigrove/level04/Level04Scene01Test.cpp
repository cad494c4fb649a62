// House 1 on its movie (data/04/4_01): the first visit of a new level 4 (chapter slot, introduction,
// skip, the chicken counter, the rest), the technician's replay, the chickens that are home on later
// visits with their music, the end of the level with all fourteen home, the square's closing arrival
// and the way out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level04/scenes/Level04Scene01.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene01;

constexpr int PLACES = Level04Scene01::CHICKEN_PLACES;

class Level04Scene01Test : public Level04SceneTest {
  protected:
    void SetUp() override {
        Level04SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        // The shell plays its films on the stage.
        platform::Player::instance().stage().addChild(root);
    }

    // A new level 4: the world model names it and the level starts from its defaults.
    bool newLevel() {
        level_ = startLevel();
        return house() != nullptr;
    }
    // A game resumed at house 1's rest, visited before, with `home` chickens home.
    bool resumeHome(int home, const Prepare& more = {}) {
        resume(1, [&](Records& r) {
            r.at(1)["visited"] = true;
            chickensHome(r, home);
            if (more) more(r);
        });
        return house() != nullptr;
    }
    std::shared_ptr<Level04Scene01> house() const { return scene<Level04Scene01>(); }
    bool until(const std::string& label, int maxFrames = 400) {
        return tickUntil([&] { return movie()->currentFrame() == frameOf(label); }, maxFrames);
    }
    // The places whose chicken is shown.
    std::vector<int> shownPlaces() const {
        std::vector<int> shown;
        for (int place = 1; place <= PLACES; ++place)
            if (house()->chickenClip(place)->visible()) shown.push_back(place);
        return shown;
    }
    static std::vector<int> places(int first, int last) {
        std::vector<int> out;
        for (int place = first; place <= last; ++place)
            out.push_back(place);
        return out;
    }
    static platform::Value savedHouse(const std::string& slot) {
        return core::DataSaver::instance()->loadData(slot)["levels"][4]["scenes"][1];
    }
    bool restsWithExitOpen() const {
        return movie()->currentFrame() == frameOf("D01") && house()->travelButtonsAllowed() &&
               child("button22")->visible() && child("technikButton")->visible();
    }

    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

TEST_F(Level04Scene01Test, ANewLevelSavesChapterFiveAndPlaysTheIntroductionToTheRest) {
    ASSERT_TRUE(newLevel());
    auto saver = core::DataSaver::instance();
    ASSERT_TRUE(saver->hasSlot(Level04Scene01::CHAPTER_SLOT));
    ASSERT_TRUE(saver->hasAutoSlot());
    // Saved before the house counts as visited: the chapter replays the introduction.
    EXPECT_FALSE(savedHouse("slot5")["visited"].toBoolean());
    EXPECT_FALSE(savedHouse("slotAuto")["visited"].toBoolean());
    EXPECT_TRUE(movie()->isPlaying());
    EXPECT_TRUE(skipMenu->visible);
    EXPECT_EQ(playing(9), "01uvod");
    EXPECT_EQ(playing(10), "01_1prijede_vytah");
    EXPECT_EQ(playing(6), "") << "no music until the introduction ends";
    EXPECT_TRUE(shownPlaces().empty());

    ASSERT_TRUE(until("u2"));
    EXPECT_EQ(playing(10), "01_2napravo");
    ASSERT_TRUE(until("u6"));
    EXPECT_EQ(playing(11), "01_6kastanek_vypravi");
    ASSERT_TRUE(until("skipTo"));
    EXPECT_FALSE(skipMenu->visible);
    tick();
    EXPECT_EQ(shownPlaces(), places(1, PLACES)) << "the empty places flash";
    ASSERT_TRUE(until("kureEnter"));
    EXPECT_EQ(record(0)["objectives"].toString(), "kure");
    tick();
    EXPECT_TRUE(level()->objectivesSprite->getChildByName("kurata")->visible());

    ASSERT_TRUE(until("D01"));
    EXPECT_TRUE(restsWithExitOpen());
    EXPECT_TRUE(record(1)["visited"].toBoolean());
    EXPECT_EQ(playing(6), "01bez_kurat");
    EXPECT_FALSE(movie()->isPlaying());
    // The flash is over after 2.5 s.
    advance(1.5);
    EXPECT_TRUE(shownPlaces().empty());
}

// The skip button and the technician jump to "skipTo" from a tap, outside any frame pass: the jump
// itself shows the frame to the scene, whose reaction flashes the empty places one frame later.
TEST_F(Level04Scene01Test, TheSkipButtonJumpsToSkipToAndItsReactionRunsInsideTheJump) {
    ASSERT_TRUE(newLevel());
    ASSERT_TRUE(until("u3"));
    const int pendingBefore = house()->schedule().pendingTweens();
    root->skipHandler();
    EXPECT_EQ(movie()->currentFrame(), frameOf("skipTo"));
    EXPECT_EQ(house()->schedule().pendingTweens(), pendingBefore + 1) << "the flash is due next frame";
    EXPECT_FALSE(skipMenu->visible);
    EXPECT_EQ(playing(8), "01kastan_mluvi_skip");
    tick();
    EXPECT_EQ(shownPlaces(), places(1, PLACES));
    EXPECT_LT(house()->chickenClip(1)->alpha(), 1);
    ASSERT_TRUE(until("kureEnter"));
    EXPECT_EQ(record(0)["objectives"].toString(), "kure");
    // The introduction's sounds fade: the lift and the story over 1 s, the opening over 3 s.
    advance(1.1);
    EXPECT_EQ(playing(10), "");
    EXPECT_EQ(playing(9), "01uvod");
    ASSERT_TRUE(until("D01"));
    EXPECT_TRUE(restsWithExitOpen());
    EXPECT_EQ(playing(6), "01bez_kurat");
}

TEST_F(Level04Scene01Test, TheTechnicianReplaysFromSkipToWithoutTouchingTheObjectives) {
    // Three chickens home; the objectives left at "none" show that the replay does not set them.
    ASSERT_TRUE(resumeHome(3, [](Records& r) { r.at(0)["objectives"] = "none"; }));
    tick();
    ASSERT_TRUE(restsWithExitOpen());
    EXPECT_EQ(playing(6), "01aspon1kure");

    const auto technik = centre("technikButton");
    touchBegin(technik.x, technik.y);
    tick();
    EXPECT_TRUE(house()->skipFromTechnik);
    EXPECT_FALSE(child("technikButton")->visible());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_EQ(playing(8), "01kastan_mluvi_skip");
    touchEnd(technik.x, technik.y);
    tick();
    // Only the missing places flash; the chickens at home are left alone.
    EXPECT_EQ(shownPlaces(), places(1, PLACES));
    EXPECT_EQ(house()->chickenClip(1)->alpha(), 1);
    EXPECT_LT(house()->chickenClip(4)->alpha(), 1);

    ASSERT_TRUE(until("kureEnter"));
    advance(0.6);
    EXPECT_EQ(playing(8), "") << "the talk fades at kureEnter";
    EXPECT_EQ(record(0)["objectives"].toString(), "none");
    ASSERT_TRUE(until("D01"));
    EXPECT_TRUE(restsWithExitOpen());
    // Kept as the house always did: "gotoD01" starts the music of no chicken, also with three home.
    EXPECT_EQ(playing(6), "01bez_kurat");
    advance(2.6);
    EXPECT_EQ(shownPlaces(), places(1, 3));
}

struct ChickensCase {
    int home;
    const char* music;
};

class Level04Scene01ChickensTest : public Level04Scene01Test,
                                   public ::testing::WithParamInterface<ChickensCase> {};

TEST_P(Level04Scene01ChickensTest, LaterVisitsShowTheChickensHomeWithTheirMusic) {
    const auto [home, music] = GetParam();
    ASSERT_TRUE(resumeHome(home));
    EXPECT_EQ(shownPlaces(), places(1, home));
    for (int place = 1; place <= PLACES; ++place) {
        auto kure = house()->chickenClip(place);
        EXPECT_EQ(kure->isPlaying(), place <= home) << place;
        EXPECT_GE(kure->currentFrame(), 1);
        EXPECT_LE(kure->currentFrame(), Level04Scene01::CHICKEN_FRAMES);
    }
    EXPECT_EQ(playing(6), music);
    EXPECT_EQ(playing(9), "") << "no introduction";
    tick();
    EXPECT_TRUE(restsWithExitOpen());

    // From the square: the walk in, the town music faded, no door sound.
    sounds()->playSound("podklad_mesto", 0, Level04SoundManager::ENDLESS, 0);
    ASSERT_NE(arrive(1, 22, 1), nullptr);
    EXPECT_GT(movie()->currentFrame(), frameOf("D01-prichod") - 1);
    EXPECT_LT(movie()->currentFrame(), frameOf("D01-prichodend"));
    EXPECT_EQ(playing(8), "");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_EQ(shownPlaces(), places(1, home));
    EXPECT_EQ(playing(6), music);
    advance(0.35);
    EXPECT_EQ(playing(0), "");
    ASSERT_TRUE(until("D01", 40));
    EXPECT_TRUE(restsWithExitOpen());
}

INSTANTIATE_TEST_SUITE_P(Home, Level04Scene01ChickensTest,
                         ::testing::Values(ChickensCase{0, "01bez_kurat"}, ChickensCase{1, "01aspon1kure"},
                                           ChickensCase{5, "01aspon1kure"}, ChickensCase{13, "01aspon1kure"}),
                         [](const auto& info) { return platform::cat(info.param.home, "home"); });

struct CompletionCase {
    const char* name;
    int from;       // the previous scene: 1 resumed, 22 from the square
    int foundKure;  // the card's place when it was found before (0: not yet)
};

class Level04Scene01CompletionTest : public Level04Scene01Test,
                                     public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Level04Scene01CompletionTest, AllFourteenHomeEndTheLevelWithTheCardAndTheFilm) {
    const auto& c = GetParam();
    auto& cards = core::WorldModel::instance()->levels.at(0);
    cards["cardIndex"] = 7;
    cards["kure"] = c.foundKure;
    ASSERT_TRUE(resumeHome(c.from == 1 ? PLACES : 0));
    if (c.from == 22) {
        for (int channel = 0; channel <= 15; ++channel)
            sounds()->playSound("juchu", channel, Level04SoundManager::ENDLESS, 0);
        ASSERT_NE(arrive(1, 22, 1, [](Records& r) { chickensHome(r, PLACES); }), nullptr);
    }
    EXPECT_EQ(movie()->currentFrame(), 1);
    EXPECT_FALSE(root->allowMenu());
    EXPECT_EQ(root->currentVideo(), core::PomelinIOS::VIDEO45);
    if (c.foundKure == 0) {
        EXPECT_EQ(card("kure").toInt(), 8);
        EXPECT_EQ(card("cardIndex").toInt(), 8);
        EXPECT_EQ(card("lastCard").toString(), "kure");
        EXPECT_EQ(card("highlight").toInt(), 1);
    } else {
        EXPECT_EQ(card("kure").toInt(), c.foundKure);
        EXPECT_EQ(card("cardIndex").toInt(), 7);
    }
    advance(0.35);
    for (int channel = 0; channel <= 15; ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
    tick(5);
    EXPECT_EQ(movie()->currentFrame(), 1) << "the exit never opens";
    EXPECT_FALSE(house()->travelButtonsAllowed());

    // The film's end asks for level 5.
    platform::LogCapture log;
    root->skipHandler();
    EXPECT_EQ(core::WorldModel::instance()->levels.at(0)["currentLevelId"].toInt(), 5);
    tick(40);
    EXPECT_TRUE(log.contains("createLevel no such level:5"));
}

INSTANTIATE_TEST_SUITE_P(Arrivals, Level04Scene01CompletionTest,
                         ::testing::Values(CompletionCase{"resumed", 1, 0},
                                           CompletionCase{"fromTheSquare", 22, 0},
                                           CompletionCase{"cardFoundBefore", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level04Scene01Test, TheSquaresClosingSequenceArrivesWithTheMenuLockedAndNoChickenDisplay) {
    ASSERT_TRUE(resumeHome(0));
    ASSERT_NE(arrive(1, 22, Level04Scene01::CLOSING_EXIT), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("D01-zlo01"));
    EXPECT_FALSE(root->allowMenu());
    EXPECT_EQ(playing(9), "01hudba1");
    EXPECT_EQ(shownPlaces(), places(1, PLACES)) << "the places stay as the movie has them";
    ASSERT_TRUE(until("zlounVnutri"));
    EXPECT_EQ(playing(13), "01_f6zloun_v_domecku1");

    // Music already on channel 9 is not started again.
    sounds()->playSound("juchu", 9, Level04SoundManager::ENDLESS, 0);
    ASSERT_NE(arrive(1, 22, Level04Scene01::CLOSING_EXIT), nullptr);
    EXPECT_EQ(playing(9), "juchu");
}

TEST_F(Level04Scene01Test, TheExitWalksOutToTheSquareAndTheMusicFadesOverTwoSeconds) {
    ASSERT_TRUE(resumeHome(2));
    tick();
    level()->holdChanges = true;
    tapOn("button22");
    EXPECT_FALSE(child("technikButton")->visible());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_GT(movie()->currentFrame(), frameOf("D01-odchod") - 1);
    // The technician cannot be tapped during the walk out.
    tapOn("technikButton");
    EXPECT_FALSE(house()->skipFromTechnik);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 1}}));
    // The teardown leaves channel 6 to its fade.
    house()->removeListeners();
    EXPECT_EQ(playing(6), "01aspon1kure");
    advance(2.1);
    EXPECT_EQ(playing(6), "");
}

TEST_F(Level04Scene01Test, LeavingWhileTheEmptyPlacesFlashEndsTheFlash) {
    ASSERT_TRUE(resumeHome(0));
    tick();
    tapOn("technikButton");
    EXPECT_GT(house()->schedule().pendingTweens(), 0);
    auto kure = house()->chickenClip(1);
    house()->removeListeners();
    EXPECT_EQ(house()->schedule().pendingTweens(), 0);
    const double alpha = kure->alpha();
    advance(3);
    EXPECT_EQ(kure->alpha(), alpha);
}

}  // namespace
}  // namespace verdigrove::level04::testing
