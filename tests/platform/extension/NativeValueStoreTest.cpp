/*
 * Converts Values to and from NXObject handles through NativeValueStore and the NX C calls, and
 * checks round trips, UTF-8 text with its terminator counted, numeric reads limited by kind,
 * sealed objects of defined classes, vectors against arrays, and handles bound to a Scope and a
 * thread. Every test except the last opens a NativeValueStore::Scope before any call, and the last
 * shows why: without one the calls give NX_WRONG_THREAD, and handles from a Scope that has ended
 * read as NX_INVALID_OBJECT. The helpers make, back and textOf report a failing call through
 * EXPECT and let the test go on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "platform/extension/NativeExtension.h"
#include "platform/extension/NativeValueStore.h"

using namespace platform;

namespace {

// The literal's own zero byte follows the text in memory, so a length that counts the terminator
// stays inside the literal.
const uint8_t* storeU8(const char* text) {
    return reinterpret_cast<const uint8_t*>(text);
}

// On failure the handle stays nullptr and the test goes on, so later calls on it fail with their
// own codes.
NXObject make(const Value& value) {
    NXObject object = nullptr;
    EXPECT_EQ(NativeValueStore::fromValue(value, &object), NX_OK);
    return object;
}

// If the conversion fails, the default Value is returned.
Value back(NXObject object) {
    Value out;
    EXPECT_EQ(NativeValueStore::toValue(object, out), NX_OK);
    return out;
}

// The length read back does not count the terminator: textOf of "čaj 🍵" compares equal to the
// 9-byte text, although 10 was passed when the object was made.
std::string textOf(NXObject object) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    EXPECT_EQ(NXGetObjectAsUTF8(object, &length, &bytes), NX_OK);
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

}  // namespace

TEST(NativeValueStoreTest, ValuesRoundTripThroughTheStore) {
    NativeValueStore::Scope scope;
    // The class must be defined before the last case, whose CLASS_KEY names it, is converted.
    NativeValueStore::defineClass("test.Pair", Value::object({{"left", Value::null()}, {"right", 0}}));
    // Value() and Value::null() are separate cases, and the kind check below tells them apart. The
    // minimum int32 is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    const Value cases[] = {
        Value(),
        Value::null(),
        Value(true),
        Value(false),
        Value(0),
        Value(-2147483647 - 1),
        Value(0.25),
        Value(-1e300),
        Value(""),
        Value("plain"),
        Value("Žluťoučký kůň – 日本 – 🐴"),
        Value::array({1, "two", Value::array({3.5}), Value::null()}),
        Value::object({{"b", 1}, {"a", Value::object({{"c", "x"}})}}),
        Value::object({{NativeValueStore::CLASS_KEY, "test.Pair"}, {"left", "l"}, {"right", 2}}),
    };
    for (const auto& value : cases) {
        const Value out = back(make(value));
        EXPECT_TRUE(out.strictEquals(value)) << value << " came back as " << out;
        // Comparing kinds as well catches a value that comes back equal but as a different kind.
        EXPECT_EQ(out.kind(), value.kind()) << value;
    }
    // NaN never equals itself, so it is checked with isnan rather than among the cases.
    EXPECT_TRUE(std::isnan(back(make(Value(std::nan("")))).toNumber()));
}

TEST(NativeValueStoreTest, TextsAreUtf8WithTheTerminatorCounted) {
    NativeValueStore::Scope scope;
    NXObject object = nullptr;
    ASSERT_EQ(NXNewObjectFromUTF8(1, storeU8(""), &object), NX_OK);  // the empty text: just its zero byte
    EXPECT_EQ(back(object), Value(""));

    // The length passed is 10, the 9 bytes plus the terminator.
    const std::string multi = "čaj 🍵";
    ASSERT_EQ(NXNewObjectFromUTF8(static_cast<uint32_t>(multi.size() + 1), storeU8(multi.c_str()), &object),
              NX_OK);
    EXPECT_EQ(textOf(object), multi);
    // č takes 2 bytes, a, j and the space 1 each, and the emoji 4: 2 + 1 + 1 + 1 + 4 = 9.
    EXPECT_EQ(multi.size(), 9u);  // bytes, not characters

    // A length of 0 is rejected even with a valid pointer, because the terminator must always be
    // counted.
    EXPECT_EQ(NXNewObjectFromUTF8(0, storeU8("x"), &object), NX_INVALID_ARGUMENT);
    EXPECT_EQ(NXNewObjectFromUTF8(2, nullptr, &object), NX_INVALID_ARGUMENT);
    // A length of 3 here is two bytes plus the terminator. In the next line, 4 is three bytes plus
    // the terminator.
    EXPECT_EQ(NXNewObjectFromUTF8(3, storeU8("\xC3\x28"), &object), NX_INVALID_ARGUMENT);  // broken sequence
    EXPECT_EQ(NXNewObjectFromUTF8(3, storeU8("\xC0\xAF"), &object), NX_INVALID_ARGUMENT);  // overlong
    EXPECT_EQ(NXNewObjectFromUTF8(4, storeU8("\xED\xA0\x80"), &object), NX_INVALID_ARGUMENT);  // surrogate

    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    // Only strings read as UTF-8. Null and numbers give a mismatch rather than being turned into
    // text.
    EXPECT_EQ(NXGetObjectAsUTF8(make(Value::null()), &length, &bytes), NX_TYPE_MISMATCH);
    EXPECT_EQ(NXGetObjectAsUTF8(make(Value(5)), &length, &bytes), NX_TYPE_MISMATCH);
}

TEST(NativeValueStoreTest, NumbersAndBooleansReadOnlyAsTheirKind) {
    NativeValueStore::Scope scope;
    NXObject object = nullptr;
    int32_t i = 0;
    double d = 0;
    // b starts at 7, so the 1 written later can be seen.
    uint32_t b = 7;

    ASSERT_EQ(NXNewObjectFromInt32(-5, &object), NX_OK);
    EXPECT_EQ(NXGetObjectAsInt32(object, &i), NX_OK);
    EXPECT_EQ(i, -5);
    // An int read as double succeeds, giving -5.0.
    EXPECT_EQ(NXGetObjectAsDouble(object, &d), NX_OK);
    EXPECT_EQ(d, -5.0);
    ASSERT_EQ(NXNewObjectFromDouble(3.0, &object), NX_OK);
    EXPECT_EQ(NXGetObjectAsInt32(object, &i), NX_OK);  // a whole Number reads as int
    EXPECT_EQ(i, 3);
    ASSERT_EQ(NXNewObjectFromDouble(2.5, &object), NX_OK);
    // 2.5 is not whole, so the int read fails, and back() below shows that the failed reads left
    // the value as it was.
    EXPECT_EQ(NXGetObjectAsInt32(object, &i), NX_TYPE_MISMATCH);
    EXPECT_EQ(NXGetObjectAsBool(object, &b), NX_TYPE_MISMATCH);
    EXPECT_EQ(back(object), Value(2.5));

    ASSERT_EQ(NXNewObjectFromBool(1, &object), NX_OK);
    EXPECT_EQ(NXGetObjectAsBool(object, &b), NX_OK);
    EXPECT_EQ(b, 1u);
    EXPECT_EQ(NXGetObjectAsDouble(object, &d), NX_TYPE_MISMATCH);
    // The string "true" is not a boolean.
    EXPECT_EQ(NXGetObjectAsBool(make("true"), &b), NX_TYPE_MISMATCH);

    NXObjectType type;
    // Undefined and null both report NX_TYPE_NULL. Whole and fractional numbers both report
    // NX_TYPE_NUMBER.
    const std::pair<Value, NXObjectType> kinds[] = {
        {Value(), NX_TYPE_NULL},         {Value::null(), NX_TYPE_NULL},     {Value(true), NX_TYPE_BOOLEAN},
        {Value(1), NX_TYPE_NUMBER},      {Value(1.5), NX_TYPE_NUMBER},      {Value("s"), NX_TYPE_STRING},
        {Value::array(), NX_TYPE_ARRAY}, {Value::object(), NX_TYPE_OBJECT},
    };
    for (const auto& [value, expected] : kinds) {
        EXPECT_EQ(NXGetObjectType(make(value), &type), NX_OK);
        EXPECT_EQ(type, expected) << value;
    }
    // A null handle gives NX_INVALID_OBJECT, while a valid handle with a null out-pointer gives
    // NX_INVALID_ARGUMENT.
    EXPECT_EQ(NXGetObjectAsInt32(nullptr, &i), NX_INVALID_OBJECT);
    EXPECT_EQ(NXGetObjectAsInt32(make(1), nullptr), NX_INVALID_ARGUMENT);
}

TEST(NativeValueStoreTest, BuiltObjectsOfNamedClasses) {
    NativeValueStore::Scope scope;
    // The defaults are id = null and value = NaN. A fresh instance carries them, with CLASS_KEY
    // listed first and the fields after it in the order defined.
    NativeValueStore::defineClass("test.Item",
                                  Value::object({{"id", Value::null()}, {"value", std::nan("")}}));
    NXObject item = nullptr;
    NXObject thrown = nullptr;
    // No constructor arguments: a count of 0 with a null array.
    ASSERT_EQ(NXNewObject(storeU8("test.Item"), 0, nullptr, &item, &thrown), NX_OK);
    Value fresh = back(item);
    EXPECT_EQ(fresh.keys(), (std::vector<std::string>{NativeValueStore::CLASS_KEY, "id", "value"}));
    EXPECT_TRUE(fresh["id"].isNull());
    EXPECT_TRUE(std::isnan(fresh["value"].toNumber()));

    NXObject v = nullptr;
    NXNewObjectFromDouble(0.25, &v);
    // thrown may be nullptr when the call is expected to succeed.
    EXPECT_EQ(NXSetObjectProperty(item, storeU8("value"), v, nullptr), NX_OK);
    // Setting a property the class does not declare fails with NX_SCRIPT_ERROR, fills thrown with
    // an error text, and leaves the object unchanged.
    EXPECT_EQ(NXSetObjectProperty(item, storeU8("missing"), v, &thrown), NX_SCRIPT_ERROR);  // sealed
    EXPECT_NE(textOf(thrown).find("#1056"), std::string::npos);
    EXPECT_EQ(back(item)["value"], Value(0.25));
    NXObject read = nullptr;
    EXPECT_EQ(NXGetObjectProperty(item, storeU8("value"), &read, nullptr), NX_OK);
    EXPECT_EQ(back(read), Value(0.25));

    // An unknown class name gives NX_NO_SUCH_NAME, whether it is named alone or as a Vector's
    // element type.
    EXPECT_EQ(NXNewObject(storeU8("test.NoSuchClass"), 0, nullptr, &item, nullptr), NX_NO_SUCH_NAME);
    EXPECT_EQ(NXNewObject(storeU8("Vector.<test.NoSuchClass>"), 0, nullptr, &item, nullptr), NX_NO_SUCH_NAME);

    NXObject date = nullptr;
    ASSERT_EQ(NXNewObject(storeU8("Date"), 0, nullptr, &date, nullptr), NX_OK);
    NXNewObjectFromDouble(1000, &v);
    EXPECT_EQ(NXSetObjectProperty(date, storeU8("time"), v, nullptr), NX_OK);
    // The built-in Date converts back with its class name under CLASS_KEY and time as the double
    // 1000.0.
    EXPECT_EQ(back(date), Value::object({{NativeValueStore::CLASS_KEY, "Date"}, {"time", 1000.0}}));

    NXObject plain = nullptr;
    // "Object" gives a plain object, which converts back without a CLASS_KEY entry.
    ASSERT_EQ(NXNewObject(storeU8("Object"), 0, nullptr, &plain, nullptr), NX_OK);
    EXPECT_EQ(NXSetObjectProperty(plain, storeU8("self"), plain, nullptr),
              NX_OK);  // references, so cycles exist
    EXPECT_EQ(NXSetObjectProperty(plain, storeU8("n"), nullptr, nullptr), NX_OK);
    // The self-reference comes back as null instead of recursing, and a nullptr handle is stored
    // as null.
    EXPECT_EQ(back(plain), Value::object({{"self", Value::null()}, {"n", Value::null()}}));
}

TEST(NativeValueStoreTest, VectorsAndArrays) {
    NativeValueStore::Scope scope;
    NativeValueStore::defineClass("test.Item", Value::object({{"id", Value::null()}}));
    NXObject vector = nullptr;
    ASSERT_EQ(NXNewObject(storeU8("Vector.<test.Item>"), 0, nullptr, &vector, nullptr), NX_OK);
    // Elements that are never set read back as null, as the expected array below shows.
    ASSERT_EQ(NXSetArrayLength(vector, 3), NX_OK);
    NXObject item = nullptr;
    NXNewObject(storeU8("test.Item"), 0, nullptr, &item, nullptr);
    EXPECT_EQ(NXSetArrayElementAt(vector, 0, item), NX_OK);
    // A vector only accepts elements of its own type.
    EXPECT_EQ(NXSetArrayElementAt(vector, 1, make("not an item")), NX_TYPE_MISMATCH);
    EXPECT_EQ(NXSetArrayElementAt(vector, 4, item), NX_INVALID_ARGUMENT);  // vectors grow at the end only
    // An index equal to the length (3) appends and raises the length to 4. An index of 4 would
    // leave a gap, so it is refused.
    EXPECT_EQ(NXSetArrayElementAt(vector, 3, item), NX_OK);
    uint32_t length = 0;
    EXPECT_EQ(NXGetArrayLength(vector, &length), NX_OK);
    EXPECT_EQ(length, 4u);
    const Value itemValue =
        Value::object({{NativeValueStore::CLASS_KEY, "test.Item"}, {"id", Value::null()}});
    EXPECT_EQ(back(vector), Value::array({itemValue, Value::null(), Value::null(), itemValue}));
    NXObjectType type;
    NXGetObjectType(vector, &type);
    EXPECT_EQ(type, NX_TYPE_VECTOR);

    NXObject array = make(Value::array({1}));
    // Unlike the vector's nulls, the array's gap at index 1 comes back as undefined, Value().
    EXPECT_EQ(NXSetArrayElementAt(array, 2, make("x")), NX_OK);  // arrays grow with holes
    EXPECT_EQ(back(array), Value::array({1, Value(), "x"}));
    NXObject element = nullptr;
    // Index 3 is past the end of an array whose length is 3.
    EXPECT_EQ(NXGetArrayElementAt(array, 3, &element), NX_INVALID_ARGUMENT);
    EXPECT_EQ(NXGetArrayElementAt(array, 2, &element), NX_OK);
    EXPECT_EQ(textOf(element), "x");
    // Length can only be set on arrays and vectors.
    EXPECT_EQ(NXSetArrayLength(make(1), 2), NX_TYPE_MISMATCH);
}

TEST(NativeValueStoreTest, ValuesLiveOnlyInsideTheirFrameAndThread) {
    NXObject outside = nullptr;
    // With no Scope open on this thread, even making a value fails.
    EXPECT_EQ(NXNewObjectFromBool(1, &outside), NX_WRONG_THREAD);
    NXObject kept = nullptr;
    {
        NativeValueStore::Scope scope;
        ASSERT_EQ(NXNewObjectFromInt32(1, &kept), NX_OK);
        NXResult other = NX_OK;
        // A handle made inside this thread's Scope cannot be read from another thread.
        std::thread([&] {
            int32_t i = 0;
            other = NXGetObjectAsInt32(kept, &i);
        }).join();
        EXPECT_EQ(other, NX_WRONG_THREAD);
    }
    NativeValueStore::Scope later;
    int32_t i = 0;
    // Opening a new Scope does not revive a handle from the Scope that has ended.
    EXPECT_EQ(NXGetObjectAsInt32(kept, &i), NX_INVALID_OBJECT);
}
