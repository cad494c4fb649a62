// Pictures of level 1's scenes as the runner writes them: each shows its scene's name in letters,
// and the debug console, when on, its lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/PictureTestSupport.h"
#include "SceneVisitSupport.h"
#include "SkipButtonMenu.h"
#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapData.h"
#include "platform/render/SnapshotWriter.h"

namespace verdigrove::level01::testing {
namespace {

using core::testing::findText;
using core::testing::Lettering;
using core::testing::letteringOf;

class SceneSnapshotTest : public SceneVisitTest {
  protected:
    void TearDown() override {
        auto console = pellvar::utils::Console::getInstance();
        if (auto parent = console->parent()) parent->removeChild(console);
        console->setEnabled(false);
        console->clear();
        SceneVisitTest::TearDown();
    }
};

class SceneNameTest : public SceneSnapshotTest, public ::testing::WithParamInterface<int> {};

TEST_P(SceneNameTest, TheScenesPictureShowsItsName) {
    const int id = GetParam();
    // Scene 6 shows the shell's skip button.
    SkipButtonMenu::install(*root);
    resume(id);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    auto& stage = platform::Player::instance().stage();
    auto name = findText(stage, "Scene " + std::to_string(id) + ":");
    ASSERT_NE(name, nullptr);
    const auto picture = platform::SnapshotWriter::render(stage);
    const Lettering lettering = letteringOf(*picture, *name);
    EXPECT_GT(lettering.pixels, 40);
    EXPECT_GT(lettering.strokes, 3 * static_cast<int>(name->text().size()) / 2) << name->text();
}

INSTANTIATE_TEST_SUITE_P(Level1, SceneNameTest, ::testing::Values(1, 3, 4, 5, 6, 7, 8, 9, 10, 11));

TEST_F(SceneSnapshotTest, TheConsoleShowsItsLastLinesOverTheScene) {
    resume(1);
    ASSERT_TRUE(tickUntil([&] { return entered(); }));
    auto& stage = platform::Player::instance().stage();
    auto layer = std::make_shared<platform::Sprite>();
    platform::Player::instance().stageShared()->addChild(layer);
    auto console = pellvar::utils::Console::getInstance();
    console->setContainer(layer);
    console->setEnabled(true);
    for (int i = 1; i <= 60; ++i)
        console->write("console line " + std::to_string(i));
    const auto picture = platform::SnapshotWriter::render(stage);
    const Lettering lettering = letteringOf(*picture, *console->textBox());
    // 600 pixels of 14.4-pixel lines: the box is full of red letters to its bottom.
    EXPECT_GT(lettering.strokes, 41 * 20);
    // 41 whole lines fit; the last one is the empty line after the last newline, so the last line
    // written is just above it.
    const double line = console->textBox()->lineHeight();
    const platform::Rectangle last(0, 2 + 39 * line, 400, line);
    EXPECT_GT(letteringOf(*picture, *console->textBox(), last).strokes, 15);
    const platform::Rectangle below(0, 2 + 40 * line, 400, 600 - 2 - 40 * line);
    EXPECT_EQ(letteringOf(*picture, *console->textBox(), below).pixels, 0);
}

}  // namespace
}  // namespace verdigrove::level01::testing
