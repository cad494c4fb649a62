/*
 * Tests the report that SceneReporter writes to a stream at the end of a run. The fixture installs
 * a menu with a skip button and adds the level root to the stage. The first test plays level 6
 * from scene 9: through the outro film, which it skips, then the epilogue's photo and cup buttons,
 * until the game returns to the menu. It then checks the report's lines. The second test stops
 * short of the epilogue and expects no count.
 */
#include "app/SceneReporter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "tests/verdigrove/level01/SkipButtonMenu.h"
#include "tests/verdigrove/level06/Level06TestSupport.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level06/scenes/Level06Scene10.h"

namespace verdigrove::level06::testing {
namespace {

// The end report on the end of the game: the report's first lines as before, then the epilogue's count
// and presents, the films started in their order and the frame of the end.
class SceneReporterTest : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        level01::testing::SkipButtonMenu::install(*root);
        platform::Player::instance().stage().addChild(root);
    }
    bool until(const std::string& label, int maxFrames = 400) {
        // The wait ends once the movie stands on the label's frame, after at most maxFrames frames
        // (400 by default).
        return tickUntil([&] { return movie() && movie()->currentFrame() == frameOf(label); }, maxFrames);
    }
    static std::string line(const std::string& text, const std::string& prefix) {
        const auto at = text.find(prefix);
        if (at == std::string::npos) return "";
        // Returns the text from the first occurrence of the prefix to the end of that line, or to
        // the end of the text if no newline follows, and "" when the prefix is absent.
        return text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(SceneReporterTest, TheEndReportTellsTheEpilogueTheFilmsAndTheLastFrame) {
    int given = 0;
    for (std::string_view key : core::WorldModel::cardKeys()) {
        // Every key that is not a flag gets the values 1, 2, … in turn until 100 cards have been
        // given; the rest stay untouched.
        if (core::WorldModel::isCardFlag(key) || given == 100) continue;
        card(std::string(key)) = ++given;
    }
    std::ostringstream out;
    app::SceneReporter reporter(platform::Player::instance(), out, {});
    resume(9, [](Records& r) { hubVisited(r); });
    ASSERT_TRUE(until("fEnter"));
    tapOn("button1");
    ASSERT_TRUE(tickUntil([&] { return root->currentVideo() == "outro"; }, 100));
    tick(3);
    root->skipHandler();
    ASSERT_TRUE(until("bonus-rozcestiB"));
    tick();
    tapOn("buttonFoto");
    auto epilogue = scene<scenes::Level06Scene10>();
    ASSERT_TRUE(tickUntil([&] { return !epilogue->filmsStarted().empty(); }, 30));
    ASSERT_TRUE(until("bonus-rozcestiB", 100));
    tick(2);
    tapOn("buttonPohar");
    // A return to the menu shows that the cup button ended the epilogue.
    ASSERT_TRUE(tickUntil([&] { return root->menuReturns > 0; }, 200));
    tick(2);
    reporter.report();
    const std::string text = out.str();
    // The first "RUN cards" line must be the one reporting 100 cards.
    EXPECT_EQ(line(text, "RUN cards"), line(text, "RUN cards 100:"));
    EXPECT_NE(line(text, "RUN level 6 state: [{\"currentSceneId\":10,"), "");
    EXPECT_EQ(line(text, "RUN epilogue"), "RUN epilogue: total 100, presents 2");
    EXPECT_EQ(line(text, "RUN films"), "RUN films 3: outro bonus-fotografovani bonus-pohar");
    EXPECT_EQ(line(text, "RUN ended"),
              platform::cat("RUN ended at frame ", platform::Player::instance().frameCount()));
    // The level's state comes before the epilogue's line in the report.
    EXPECT_LT(text.find("RUN level 6 state"), text.find("RUN epilogue"));
}

// A run that never reaches the epilogue tells no count; its films and last frame all the same.
TEST_F(SceneReporterTest, WithoutTheEpilogueNoCountIsTold) {
    std::ostringstream out;
    app::SceneReporter reporter(platform::Player::instance(), out, {});
    resume(9, [](Records& r) { hubVisited(r); });
    // Five frames into scene 9 is far from the epilogue.
    tick(5);
    reporter.report();
    EXPECT_EQ(out.str().find("RUN epilogue"), std::string::npos);
    // The films line is still written, with a count of 0 and nothing after the colon.
    EXPECT_NE(out.str().find("\nRUN films 0:\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace verdigrove::level06::testing
