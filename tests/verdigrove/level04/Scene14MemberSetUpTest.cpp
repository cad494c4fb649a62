// House 14's member set-up after a lost match and at a kick-off: every jump of the poppy head shows its
// failure clip and loses the match; chosen again, the poppy head starts the new match standing, without
// that clip. The set-up sends the branch's, the lantern's and the feather's failure clip back to its
// first frame and hides it; it leaves the poppy head's alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "House14TestSupport.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene14;

class Scene14MemberSetUpTest : public House14Test {
  protected:
    // The member chosen at the crossroads, the wipe played and the member set up at its label.
    void chooseAndWait(const std::string& member, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(choose(button));
        ASSERT_TRUE(tickUntil([&] { return at("D14-" + member) && shown("stoj") + shown("krok") > 0; }, 60));
        tick(2);
    }
};

TEST_F(Scene14MemberSetUpTest, ThePoppyHeadChosenAgainAfterItsFailureStandsWithoutItsFailureClip) {
    ASSERT_NO_FATAL_FAILURE(atRest("D14-rozcesti02", rulesKnown));
    ASSERT_NO_FATAL_FAILURE(chooseAndWait("makovice", "m"));
    auto h = house();
    ASSERT_TRUE(tickUntil([&] { return h->loptaInited != 0; }, 300));
    bool failed = false;
    followBall(400, [&] {
        if (playing(Level04Scene14::VOICE_CHANNEL) == "14skonci_tykev") failed = true;
        return failed && h->hraciStatik;
    });
    ASSERT_TRUE(failed);
    ASSERT_TRUE(shown("zasah"));
    ASSERT_TRUE(tickUntil([&] { return at("D14-rozcesti02"); }, 200));
    tick(2);

    ASSERT_NO_FATAL_FAILURE(chooseAndWait("makovice", "m"));
    EXPECT_TRUE(shown("stoj"));
    EXPECT_FALSE(shown("zasah"));
    EXPECT_FALSE(shown("skok"));
    // The movie's new failure clip, hidden, plays its frames through: the set-up did not hold it at
    // its first.
    advance(0.5);
    auto zasah = clip("zasah");
    EXPECT_FALSE(zasah->visible());
    EXPECT_EQ(zasah->currentFrame(), zasah->totalFrames());
}

// A failure clip still shown when the next kick-off's wipe sets the member up again (as a point the
// member won leaves it): the branch, the lantern and the feather start that point without it; the
// poppy head's stays as it was until the poppy head stands.
TEST_F(Scene14MemberSetUpTest, AKickOffResetsAFailureClipLeftShownForAllButThePoppyHead) {
    struct Case {
        const char* member;
        const char* button;
        bool reset;
    };
    constexpr int LEFT_AT = 5;
    for (const auto& c : {Case{"vetev", "v", true}, Case{"lampion", "l", true}, Case{"pirko", "p", true},
                          Case{"makovice", "m", false}}) {
        SCOPED_TRACE(c.member);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(startMatch(c.member, c.button));
        ASSERT_TRUE(tickUntil([&] { return !clip("maska")->visible(); }, 30)) << "the choice's wipe";
        auto zasah = clip("zasah");
        zasah->gotoAndStop(LEFT_AT);
        zasah->setVisible(true);
        house()->rozehrani();
        // The wipe starts 3 s later; its middle frame sets the member up again a frame on.
        ASSERT_TRUE(tickUntil([&] { return clip("maska")->visible(); }, 100));
        ASSERT_TRUE(tickUntil([&] { return !clip("maska")->visible(); }, 30));
        EXPECT_EQ(zasah->visible(), !c.reset);
        EXPECT_EQ(zasah->currentFrame(), c.reset ? 1 : LEFT_AT);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
