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
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::filesystem::path dir_;
};

TEST_F(InputScriptTest, IncludedScriptsTakeThePlaceOfTheirLine) {
    write("levels/level1.script", "at 5 tap 1 1\ninclude more/level1b.script\n");
    write("levels/more/level1b.script", "then +10 tap @button5\n");
    write("levels/level2.script", "at 9 tap 2 2\n");
    const auto game =
        write("game.script", "at 1 tap 0 0\ninclude levels/level1.script\ninclude levels/level2.script\n");
    const auto script = InputScript::load(game);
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

}  // namespace
}  // namespace verdigrove::app
