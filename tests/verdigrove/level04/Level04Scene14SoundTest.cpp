// House 14's match on its real movie, row by row: the opponent's head hit (its sound, its speed by the
// member's score), the member's jump of joy after its point, the score calls and the cheer between
// points, and the poppy head's hit while it jumps (its head point rising with its jump's frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "House14TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace verdigrove::level04::testing {
namespace {

class Level04Scene14SoundTest : public House14Test {
  protected:
    // The ball where a head meets it, falling, the match's own steps held off.
    void ballFallingAt(double x, double y) { placeBall(x, y, 0, 3, 0); }
};

TEST_F(Level04Scene14SoundTest, TheOpponentHeadsAFallingBallUpBySpeedOfTheMembersScore) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    struct Row {
        int bodyHrac;
        double velY;  // the ball's speed up after the hit (none: the ball rises, no hit)
        bool falling;
    };
    const Row rows[] = {{0, -12, true}, {1, -16, true}, {2, -20, true}, {0, -4, false}};
    auto p = clip("protihrac");
    auto skok = clip("protihrac.skok");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bodyHrac);
        auto h = house();
        h->bodyHrac = row.bodyHrac;
        skok->gotoAndStop(1);
        skok->setVisible(false);
        ballFallingAt(p->x(), p->y() - 20);
        h->velY = row.falling ? 3 : -4;
        h->lastHit = 1;
        SoundStarts starts;
        h->protihracHandler();
        if (!row.falling) {
            EXPECT_EQ(starts.take(), SoundStarts::Started{});
            EXPECT_EQ(h->lastHit, 1);
            continue;
        }
        EXPECT_EQ(starts.take(), (SoundStarts::Started{{10, "14mic_od_hlavy"}}));
        EXPECT_EQ(h->velY, row.velY);
        EXPECT_EQ(h->lastHit, 0);
        // Towards the member: 1 to 7 pixels a frame, more the further left the opponent stands.
        const double lean = (430 - p->x()) / 40;
        EXPECT_GE(h->velX, 1 + lean);
        EXPECT_LT(h->velX, 7 + lean);
        EXPECT_TRUE(skok->visible());
        EXPECT_FALSE(clip("protihrac.krok")->visible());
        EXPECT_FALSE(clip("protihrac.stoj")->visible());
    }
}

TEST_F(Level04Scene14SoundTest, TheMemberJumpsForJoyToX596InEightFramesAndStandsThere) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    // The ball comes to rest on the opponent's side: the member's point.
    placeBall(300, 385, 0, 0, 3);
    SoundStarts starts;
    h->bodHandler(false);
    EXPECT_EQ(h->bodyHrac, 1);
    const auto started = starts.take();
    ASSERT_EQ(started.count(5), 1u);
    EXPECT_EQ(started.at(5), "14prohraje_trucovat");
    EXPECT_EQ(clip("protihrac")->currentFrame(), 143);
    auto krok = clip("krok");
    auto skok = clip("skok");
    auto stoj = clip("stoj");
    struct Row {
        int frames;  // frames after the point
        bool landed;
    };
    int ran = 0;
    for (const Row& row : {Row{0, false}, Row{1, false}, Row{4, false}, Row{7, false}, Row{8, true}}) {
        SCOPED_TRACE(row.frames);
        tick(row.frames - ran);
        ran = row.frames;
        EXPECT_FALSE(krok->visible());
        EXPECT_EQ(skok->visible(), !row.landed);
        EXPECT_EQ(stoj->visible(), row.landed);
    }
    EXPECT_EQ(skok->x(), 596);
    EXPECT_EQ(skok->currentFrame(), 8);
    EXPECT_EQ(stoj->x(), 596);
}

TEST_F(Level04Scene14SoundTest, BetweenPointsBothScoresAreCalledASecondApartAndAWonPointIsCheered) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    struct Row {
        int opponent, member, last;
        const char* first;   // at once, on channel 13
        const char* second;  // a second later, on channel 13
    };
    const Row rows[] = {{0, 1, 1, "14rec_nula", "14rec_jedna"}, {1, 1, 0, "14rec_jedna", "14rec_jedna"},
                        {2, 1, 0, "14rec_dva", "14rec_jedna"},  {1, 2, 1, "14rec_jedna", "14rec_dva"},
                        {0, 2, 1, "14rec_nula", "14rec_dva"},   {3, 2, 0, "14rec3", "14rec_dva"}};
    const std::vector<std::string> cheers = {"hura", "juchu2", "juchu3", "juchu4"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first + std::string(" ") + row.second);
        auto h = house();
        h->bodyProtihrac = row.opponent;
        h->bodyHrac = row.member;
        h->bodyLast = row.last;
        SoundStarts starts;
        h->rozehrani();
        auto started = starts.take();
        ASSERT_EQ(started.count(13), 1u);
        EXPECT_EQ(started.at(13), row.first);
        advance(0.9);
        EXPECT_EQ(starts.take().count(13), 0u);
        advance(0.2);
        started = starts.take();
        ASSERT_EQ(started.count(13), 1u);
        EXPECT_EQ(started.at(13), row.second);
        advance(0.8);
        EXPECT_EQ(starts.take().count(14), 0u);
        advance(0.2);
        started = starts.take();
        if (row.last == 1) {
            ASSERT_EQ(started.count(14), 1u);
            EXPECT_NE(std::find(cheers.begin(), cheers.end(), started.at(14)), cheers.end())
                << started.at(14);
        } else {
            EXPECT_EQ(started.count(14), 0u);
        }
        EXPECT_FALSE(shown("maska"));
        advance(1.0);
        EXPECT_TRUE(shown("maska"));
        advance(0.2);
    }
}

TEST_F(Level04Scene14SoundTest, ThePoppyHeadHeadsWhileItsJumpIsBelowFrame9AtAPointRisingWithTheFrame) {
    ASSERT_NO_FATAL_FAILURE(startMatch("makovice", "m"));
    struct Row {
        int frame;   // the jump's frame
        int height;  // where the ball meets the jump, above the jump's origin
        bool heads;
    };
    const Row rows[] = {{1, 15, true},   {2, 30, true},    {4, 60, true},  {6, 90, true},  {8, 120, true},
                        {9, 135, false}, {10, 150, false}, {6, 60, false}, {6, 150, false}};
    auto krok = clip("krok");
    auto skok = clip("skok");
    auto stoj = clip("stoj");
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "frame " << row.frame << " height " << row.height);
        auto h = house();
        h->bodyHrac = 0;
        h->lastHit = 0;
        krok->setVisible(false);
        stoj->setVisible(false);
        skok->setVisible(true);
        skok->gotoAndStop(row.frame);
        skok->setX(krok->x());
        ballFallingAt(skok->x(), skok->y() - row.height);
        SoundStarts starts;
        h->makoviceFrameHandler();
        if (!row.heads) {
            EXPECT_EQ(starts.take().count(10), 0u);
            EXPECT_EQ(h->velY, 3);
            continue;
        }
        EXPECT_EQ(starts.take(), (SoundStarts::Started{{10, "14mic_od_hlavy"}}));
        EXPECT_NEAR(h->velY, -12 * 1.1, 1e-9);
        EXPECT_EQ(h->lastHit, 1);
        // No clip changes: the jump plays on.
        EXPECT_TRUE(skok->visible());
        EXPECT_FALSE(krok->visible());
        EXPECT_EQ(skok->currentFrame(), row.frame);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
