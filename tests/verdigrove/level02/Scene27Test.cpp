// Scene 27 on its real movie: the seven loops silent and in step from the entry, the instruments
// toggled, the finale once per visit with the card taken back and given again, the end tap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene27.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene27;

// Builds on Level02SceneTest with helpers that bring scene 27 up on its real movie and drive it to
// the stops the tests start from.
class Scene27Test : public Level02SceneTest {
  protected:
    // Setting holdChanges makes a scene change the scene asks for land in heldChanges rather than
    // happen, so a test can check the request, such as {24, 0}, while still inside scene 27.
    std::shared_ptr<Level02Scene27> visit() {
        resume(27);
        level()->holdChanges = true;
        return scene<Level02Scene27>();
    }
    // Both parts are needed: a frame the playhead only passes while playing does not count as a
    // stop.
    bool stoppedAt(const char* label) const {
        return movie()->currentFrame() == frameOf(label) && !movie()->isPlaying();
    }
    // The concert stands at "housenka2" with every instrument armed.
    std::shared_ptr<Level02Scene27> concertReady() {
        auto s = visit();
        // Either helper failing gives null, so the caller's ASSERT_TRUE ends the test instead of
        // tapping a scene that never reached "r1".
        if (!s || !tickUntil([&] { return stoppedAt("r1"); })) return nullptr;
        tapOn("button");
        if (!tickUntil([&] { return stoppedAt("housenka2"); })) return nullptr;
        return s;
    }
};

TEST_F(Scene27Test, TheSevenLoopsRunSilentlyFromTheEntry) {
    auto s = visit();
    ASSERT_TRUE(s);
    for (const auto& instrument : Level02Scene27::instruments()) {
        // Every loop is already playing from the entry at volume 0, so switching an instrument on
        // raises a volume rather than starting a sound.
        EXPECT_EQ(playing(instrument.channel), instrument.loop);
        EXPECT_EQ(sounds()->getVolume(instrument.channel), 0) << instrument.name;
    }
    // Channels 4 and 15 carry beds that are not in the instrument table.
    EXPECT_EQ(playing(4), "scene27podklad_kdyz_se_nic_nedeje");
    EXPECT_EQ(playing(15), "27podklad_priroda");
    EXPECT_TRUE(record(27)["visited"].toBoolean());
}

TEST_F(Scene27Test, TheFirstCaterpillarPlaysBeforeTheSecondStops) {
    auto s = visit();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return stoppedAt("r1"); }));
    tapOn("button");
    EXPECT_EQ(playing(3), "scene27chysta_se_koncert");
    // Waiting until past "koncertStart" gives the first caterpillar's instruments time to be armed
    // before "bubon" is tapped.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() > frameOf("koncertStart"); }));
    EXPECT_EQ(playing(18), "27juchu_hudebnici");
    tapOn("bubon");
    EXPECT_TRUE(s->playing("bubon"));
    // The second caterpillar's instruments wait for its stop.
    tapOn("pusa");
    EXPECT_FALSE(s->playing("pusa"));
    ASSERT_TRUE(tickUntil([&] { return stoppedAt("housenka2"); }));
    tapOn("pusa");
    EXPECT_TRUE(s->playing("pusa"));
}

TEST_F(Scene27Test, EachCaterpillarPlaysWhenAllItsInstrumentsAreOn) {
    auto s = concertReady();
    ASSERT_TRUE(s);
    for (const char* name : {"bubon", "kytara", "pistala"})
        tapOn(name);
    EXPECT_TRUE(clip("housenka1")->isPlaying());
    EXPECT_FALSE(clip("housenka2")->isPlaying());
    EXPECT_TRUE(clip("housenka1.kytara.ruka")->isPlaying());
    // The volume change is not instant; 0.6 seconds is long enough for channel 9 to reach 1 and,
    // later, to fall back to 0.
    advance(0.6);
    EXPECT_EQ(sounds()->getVolume(9), 1);
    tapOn("kytara");
    EXPECT_FALSE(clip("housenka1.kytara.ruka")->isPlaying());
    advance(0.6);
    EXPECT_EQ(sounds()->getVolume(9), 0);
    // Switched off, the guitar loop keeps running on channel 9 at volume 0, in step with the rest.
    EXPECT_EQ(playing(9), "27kytara_vpravo");
}

TEST_F(Scene27Test, AllSevenOnPlaysTheFinaleOnceAndTheTriangleEndsTheVisit) {
    // Starting both values at 2 shows the entry taking the card back: "housenky" drops to 0 and
    // "cardIndex" from 2 to 1.
    card("cardIndex") = 2;
    card("housenky") = 2;
    auto s = concertReady();
    ASSERT_TRUE(s);
    EXPECT_EQ(card("housenky").toInt(), 0);
    EXPECT_EQ(card("cardIndex").toInt(), 1);
    for (const auto& instrument : Level02Scene27::instruments())
        tapOn(instrument.name);
    EXPECT_TRUE(s->allDone());
    ASSERT_TRUE(tickUntil([&] { return stoppedAt("triangl"); }));
    // The finale gives the card again and records it as the last card.
    EXPECT_EQ(card("housenky").toInt(), 2);
    EXPECT_EQ(card("lastCard").toString(), "housenky");
    // Off and on again does not replay the finale.
    const int frame = movie()->currentFrame();
    tapOn("bubon");
    tapOn("bubon");
    EXPECT_EQ(movie()->currentFrame(), frame);
    EXPECT_FALSE(movie()->isPlaying());

    tapOn("dvaTriangl");
    EXPECT_EQ(playing(6), "triangl");
    EXPECT_EQ(playing(3), "27skonci_koncert");
    EXPECT_FALSE(child("dvaTriangl")->visible());
    // The scene asks for scene 24 some frames after the tap, so the test ticks until the held
    // request appears.
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{24, 0}}));
    advance(0.6);
    EXPECT_EQ(playing(8), "");
}

TEST_F(Scene27Test, TheQuietBedComesBackNineSecondsAfterTheStartUntilTheNextTap) {
    auto s = visit();
    ASSERT_TRUE(s);
    ASSERT_TRUE(tickUntil([&] { return stoppedAt("r1"); }));
    tapOn("button");
    // At 4 seconds after the button the quiet bed is still gone, at 9.2 seconds it is back, and
    // 3.5 seconds after a tap it is gone again.
    advance(4);
    EXPECT_EQ(playing(4), "");
    advance(5.2);
    EXPECT_EQ(playing(4), "scene27podklad_kdyz_se_nic_nedeje");
    tapOn("bubon");
    advance(3.5);
    EXPECT_EQ(playing(4), "");
}

}  // namespace
}  // namespace verdigrove::level02::testing
