// The epilogue on its movie (data/06/6_10): the cards of the whole game counted and shown, one to three
// presents by the count, the bonus films started from them, watched or skipped, the row of presents
// handled inside the jump back to it, and the end of the game: once, with the auto slot gone from the
// store and one return to the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/storage/SharedObject.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level06/scenes/Level06Scene10.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene10;

// The epilogue with its own steps within reach of the test.
class ProbeScene10 : public Level06Scene10 {
  public:
    using Level06Scene10::gotoPresents;
    int prevFrame() const { return _prevFrame; }
    bool played(int present) const {
        return present == 1 ? bonusPlayed1 : present == 2 ? bonusPlayed2 : bonusPlayed3;
    }
};

const char* const kEpiloguePresentClips[] = {"d1", "d2", "d3"};
const char* const kEpilogueButtons[] = {"buttonPohar", "buttonFoto", "buttonSouboj"};
const char* const kEpilogueFilms[] = {"bonus-pohar", "bonus-fotografovani", "bonus-souboj"};
const char* const kEpilogueRowLabels[] = {"bonus-rozcestiC", "bonus-rozcestiB", "bonus-rozcesti"};

class Level06Scene10Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 10 ? std::make_shared<ProbeScene10>() : nullptr;
        };
    }

    // The first `count` cards of the game found, in the order of the world model's keys.
    static void giveCards(int count) {
        int given = 0;
        for (std::string_view key : core::WorldModel::cardKeys()) {
            if (given == count) break;
            if (core::WorldModel::isCardFlag(key)) continue;
            card(std::string(key)) = ++given;
        }
        global()["cardIndex"] = count;
    }
    // The epilogue entered with `cards` found (as after the outro: the auto slot written on the way).
    bool epilogue(int cards) {
        giveCards(cards);
        resume(10);
        if (!probe()) return false;
        core::DataSaver::instance()->saveAutoSlot();
        return true;
    }
    std::shared_ptr<ProbeScene10> probe() const { return scene<ProbeScene10>(); }
    int frame() const { return movie()->currentFrame(); }
    bool until(const std::string& label, int maxFrames = 200) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    bool atRow() const { return frame() == frameOf(kEpilogueRowLabels[probe()->numberOfPresents() - 1]); }
    bool untilRow(int maxFrames = 200) {
        return tickUntil([&] { return atRow(); }, maxFrames);
    }
    bool offered(int present) const {
        auto box = clip(kEpiloguePresentClips[present - 1]);
        return box && box->visible() && box->currentFrame() == Level06Scene10::PRESENT_OFFERED &&
               child(kEpilogueButtons[present - 1])->visible();
    }
    bool shown(const std::string& path) const {
        auto object = child(path);
        return object && object->visible();
    }
    bool hidden(int present) const {
        auto box = child(kEpiloguePresentClips[present - 1]);
        return box && !box->visible();
    }
    // A tap on the present, and its film started 17 frames after the tap.
    void choose(int present) {
        tapOn(kEpilogueButtons[present - 1]);
        ASSERT_TRUE(tickUntil([&] { return probe()->played(present); }, 30));
    }

    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

// ---- The count, its digits and the presents ----

struct EpilogueCountCase {
    int cards;
    int presents;
    // The digit clips' frames (10 shows 0), 0 for a digit hidden.
    int hundreds;
    int tens;
    int ones;
};

class Level06Scene10CountTest : public Level06Scene10Test,
                                public ::testing::WithParamInterface<EpilogueCountCase> {};

TEST_P(Level06Scene10CountTest, TheCardsOfTheWholeGameGiveTheDigitsAndThePresents) {
    const auto& c = GetParam();
    platform::LogCapture log;
    ASSERT_TRUE(epilogue(c.cards));
    EXPECT_EQ(probe()->totalCards(), c.cards);
    EXPECT_EQ(probe()->numberOfPresents(), c.presents);
    EXPECT_EQ(countLines(log, cat("total 6:", c.cards)), 1u);
    ASSERT_TRUE(tickUntil([&] { return probe()->numberSet(); }, 3));
    EXPECT_EQ(clip("uvod.text2")->currentFrame(), c.presents);
    const int expected[] = {c.hundreds, c.tens, c.ones};
    const char* digits[] = {"uvod.text2.n2", "uvod.text2.n1", "uvod.text2.n0"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(digits[i]);
        auto digit = clip(digits[i]);
        EXPECT_EQ(digit->visible(), expected[i] != 0);
        if (expected[i] != 0) {
            EXPECT_EQ(digit->currentFrame(), expected[i]);
        }
    }
    // The landing of as many presents as the count gives, and the row where the scene rests.
    ASSERT_TRUE(untilRow());
    tick(3);
    EXPECT_TRUE(atRow());
    for (int present = 1; present <= c.presents; ++present)
        EXPECT_TRUE(offered(present)) << present;
    for (int present = c.presents + 1; present <= 3; ++present)
        EXPECT_FALSE(shown(kEpilogueButtons[present - 1])) << present;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Level06Scene10CountTest,
    ::testing::Values(EpilogueCountCase{0, 1, 0, 0, 10}, EpilogueCountCase{7, 1, 0, 0, 7},
                      EpilogueCountCase{40, 1, 0, 4, 10}, EpilogueCountCase{90, 1, 0, 9, 10},
                      EpilogueCountCase{91, 2, 0, 9, 1}, EpilogueCountCase{100, 2, 1, 10, 10},
                      EpilogueCountCase{114, 2, 1, 1, 4}, EpilogueCountCase{115, 3, 1, 1, 5},
                      EpilogueCountCase{123, 3, 1, 2, 3}),
    [](const auto& info) { return cat(info.param.cards, "cards"); });

TEST_F(Level06Scene10Test, EachLevelsTotalIsLoggedAndTheStoryFlagsAndMissingKeysCountNothing) {
    giveCards(123);
    for (const char* flag : {"tresnak2", "tresnak3", "tresnak5"})
        card(flag) = 7;
    platform::LogCapture log;
    EXPECT_EQ(Level06Scene10::getNumberOfAllCards(), 123);
    std::vector<std::string> totals;
    for (const auto& line : log.lines())
        if (line.rfind("total ", 0) == 0) totals.push_back(line);
    EXPECT_EQ(totals, (std::vector<std::string>{"total 1:11", "total 2:35", "total 3:56", "total 4:84",
                                                "total 5:118", "total 6:123"}));

    // Only the flags: no card. An old save without a key, or with text in it: not found.
    giveCards(0);
    for (std::string_view key : core::WorldModel::cardKeys())
        card(std::string(key)) = 0;
    for (const char* flag : {"tresnak2", "tresnak3", "tresnak5"})
        card(flag) = 1;
    EXPECT_EQ(Level06Scene10::getNumberOfAllCards(), 0);
    giveCards(123);
    global().erase("vtak");
    card("krab6") = "1";
    EXPECT_EQ(Level06Scene10::getNumberOfAllCards(), 121);
}

TEST_F(Level06Scene10Test, TheEntryAllowsTheMenuHidesTheMapAndPlaysItsBed) {
    root->setAllowMenu(false);
    ASSERT_TRUE(epilogue(50));
    EXPECT_TRUE(root->allowMenu());
    EXPECT_FALSE(barIcon("mapa")->visible());
    EXPECT_EQ(playing(Level06Scene10::MUSIC_CHANNEL), "10podklad");
    EXPECT_EQ(clip("maska")->currentFrame(), 1);
    EXPECT_FALSE(clip("maska")->isPlaying());
    ASSERT_TRUE(until("hlas", 10));
    tick();
    EXPECT_EQ(playing(Level06Scene10::VOICE_CHANNEL), "10povidani_STOP");
    ASSERT_TRUE(untilRow());
    EXPECT_EQ(playing(Level06Scene10::PRESENT_CHANNEL), "10pristanou_darky");
}

// ---- The films ----

// Three presents: the first film watched to its end, the second skipped, the third watched; the game
// ends once, the auto slot gone from the store too, and the menu comes back once.
TEST_F(Level06Scene10Test, ThreeFilmsWatchedOrSkippedThenTheGameEndsOnce) {
    ASSERT_TRUE(epilogue(123));
    ASSERT_TRUE(untilRow());
    tick();
    platform::LogCapture log;

    tapOn("buttonPohar");
    for (const char* button : kEpilogueButtons)
        EXPECT_FALSE(shown(button)) << button;
    EXPECT_FALSE(root->allowMenu());
    EXPECT_TRUE(clip("maska")->isPlaying());
    EXPECT_EQ(playing(Level06Scene10::PRESENT_CHANNEL), "10objevi_scena");
    EXPECT_FALSE(probe()->played(1));
    ASSERT_TRUE(tickUntil([&] { return probe()->played(1); }, 30));
    EXPECT_TRUE(skipMenu->visible);
    EXPECT_GE(frame(), frameOf("bonus-pohar"));
    tick(2);
    EXPECT_EQ(playing(Level06Scene10::FILM_MUSIC_CHANNEL), "10pohar_hudba");
    EXPECT_EQ(playing(Level06Scene10::FILM_SOUND_CHANNEL), "10pohar_zvuky");
    // The film's mask label: the skip button goes, the menu comes back with it.
    ASSERT_TRUE(until("bonus-poharMaska", 40));
    EXPECT_FALSE(skipMenu->visible);
    ASSERT_TRUE(untilRow(40));
    tick(2);
    EXPECT_TRUE(root->allowMenu());
    EXPECT_TRUE(hidden(1));
    EXPECT_TRUE(offered(2));
    EXPECT_TRUE(offered(3));

    // The second film skipped: the presents again 17 frames later, the second one hidden.
    choose(2);
    tick(5);
    root->skipHandler();
    EXPECT_EQ(countLines(log, "6_10 skipButtonHandler"), 1u);
    ASSERT_TRUE(tickUntil([&] { return atRow(); }, Level06Scene10::FILM_DELAY + 2));
    tick(2);
    EXPECT_TRUE(hidden(1));
    EXPECT_TRUE(hidden(2));
    EXPECT_TRUE(offered(3));
    EXPECT_EQ(root->menuReturns, 0);
    EXPECT_TRUE(core::DataSaver::instance()->hasAutoSlot());

    // The third watched: back at the row the game ends, once.
    choose(3);
    ASSERT_TRUE(tickUntil([&] { return probe()->gameEnded(); }, 60));
    EXPECT_EQ(probe()->filmsStarted(),
              (std::vector<std::string>{kEpilogueFilms[0], kEpilogueFilms[1], kEpilogueFilms[2]}));
    EXPECT_FALSE(core::DataSaver::instance()->hasAutoSlot());
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, Level06Scene10::MENU_DELAY + 5));
    EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
    tick(120);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_EQ(countLines(log, "endGameHandler m:false"), 1u);
    EXPECT_EQ(countPrefix(log, "endGameHandler"), 1u);

    // A new start finds no game to continue.
    core::DataSaver::resetInstance();
    platform::SharedObject::forgetInstances();
    openSaves();
    EXPECT_FALSE(core::DataSaver::instance()->hasAutoSlot());
}

// One present: only the first film; its return to the row ends the game at once.
TEST_F(Level06Scene10Test, OnePresentEndsTheGameWhenItsFilmReturns) {
    ASSERT_TRUE(epilogue(85));
    ASSERT_TRUE(untilRow());
    tick();
    EXPECT_EQ(child("buttonFoto"), nullptr);
    platform::LogCapture log;
    choose(1);
    EXPECT_FALSE(probe()->gameEnded());
    ASSERT_TRUE(untilRow(60));
    EXPECT_TRUE(probe()->gameEnded());
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, Level06Scene10::MENU_DELAY + 5));
    tick(60);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_EQ(countPrefix(log, "endGameHandler"), 1u);
}

// The last film skipped: the mask starts 33 frames later and the game ends when it has covered the
// picture, the timeline stopped and the mask held there.
TEST_F(Level06Scene10Test, SkippingTheLastFilmEndsTheGameThroughTheMask) {
    ASSERT_TRUE(epilogue(85));
    ASSERT_TRUE(untilRow());
    tick();
    choose(1);
    tick(3);
    platform::LogCapture log;
    root->skipHandler();
    EXPECT_EQ(countLines(log, "endGameHandler m:true"), 1u);
    EXPECT_TRUE(core::DataSaver::instance()->hasAutoSlot());
    // The film plays on under the skip; its own end comes first and ends the game at the row.
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, 200));
    tick(60);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_EQ(countLines(log, "endGameHandler m:false"), 1u);
    EXPECT_FALSE(core::DataSaver::instance()->hasAutoSlot());
}

// The skip handled while the film stands still: the mask alone ends the game.
TEST_F(Level06Scene10Test, TheMaskEndsTheGameAfterASkippedLastFilm) {
    ASSERT_TRUE(epilogue(85));
    ASSERT_TRUE(untilRow());
    tick();
    choose(1);
    movie()->stop();
    platform::LogCapture log;
    root->skipHandler();
    ASSERT_TRUE(tickUntil([&] { return clip("maska")->currentFrame() == Level06Scene10::MASK_HELD; },
                          Level06Scene10::MASK_DELAY + 20));
    EXPECT_TRUE(probe()->gameEnded());
    const int held = frame();
    tick(5);
    EXPECT_EQ(clip("maska")->currentFrame(), Level06Scene10::MASK_HELD);
    EXPECT_EQ(frame(), held);
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, Level06Scene10::MENU_DELAY + 5));
    tick(60);
    EXPECT_EQ(root->menuReturns, 1);
    EXPECT_EQ(countLines(log, "endGameHandler m:true"), 1u);
    EXPECT_EQ(countLines(log, "endGameHandler m:false"), 1u);
}

// The game's end reached three times (the row inside its jump, the row again on the next frame, the
// mask's covered frame): one end, one menu, nothing after the level is gone.
TEST_F(Level06Scene10Test, TheEndReachedThreeTimesEndsTheGameOnce) {
    ASSERT_TRUE(epilogue(85));
    ASSERT_TRUE(untilRow());
    tick();
    choose(1);
    auto epilogueScene = probe();
    platform::LogCapture log;
    // The mask is about to cover the picture as the row comes back.
    clip("maska")->gotoAndPlay(2);
    tick(Level06Scene10::MASK_COVERED - 3);
    probe()->gotoPresents();
    ASSERT_TRUE(tickUntil([&] { return clip("maska")->currentFrame() >= Level06Scene10::MASK_HELD; }, 10));
    EXPECT_EQ(countPrefix(log, "endGameHandler"), 1u);
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, Level06Scene10::MENU_DELAY + 5));
    EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
    tick(120);
    EXPECT_EQ(root->menuReturns, 1);
    // Nothing of the scene is left to run once the level is gone.
    EXPECT_EQ(epilogueScene->schedule().pendingTweens(), 0);
    EXPECT_EQ(epilogueScene->schedule().listenerCount(), 0);
    EXPECT_EQ(countPrefix(log, "endGameHandler"), 1u);
}

// ---- The row of presents ----

// A jump made outside the frame script (a delayed call, a test) shows its first frame to the frame
// handler inside the jump: the row is set up before the jump returns.
TEST_F(Level06Scene10Test, TheReturnToTheRowIsHandledInsideTheJump) {
    ASSERT_TRUE(epilogue(123));
    ASSERT_TRUE(untilRow());
    tick();
    choose(1);
    tick(3);
    for (const char* button : kEpilogueButtons)
        ASSERT_FALSE(shown(button)) << "the film has no presents";
    probe()->gotoPresents();
    // No frame has run since the jump.
    EXPECT_TRUE(atRow());
    EXPECT_TRUE(hidden(1));
    EXPECT_TRUE(offered(2));
    EXPECT_TRUE(offered(3));
    // A present's frame is set once between two frames, however often the row is handled.
    clip("d2")->gotoAndStop(5);
    probe()->gotoPresents();
    EXPECT_EQ(clip("d2")->currentFrame(), 5);
    tick();
    EXPECT_EQ(clip("d2")->currentFrame(), Level06Scene10::PRESENT_OFFERED) << "the next frame's run";
    tapOn("buttonFoto");
    EXPECT_FALSE(shown("buttonSouboj"));
    ASSERT_TRUE(tickUntil([&] { return probe()->played(2); }, 30));
}

// Every pass of the frame handler records the frame it saw, from the opening picture on, and so does
// the pass nested in a jump: the next pass of a frame already answered answers nothing.
TEST_F(Level06Scene10Test, EveryPassRecordsItsFrame) {
    ASSERT_TRUE(epilogue(123));
    EXPECT_EQ(probe()->prevFrame(), frame());
    int passes = 0;
    bool moved = false;
    while (!atRow() && passes < 200) {
        const int before = frame();
        tick();
        ++passes;
        moved = moved || frame() != before;
        ASSERT_EQ(probe()->prevFrame(), frame()) << "pass " << passes;
    }
    ASSERT_TRUE(atRow());
    EXPECT_TRUE(moved);
    tick(2);
    choose(1);
    tick(3);
    EXPECT_EQ(probe()->prevFrame(), frame());
    // The jump back to the row is answered inside it, and recorded there.
    probe()->gotoPresents();
    EXPECT_TRUE(atRow());
    EXPECT_EQ(probe()->prevFrame(), frame());
}

TEST_F(Level06Scene10Test, TheTeardownFadesTheBed) {
    ASSERT_TRUE(epilogue(10));
    ASSERT_TRUE(untilRow());
    root->backToMenu();
    advance(2.1);
    EXPECT_EQ(playing(Level06Scene10::MUSIC_CHANNEL), "");
    tick(60);
    EXPECT_EQ(root->menuReturns, 1);
}

}  // namespace
}  // namespace verdigrove::level06::testing
