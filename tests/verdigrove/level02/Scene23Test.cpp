// Scene 23 on its real movie: the arrival (first visit and later ones), the party's members chosen
// in the picker, the twig's way into the branch puzzle, the key and the flight back to scene 14.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PartyPicker.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level02/entities/Scene23Skupinka.h"
#include "verdigrove/level02/scenes/Level02Scene23.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene23;

// Fixture over PartyPickerTest whose helpers judge the party by its own clip "skupinka.klip" and
// by frames from the scene's party label table, not by the movie's timeline.
class Scene23Test : public PartyPickerTest {
  protected:
    // The bee brings the party from scene 14; the party waits at the set-up point.
    void arrived(const Prepare& prepare = {}) {
        resume(23, prepare);
        ASSERT_TRUE(scene<Level02Scene23>());
        // With holdChanges set, a scene change the scene asks for is stored in heldChanges as a
        // pair such as {14, 0} instead of being carried out, so the tests can inspect it.
        level_->holdChanges = true;
        // A fatal ASSERT inside this void helper returns only from the helper, so callers go on
        // even when the party never reached the set-up point.
        ASSERT_TRUE(tickUntil([&] { return waiting(); }));
    }
    // The set-up point needs all five conditions at once; every member's animation is expected to
    // end back in this state.
    bool waiting() const {
        return atFrame("klic01") && partyAt("skupinka01") && shown("skupinka.klip.skupinkaSelect") &&
               shown("keyButton") && shown("chooserArrow");
    }
    // True only on the label's exact first frame; a missing party clip gives false.
    bool partyAt(const std::string& label) const {
        auto party = clip("skupinka.klip");
        return party && party->currentFrame() == partyFrame(label);
    }
    int partyFrame(const std::string& label) const {
        return scene<Level02Scene23>()->party()->labels()->frame(label);
    }
};

// The arrival runs twice, with TearDown and SetUp between so the second pass starts from a fresh
// game; in the flight pass channel 2 already plays "scene23odjizdeji", and the scene must leave it
// there rather than start "scene23prilet".
TEST_F(Scene23Test, TheFirstArrivalStartsItsSoundUnlessAFlightDidAndWritesTheAutoSlot) {
    for (bool flightSound : {false, true}) {
        SCOPED_TRACE(flightSound);
        TearDown();
        SetUp();
        if (flightSound) {
            loadLevelSounds({23});
            sounds()->playSound("scene23odjizdeji", 2);
        }
        // The menu is switched off first, so the later allowMenu() check shows that entering the
        // scene switched it back on.
        root->setAllowMenu(false);
        resume(23);
        ASSERT_TRUE(scene<Level02Scene23>());
        EXPECT_EQ(playing(2), flightSound ? "scene23odjizdeji" : "scene23prilet");
        EXPECT_TRUE(movie()->isPlaying());
        EXPECT_LT(movie()->currentFrame(), frameOf("s23"));
        EXPECT_TRUE(record(23)["visited"].toBoolean());
        EXPECT_TRUE(root->allowMenu());
        // The visited flag is read back from the stored auto slot, so entering must already have
        // written the record to storage, not only to memory.
        const auto saved = core::DataSaver::instance()->loadData("slotAuto")["levels"][2]["scenes"][23];
        EXPECT_TRUE(saved["visited"].toBoolean());
        ASSERT_TRUE(tickUntil([&] { return waiting(); }));
        EXPECT_EQ(playing(3), "scene23loveni");
    }
}

// A record already marked visited skips the arrival: the movie starts at or past "s23" and channel
// 2 stays silent.
TEST_F(Scene23Test, ALaterVisitStartsAtS23WithoutTheArrivalSound) {
    resume(23, [](Records& r) { r[23]["visited"] = true; });
    ASSERT_TRUE(scene<Level02Scene23>());
    EXPECT_EQ(playing(2), "");
    EXPECT_GE(movie()->currentFrame(), frameOf("s23"));
    EXPECT_TRUE(core::DataSaver::instance()->hasAutoSlot());
    ASSERT_TRUE(tickUntil([&] { return waiting(); }));
}

// button is the picker choice passed to choose, label the party label the member's animation
// starts from, sound what channel 8 must play.
struct Member {
    const char* button;
    const char* label;
    const char* sound;
};

const Member WAITING_MEMBERS[] = {{"l", "skupinka01-lampion", "scene23lampion"},
                                  {"h", "skupinka01-houba", "scene23houbicka_plave"},
                                  {"m", "skupinka01-makovice", "scene23tykev"},
                                  {"p", "skupinka01-pirko", "scene23pirko"}};

TEST_F(Scene23Test, FourMembersPlayTheirAnimationAndThePartyWaitsAgain) {
    arrived();
    // The lantern twice in a row, then the others, by either hot spot.
    std::vector<Member> order{WAITING_MEMBERS[0], WAITING_MEMBERS[0], WAITING_MEMBERS[1], WAITING_MEMBERS[2],
                              WAITING_MEMBERS[3]};
    // The hot spot alternates on each pick, so the lantern is chosen once by "skupinkaSelect" and
    // then by "keyButton", and the later members by whichever comes next.
    bool byKey = false;
    for (const Member& m : order) {
        SCOPED_TRACE(m.button);
        choose(byKey ? "keyButton" : "skupinka.klip.skupinkaSelect", m.button);
        byKey = !byKey;
        EXPECT_EQ(playing(8), m.sound);
        // Strictly greater: by the time choose returns, the animation has already moved past its
        // label's first frame.
        EXPECT_GT(clip("skupinka.klip")->currentFrame(), partyFrame(m.label));
        EXPECT_FALSE(shown("keyButton"));
        EXPECT_FALSE(shown("chooserArrow"));
        ASSERT_TRUE(tickUntil([&] { return waiting(); }));
    }
    // After five picks the puzzle never showed and no scene change was asked for.
    EXPECT_FALSE(shown("skupinka.klip.vetevSbirani"));
    EXPECT_TRUE(level_->heldChanges.empty());
}

TEST_F(Scene23Test, TheTwigOpensThePuzzleAndTheKeyButtonIsGoneForTheVisit) {
    arrived();
    choose("keyButton", "v");
    EXPECT_EQ(playing(8), "scene23vetvicka");
    // The puzzle is checked one tick after the party reaches "vetev01", not on that frame.
    ASSERT_TRUE(tickUntil([&] { return partyAt("vetev01"); }));
    tick();
    EXPECT_TRUE(shown("skupinka.klip.vetevSbirani"));
    EXPECT_FALSE(shown("keyButton"));
    // Each hot spot is tapped and given half a second; neither may open the level's picker while
    // the puzzle is up.
    for (const char* spot : {"keyButton", "skupinka.klip.skupinkaSelect"}) {
        tapOn(spot);
        advance(0.5);
        EXPECT_FALSE(pickerOpen()) << spot;
    }
    EXPECT_TRUE(shown("skupinka.klip.vetevSbirani.b00"));
}

TEST_F(Scene23Test, TheKeyIsRecordedCelebratedAndThePartyFliesBackTo14) {
    arrived();
    choose("skupinka.klip.skupinkaSelect", "v");
    ASSERT_TRUE(tickUntil([&] { return shown("skupinka.klip.vetevSbirani"); }));
    // These four areas are the winning sequence, the same as "theKey" in the puzzle tests.
    for (const char* area : {"b00", "b0102", "b0202", "b0303"})
        tapOn(std::string("skupinka.klip.vetevSbirani.") + area);
    // Up to 200 ticks: the growth and the retraction run before the party reaches
    // "vetev01klicend".
    ASSERT_TRUE(tickUntil([&] { return partyAt("vetev01klicend"); }, 200));
    EXPECT_TRUE(record(14)["keyFound"].toBoolean());
    EXPECT_EQ(level_->keysFound(), 1);
    EXPECT_EQ(playing(12), "ziskaji_klic_tesne_pred_juchu");
    // Advancing 0.2 s less than KEY_PAUSE checks that the party still rests on its label just
    // before the pause runs out.
    advance(entities::Scene23Skupinka::KEY_PAUSE - 0.2);
    EXPECT_TRUE(partyAt("vetev01klicend")) << "the party rests a second with the key";
    ASSERT_TRUE(tickUntil([&] { return partyAt("juchu"); }, 60));
    EXPECT_EQ(playing(8), "juchu2");
    EXPECT_EQ(playing(13), "splnen_ukol_s_klicem");
    ASSERT_TRUE(tickUntil([&] { return partyAt("animationEnd"); }, 60));
    EXPECT_FALSE(shown("skupinka.klip.vetevSbirani"));
    // The change to scene 14 is asked for only on the tick after "animationEnd", so heldChanges is
    // still empty here and holds {14, 0} after one more tick.
    EXPECT_TRUE(level_->heldChanges.empty()) << "one frame after the party's last label";
    tick();
    EXPECT_EQ(level_->heldChanges, (std::vector<std::pair<int, int>>{{14, 0}}));
}

TEST_F(Scene23Test, LeavingDuringThePuzzleDisarmsItAndFadesTheChannels) {
    arrived();
    choose("skupinka.klip.skupinkaSelect", "v");
    ASSERT_TRUE(tickUntil([&] { return shown("skupinka.klip.vetevSbirani"); }));
    tapOn("skupinka.klip.vetevSbirani.b00");
    auto puzzle = scene<Level02Scene23>()->party()->puzzle();
    ASSERT_TRUE(puzzle);
    platform::LogCapture log;
    // Leaving directly through destroy, the log must show the scene's and the party's exit
    // handlers each running exactly once.
    level_->currentScene->destroy(true, false);
    EXPECT_EQ(countLines(log, "23 removeListeners"), 1u);
    EXPECT_EQ(countLines(log, "skupinka exitSceneHandler"), 1u);
    // After the exit the puzzle no longer takes part in per-frame execution.
    EXPECT_FALSE(puzzle->movieFrameExecute);
    // 5.2 s lets the fades finish; channels 3, 8 and 10 must then all be gone.
    advance(5.2);
    for (int channel : {3, 8, 10})
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
}

}  // namespace
}  // namespace verdigrove::level02::testing
