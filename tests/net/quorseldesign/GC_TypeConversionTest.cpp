/*
 * Checks GC_TypeConversion, which turns texts, achievements, dates, players and scores into
 * NXObject handles held by NativeValueStore, and sets typed properties on such objects. Each test
 * converts through the converter, then reads the handle back through the store as a Value and
 * compares it. SetUp defines the achievement script class before each test. The player and score
 * classes are defined and removed again inside their own test, and a build without its class
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "GameCenterIosExtension/GC_TypeConversion.h"
#include "net/quorseldesign/ANEQuorselIOS/GCAchievement.h"
#include "platform/extension/NativeValueStore.h"

using namespace GameCenterIosExtension;
using platform::NativeValueStore;
using platform::Value;

namespace {

class GC_TypeConversionTest : public ::testing::Test {
  protected:
    // Each test needs the achievement script class defined before any achievement object is built
    // or read back through GCAchievement.
    void SetUp() override { net::quorseldesign::ANEQuorselIOS::GCAchievement::defineScriptClass(); }

    // A failing read is recorded as a test failure and returns the default Value, so a test can go
    // on comparing.
    static Value back(NXObject object) {
        Value out;
        EXPECT_EQ(NativeValueStore::toValue(object, out), NX_OK);
        return out;
    }
    // Builds a handle from any Value, so tests can hand the converter handles that are not texts
    // or not objects.
    static NXObject make(const Value& value) {
        NXObject object = nullptr;
        EXPECT_EQ(NativeValueStore::fromValue(value, &object), NX_OK);
        return object;
    }

    // Declared before convert, so it is constructed before the converter and destroyed after it,
    // spanning every conversion of the test.
    NativeValueStore::Scope scope;
    GC_TypeConversion convert;
};

TEST_F(GC_TypeConversionTest, TextsRoundTripIncludingMultiByteAndEmpty) {
    // Covers the empty text and multi-byte UTF-8 texts with diacritics, CJK characters and an
    // emoji; each must come back byte for byte.
    for (const std::string text : {"", "plain", "Příliš žluťoučký kůň", "日本語 🐴"}) {
        NXObject object = nullptr;
        ASSERT_EQ(convert.getStringAsObject(text, object), NX_OK) << text;
        std::string read;
        ASSERT_EQ(convert.getObjectAsString(object, read), NX_OK) << text;
        EXPECT_EQ(read, text);
        EXPECT_EQ(back(object), Value(text));
    }
    NXObject object = nullptr;
    // An absent text is refused instead of becoming a null object.
    EXPECT_EQ(convert.getStringAsObject(std::nullopt, object), NX_INVALID_ARGUMENT);
    // Preset so the loop can check that a refused read leaves the output untouched.
    std::string read = "unchanged";
    // Null, number and boolean handles are each refused as text.
    for (const Value& notText : {Value::null(), Value(3), Value(true)}) {
        EXPECT_NE(convert.getObjectAsString(make(notText), read), NX_OK) << notText;
        EXPECT_EQ(read, "unchanged");
    }
}

TEST_F(GC_TypeConversionTest, AchievementsCarryTheirFractionAndAnOptionalId) {
    // The achievement is built in the loop: GCC 12 at -O2 takes an array of structs holding an
    // optional string for maybe uninitialized.
    struct Case {
        const char* id;
        double percent;
        Value expected;
    };
    const Value nullId = Value::null();
    // The percent runs 0 to 100 and comes back as a fraction: 100 gives 1.0, 25 gives 0.25, and a
    // null id stays null.
    const Case cases[] = {
        {"card.owl", 100, Value::object({{"id", "card.owl"}, {"value", 1.0}})},
        {"card.fox", 25, Value::object({{"id", "card.fox"}, {"value", 0.25}})},
        {nullptr, 50, Value::object({{"id", nullId}, {"value", 0.5}})},
    };
    for (const auto& c : cases) {
        Achievement achievement;
        // Left unset when the case has no id, so the identifier stays absent and the built object
        // carries a null id.
        if (c.id) achievement.identifier = c.id;
        achievement.percentComplete = c.percent;
        NXObject object = nullptr;
        ASSERT_EQ(convert.getAchievementAsObject(&achievement, object), NX_OK);
        Value built = back(object);
        // The built object is tagged with the achievement class name under the store's class key.
        EXPECT_EQ(built[NativeValueStore::CLASS_KEY], Value(GC_TypeConversion::ACHIEVEMENT_CLASS));
        EXPECT_EQ(built["id"], c.expected["id"]);
        EXPECT_EQ(built["value"], c.expected["value"]);
        // Reads the same object through the script class, to check that the fraction survives the
        // second conversion too.
        auto read = net::quorseldesign::ANEQuorselIOS::GCAchievement::fromValue(built);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->value, c.expected["value"].toNumber());
    }
    NXObject object = nullptr;
    // A null achievement pointer is refused.
    EXPECT_EQ(convert.getAchievementAsObject(nullptr, object), NX_INVALID_ARGUMENT);
}

TEST_F(GC_TypeConversionTest, DatesBecomeScriptDatesInMilliseconds) {
    NXObject object = nullptr;
    // Dates are given in seconds and the script side keeps milliseconds, so 1.0 s becomes time
    // 1000.
    ASSERT_EQ(convert.getDateAsObject(PlatformDate{1.0}, object), NX_OK);
    EXPECT_EQ(back(object), Value::object({{NativeValueStore::CLASS_KEY, "Date"}, {"time", 1000.0}}));
    EXPECT_EQ(convert.getDateAsObject(std::nullopt, object), NX_INVALID_ARGUMENT);
}

TEST_F(GC_TypeConversionTest, PropertySettersPassOnTheFailingCallsCode) {
    NXObject plain = make(Value::object());
    EXPECT_EQ(convert.setObjectPropertyToBool(plain, "b", true), NX_OK);
    EXPECT_EQ(convert.setObjectPropertyToInt(plain, "i", -3), NX_OK);
    EXPECT_EQ(convert.setObjectPropertyToDouble(plain, "d", 0.5), NX_OK);
    EXPECT_EQ(convert.setObjectPropertyToString(plain, "s", std::string("ü")), NX_OK);
    EXPECT_EQ(convert.setObjectPropertyToDate(plain, "t", PlatformDate{2.5}), NX_OK);
    // An absent text or date is refused and adds nothing: the expected object below has no key
    // "none".
    EXPECT_EQ(convert.setObjectPropertyToString(plain, "none", std::nullopt), NX_INVALID_ARGUMENT);
    EXPECT_EQ(convert.setObjectPropertyToDate(plain, "none", std::nullopt), NX_INVALID_ARGUMENT);
    EXPECT_EQ(
        back(plain),
        Value::object({{"b", true},
                       {"i", -3},
                       {"d", 0.5},
                       {"s", "ü"},
                       {"t", Value::object({{NativeValueStore::CLASS_KEY, "Date"}, {"time", 2500.0}})}}));
    // A sealed class takes no undeclared property: the interface's code comes back unchanged.
    NXObject achievement = nullptr;
    Achievement source{"x", 10, false, true};
    ASSERT_EQ(convert.getAchievementAsObject(&source, achievement), NX_OK);
    EXPECT_EQ(convert.setObjectPropertyToBool(achievement, "unknown", true), NX_SCRIPT_ERROR);
    // A number handle is no object, so the setter fails with a type mismatch before any property
    // is touched.
    EXPECT_EQ(convert.setObjectPropertyToBool(make(Value(1)), "b", true), NX_TYPE_MISMATCH);
}

TEST_F(GC_TypeConversionTest, PlayersAndScoresNeedTheirScriptClasses) {
    // The player has no alias; the score's value is 2^32 + 5 and its rank is -1.
    GamePlayer player{std::string("G:7"), std::nullopt, true};
    GameScore score{std::string("board"), (std::int64_t{1} << 32) + 5, std::string("5 points"),
                    PlatformDate{1}, -1};
    // Removed first, so the first builds below meet no player or score class.
    NativeValueStore::undefineClass(GC_TypeConversion::PLAYER_CLASS);
    NativeValueStore::undefineClass(GC_TypeConversion::SCORE_CLASS);
    NXObject object = nullptr;
    // The script side defines neither class, so the build fails at the object's creation.
    EXPECT_EQ(convert.getPlayerAsObject(&player, object), NX_NO_SUCH_NAME);
    // A score without a player is refused as an invalid argument, not as a missing name.
    EXPECT_EQ(convert.getScoreForPlayerAsObject(&score, nullptr, object), NX_INVALID_ARGUMENT);

    // Both classes are defined with defaults, so any field the converter leaves unset keeps its
    // default, such as a null alias.
    NativeValueStore::defineClass(
        GC_TypeConversion::PLAYER_CLASS,
        Value::object({{"id", Value::null()}, {"alias", Value::null()}, {"isFriend", false}}));
    NativeValueStore::defineClass(GC_TypeConversion::SCORE_CLASS,
                                  Value::object({{"category", Value::null()},
                                                 {"value", 0},
                                                 {"formattedValue", Value::null()},
                                                 {"date", Value::null()},
                                                 {"player", Value::null()},
                                                 {"rank", 0}}));
    ASSERT_EQ(convert.getScoreForPlayerAsObject(&score, &player, object), NX_OK);
    const Value built = back(object);
    EXPECT_EQ(built["category"], Value("board"));
    // 2^32 + 5 = 4294967301; keeping the low 32 bits leaves 5.
    EXPECT_EQ(built["value"], Value(5));  // narrowed to 32 bits
    EXPECT_EQ(built["formattedValue"], Value("5 points"));
    // The score's date of 1 s appears as 1000 ms in the nested date object.
    EXPECT_EQ(built["date"]["time"], Value(1000.0));
    EXPECT_EQ(built["player"]["id"], Value("G:7"));
    EXPECT_TRUE(built["player"]["alias"].isNull());  // absent: left at its default
    EXPECT_EQ(built["player"]["isFriend"], Value(true));
    EXPECT_EQ(built["rank"], Value(-1));
    // Removed again, so later tests see neither class.
    NativeValueStore::undefineClass(GC_TypeConversion::PLAYER_CLASS);
    NativeValueStore::undefineClass(GC_TypeConversion::SCORE_CLASS);
}

}  // namespace
