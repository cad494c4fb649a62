// Scene 24 on its real movie: the first arrival and its chapter checkpoint, the lamp and the genie's
// card, the scene's own picker and the four wishes, the return from a wish place, the helpless and
// the final lantern, the starts of a resumed game and the genie's music at the exit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PartyPicker.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/scenes/Level02Scene24.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene24;
using Changes = std::vector<std::pair<int, int>>;

// Fixture for scene 24, which also carries its own picker clip "vyber" apart from the level's
// picker.
class Scene24Test : public PartyPickerTest {
  protected:
    // A game resumed in scene 24 (the level's first scene), the records changed by `prepare`.
    void startHere(const Prepare& prepare = {}) {
        resume(24, prepare);
        ASSERT_TRUE(scene<Level02Scene24>());
        // Scene changes are held from here on, so a wish's departure shows up in heldChanges
        // instead of loading another scene.
        level_->holdChanges = true;
    }
    // The genie summoned before, the places of `visited` used up: a resumed game at the crossroads.
    void atCrossroads(const std::vector<int>& visited = {}) {
        // The records say the genie was summoned before, and each place listed in visited is
        // marked as visited.
        startHere([&](Records& r) {
            r[24]["visited"] = true;
            r[24]["dzinSummoned"] = true;
            for (int place : visited)
                r[size_t(place)]["visited"] = true;
        });
        // The crossroads must be reached within 10 ticks.
        ASSERT_TRUE(tickUntil([&] { return crossroads(); }, 10));
    }
    bool crossroads() const { return atFrame("dzin-rozcesti") && shown("dzinButton"); }
    // True only when "vyber" is visible and stands exactly on PICKER_OPEN, not while it is still
    // opening.
    bool pickerShown() const {
        auto vyber = clip("vyber");
        return vyber->visible() && vyber->currentFrame() == Level02Scene24::PICKER_OPEN;
    }
    // Taps the opener, then allows up to 12 ticks for the picker to finish opening.
    void openPicker(const std::string& opener = "skupinkaSelect") {
        tapOn(opener);
        ASSERT_TRUE(tickUntil([&] { return pickerShown(); }, 12));
    }
    // Reads scene 24's stored record from the named save slot, for level 2.
    static platform::Value savedScene24(const std::string& slot) {
        return core::DataSaver::instance()->loadData(slot)["levels"][2]["scenes"][24];
    }
};

TEST_F(Scene24Test, TheFirstArrivalWritesChapter2AndWaitsAtTheLamp) {
    startHere();
    auto saver = core::DataSaver::instance();
    // The first arrival creates save slot 2.
    ASSERT_TRUE(saver->hasSlot(2));
    EXPECT_FALSE(savedScene24("slot2")["visited"].toBoolean()) << "written before the scene marks itself";
    EXPECT_TRUE(record(24)["visited"].toBoolean());
    EXPECT_TRUE(movie()->isPlaying());
    for (const char* hidden : {"lampionFinalButton", "lampionButton", "pirkoButton", "houbaButton",
                               "makoviceButton", "vetevButton", "lampionNahrazeni", "vyber"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    ASSERT_TRUE(tickUntil([&] { return atFrame("lampa") && shown("lampaButton"); }));
    EXPECT_EQ(playing(11), "scene24prichod_dopad");
    // Five ticks later the movie is still at "lampa": it holds there until the lamp is tapped.
    tick(5);
    EXPECT_TRUE(atFrame("lampa"));
    // After 5.2 s the scene's bed plays on channel 2 and channel 0 has faded out.
    advance(5.2);
    EXPECT_EQ(playing(2), "scene24podklad");
    EXPECT_FALSE(sounds()->hasChannel(0)) << "the level's beds fade out";

    // Loading chapter 2 replays the arrival.
    saver->setCurrentSlotNumber(2);
    saver->loadSlot();
    level_.reset();
    core::LevelLoader::instance()->loadLevel();
    // Up to 400 ticks; the loader's content is adopted as level_ only once its current scene is
    // visible, so scene<> then reads the reloaded level.
    ASSERT_TRUE(tickUntil(
        [&] {
            auto level = std::dynamic_pointer_cast<VisitLevel02>(core::LevelLoader::instance()->content());
            if (level && level->currentScene && level->currentScene->visible()) level_ = level;
            return level_ && scene<Level02Scene24>();
        },
        400));
    EXPECT_TRUE(movie()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return atFrame("lampa") && shown("lampaButton"); }));
}

TEST_F(Scene24Test, TheLampRaisesTheGenieWhoseCrossroadsGivesHisCardOnce) {
    startHere();
    ASSERT_TRUE(tickUntil([&] { return atFrame("lampa") && shown("lampaButton"); }));
    // The award must give "dzin" the next card index, cardsBefore + 1, and make it lastCard.
    const int cardsBefore = global()["cardIndex"].toInt();
    tapOn("lampaButton");
    // The same tap hides the lamp button and records the summoning.
    EXPECT_FALSE(shown("lampaButton"));
    EXPECT_TRUE(record(24)["dzinSummoned"].toBoolean());
    ASSERT_TRUE(tickUntil([&] { return playing(9) == "scene24vynoreni_dzina"; }, 30));
    // The genie's sound plays on channel 9 at volume 2.
    EXPECT_TRUE(sounds()->hasChannelVolume(9, 2));
    ASSERT_TRUE(tickUntil([&] { return crossroads(); }, 60));
    EXPECT_FALSE(movie()->isPlaying());
    EXPECT_EQ(card("dzin").toInt(), cardsBefore + 1);
    EXPECT_EQ(global()["lastCard"].toString(), "dzin");
    EXPECT_TRUE(shown("skupinkaSelect"));
    EXPECT_TRUE(shown("lampionButton"));
    for (const auto& w : Level02Scene24::WISHES)
        EXPECT_TRUE(shown(w.marker)) << w.marker;

    // A helpless lantern brings the crossroads back: the card is not counted again.
    openPicker("dzinButton");
    tapOn("vyber.skupinka.l");
    ASSERT_TRUE(tickUntil([&] { return crossroads() && shown("skupinkaSelect"); }, 60));
    // Neither the genie's card nor the global card index changes on the second visit to the
    // crossroads.
    EXPECT_EQ(card("dzin").toInt(), cardsBefore + 1);
    EXPECT_EQ(global()["cardIndex"].toInt(), cardsBefore + 1);
}

class Scene24WishTest : public Scene24Test, public ::testing::WithParamInterface<Level02Scene24::Wish> {};

TEST_P(Scene24WishTest, AMemberWishesItselfToItsPlace) {
    const auto& w = GetParam();
    atCrossroads();
    openPicker();
    // pickerOpen() reports on the level's picker, which stays closed here.
    EXPECT_FALSE(pickerOpen()) << "the scene's own picker, not the level's";
    // The press is split into touchBegin, one tick and touchEnd, so the frame between touch and
    // release can be checked.
    const auto button = centre(std::string("vyber.skupinka.") + w.pickerButton);
    touchBegin(button.x, button.y);
    tick();
    // The jump to the wish label ran its reaction (the bubbles and markers); the tick moved on one.
    EXPECT_EQ(movie()->currentFrame(), frameOf(w.label) + 1);
    touchEnd(button.x, button.y);
    for (const char* marker :
         {"lampionButton", "makoviceButton", "vetevButton", "pirkoButton", "houbaButton"})
        EXPECT_FALSE(shown(marker)) << marker;
    EXPECT_EQ(playing(12), w.sound);
    EXPECT_TRUE(sounds()->hasChannelVolume(12, 2));
    EXPECT_FALSE(shown("dzinButton"));
    EXPECT_FALSE(shown("skupinkaSelect"));
    // Within 30 ticks the member reaches its vanish label, the teleport sound plays on channel 10
    // and the change to the wish's place is requested.
    ASSERT_TRUE(tickUntil([&] { return atFrame(w.vanish); }, 30));
    EXPECT_EQ(playing(10), "scene24teleport");
    ASSERT_TRUE(tickUntil([&] { return !level_->heldChanges.empty(); }, 30));
    EXPECT_EQ(level_->heldChanges, (Changes{{w.place, 0}}));
    EXPECT_FALSE(shown("vyber"));
}

INSTANTIATE_TEST_SUITE_P(Wishes, Scene24WishTest, ::testing::ValuesIn(Level02Scene24::WISHES),
                         [](const auto& info) { return std::string(info.param.member); });

TEST_F(Scene24Test, TheReturnFromTheFeathersPlaceLeavesItsWishUsedUp) {
    startHere([](Records& r) {
        r[24]["visited"] = true;
        r[24]["dzinSummoned"] = true;
        // Record 0 names 27 as the previous scene.
        r[0]["previousSceneId"] = 27;
    });
    // A level started here counts as its own previous scene; come back from 27 as the level would.
    record(27)["visited"] = true;
    // Changes are let through for the arrival so the level carries it out, then held again.
    level_->holdChanges = false;
    arrive(24, 27);
    level_->holdChanges = true;
    ASSERT_TRUE(scene<Level02Scene24>());
    // Coming back from 27 starts the movie at or past "navrat".
    EXPECT_GE(movie()->currentFrame(), frameOf("navrat"));
    ASSERT_TRUE(tickUntil([&] { return atFrame("navratPrichod"); }, 10));
    EXPECT_EQ(playing(16), "scene24teleport");
    ASSERT_TRUE(tickUntil([&] { return atFrame("navratBubliny"); }, 10));
    // The bubble of the used wish is hidden; the other three are shown at full alpha.
    EXPECT_FALSE(shown("pirkoBublina"));
    for (const char* bubble : {"makoviceBublina", "vetevBublina", "houbaBublina"}) {
        EXPECT_TRUE(shown(bubble)) << bubble;
        EXPECT_EQ(child(bubble)->alpha(), 1) << bubble;
    }
    ASSERT_TRUE(tickUntil([&] { return crossroads(); }, 30));
    EXPECT_FALSE(shown("pirkoButton"));
    EXPECT_TRUE(shown("vetevButton"));
    openPicker();
    // In the picker the used member's "pB" is hidden while "vB" stays shown.
    EXPECT_FALSE(shown("vyber.skupinka.pB"));
    EXPECT_TRUE(shown("vyber.skupinka.vB"));
    platform::LogCapture log;
    // The tap still runs pirkoButtonHandler once, yet 20 ticks later the picker is still open and
    // no scene change was asked for.
    tapOn("vyber.skupinka.p");
    EXPECT_EQ(countLines(log, "pirkoButtonHandler"), 1u);
    tick(20);
    EXPECT_TRUE(pickerShown()) << "the feather has no wish left";
    EXPECT_TRUE(crossroads());
    EXPECT_TRUE(level_->heldChanges.empty());
}

TEST_F(Scene24Test, TheLanternIsHelplessWhileAPlaceIsUnvisited) {
    // Places 25, 26 and 27 are visited and 28 is not.
    atCrossroads({25, 26, 27});
    openPicker();
    tapOn("vyber.skupinka.l");
    // The lantern's button hides during the helpless animation and comes back when the crossroads
    // returns.
    EXPECT_FALSE(shown("lampionButton"));
    EXPECT_TRUE(shown("dzinButton")) << "the genie stays armed";
    EXPECT_GT(movie()->currentFrame(), frameOf("lampionBezradnost"));
    ASSERT_TRUE(tickUntil([&] { return crossroads() && shown("skupinkaSelect"); }, 30));
    EXPECT_TRUE(shown("lampionButton"));
    EXPECT_TRUE(shown("houbaButton"));
    // After the return "houbaButton" is shown and "makoviceButton" is not, and no scene change was
    // asked for.
    EXPECT_FALSE(shown("makoviceButton"));
    EXPECT_TRUE(level_->heldChanges.empty());
}

TEST_F(Scene24Test, AfterTheFourthPlaceTheQuestionMarkOffersTheFinalWish) {
    atCrossroads({25, 26, 27, 28});
    // With all four places visited, "lampionNahrazeni" plays first and the final lantern button is
    // not yet shown.
    EXPECT_TRUE(shown("lampionNahrazeni"));
    EXPECT_FALSE(shown("lampionFinalButton"));
    {
        // The party is not armed while the question mark plays.
        platform::LogCapture log;
        tapOn("skupinkaSelect");
        EXPECT_EQ(countLines(log, "lampionFinalButtonHandler"), 0u);
        EXPECT_TRUE(crossroads());
    }
    // The final button must show within QUESTION_END plus 5 ticks.
    ASSERT_TRUE(tickUntil([&] { return shown("lampionFinalButton"); }, Level02Scene24::QUESTION_END + 5));
    EXPECT_FALSE(shown("lampionNahrazeni"));
    // Once the question mark is gone its "otaznik" clip is back on frame 1 and no wish marker
    // remains.
    EXPECT_EQ(clip("lampionNahrazeni.otaznik")->currentFrame(), 1);
    EXPECT_TRUE(shown("skupinkaSelect"));
    for (const auto& w : Level02Scene24::WISHES)
        EXPECT_FALSE(shown(w.marker)) << w.marker;

    platform::LogCapture log;
    tapOn("skupinkaSelect");
    EXPECT_EQ(countLines(log, "lampionFinalButtonHandler"), 1u);
    // The final wish goes straight from the tap: no picker, its sound on channel 12 at volume 2,
    // then a change to {4, 0}.
    EXPECT_FALSE(clip("vyber")->visible()) << "no picker for the final wish";
    EXPECT_EQ(playing(12), "scene24lampion_prani");
    EXPECT_TRUE(sounds()->hasChannelVolume(12, 2));
    ASSERT_TRUE(tickUntil([&] { return !level_->heldChanges.empty(); }, 30));
    EXPECT_EQ(level_->heldChanges, (Changes{{4, 0}}));
}

TEST_F(Scene24Test, TheGenieReachesTheFinalWishWhileTheQuestionMarkPlays) {
    atCrossroads({25, 26, 27, 28});
    tapOn("dzinButton");
    // "dzinButton" jumps the movie to or past "lampion01" even while the question mark still
    // plays.
    EXPECT_GE(movie()->currentFrame(), frameOf("lampion01"));
    ASSERT_TRUE(tickUntil([&] { return !level_->heldChanges.empty(); }, 30));
    EXPECT_EQ(level_->heldChanges, (Changes{{4, 0}}));
}

// Visited but never summoned: the game resumes stopped at "lampa", the button appears one tick
// later and slot 2 is not written again.
TEST_F(Scene24Test, AGameResumedHereStartsWhereTheGenieLeftIt) {
    startHere([](Records& r) { r[24]["visited"] = true; });
    EXPECT_TRUE(atFrame("lampa"));
    EXPECT_FALSE(movie()->isPlaying());
    tick();
    EXPECT_TRUE(shown("lampaButton"));
    EXPECT_FALSE(core::DataSaver::instance()->hasSlot(2)) << "no checkpoint on a later entry";
}

struct Leaving {
    const char* name;
    // The scene id written into record 0's currentSceneId before the scene is destroyed.
    int to;
    // Whether channel 2 must be gone 2.2 s after the exit.
    bool musicFades;
};

class Scene24LeaveTest : public Scene24Test, public ::testing::WithParamInterface<Leaving> {};

TEST_P(Scene24LeaveTest, TheGeniesMusicPlaysOnOnlyIntoTheFinale) {
    atCrossroads();
    advance(5.2);
    ASSERT_EQ(playing(2), "scene24podklad");
    // The exit is judged by the destination the test writes into currentSceneId just before
    // destroy.
    record(0)["currentSceneId"] = GetParam().to;
    level_->currentScene->destroy(true, false);
    advance(2.2);
    EXPECT_EQ(sounds()->hasChannel(2), !GetParam().musicFades);
}

// Leaving for 25 fades the music; leaving for 4 keeps it playing.
INSTANTIATE_TEST_SUITE_P(Exits, Scene24LeaveTest,
                         ::testing::Values(Leaving{"toTheMoon", 25, true}, Leaving{"toTheFinale", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace verdigrove::level02::testing
