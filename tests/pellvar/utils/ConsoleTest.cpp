/*
 * Checks pellvar::utils::Console. While the console is disabled, text writes reach only the log
 * and stats writes go nowhere. showToggle shows the console, which then appends each write as a
 * line and keeps the view scrolled to the end; switching it off empties the text. writeln replaces
 * the text, cs and clear empty the stats and text even while the console is off, and setContainer
 * moves the console from one parent to another.
 */
#include "pellvar/utils/Console.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

using pellvar::utils::Console;
using platform::Value;

namespace {

// The start-up configuration: off, stats off, in a document container.
std::shared_ptr<Console> startupConsole(const std::shared_ptr<platform::Sprite>& doc) {
    auto console = std::make_shared<Console>();
    console->setEnabled(false);
    console->setStatsEnabled(false);
    console->setContainer(doc);
    console->setPosition(500, 0, 500, 700, 0, 720);
    return console;
}

}  // namespace

TEST(ConsoleTest, OffConsoleShowsNothingButTheLogSeesEveryLine) {
    platform::LogCapture log;
    auto console = startupConsole(std::make_shared<platform::Sprite>());
    console->write("saveAutoSlot");
    console->write(Value(3));
    console->ws("stats");
    EXPECT_EQ(console->textBox()->text(), "");
    EXPECT_EQ(console->stats()->text(), "");
    // Only the two write calls are logged; ws leaves no line.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"saveAutoSlot", "3"}));
}

TEST(ConsoleTest, ToggleAppendsScrollsAndEmptiesOnSwitchOff) {
    // getInstance is shared across tests. It is switched off first if an earlier use left it on,
    // and toggled off again at the end.
    auto console = Console::getInstance();
    console->setContainer(std::make_shared<platform::Sprite>());
    if (console->enabled()) console->showToggle();
    console->showToggle();
    EXPECT_TRUE(console->textBox()->visible());
    console->write("first");
    console->write(Value(true));
    // Each write adds its value's text and a newline, and true prints as true.
    EXPECT_EQ(console->textBox()->text(), "first\ntrue\n");
    EXPECT_EQ(console->textBox()->scrollV(), console->textBox()->maxScrollV());

    console->showToggle();
    EXPECT_FALSE(console->textBox()->visible());
    EXPECT_EQ(console->textBox()->text(), "");
    console->showToggle();
    EXPECT_TRUE(console->textBox()->visible());
    EXPECT_EQ(console->textBox()->text(), "");
    console->showToggle();
}

TEST(ConsoleTest, WritelnReplacesAndClearsWorkWhileOff) {
    auto console = std::make_shared<Console>();
    console->setEnabled(true);
    console->write("a");
    // writeln replaces the whole text and adds no newline, so the earlier "a" line is gone.
    console->writeln(Value(3));
    EXPECT_EQ(console->textBox()->text(), "3");

    console->ws("x");
    console->setEnabled(false);
    console->cs();
    console->clear();
    EXPECT_EQ(console->stats()->text(), "");
    EXPECT_EQ(console->textBox()->text(), "");
}

TEST(ConsoleTest, SetContainerTwiceMovesTheConsole) {
    auto first = std::make_shared<platform::Sprite>();
    auto second = std::make_shared<platform::Sprite>();
    auto console = std::make_shared<Console>();
    console->setContainer(first);
    console->setContainer(second);
    EXPECT_FALSE(first->contains(console.get()));
    EXPECT_EQ(console->parent(), second);
    // Adding the console turns off mouse input on the container.
    EXPECT_FALSE(second->mouseEnabled());
    EXPECT_EQ(console->numChildren(), 2);
}
