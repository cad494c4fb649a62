/*
 * Tests Value, a dynamic value of undefined, null, boolean, int, number, string, array or object
 * kind. The cases cover which kind each constructor picks, deep copies and moves, key and index
 * access that creates entries only when writing, and insertion-ordered objects. They also cover
 * conversion to boolean, number, int and text, strict and loose equality, and JSON output and
 * parsing, where malformed or overlong input must raise ArgumentError with a short message.
 * sampleState supplies a nested object used as shared input.
 */
#include "platform/values/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Nested state with members of most kinds; several tests compare against a fresh call to check
// that an original was left untouched.
Value sampleState() {
    return Value::object({
        {"room", "harbour"},
        {"visits", 3},
        {"volume", 0.75},
        {"flags", Value::object({{"metKeeper", true}, {"door", nullptr}})},
        {"inventory", Value::array({"rope", Value::object({{"id", "lamp"}, {"lit", false}})})},
    });
}

TEST(ValueTest, ConstructorsPickTheRuntimeKind) {
    const struct {
        Value value;
        Value::Kind kind;
    } cases[] = {
        {Value(), Value::Kind::Undefined},
        {Value(nullptr), Value::Kind::Null},
        {Value::null(), Value::Kind::Null},
        {Value(false), Value::Kind::Boolean},
        {Value(0), Value::Kind::Int},
        {Value(-7), Value::Kind::Int},
        {Value(0.0), Value::Kind::Number},
        {Value(2.5f), Value::Kind::Number},
        {Value("x"), Value::Kind::String},
        {Value(std::string("x")), Value::Kind::String},
        {Value(std::string_view("x")), Value::Kind::String},
        {Value(std::size_t{12}), Value::Kind::Int},
        {Value(std::int64_t{1} << 40), Value::Kind::Number},
        {Value(std::uint32_t{4000000000u}), Value::Kind::Number},
        {Value::array(), Value::Kind::Array},
        {Value::object(), Value::Kind::Object},
    };
    // In these cases an integer argument becomes Int when it fits in 32 bits, like size_t 12, and
    // Number otherwise, like 2^40 or a uint32 of 4000000000.
    for (const auto& [value, kind] : cases) {
        SCOPED_TRACE(value.toString());
        EXPECT_EQ(value.kind(), kind);
    }
    // 2^40 = 1099511627776 lies beyond Int range, so it is held as Number without losing
    // precision.
    EXPECT_EQ(Value(std::int64_t{1} << 40).toNumber(), 1099511627776.0);
}

TEST(ValueTest, CopiesAreDeepAndIndependent) {
    const Value original = sampleState();
    Value copy = original;
    // Writes through the copy at every level; the checks below show none of them reach the
    // original.
    copy["flags"]["metKeeper"] = false;
    copy["flags"]["newFlag"] = 1;
    copy["inventory"][1]["lit"] = true;
    copy["inventory"].push("map");

    EXPECT_TRUE(original.get("flags").get("metKeeper").toBoolean());
    EXPECT_FALSE(original.get("flags").hasOwnProperty("newFlag"));
    EXPECT_FALSE(original.get("inventory")[1].get("lit").toBoolean());
    EXPECT_EQ(original.get("inventory").size(), 2u);
    EXPECT_EQ(original, sampleState());

    Value assigned = Value::object();
    assigned = original;
    // Assignment into an existing object copies too: erasing from assigned leaves the original's
    // rope in place.
    assigned["inventory"].erase(std::size_t{0});
    EXPECT_EQ(original.get("inventory")[0], Value("rope"));
}

TEST(ValueTest, MoveLeavesTheSourceUndefined) {
    Value source = sampleState();
    const Value moved = std::move(source);
    EXPECT_TRUE(source.isUndefined());  // NOLINT(bugprone-use-after-move): the documented state
    EXPECT_EQ(moved, sampleState());
}

TEST(ValueTest, AssigningADescendantToItsAncestorKeepsTheDescendant) {
    Value copied = sampleState();
    // The right side is a member of the left; the result is the flags object, not what remains
    // after the outer object is replaced.
    copied = copied["flags"];
    EXPECT_EQ(copied, Value::object({{"metKeeper", true}, {"door", nullptr}}));

    Value moved = sampleState();
    // The same holds when moving out of a nested member.
    moved = std::move(moved["inventory"][1]);
    EXPECT_EQ(moved, Value::object({{"id", "lamp"}, {"lit", false}}));
}

TEST(ValueTest, MemberReferencesSurviveTheObjectGrowing) {
    Value state = Value::object({{"first", Value::array({1, 2, 3})}});
    // Held across 64 insertions and the self-copy below, this reference must still see the same
    // array.
    const Value& first = state["first"];
    for (int i = 0; i < 64; ++i)
        state["key" + std::to_string(i)] = i;
    // The right side is evaluated before "copy" is added; the member it refers to must not move.
    state["copy"] = state["first"];
    EXPECT_EQ(first, Value::array({1, 2, 3}));
    EXPECT_EQ(state.get("copy"), Value::array({1, 2, 3}));
}

TEST(ValueTest, ObjectsKeepInsertionOrder) {
    Value object;
    object["zeta"] = 1;
    object["alpha"] = 2;
    object["mid"] = 3;
    object["alpha"] = 20;  // overwriting keeps the original position
    object.erase("zeta");
    object["zeta"] = 10;  // re-adding goes to the end
    EXPECT_EQ(object.keys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));

    std::vector<std::string> visited;
    // members() walks in the same insertion order as keys().
    for (const auto& [key, value] : object.members())
        visited.push_back(key + "=" + value.toString());
    EXPECT_EQ(visited, (std::vector<std::string>{"alpha=20", "mid=3", "zeta=10"}));
}

TEST(ValueTest, KeyAccessCreatesOnlyWhenWriting) {
    Value fresh;
    fresh["a"]["b"] = "deep";  // undefined becomes an object at each level
    EXPECT_TRUE(fresh.isObject());
    EXPECT_EQ(fresh.get("a").get("b"), Value("deep"));

    const Value& constFresh = fresh;
    // Const [] and get() return undefined for a missing key without adding it.
    EXPECT_TRUE(constFresh["missing"].isUndefined());
    EXPECT_TRUE(fresh.get("missing").isUndefined());
    EXPECT_FALSE(fresh.hasOwnProperty("missing"));
    EXPECT_TRUE(Value(5).get("x").isUndefined());

    // Writing by key into a number, null or an array raises TypeError instead of replacing the
    // value.
    EXPECT_THROW(Value(5)["x"], TypeError);
    EXPECT_THROW(Value::null()["x"], TypeError);
    EXPECT_THROW(Value::array()["x"], TypeError);
}

TEST(ValueTest, EraseRemovesTheKeyUnlikeAssigningUndefined) {
    Value object = Value::object({{"kept", 1}, {"cleared", 2}, {"erased", 3}});
    // Assigning undefined keeps the key, so it still counts for size and hasOwnProperty, though
    // toJson leaves it out.
    object["cleared"] = Value();
    EXPECT_TRUE(object.erase("erased"));
    EXPECT_FALSE(object.erase("erased"));

    EXPECT_TRUE(object.hasOwnProperty("cleared"));
    EXPECT_FALSE(object.hasOwnProperty("erased"));
    EXPECT_EQ(object.size(), 2u);
    EXPECT_EQ(object.toJson(), R"({"kept":1})");
}

TEST(ValueTest, ArraysGrowShiftAndErase) {
    Value list = Value::array({"a", "b"});
    // Writing past the end pads with undefined holes, which toString shows as empty fields:
    // a,b,,,e.
    list[4] = "e";
    EXPECT_EQ(list.size(), 5u);
    EXPECT_TRUE(list[2].isUndefined());
    EXPECT_EQ(list.toString(), "a,b,,,e");

    // Erasing an index removes it and shifts later items down, so b goes and e moves to index 3;
    // an index past the end returns false.
    EXPECT_TRUE(list.erase(std::size_t{1}));
    EXPECT_FALSE(list.erase(std::size_t{9}));
    EXPECT_EQ(list.toString(), "a,,,e");

    list.push("f");
    // shift takes the first item: a,,,e,f becomes ,,e,f.
    EXPECT_EQ(list.shift(), Value("a"));
    EXPECT_EQ(list.toString(), ",,e,f");

    Value empty = Value::array();
    EXPECT_TRUE(empty.shift().isUndefined());
    EXPECT_EQ(empty.size(), 0u);
    // Const indexing past the end reads undefined and leaves the size at 0.
    EXPECT_TRUE(std::as_const(empty)[3].isUndefined());
    EXPECT_EQ(empty.size(), 0u);

    // push on an object and shift on undefined both raise TypeError.
    EXPECT_THROW(Value::object().push(1), TypeError);
    EXPECT_THROW(Value().shift(), TypeError);
}

TEST(ValueTest, IndexOnAnObjectIsItsDigitKey) {
    Value object = Value::object();
    // An integer index on an object reads and writes the key spelled with its digits.
    object[3] = "three";
    EXPECT_EQ(object.keys(), std::vector<std::string>{"3"});
    EXPECT_EQ(std::as_const(object)[3], Value("three"));
    EXPECT_TRUE(object.erase(std::size_t{3}));
    EXPECT_EQ(object.size(), 0u);
}

TEST(ValueTest, Truthiness) {
    const struct {
        Value value;
        bool truthy;
    } cases[] = {
        {Value(), false},        {Value::null(), false}, {Value(false), false}, {Value(0), false},
        {Value(0.0), false},     {Value(-0.0), false},   {Value(kNaN), false},  {Value(""), false},
        {Value(true), true},     {Value(-1), true},      {Value(0.5), true},    {Value(kInfinity), true},
        {Value("0"), true},      {Value("false"), true}, {Value(" "), true},    {Value::array(), true},
        {Value::object(), true},
    };
    // Falsy values are undefined, null, false, both zeros, NaN and the empty string; every other
    // case, including "0", "false", a space and empty containers, is truthy.
    for (const auto& [value, truthy] : cases) {
        SCOPED_TRACE(value.toJson());
        EXPECT_EQ(value.toBoolean(), truthy);
    }
}

TEST(ValueTest, ToNumber) {
    const struct {
        Value value;
        double number;
    } cases[] = {
        {Value(), kNaN},
        {Value::null(), 0},
        {Value(true), 1},
        {Value("12"), 12},
        {Value("  -12.5e1\n"), -125},
        {Value("\u00A0\u20077\u3000"), 7},
        {Value(""), 0},
        {Value(" \t "), 0},
        {Value("0x1A"), 26},
        {Value("0XfF"), 255},
        {Value(".5"), 0.5},
        {Value("5."), 5},
        {Value("+3"), 3},
        {Value("-Infinity"), -kInfinity},
        {Value("1e400"), kInfinity},
        {Value("-1e400"), -kInfinity},
        {Value("1e-400"), 0},
        {Value("0.000001e-999"), 0},
        {Value("12px"), kNaN},
        {Value("."), kNaN},
        {Value("1e"), kNaN},
        {Value("0x"), kNaN},
        {Value("-0x10"), kNaN},
        {Value("inf"), kNaN},
        {Value("1 2"), kNaN},
        {Value::array(), 0},
        {Value::array({7}), 7},
        {Value::array({1, 2}), kNaN},
        {Value::object(), kNaN},
    };
    // Strings are trimmed, non-ASCII spaces included, and empty or blank gives 0; unsigned hex is
    // read, but signed hex, "inf", trailing text and a lone "." or "e" give NaN; exponents out of
    // range give infinity or 0. Arrays convert through their text: empty is 0, one item is that
    // item, more is NaN.
    for (const auto& [value, number] : cases) {
        SCOPED_TRACE(value.toJson());
        // NaN never equals itself, so it needs its own check.
        if (std::isnan(number)) {
            EXPECT_TRUE(std::isnan(value.toNumber()));
        } else {
            EXPECT_EQ(value.toNumber(), number);
        }
    }
}

TEST(ValueTest, ToIntIsToInt32) {
    const struct {
        Value value;
        std::int32_t expected;
    } cases[] = {
        {Value(3.9), 3},
        {Value(-3.9), -3},
        {Value(kNaN), 0},
        {Value(kInfinity), 0},
        {Value(-kInfinity), 0},
        {Value(2147483648.0), -2147483647 - 1},
        {Value(4294967295.0), -1},
        {Value(4294967301.5), 5},
        {Value(-2147483649.0), 2147483647},
        {Value(1e20), 1661992960},
        {Value(-7), -7},
        {Value("12"), 12},
        {Value("0x10"), 16},
        {Value("abc"), 0},
        {Value(true), 1},
        {Value(), 0},
    };
    // The number is truncated and wrapped modulo 2^32 into the signed range, with NaN and
    // infinities giving 0. Worked: 4294967301.5 truncates to 4294967301, and subtracting 2^32 =
    // 4294967296 leaves 5; 2147483648 wraps to the lowest int. Strings are converted as in
    // toNumber first.
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.toJson());
        EXPECT_EQ(value.toInt(), expected);
    }
}

TEST(ValueTest, ToStringIsTheRuntimeText) {
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(), "undefined"},
        {Value::null(), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(-42), "-42"},
        {Value(1.065625), "1.065625"},
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value(1e21), "1e+21"},
        {Value(1e20), "100000000000000000000"},
        {Value(1.5e-7), "1.5e-7"},
        {Value(0.000001), "0.000001"},
        {Value(5.0), "5"},
        {Value(-0.0), "0"},
        {Value(kNaN), "NaN"},
        {Value(kInfinity), "Infinity"},
        {Value(-kInfinity), "-Infinity"},
        {Value("text"), "text"},
        {Value::array({1, 2.5, "x", true}), "1,2.5,x,true"},
        {Value::array({Value(), nullptr, 3}), ",,3"},
        {Value::array({Value::array({1, 2}), Value::array({3})}), "1,2,3"},
        {Value::array({Value::object()}), "[object Object]"},
        {Value::object({{"a", 1}}), "[object Object]"},
    };
    // Integers print without a decimal point and -0 as 0; 1e21 and 1.5e-7 switch to exponent form
    // while 1e20 and 0.000001 do not; arrays join items with commas, nested arrays flattened,
    // undefined and null as empty fields.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.toString(), text);
    }

    std::ostringstream out;
    // Streaming writes the same text as toString.
    out << Value::array({1, "b"}) << '|' << Value(0.5);
    EXPECT_EQ(out.str(), "1,b|0.5");
}

TEST(ValueTest, StrictEquality) {
    const struct {
        Value a;
        Value b;
        bool equal;
    } cases[] = {
        {Value(3), Value(3.0), true},
        {Value(0), Value(-0.0), true},
        {Value(kNaN), Value(kNaN), false},
        {Value(3), Value("3"), false},
        {Value(1), Value(true), false},
        {Value(), Value::null(), false},
        {Value(), Value(), true},
        {Value("a"), Value("a"), true},
        {Value::array({1, "x"}), Value::array({1.0, "x"}), true},
        {Value::array({1, 2}), Value::array({2, 1}), false},
        {Value::array({1}), Value::array({1, Value()}), false},
        {Value::object({{"a", 1}, {"b", 2}}), Value::object({{"b", 2}, {"a", 1}}), true},
        {Value::object({{"a", 1}}), Value::object({{"a", 1}, {"b", Value()}}), false},
        {Value::object({{"a", Value::array({1})}}), Value::object({{"a", Value::array({2})}}), false},
        {Value::array(), Value::object(), false},
    };
    // Int and Number compare by value, other kinds never match each other, and arrays and objects
    // compare by content, objects in any key order, with an undefined item or member still
    // counting.
    for (const auto& [a, b, equal] : cases) {
        SCOPED_TRACE(a.toJson() + " === " + b.toJson());
        // Each pair is checked both ways, and == and != must agree with strictEquals.
        EXPECT_EQ(a.strictEquals(b), equal);
        EXPECT_EQ(b.strictEquals(a), equal);
        EXPECT_EQ(a == b, equal);
        EXPECT_EQ(a != b, !equal);
    }
}

TEST(ValueTest, LooseEquality) {
    const struct {
        Value a;
        Value b;
        bool equal;
    } cases[] = {
        {Value(), Value::null(), true},
        {Value::null(), Value(0), false},
        {Value(), Value(false), false},
        {Value::null(), Value(""), false},
        {Value(3), Value("3"), true},
        {Value(3.5), Value(" 3.5 "), true},
        {Value(0), Value(""), true},
        {Value(16), Value("0x10"), true},
        {Value(kNaN), Value("NaN"), false},
        {Value(true), Value(1), true},
        {Value(true), Value("1"), true},
        {Value(false), Value("0"), true},
        {Value(true), Value(2), false},
        {Value(false), Value(""), true},
        {Value("1"), Value("1.0"), false},
        {Value::array({1, 2}), Value("1,2"), true},
        {Value::array({5}), Value(5), true},
        {Value::array(), Value(false), true},
        {Value::object(), Value("[object Object]"), true},
        {Value::array(), Value::object(), false},
        {Value::array({1}), Value::array({1}), true},
    };
    // null and undefined equal each other only; a string against a number is read as a number, and
    // a boolean becomes 1 or 0 first, so true matches 1 and "1" but not 2; two strings compare as
    // text; an array or object against a primitive compares through its text; two arrays compare
    // by content.
    for (const auto& [a, b, equal] : cases) {
        SCOPED_TRACE(a.toJson() + " == " + b.toJson());
        EXPECT_EQ(a.looseEquals(b), equal);
        EXPECT_EQ(b.looseEquals(a), equal);
    }
}

TEST(ValueTest, JsonRoundTripKeepsKindsAndOrder) {
    Value state = sampleState();
    // 5.0 is a whole number held as Number, and 3000000000 exceeds Int range; both must come back
    // as Number while visits comes back as Int.
    state["whole"] = 5.0;
    state["big"] = 3000000000.0;
    // Quotes, backslashes, a line break and a non-ASCII letter must survive escaping.
    state["text"] = "quote \" slash \\ line\n\u00e9";
    state["empty"] = Value::array({Value::object(), Value::array()});

    const Value restored = Value::fromJson(state.toJson());
    EXPECT_EQ(restored, state);
    EXPECT_EQ(restored.keys(), state.keys());
    EXPECT_EQ(restored.get("flags").keys(), (std::vector<std::string>{"metKeeper", "door"}));
    EXPECT_TRUE(restored.get("visits").isInt());
    EXPECT_EQ(restored.get("whole").kind(), Value::Kind::Number);
    EXPECT_EQ(restored.get("big").kind(), Value::Kind::Number);
    EXPECT_TRUE(restored.get("flags").get("door").isNull());

    // Indented output parses back to the same value.
    EXPECT_EQ(Value::fromJson(state.toJson(2)), state);
}

TEST(ValueTest, JsonWritesWhatTheFormatCannotHoldAsNullOrNothing) {
    const Value value = Value::object({
        {"gone", Value()},
        {"list", Value::array({Value(), kNaN, kInfinity, 1})},
        {"n", 0.5},
    });
    // In an object an undefined member is left out; in an array undefined, NaN and infinity are
    // written as null; a bare undefined becomes null.
    EXPECT_EQ(value.toJson(), R"({"list":[null,null,null,1],"n":0.5})");
    // The argument is the number of spaces per nesting level.
    EXPECT_EQ(Value::object({{"a", Value::array({1})}}).toJson(2), "{\n  \"a\": [\n    1\n  ]\n}");
    EXPECT_EQ(Value().toJson(), "null");
}

TEST(ValueTest, JsonNumbersBecomeIntWhenTheyFit) {
    const struct {
        const char* json;
        Value::Kind kind;
    } cases[] = {
        {"2147483647", Value::Kind::Int},
        {"-2147483648", Value::Kind::Int},
        {"2147483648", Value::Kind::Number},
        {"-2147483649", Value::Kind::Number},
        {"1.0", Value::Kind::Number},
        {"1e2", Value::Kind::Number},
        {"18446744073709551616", Value::Kind::Number},
    };
    // Integers within the 32-bit signed range become Int; a fraction part, an exponent or a value
    // outside that range gives Number, with the same numeric value.
    for (const auto& [json, kind] : cases) {
        SCOPED_TRACE(json);
        const Value value = Value::fromJson(json);
        EXPECT_EQ(value.kind(), kind);
        EXPECT_EQ(value.toNumber(), std::stod(json));
    }
    // With a repeated key, the last value wins.
    EXPECT_EQ(Value::fromJson(R"({"a":1,"b":2,"a":3})"), Value::object({{"a", 3}, {"b", 2}}));
}

TEST(ValueTest, MalformedJsonThrowsArgumentError) {
    const char* cases[] = {"", "{", "[1,]", "{'a':1}", "nul", "1 2", R"({"a" 1})", "\"unterminated"};
    // Each text must raise ArgumentError whose message names it malformed JSON; returning normally
    // counts as a failure.
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        try {
            Value::fromJson(json);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find("Malformed JSON"), std::string::npos) << error.what();
        }
    }

    // Exactly kMaxJsonDepth nested arrays are accepted, and one more is rejected.
    const std::string tooDeep =
        std::string(Value::kMaxJsonDepth + 1, '[') + std::string(Value::kMaxJsonDepth + 1, ']');
    EXPECT_THROW(Value::fromJson(tooDeep), ArgumentError);
    const std::string deepest =
        std::string(Value::kMaxJsonDepth, '[') + std::string(Value::kMaxJsonDepth, ']');
    EXPECT_NO_THROW(Value::fromJson(deepest));
}

// Every fault of the text is an ArgumentError, never the JSON library's own exception or a crash.
TEST(ValueTest, HostileJsonIsMalformedAndNeverBuiltDeep) {
    struct Case {
        std::string json;
        std::string fault;
    };
    // Far deeper than the limit; the expected message names a limit of 512 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<Case> cases{
        // A deep value followed by another key once crashed copying the value into the object.
        {R"({"slot": )" + deep + R"(, "next": 1})", "nested more than 512 levels deep"},
        {"1e384", "number overflow parsing '1e384' at byte 5"},
        {R"({"a": [1, -1e400]})", "number overflow parsing '-1e400' at byte 16"},
        {"[\"" + std::string(5000, 'z') + "\x02\"]", "last read: '\"" + std::string(79, 'z') + "...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        try {
            Value::fromJson(c.json);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentError& error) {
            const std::string message = error.what();
            // Worked offsets: "1e384" ends at byte 5, and in the object text -1e400 ends at byte
            // 16, counting from 1. The long string is quoted cut to 80 characters, the opening
            // quote plus 79 letters, then "...", which keeps the whole message under 300
            // characters.
            EXPECT_EQ(message.rfind("Malformed JSON: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
            EXPECT_LT(message.size(), 300u) << message;
        }
    }
}

}  // namespace
}  // namespace platform
