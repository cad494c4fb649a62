/*
 * Tests how input scripts are parsed and loaded. An include line is replaced by the actions of the
 * named file, whose path is taken relative to the including file. A repeated step expands into
 * copies, and each error names the file and line where it arises. The parser also enforces limits:
 * a repeat count from 1 to 100000, at most 1000000 actions in all, and includes nested no deeper
 * than 16. The fixture gives each test its own temporary directory and removes it afterwards.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Error.h"

namespace verdigrove::app {
namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-script-XXXXXX").string();
        // Asserting in SetUp stops the test when no directory can be made, so no test writes
        // outside one.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // Parent directories are created so that nested names such as levels/more/level1b.script
        // can be written.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(InputScriptTest, IncludedScriptsTakeThePlaceOfTheirLine) {
    // level1.script's `include more/level1b.script` resolves to levels/more/level1b.script, beside
    // the including file rather than beside game.script.
    write("levels/level1.script", "at 5 tap 1 1\ninclude more/level1b.script\n");
    write("levels/more/level1b.script", "then +10 tap @button5\n");
    write("levels/level2.script", "at 9 tap 2 2\n");
    const auto game =
        write("game.script", "at 1 tap 0 0\ninclude levels/level1.script\ninclude levels/level2.script\n");
    const auto script = InputScript::load(game);
    // Include lines add no actions of their own: tap 0 0, at 5, the then step (its target stored
    // without the @) and at 9 make four.
    ASSERT_EQ(script.actions.size(), 4u);
    EXPECT_EQ(script.actions[0].x, 0);
    EXPECT_EQ(script.actions[1].frame, 5u);
    EXPECT_EQ(script.actions[2].target, "button5");
    EXPECT_EQ(script.actions[3].frame, 9u);
}

TEST_F(InputScriptTest, BadIncludesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"include\n", "main.script:1: missing a script file"},
        {"at 1 tap 0 0\ninclude a b\n", "main.script:2: unexpected 'b'"},
        {"include missing.script\n", "--script: cannot read '"},
        {"include main.script\n", "includes nest deeper than 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = write("main.script", c.text);
        try {
            InputScript::load(path);
            ADD_FAILURE() << "no error";
        } catch (const platform::ArgumentError& e) {
            EXPECT_NE(e.message().find(c.error), std::string::npos) << e.message();
        }
    }
}

// `repeat N then …` is N copies of the step, in place, each with the line's number; the bounds are
// inclusive.
TEST_F(InputScriptTest, ARepeatedStepStandsForItsCopies) {
    const auto script = InputScript::parse(
        "then @ball +5 press @stin\n"
        "repeat 3 then +2 move @stin finger 2 # follows the shadow\n"
        "then release @stin\n"
        "repeat 1 then \"a label\" tap 4 5\n",
        "main.script");
    // The count is 1 press + 3 copies + 1 release + 1 labelled tap = 6; the `#` comment adds
    // nothing.
    ASSERT_EQ(script.actions.size(), 6u);
    EXPECT_EQ(script.actions[0].kind, platform::ScriptedInput::Kind::Press);
    for (size_t k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& a = script.actions[k];
        EXPECT_EQ(a.when, InputScript::Action::When::Then);
        EXPECT_EQ(a.kind, platform::ScriptedInput::Kind::Move);
        EXPECT_EQ(a.afterLabel, "");
        EXPECT_EQ(a.frame, 2u);
        EXPECT_EQ(a.target, "stin");
        EXPECT_EQ(a.finger, 2);
        // Every copy keeps the line number of the repeat line.
        EXPECT_EQ(a.line, 2);
    }
    EXPECT_EQ(script.actions[4].kind, platform::ScriptedInput::Kind::Release);
    // The release is the fifth action but keeps its own line, 3.
    EXPECT_EQ(script.actions[4].line, 3);
    EXPECT_EQ(script.actions[5].afterLabel, "a label");

    const auto most = InputScript::parse("repeat 100000 then move 1 1\n", "main.script");
    // 100000, the largest count allowed, gives exactly MAX_REPEAT actions.
    EXPECT_EQ(most.actions.size(), InputScript::MAX_REPEAT);
}

TEST_F(InputScriptTest, BadRepeatsNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 1 tap 0 0\nrepeat 0 then move 1 1\n",
         "main.script:2: a line repeats 1 to 100000 times, not '0'"},
        {"repeat 100001 then move 1 1\n", "main.script:1: a line repeats 1 to 100000 times, not '100001'"},
        {"repeat 99999999999999999999999 then move 1 1\n", "main.script:1: a line repeats 1 to 100000 times"},
        {"repeat -2 then move 1 1\n", "main.script:1: the repeat count must be a whole number, not '-2'"},
        {"repeat x then move 1 1\n", "main.script:1: the repeat count must be a whole number, not 'x'"},
        {"repeat\n", "main.script:1: missing a repeat count"},
        {"repeat 5\n", "main.script:1: missing 'then'"},
        {"repeat 5 at 3 tap 1 1\n", "main.script:1: only a 'then' line repeats, not 'at'"},
        {"repeat 5 after x tap 1 1\n", "main.script:1: only a 'then' line repeats, not 'after'"},
        {"repeat 5 include other.script\n", "main.script:1: only a 'then' line repeats, not 'include'"},
        {"repeat 5 repeat 5 then move 1 1\n", "main.script:1: only a 'then' line repeats, not 'repeat'"},
        {"repeat 5 then +2 poke 1 1\n", "main.script:1: unknown action 'poke'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputScript::parse(c.text, "main.script");
            ADD_FAILURE() << "no error";
        } catch (const platform::ArgumentError& e) {
            EXPECT_NE(e.message().find(c.error), std::string::npos) << e.message();
        }
    }
}

// A short file cannot grow into more actions than MAX_ACTIONS, by repeats or by including itself.
TEST_F(InputScriptTest, RepeatsAndIncludesStopAtTheScriptsLargestSize) {
    std::string text;
    for (int k = 0; k < 10; ++k)
        text += "repeat 100000 then move 1 1\n";
    EXPECT_EQ(InputScript::parse(text, "main.script").actions.size(), InputScript::MAX_ACTIONS);
    text += "then move 1 1\n";
    try {
        InputScript::parse(text, "main.script");
        ADD_FAILURE() << "no error";
    } catch (const platform::ArgumentError& e) {
        EXPECT_NE(e.message().find("main.script:11: the script grows past 1000000 actions"),
                  std::string::npos)
            << e.message();
    }
    // 17 includes hold 1020000.
    write("part.script", "repeat 60000 then move 1 1\n");
    // Sixteen includes hold 960000 actions and still fit. The error names the 17th include line of
    // many.script, not a line inside part.script.
    std::string many;
    for (int k = 0; k < 17; ++k)
        many += "include part.script\n";
    const auto tooMany = write("many.script", many);
    try {
        InputScript::load(tooMany);
        ADD_FAILURE() << "no error";
    } catch (const platform::ArgumentError& e) {
        EXPECT_NE(e.message().find("many.script:17: the script grows past"), std::string::npos)
            << e.message();
    }
}

}  // namespace
}  // namespace verdigrove::app
