#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A dynamically typed value with the runtime's conversions and comparisons: the plain objects, arrays
// and primitives that saved game state is made of. Unlike the runtime's objects, a Value is a value
// type: copying copies the whole tree, so two copies never share anything.
//
// Reads are lenient like the runtime (a missing key or index reads as undefined). Writes that the
// runtime would reject or silently drop (a key on a number, push on an object) throw TypeError.
//
// References returned for object members stay valid until that member is erased or its object is
// replaced, so `v["b"] = v["a"]` is safe even when it adds "b". References to array elements follow
// std::vector: growing or shrinking the array invalidates them.
class Value {
  public:
    enum class Kind { Undefined, Null, Boolean, Int, Number, String, Array, Object };

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept;
    Value(bool flag) noexcept;
    Value(int number) noexcept;
    Value(double number) noexcept;
    Value(const char* text);
    Value(std::string text) noexcept;
    Value(std::string_view text);
    // Other integer types (sizes, 64-bit counters): int when they fit, Number otherwise.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
        Value(T number)
    noexcept
        // Initialised, not emplaced into an empty value: at -O1 under the sanitizers GCC cannot see that an
        // empty value holds no vector to destroy and warns of one maybe uninitialised.
        : data_(std::in_range<std::int32_t>(number)
                    ? Storage(std::in_place_type<std::int32_t>, static_cast<std::int32_t>(number))
                    : Storage(std::in_place_type<double>, static_cast<double>(number))) {}
    // A character or a pointer would otherwise quietly become an int or a bool.
    Value(char) = delete;
    template <typename T>
    Value(const T*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;  // leaves `other` undefined
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value null() { return Value(nullptr); }
    static Value array();
    static Value array(std::initializer_list<Value> elements);
    static Value object();
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> members);

    // Objects map to objects in key order; integers that fit 32 bits become int, other numbers Number.
    // Throws ArgumentError on malformed text, a number beyond the range of a double, or nesting deeper
    // than kMaxJsonDepth (refused while parsing, so no deep tree is ever built).
    static Value fromJson(std::string_view text);
    static constexpr int kMaxJsonDepth = 512;

    Kind kind() const noexcept { return static_cast<Kind>(data_.index()); }
    bool isUndefined() const noexcept { return kind() == Kind::Undefined; }
    bool isNull() const noexcept { return kind() == Kind::Null; }
    bool isBool() const noexcept { return kind() == Kind::Boolean; }
    bool isInt() const noexcept { return kind() == Kind::Int; }
    bool isNumber() const noexcept { return kind() == Kind::Int || kind() == Kind::Number; }
    bool isString() const noexcept { return kind() == Kind::String; }
    bool isArray() const noexcept { return kind() == Kind::Array; }
    bool isObject() const noexcept { return kind() == Kind::Object; }

    // Object members. Writing a key of an undefined value turns it into an object first, like
    // assigning a field of a fresh plain object.
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const { return get(key); }
    const Value& get(std::string_view key) const;  // undefined when absent or not an object
    bool hasOwnProperty(std::string_view key) const;
    bool erase(std::string_view key);       // removes the key itself; false when it was absent
    std::vector<std::string> keys() const;  // insertion order; empty for non-objects
    // `for (const auto& [key, value] : v.members())`, in insertion order; empty for non-objects.
    class MemberView;
    MemberView members() const;

    // Array elements. Writing past the end grows the array with undefined elements. On an object
    // an index is the key of the same digits, as in the runtime.
    Value& operator[](std::size_t index);
    const Value& operator[](std::size_t index) const;
    void push(Value element);
    Value shift();                  // removes and returns the first element; undefined when empty
    bool erase(std::size_t index);  // removes the element, later ones move down; false when out of range
    const std::vector<Value>& elements() const;  // empty for non-arrays
    std::size_t size() const noexcept;           // array length or number of object keys; 0 otherwise

    // The runtime's conversions.
    bool toBoolean() const noexcept;
    double toNumber() const;
    std::int32_t toInt() const;  // ECMAScript ToInt32: truncated, wrapped modulo 2^32, NaN and ±Infinity → 0
    std::string toString() const;

    // ===: numbers compare by value whatever their storage (int 3 === Number 3.0, NaN !== NaN). Arrays
    // and objects compare by deep structure, since a Value has no identity; objects ignore key order.
    bool strictEquals(const Value& other) const;
    // ==: null and undefined equal each other only; booleans, and strings against numbers, compare as
    // numbers; an array or object against a primitive compares by its text form.
    bool looseEquals(const Value& other) const;
    friend bool operator==(const Value& a, const Value& b) { return a.strictEquals(b); }

    // indent < 0: compact. Undefined members are left out, undefined elements and non-finite numbers
    // are written as null, and Numbers keep a fraction (5.0) so they read back as Numbers.
    std::string toJson(int indent = -1) const;

  private:
    // Members are boxed so that references to them survive the object growing.
    using Member = std::pair<std::string, std::unique_ptr<Value>>;
    using Members = std::vector<Member>;
    // Alternatives in the order of Kind.
    using Storage = std::variant<std::monostate, std::nullptr_t, bool, std::int32_t, double, std::string,
                                 std::vector<Value>, Members>;

    const Members& objectMembers() const;
    Members& membersForWrite(std::string_view operation);
    std::vector<Value>& elementsForWrite(std::string_view operation);
    const Value* find(std::string_view key) const;

    Storage data_;
};

// The members of an object as (key, value) pairs. A plain iterator rather than a standard view:
// clang 14 cannot form views over libstdc++ 12's containers.
class Value::MemberView {
  public:
    class iterator {
      public:
        using value_type = std::pair<const std::string&, const Value&>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Members::const_iterator at) : at_(at) {}
        value_type operator*() const { return {at_->first, *at_->second}; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator& other) const = default;

      private:
        Members::const_iterator at_;
    };

    explicit MemberView(const Members& members) : members_(&members) {}
    iterator begin() const { return iterator(members_->begin()); }
    iterator end() const { return iterator(members_->end()); }

  private:
    const Members* members_;
};

inline Value::MemberView Value::members() const {
    return MemberView(objectMembers());
}

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace platform
