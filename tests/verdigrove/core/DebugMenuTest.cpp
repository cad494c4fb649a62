/*
 * Tests the shell's debug menu, which depends on the debugEnabled value passed to startApp. A
 * value of 0 schedules nothing, 1 schedules the build but makes no buttons, and 2 or 3 make nine
 * buttons. The buttons appear in app_->buttons between the 12th and 14th tick. Taps go straight to
 * a button as a MOUSE_DOWN event. The fixture's log capture records what each button does.
 */
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace verdigrove::core::testing {
namespace {

class DebugMenuTest : public ShellFixture {
  protected:
    // Dispatches on the button itself, so no hit testing or stage position is involved; at()
    // throws for an index past the built buttons.
    void tap(size_t index) {
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        app_->buttons.at(index)->dispatchEvent(down);
    }

    // Reads the child named "textField"; returns an empty string when the child is absent or is
    // not a TextField.
    static std::string label(const std::shared_ptr<platform::Sprite>& button) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("textField"));
        return field ? field->text() : "";
    }

    // Collects log lines; tests clear it right before a tap so only that tap's lines are counted.
    platform::LogCapture log;
};

TEST_F(DebugMenuTest, TheSwitchDecidesWhetherTheMenuIsBuilt) {
    struct Case {
        int debugEnabled;
        bool scheduled;
        size_t buttons;
    };
    // The scheduled build adds one tween to the intro's timer, giving 2 instead of 1; value 1
    // schedules it yet still ends with no buttons.
    for (const Case& c : {Case{0, false, 0}, Case{1, true, 0}, Case{2, true, 9}, Case{3, true, 9}}) {
        SCOPED_TRACE(c.debugEnabled);
        // The fixture's own SetUp ran once for the whole test, so each case rebuilds the shell to
        // start clean.
        TearDown();
        SetUp();
        startApp(c.debugEnabled);
        EXPECT_EQ(platform::TweenMax::getAllTweens().size(), c.scheduled ? 2u : 1u);  // and the intro's timer
        // At tick 12 nothing is built yet; by tick 14 the menu exists, so the build lands on tick
        // 13 or 14.
        ticks(12);
        EXPECT_TRUE(app_->buttons.empty());
        ticks(2);
        EXPECT_EQ(app_->buttons.size(), c.buttons);
    }
}

TEST_F(DebugMenuTest, NineButtonsInARowOverEverything) {
    startApp(2);
    ticks(14);
    ASSERT_EQ(app_->buttons.size(), 9u);
    const std::vector<std::string> labels = {"level 2", "level 3", "level 4", "console", "level 5",
                                             "level 6", "open",    "reset A", "show A"};
    // Positions are 100 apart but not in index order: the spares sit at 0 and 100, the level
    // buttons at 300–700, console at 800 and open at 900.
    const std::vector<double> xs = {300, 400, 500, 800, 600, 700, 900, 0, 100};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto& button = app_->buttons[i];
        EXPECT_EQ(label(button), labels[i]);
        EXPECT_EQ(button->x(), xs[i]);
        EXPECT_EQ(button->y(), 550);
        EXPECT_EQ(button->parent(), app_->consoleContainer);
        // Every button is at alpha 0.3 except the open button, which is fully transparent yet
        // still visible.
        EXPECT_EQ(button->alpha(), i == 6 ? 0 : 0.3);
        EXPECT_TRUE(button->visible());
    }
    EXPECT_DOUBLE_EQ(app_->buttons[6]->width(), 124);
    // In the console container's order, after the console itself.
    EXPECT_EQ(app_->consoleContainer->getChildIndex(app_->buttons[0]) + 8,
              app_->consoleContainer->getChildIndex(app_->buttons[8]));
}

TEST_F(DebugMenuTest, TheOpenButtonTogglesTheLevelButtons) {
    startApp(2);
    ticks(14);
    // The open button hides indices 0–5, the level and console buttons, and leaves itself and the
    // first spare shown; a second tap shows them again.
    tap(6);
    for (size_t i = 0; i <= 5; ++i)
        EXPECT_FALSE(app_->buttons[i]->visible());
    EXPECT_TRUE(app_->buttons[6]->visible());
    EXPECT_TRUE(app_->buttons[7]->visible());
    tap(6);
    for (size_t i = 0; i <= 5; ++i)
        EXPECT_TRUE(app_->buttons[i]->visible());
}

TEST_F(DebugMenuTest, LevelButtonsStartTheirLevelFromAResetWorld) {
    struct Case {
        size_t button;
        int level;
        int mapFound;
        const char* line;
    };
    // The level 2 button resets mapFound to 0 and the others set it to 2; only buttons 0 and 2 are
    // checked for a handler line at the start of the log, and nullptr skips that check.
    const std::vector<Case> cases = {{0, 2, 0, "buttons0clickHandler"},
                                     {1, 3, 2, nullptr},
                                     {2, 4, 2, "buttons2clickHandler"},
                                     {4, 5, 2, nullptr},
                                     {5, 6, 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        startToMenu(2);
        auto world = WorldModel::instance();
        // Both fields are dirtied before the tap so that the reset of cardIndex to 0 and the new
        // mapFound are visible.
        world->levels.at(0)["cardIndex"] = 7;
        world->levels.at(0)["mapFound"] = 1;
        log.clear();
        tap(c.button);
        EXPECT_FALSE(app_->menuHandler->isInIntroScreen);
        EXPECT_EQ(world->levels.at(0)["cardIndex"].toInt(), 0);
        EXPECT_EQ(world->levels.at(0)["mapFound"].toInt(), c.mapFound);
        EXPECT_EQ(world->levels.at(0)["currentLevelId"].toInt(), c.level);
        // Each tap must cause exactly one level creation.
        EXPECT_EQ(countLine(log, "LIOS loadLevel create"), 1u);
        if (c.line) {
            EXPECT_EQ(lineIndex(log, c.line), 0);
        }
    }
}

TEST_F(DebugMenuTest, TheConsoleButtonTogglesTheConsole) {
    startToMenu(2);
    auto console = pellvar::utils::Console::getInstance();
    // The console starts disabled; button 3 toggles it.
    ASSERT_FALSE(console->enabled());
    tap(3);
    EXPECT_TRUE(console->enabled());
    console->clear();
    console->write("seen");
    // write appends a newline after the text.
    EXPECT_EQ(console->textBox()->text(), "seen\n");
    tap(3);
    EXPECT_FALSE(console->enabled());
    // Disabling the console also empties its text box.
    EXPECT_EQ(console->textBox()->text(), "");
    // The two spare buttons do nothing.
    log.clear();
    // Taps on the two spares must leave the freshly cleared log empty.
    tap(7);
    tap(8);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace verdigrove::core::testing
