// Scene 22 of level 5, the puppet theatre, on its movie (data/05/5_22): the entries, the six shows in
// their cycle with the lights, the voices and the seed of the sixth, the card "divadlo" once, and the
// way back to the crossroads "roz08".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "verdigrove/level05/scenes/Level05Scene22.h"

namespace verdigrove::level05::testing {
namespace {

using platform::Value;
using scenes::Level05Scene22;

class Level05Scene22Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene22> theatre() const { return scene<Level05Scene22>(); }
    bool armed() const {
        return theatre() && theatre()->travelButtonsAllowed() && at(Level05Scene22::REST_LABEL) &&
               shown("button") && shown("button21");
    }
    bool atRest(int limit = 200) {
        return tickUntil([&] { return armed(); }, limit);
    }
    int lights() const { return clip("svetla")->currentFrame(); }
    // A tap on the theatre and the show to its end, back at rest.
    void show() {
        tapOn("button");
        ASSERT_TRUE(atRest());
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(5);
    }
};

// Resumed, from 21 and from elsewhere: the lights follow `divadlo`; the walk-in only from 21.
TEST_F(Level05Scene22Test, EachEntryEndsAtRestWithTheLightsOfTheCycle) {
    struct Case {
        int from;
        int divadlo;
        bool walks;
    };
    const std::vector<Case> cases = {
        {22, 0, false}, {22, 3, false}, {21, 0, true}, {21, 5, true}, {16, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << "/" << c.divadlo);
        const auto prepare = [&](Records& r) { r.at(22)["divadlo"] = c.divadlo; };
        if (c.from == 22)
            ASSERT_TRUE(resume(22, prepare));
        else
            ASSERT_TRUE(arrive(22, c.from, 0, prepare));
        EXPECT_EQ(lights(), c.divadlo == 0 ? 1 : Level05Scene22::LIGHTS_ON_FRAME);
        EXPECT_EQ(at(Level05Scene22::REST_LABEL), !c.walks);
        EXPECT_EQ(playing(Level05Scene22::MUSIC_CHANNEL), "22podklad");
        EXPECT_EQ(sounds()->podkladId(), -1);
        ASSERT_TRUE(atRest());
        EXPECT_TRUE(record(22)["visited"].toBoolean());
        endLevel();
    }
}

// Six taps play the six shows in order with their voices; the seventh starts again with the lights;
// no tap reaches the theatre or the exit during a show; the card comes at the first sixth show's end.
TEST_F(Level05Scene22Test, TheSixShowsPlayInTurnAndTheCardComesOnce) {
    card("cardIndex") = 0;
    ASSERT_TRUE(resume(22));
    ASSERT_TRUE(atRest());
    for (size_t n = 0; n < Level05Scene22::shows().size(); ++n) {
        const auto& row = Level05Scene22::shows()[n];
        SCOPED_TRACE(row.label);
        EXPECT_EQ(record(22)["divadlo"], Value(int(n)));
        tapOn("button");
        EXPECT_FALSE(shown("button"));
        EXPECT_FALSE(shown("button21"));
        if (n == 0) {
            EXPECT_EQ(playing(Level05Scene22::LIGHTS_CHANNEL), "22zarovicky");
        }
        ASSERT_TRUE(tickUntil([&] { return playing(Level05Scene22::VOICE_CHANNEL) == row.voice; }, 20));
        tapOn("button");
        EXPECT_FALSE(at(Level05Scene22::REST_LABEL)) << "the show goes on";
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(tickUntil([&] { return lights() == Level05Scene22::LIGHTS_ON_FRAME; }, 60));
        tick(3);
        EXPECT_EQ(lights(), Level05Scene22::LIGHTS_ON_FRAME) << "the lights rest on";
        EXPECT_EQ(card("divadlo"), Value(n + 1 == Level05Scene22::shows().size() ? 1 : 0));
    }
    EXPECT_EQ(record(22)["divadlo"], Value(0));
    for (int n = 0; n < 6; ++n)
        show();
    EXPECT_EQ(card("cardIndex"), Value(1)) << "once";
}

// A voice pending when the scene goes is ended by the teardown.
TEST_F(Level05Scene22Test, TheTeardownEndsAPendingVoice) {
    ASSERT_TRUE(resume(22, [](Records& r) { r.at(22)["divadlo"] = 1; }));
    ASSERT_TRUE(atRest());
    auto scene = theatre();
    tapOn("button");
    EXPECT_GT(scene->schedule().pendingTweens(), 0);
    level()->changeScene(19, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && !theatre(); }, 300));
    EXPECT_EQ(scene->schedule().pendingTweens(), 0);
    tick(10);
    EXPECT_NE(playing(Level05Scene22::VOICE_CHANNEL), "22druhy_divadlo");
}

// The sixth show's seed: taken, it goes to the panel and fades; not taken, its tap area goes at the
// show's end; once taken (or withdrawn) it offers nothing and is not seen.
TEST_F(Level05Scene22Test, TheSixthShowOffersTheSeedWhileItIsThere) {
    struct Case {
        int pecka;
        bool take;
    };
    for (const auto& c : std::vector<Case>{{0, true}, {0, false}, {10, false}, {30, false}}) {
        SCOPED_TRACE(::testing::Message() << c.pecka << c.take);
        ASSERT_TRUE(resume(22, [&](Records& r) {
            r.at(22)["divadlo"] = 5;
            r.at(22)["pecka"] = c.pecka;
        }));
        ASSERT_TRUE(atRest());
        tapOn("button");
        if (c.pecka == 0) {
            EXPECT_TRUE(shown("peckaButton"));
            EXPECT_TRUE(shown("pecka"));
        } else {
            tapOn("peckaButton");
            EXPECT_EQ(record(6)["peckaInventory"], Value(0)) << "nothing to take";
            // A seed taken on an earlier visit stays out of the whole show.
            ASSERT_TRUE(tickUntil([&] {
                EXPECT_FALSE(shown("pecka"));
                return armed();
            }));
        }
        if (c.take) {
            tapOn("peckaButton");
            EXPECT_EQ(record(22)["pecka"], Value(10));
            EXPECT_EQ(record(6)["peckaInventory"], Value(10));
            tick(3);
            ASSERT_TRUE(child("pecka"));
            EXPECT_LT(child("pecka")->alpha(), 1) << "fading over 0.5 s";
        }
        ASSERT_TRUE(atRest());
        EXPECT_FALSE(shown("peckaButton"));
        EXPECT_EQ(record(22)["pecka"], Value(c.take ? 10 : c.pecka));
        endLevel();
    }
}

// The way back: footsteps at once, the music fading, and scene 21 with exit id 0 at the walk's end.
TEST_F(Level05Scene22Test, TheExitWalksBackToTheCrossroads) {
    ASSERT_TRUE(resume(22));
    ASSERT_TRUE(atRest());
    level()->holdChanges = true;
    tapOn("button21");
    EXPECT_FALSE(shown("button"));
    EXPECT_TRUE(level()->buttonBlockSprite->visible());
    EXPECT_EQ(playing(16), "chozeni");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges.front(), std::make_pair(21, 0));
    advance(1.1);
    EXPECT_FALSE(sounds()->hasChannel(Level05Scene22::MUSIC_CHANNEL));
}

}  // namespace
}  // namespace verdigrove::level05::testing
