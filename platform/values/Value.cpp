/*
 * Holds the runtime's untyped values in one variant: undefined, null, boolean, 32-bit int, double,
 * string, an array of Values, and an object stored as an ordered list of keys with boxed Values.
 * Reads go through shared empty defaults, so a missing member or element yields undefined without
 * allocating. Writes create members, grow arrays, or turn an undefined value into an object.
 * Conversions follow the runtime's rules: parseNumber does text to number, toInt32 does number to
 * int, and loose equality reduces mixed kinds to numbers or strings before comparing strictly.
 * JSON enters through JsonParser with a nesting limit and leaves through the library's ordered
 * tree.
 */
#include "platform/values/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/NumberText.h"
#include "platform/values/JsonParser.h"

namespace platform {

// Value(int) stores into the std::int32_t alternative, so the two types must match exactly.
static_assert(sizeof(int) == sizeof(std::int32_t), "the runtime's int is 32 bits");

namespace {

// One shared default Value, returned by reference from const lookups that find nothing, so a miss
// allocates nothing.
const Value& undefinedValue() {
    static const Value undefined;
    return undefined;
}

// Kind names used in TypeError messages; the "?" fallback is reached only if kind() returns a
// value outside the enumerators.
std::string_view kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Undefined:
            return "undefined";
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Boolean:
            return "Boolean";
        case Value::Kind::Int:
            return "int";
        case Value::Kind::Number:
            return "Number";
        case Value::Kind::String:
            return "String";
        case Value::Kind::Array:
            return "Array";
        case Value::Kind::Object:
            return "Object";
    }
    return "?";
}

// Numeric indexes on an object become keys, so index 3 reads or writes the member "3".
std::string indexKey(std::size_t index) {
    return std::to_string(index);
}

// The runtime trims Unicode white space and line terminators around numeric text, in UTF-8 here.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u00A0", "\u1680", "\u2000",
    "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
    "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
};

// Loops until a whole pass removes nothing, because one pass checks the list only in its order.
// For " \t5\t ", the first pass removes the outer spaces (the tab is tested before the space), and
// the second pass removes the tabs, leaving "5".
std::string_view trimWhiteSpace(std::string_view text) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars leaves the result unset when it is out of double's range; the runtime gives Infinity for
// too large and 0 for too small. Which one it is follows from where the first significant digit sits.
double outOfRange(std::string_view decimal) {
    long long exponent = 0;
    const auto ePos = decimal.find_first_of("eE");
    if (ePos != std::string_view::npos) {
        std::string_view digits = decimal.substr(ePos + 1);
        // parseNumber has already checked that the exponent has at least one digit, so digits is
        // never empty here.
        const bool negative = digits.front() == '-';
        if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
        decimal = decimal.substr(0, ePos);
    }
    // Text without a point behaves as if the point came after the last digit.
    const auto point = std::min(decimal.find('.'), decimal.size());
    const auto first = decimal.find_first_of("123456789");
    // With no nonzero digit, the text is zero whatever the exponent.
    if (first == std::string_view::npos) return 0;
    // The position is the power of ten of the first significant digit: 2 in "123.4" and -3 in
    // "0.005". So "0.005e-400" sums to -403 and gives 0, while "1e400" sums to 400 and gives
    // Infinity.
    const long long position =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// The runtime's String-to-Number: trimmed; empty is 0; unsigned hex with 0x; signed decimal with optional
// fraction and exponent; signed "Infinity"; anything else NaN.
double parseNumber(std::string_view text) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    text = trimWhiteSpace(text);
    if (text.empty()) return 0;

    // Hex is unsigned only. "-0x10" skips this branch, and once the sign is removed its 'x' fails
    // the decimal shape check below, giving NaN. A bare "0x" fails the same way.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        // from_chars in hex format would also take a point, a 'p' exponent or a sign, so the
        // digits are first checked to be hex digits only.
        if (!std::all_of(digits.begin(), digits.end(), isHexDigit)) return nan;
        double value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
        // Hex digits beyond double's range give Infinity rather than NaN.
        if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
        return error == std::errc() && end == digits.data() + digits.size() ? value : nan;
    }

    // Only one sign is taken. "+-5" leaves "-5", whose '-' is not a digit, so it becomes NaN
    // below.
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    const double sign = negative ? -1.0 : 1.0;
    // The match is exact and case-sensitive, so "infinity" falls through to the shape check and is
    // NaN.
    if (text == "Infinity") return sign * std::numeric_limits<double>::infinity();

    // Validate the shape first: from_chars would also accept "inf", "nan" and a bare prefix.
    std::size_t i = 0;
    bool anyDigit = false;
    auto skipDigits = [&] {
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            anyDigit = true;
        }
    };
    skipDigits();
    // "5." and ".5" both pass the shape check, while a lone "." has no digit and is NaN.
    if (i < text.size() && text[i] == '.') {
        ++i;
        skipDigits();
    }
    if (!anyDigit) return nan;
    // An exponent needs digits, so "1e" and "1e+" are NaN.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == exponentStart) return nan;
    }
    // Trailing text such as "12px" makes the whole string NaN.
    if (i != text.size()) return nan;

    double value = 0;
    // The sign was removed above because from_chars does not accept a leading '+'. It is applied
    // afterwards, so "-0" gives negative zero.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return sign * outOfRange(text);
    if (error != std::errc() || end != text.data() + text.size()) return nan;
    return sign * value;
}

// Wraps modulo 2^32 into the signed range: -1.5 truncates to -1, becomes 4294967295, and ends as
// -1. 2147483648 becomes -2147483648, and 4294967301.7 becomes 5. NaN and infinities give 0.
std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) return 0;
    constexpr double twoTo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(number), twoTo32);
    if (wrapped < 0) wrapped += twoTo32;
    if (wrapped >= twoTo32 / 2) wrapped -= twoTo32;
    return static_cast<std::int32_t>(wrapped);
}

bool isPrimitiveForComparison(const Value& value) {
    return value.isNumber() || value.isString();
}

bool isCompound(const Value& value) {
    return value.isArray() || value.isObject();
}

}  // namespace

Value::Value(std::nullptr_t) noexcept : data_(std::in_place_type<std::nullptr_t>, nullptr) {}

Value::Value(bool flag) noexcept : data_(std::in_place_type<bool>, flag) {}

Value::Value(int number) noexcept : data_(std::in_place_type<std::int32_t>, number) {}

Value::Value(double number) noexcept : data_(std::in_place_type<double>, number) {}

Value::Value(const char* text) : data_(std::in_place_type<std::string>, text) {}

Value::Value(std::string text) noexcept : data_(std::in_place_type<std::string>, std::move(text)) {}

Value::Value(std::string_view text) : data_(std::in_place_type<std::string>, text) {}

// Makes a deep copy: nested arrays copy through this constructor in turn, and every member box
// gets a new Value, so the copy shares no storage with other.
Value::Value(const Value& other)
    : data_(std::visit(
          [](const auto& alternative) -> Storage {
              using T = std::decay_t<decltype(alternative)>;
              if constexpr (std::is_same_v<T, Members>) {
                  // The boxes are copied one by one; the variant cannot copy unique_ptr.
                  Members copy;
                  copy.reserve(alternative.size());
                  for (const auto& [key, value] : alternative) {
                      copy.emplace_back(key, std::make_unique<Value>(*value));
                  }
                  return Storage(std::in_place_type<Members>, std::move(copy));
              } else {
                  return Storage(std::in_place_type<T>, alternative);
              }
          },
          other.data_)) {}

// Taking the other value's storage out before ours is replaced makes assigning a value its own member
// (`v = std::move(v["child"])`) safe: the member dies with our old storage only after it was moved.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, Storage())) {}

Value& Value::operator=(const Value& other) {
    // The copy is made before our storage is replaced, so `v = v["child"]` copies the child before
    // the old storage that holds it is freed. A throwing copy leaves this value unchanged.
    if (this != &other) {
        Value copy(other);
        data_ = std::exchange(copy.data_, Storage());
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    // Follows the move constructor: the source is emptied into a local before our storage is
    // replaced, and the source is left with a default Storage.
    if (this != &other) {
        Storage taken = std::exchange(other.data_, Storage());
        data_ = std::move(taken);
    }
    return *this;
}

Value::~Value() = default;

Value Value::array() {
    Value value;
    value.data_.emplace<std::vector<Value>>();
    return value;
}

Value Value::array(std::initializer_list<Value> elements) {
    Value value;
    value.data_.emplace<std::vector<Value>>(elements);
    return value;
}

Value Value::object() {
    Value value;
    value.data_.emplace<Members>();
    return value;
}

// Built through operator[], so a repeated key keeps its first place and its last value:
// {{"a",1},{"a",2}} gives one member "a" equal to 2.
Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value value = object();
    for (const auto& [key, member] : members)
        value[key] = member;
    return value;
}

Value Value::fromJson(std::string_view text) {
    nlohmann::ordered_json tree;
    try {
        tree = JsonParser::parse(text, {.maxDepth = kMaxJsonDepth});
    } catch (const ArgumentError& error) {
        // Parser faults keep their own text after the prefix, so callers see both what went wrong
        // and where.
        throw ArgumentError("Malformed JSON: " + error.message());
    }

    // The parser bounded the depth, so this recursion is bounded too.
    auto convert = [](auto& self, const nlohmann::ordered_json& node) -> Value {
        using Type = nlohmann::ordered_json::value_t;
        switch (node.type()) {
            case Type::null:
                return Value(nullptr);
            case Type::boolean:
                return Value(node.get<bool>());
            case Type::number_integer:
                return Value(node.get<std::int64_t>());
            case Type::number_unsigned:
                return Value(node.get<std::uint64_t>());
            case Type::number_float:
                return Value(node.get<double>());
            case Type::string:
                return Value(node.get_ref<const std::string&>());
            case Type::array: {
                Value result = array();
                auto& elements = std::get<std::vector<Value>>(result.data_);
                elements.reserve(node.size());
                for (const auto& element : node)
                    elements.push_back(self(self, element));
                return result;
            }
            case Type::object: {
                // The parser already kept the last of any repeated key, so members can be appended.
                Value result = object();
                auto& members = std::get<Members>(result.data_);
                members.reserve(node.size());
                for (const auto& [key, member] : node.items()) {
                    members.emplace_back(key, std::make_unique<Value>(self(self, member)));
                }
                return result;
            }
            // Any other node type, such as binary, has no Value kind and is refused.
            default:
                throw ArgumentError("Unsupported JSON value");
        }
    };
    return convert(convert, tree);
}

// Non-objects read as having no members through a shared empty list, so find, keys and equality
// need no kind check.
const Value::Members& Value::objectMembers() const {
    static const Members none;
    const auto* members = std::get_if<Members>(&data_);
    return members ? *members : none;
}

// An undefined value becomes an empty object on its first write, so `Value v; v["a"] = 1;` works.
// Any other kind throws, for example "Cannot set a property on a value of kind Array".
Value::Members& Value::membersForWrite(std::string_view operation) {
    if (isUndefined()) data_.emplace<Members>();
    if (auto* members = std::get_if<Members>(&data_)) return *members;
    throw TypeError("Cannot " + std::string(operation) + " on a value of kind " +
                    std::string(kindName(kind())));
}

// Unlike membersForWrite, this does not turn an undefined value into an array; push or shift on an
// undefined value throws.
std::vector<Value>& Value::elementsForWrite(std::string_view operation) {
    if (auto* elements = std::get_if<std::vector<Value>>(&data_)) return *elements;
    throw TypeError("Cannot " + std::string(operation) + " on a value of kind " +
                    std::string(kindName(kind())));
}

// Scans members linearly in insertion order. The pointer goes into the member's box, so adding
// more members moves only the boxes' pointers and leaves it valid.
const Value* Value::find(std::string_view key) const {
    const Members& members = objectMembers();
    const auto it = std::find_if(members.begin(), members.end(),
                                 [key](const Member& member) { return member.first == key; });
    return it == members.end() ? nullptr : it->second.get();
}

// Returns the existing member, or appends a default one at the end. The reference lives in the
// box, so it survives later additions to this object.
Value& Value::operator[](std::string_view key) {
    Members& members = membersForWrite("set a property");
    const auto it = std::find_if(members.begin(), members.end(),
                                 [key](const Member& member) { return member.first == key; });
    if (it != members.end()) return *it->second;
    return *members.emplace_back(std::string(key), std::make_unique<Value>()).second;
}

// Never creates a member; a missing key yields the shared undefined.
const Value& Value::get(std::string_view key) const {
    const Value* value = find(key);
    return value ? *value : undefinedValue();
}

bool Value::hasOwnProperty(std::string_view key) const {
    return find(key) != nullptr;
}

// Erasing shifts the later members down, so the remaining keys keep their order.
bool Value::erase(std::string_view key) {
    auto* members = std::get_if<Members>(&data_);
    if (!members) return false;
    const auto it = std::find_if(members->begin(), members->end(),
                                 [key](const Member& member) { return member.first == key; });
    if (it == members->end()) return false;
    members->erase(it);
    return true;
}

// Keys come back in insertion order; a non-object gives an empty list.
std::vector<std::string> Value::keys() const {
    std::vector<std::string> result;
    for (const auto& member : objectMembers())
        result.push_back(member.first);
    return result;
}

// On an object, the index becomes a key. On an array, writing past the end grows it with default
// elements: index 5 on a two-element array makes its size 6.
Value& Value::operator[](std::size_t index) {
    if (isObject()) return (*this)[indexKey(index)];
    auto& elements = elementsForWrite("set an element");
    if (index >= elements.size()) elements.resize(index + 1);
    return elements[index];
}

// Reads never grow the array: an index past the end yields the shared undefined.
const Value& Value::operator[](std::size_t index) const {
    if (isObject()) return get(indexKey(index));
    const auto& all = elements();
    return index < all.size() ? all[index] : undefinedValue();
}

void Value::push(Value element) {
    elementsForWrite("push").push_back(std::move(element));
}

// Removing the front moves every remaining element down one place, so the cost grows with the
// array's length. An empty array yields a default Value.
Value Value::shift() {
    auto& elements = elementsForWrite("shift");
    if (elements.empty()) return Value();
    Value head = std::move(elements.front());
    elements.erase(elements.begin());
    return head;
}

// The gap is closed, so erasing index 1 from [a,b,c] leaves [a,c]. On an object, the index is
// erased as a key.
bool Value::erase(std::size_t index) {
    if (isObject()) return erase(indexKey(index));
    auto* elements = std::get_if<std::vector<Value>>(&data_);
    if (!elements || index >= elements->size()) return false;
    elements->erase(elements->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

const std::vector<Value>& Value::elements() const {
    static const std::vector<Value> none;
    const auto* elements = std::get_if<std::vector<Value>>(&data_);
    return elements ? *elements : none;
}

// Scalars and strings report 0; only arrays and objects have a size here.
std::size_t Value::size() const noexcept {
    if (const auto* elements = std::get_if<std::vector<Value>>(&data_)) return elements->size();
    if (const auto* members = std::get_if<Members>(&data_)) return members->size();
    return 0;
}

// NaN and both zeros are false, and only the empty string is false, so "0" is true. Every array or
// object is true, even an empty one.
bool Value::toBoolean() const noexcept {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return false;
        case Kind::Boolean:
            return std::get<bool>(data_);
        case Kind::Int:
            return std::get<std::int32_t>(data_) != 0;
        case Kind::Number: {
            const double number = std::get<double>(data_);
            return number != 0 && !std::isnan(number);
        }
        case Kind::String:
            return !std::get<std::string>(data_).empty();
        case Kind::Array:
        case Kind::Object:
            return true;
    }
    return false;
}

// null is 0 but undefined is NaN. Strings go through parseNumber, so " 12 " is 12 and "" is 0.
double Value::toNumber() const {
    switch (kind()) {
        case Kind::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return std::get<bool>(data_) ? 1 : 0;
        case Kind::Int:
            return std::get<std::int32_t>(data_);
        case Kind::Number:
            return std::get<double>(data_);
        case Kind::String:
            return parseNumber(std::get<std::string>(data_));
        case Kind::Array:
        case Kind::Object:
            // Through the text form, as the runtime does: [] is 0, [7] is 7, [1,2] and objects NaN.
            return parseNumber(toString());
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Int values come back unchanged; everything else wraps through toInt32, so "4294967297" gives 1
// and NaN gives 0.
std::int32_t Value::toInt() const {
    if (isInt()) return std::get<std::int32_t>(data_);
    return toInt32(toNumber());
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Undefined:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return std::get<bool>(data_) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<std::int32_t>(data_));
        case Kind::Number:
            return numberText(std::get<double>(data_));
        case Kind::String:
            return std::get<std::string>(data_);
        case Kind::Array: {
            std::string text;
            bool first = true;
            for (const Value& element : std::get<std::vector<Value>>(data_)) {
                if (!first) text += ',';
                first = false;
                // undefined and null elements print as nothing, so [1,null,2] is "1,,2". Nested
                // arrays flatten into the same commas: [[1,2],3] is "1,2,3".
                if (!element.isUndefined() && !element.isNull()) text += element.toString();
            }
            return text;
        }
        case Kind::Object:
            return "[object Object]";
    }
    return "undefined";
}

bool Value::strictEquals(const Value& other) const {
    // Numbers compare through toNumber, so NaN equals nothing, itself included.
    if (isNumber() && other.isNumber()) return toNumber() == other.toNumber();
    if (kind() != other.kind()) return false;
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return true;
        case Kind::Boolean:
            return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Kind::String:
            return std::get<std::string>(data_) == std::get<std::string>(other.data_);
        case Kind::Array:
            // Arrays compare element by element. Objects need the same size, and each member must
            // match by key, so order is ignored: {a:1,b:2} equals {b:2,a:1}.
            return std::ranges::equal(elements(), other.elements(),
                                      [](const Value& a, const Value& b) { return a.strictEquals(b); });
        case Kind::Object:
            return size() == other.size() &&
                   std::ranges::all_of(objectMembers(), [&other](const Member& member) {
                       const Value* match = other.find(member.first);
                       return match && member.second->strictEquals(*match);
                   });
        case Kind::Int:
        case Kind::Number:
            break;  // compared above
    }
    return false;
}

bool Value::looseEquals(const Value& other) const {
    // Mixed kinds reduce step by step. For true == "1", the boolean becomes 1, then 1 and "1"
    // compare as numbers and are equal. For [7] == 7, the array becomes "7" and then compares as a
    // number.
    if (kind() == other.kind() || (isNumber() && other.isNumber())) return strictEquals(other);
    const bool nullish = isUndefined() || isNull();
    const bool otherNullish = other.isUndefined() || other.isNull();
    // undefined and null equal each other and nothing else, so null == 0 is false.
    if (nullish || otherNullish) return nullish && otherNullish;
    if (isBool()) return Value(toNumber()).looseEquals(other);
    if (other.isBool()) return looseEquals(Value(other.toNumber()));
    if (isPrimitiveForComparison(*this) && isPrimitiveForComparison(other)) {
        return toNumber() == other.toNumber();  // one number, one string
    }
    if (isCompound(*this) && isPrimitiveForComparison(other)) return Value(toString()).looseEquals(other);
    if (isPrimitiveForComparison(*this) && isCompound(other)) return looseEquals(Value(other.toString()));
    return false;  // an array against an object
}

std::string Value::toJson(int indent) const {
    auto build = [](auto& self, const Value& value) -> nlohmann::ordered_json {
        switch (value.kind()) {
            case Kind::Undefined:
            case Kind::Null:
                return nullptr;
            case Kind::Boolean:
                return std::get<bool>(value.data_);
            case Kind::Int:
                return std::get<std::int32_t>(value.data_);
            case Kind::Number: {
                const double number = std::get<double>(value.data_);
                // NaN and the infinities have no JSON form and are written as null.
                if (!std::isfinite(number)) return nullptr;
                return number;
            }
            case Kind::String:
                return std::get<std::string>(value.data_);
            case Kind::Array: {
                auto node = nlohmann::ordered_json::array();
                for (const Value& element : value.elements())
                    node.push_back(self(self, element));
                return node;
            }
            case Kind::Object: {
                auto node = nlohmann::ordered_json::object();
                for (const auto& [key, member] : value.members()) {
                    // Undefined members are left out, while undefined array elements become null
                    // so that the indexes stay the same.
                    if (!member.isUndefined()) node[key] = self(self, member);
                }
                return node;
            }
        }
        return nullptr;
    };
    // Text that is not valid UTF-8 is written with replacement characters rather than failing a save.
    return build(build, *this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Streams the text form, so strings print without quotes and objects print as "[object Object]".
std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << value.toString();
}

}  // namespace platform
