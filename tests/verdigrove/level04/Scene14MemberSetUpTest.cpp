// House 14's member set-up after a lost match: every jump of the poppy head shows its failure clip and
// loses the match; chosen again, the poppy head starts the new match standing, without that clip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/runtime/Player.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene14;

class Scene14MemberSetUpTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene14> house() const { return scene<Level04Scene14>(); }
    // The picker opened with a tap on the party and the member's button ("m" the poppy head).
    void choose(const std::string& button) {
        tapOn("skupinkaSelect");
        advance(0.5);
        ASSERT_TRUE(level()->skupinkaVyber && level()->skupinkaVyber->parent());
        auto b = level()->skupinkaVyber->getChildByName(button);
        ASSERT_TRUE(b) << button;
        auto bounds = b->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // The member chosen at the crossroads, the wipe played and the member set up at its label.
    void chooseAndWait(const std::string& member, const std::string& button) {
        ASSERT_NO_FATAL_FAILURE(choose(button));
        ASSERT_TRUE(tickUntil([&] { return at("D14-" + member) && shown("stoj") + shown("krok") > 0; }, 60));
        tick(2);
    }
    // A finger held over the member's half, moved to the ball's shadow every frame, until `done`.
    void followBall(int frames, const std::function<bool()>& done) {
        auto point = centre("stin");
        touchBegin(point.x, point.y);
        for (int i = 0; i < frames; ++i) {
            tick();
            if (done()) break;
            if (!child("stin")) break;
            point = centre("stin");
            touchMove(point.x, point.y);
        }
        touchEnd(point.x, point.y);
        tick();
    }
};

TEST_F(Scene14MemberSetUpTest, ThePoppyHeadChosenAgainAfterItsFailureStandsWithoutItsFailureClip) {
    ASSERT_NE(resume(14, [](Records& r) { r.at(14)["pravidla"] = 1; }), nullptr);
    level()->holdChanges = true;
    tick(2);
    ASSERT_TRUE(at("D14-rozcesti02"));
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
}

}  // namespace
}  // namespace verdigrove::level04::testing
