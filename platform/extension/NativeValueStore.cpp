/*
 * Backs the NXObject values that native functions see. Each value is a Node in a per-thread stack
 * of frames, and its handle is a process-wide numeric id cast to a pointer. A Scope pushes a frame
 * for one call and drops all its nodes on exit. fromValue copies script Values in, toValue copies
 * a node graph back out, and the C accessors read and change nodes in between. Containers refer to
 * members by id, so a member can be shared or form a cycle. The classes newObject may create live
 * in a mutex-guarded table shared by all threads, seeded with Object and Date.
 */
#include "platform/extension/NativeValueStore.h"

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Id = std::uint64_t;

// Only the fields matching kind are meaningful: flag for Boolean, integer for Int, number for
// Number, text for String, and className with properties or elements for containers.
struct Node {
    Value::Kind kind = Value::Kind::Undefined;
    bool flag = false;
    std::int32_t integer = 0;
    double number = 0;
    std::string text;
    // Objects: "Object" or a defined class; arrays: "Array" or "Vector.<T>".
    std::string className;
    // An ordered list rather than a map, so lookups scan it and properties come back out in
    // insertion order.
    std::vector<std::pair<std::string, Id>> properties;  // 0 holds null
    std::vector<Id> elements;                            // 0 is a hole
};

// All nodes made during one call, keyed by id.
struct Frame {
    std::unordered_map<Id, Node> nodes;
};

// Per thread: a thread with no open Scope sees an empty stack, which the accessors report as
// NX_WRONG_THREAD.
thread_local std::vector<std::unique_ptr<Frame>> frames;
// Shared by all threads and only ever incremented, so ids are not reused and 0 is never handed
// out.
std::atomic<Id> nextId{1};

// Preset properties with their initial values, in definition order. dynamic decides whether a
// missing property reads as undefined and whether new ones may be added.
struct ClassDefinition {
    std::vector<std::pair<std::string, Value>> properties;
    bool dynamic = false;
};

struct Classes {
    std::mutex mutex;
    std::map<std::string, ClassDefinition> definitions;
};

// Never destroyed: extensions may still be finalized while the program's statics go away.
Classes& classes() {
    // Built once on first use. Object is dynamic with no presets; Date is sealed, with one
    // property, time, starting at 0.
    static Classes* all = [] {
        auto* c = new Classes;
        c->definitions["Object"] = ClassDefinition{{}, true};
        c->definitions["Date"] = ClassDefinition{{{"time", Value(0.0)}}, false};
        return c;
    }();
    return *all;
}

// Copies the definition out so the caller uses it without holding the lock.
bool findClass(const std::string& name, ClassDefinition& out) {
    auto& c = classes();
    std::lock_guard lock(c.mutex);
    auto it = c.definitions.find(name);
    if (it == c.definitions.end()) return false;
    out = it->second;
    return true;
}

// Ids become handles by a plain cast, so id 0 is the null handle.
NXObject handleOf(Id id) {
    return reinterpret_cast<NXObject>(static_cast<std::uintptr_t>(id));
}

Id idOf(NXObject object) {
    return static_cast<Id>(reinterpret_cast<std::uintptr_t>(object));
}

// Searches from the innermost frame outward, so a handle from an enclosing call's frame still
// resolves during a nested call. Id 0 and unknown ids give null.
Node* find(Id id) {
    if (id == 0) return nullptr;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        auto found = (*it)->nodes.find(id);
        if (found != (*it)->nodes.end()) return &found->second;
    }
    return nullptr;
}

// Adds a node to the innermost frame; the caller has checked that there is one.
Id add(Node node) {
    const Id id = nextId.fetch_add(1);
    frames.back()->nodes.emplace(id, std::move(node));
    return id;
}

Id addKind(Value::Kind kind) {
    Node n;
    n.kind = kind;
    return add(std::move(n));
}

// NX_WRONG_THREAD when no frame is open; NX_INVALID_OBJECT for a null handle or one in no open
// frame.
NXResult lookup(NXObject object, Node*& node) {
    if (frames.empty()) return NX_WRONG_THREAD;
    node = find(idOf(object));
    return node ? NX_OK : NX_INVALID_OBJECT;
}

// Needs at least one character between "Vector.<" and the final '>': "Vector.<int>" gives "int",
// while "Vector.<>" fails the size test (9 <= 8 + 1). Nesting is not parsed, so
// "Vector.<Vector.<int>>" gives "Vector.<int>".
bool isVectorName(const std::string& name, std::string& elementType) {
    static const std::string prefix = "Vector.<";
    if (name.size() <= prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0 || name.back() != '>')
        return false;
    elementType = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    return true;
}

bool isPrimitiveType(const std::string& type) {
    return type == "int" || type == "uint" || type == "Number" || type == "String" || type == "Boolean" ||
           type == "Object";
}

// Null, undefined or a missing element fits any vector, and Vector.<Object> takes anything. The
// int, uint and Number vectors each take either numeric kind as it is. Any other element type
// needs an object node whose class name equals that type exactly.
bool vectorAccepts(const std::string& vectorClass, const Node* element) {
    std::string type;
    isVectorName(vectorClass, type);
    if (!element || element->kind == Value::Kind::Null || element->kind == Value::Kind::Undefined)
        return true;
    if (type == "Object") return true;
    if (type == "int" || type == "uint" || type == "Number")
        return element->kind == Value::Kind::Int || element->kind == Value::Kind::Number;
    if (type == "String") return element->kind == Value::Kind::String;
    if (type == "Boolean") return element->kind == Value::Kind::Boolean;
    return element->kind == Value::Kind::Object && element->className == type;
}

// Fails on a null pointer or invalid UTF-8; the name runs to its first zero byte.
bool nameText(const std::uint8_t* name, std::string& out) {
    if (!name) return false;
    out = reinterpret_cast<const char*>(name);
    return NativeValueStore::validUtf8(out);
}

// The exception is a plain string node in the current frame, so it lives only until the call
// returns. A null out-pointer drops the message.
void setException(NXObject* thrownException, const std::string& message) {
    if (!thrownException) return;
    Node n;
    n.kind = Value::Kind::String;
    n.text = message;
    *thrownException = handleOf(add(std::move(n)));
}

// Deep copy: every nested element and member becomes its own new node, and every array becomes a
// plain "Array". An object whose CLASS_KEY member names a known class becomes an instance of that
// class without the marker. Otherwise the marker stays an ordinary property and the class is
// Object.
Id fromValueImpl(const Value& value) {
    Node n;
    n.kind = value.kind();
    switch (value.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            break;
        case Value::Kind::Boolean:
            n.flag = value.toBoolean();
            break;
        case Value::Kind::Int:
            n.integer = value.toInt();
            break;
        case Value::Kind::Number:
            n.number = value.toNumber();
            break;
        case Value::Kind::String:
            n.text = value.toString();
            break;
        case Value::Kind::Array:
            n.className = "Array";
            for (const auto& element : value.elements())
                n.elements.push_back(fromValueImpl(element));
            break;
        case Value::Kind::Object: {
            n.className = "Object";
            const Value& marker = value.get(NativeValueStore::CLASS_KEY);
            bool classed = false;
            if (marker.isString() && NativeValueStore::hasClass(marker.toString())) {
                n.className = marker.toString();
                classed = true;
            }
            for (const auto& [key, member] : value.members()) {
                if (classed && key == NativeValueStore::CLASS_KEY) continue;
                n.properties.emplace_back(key, fromValueImpl(member));
            }
            break;
        }
    }
    return add(std::move(n));
}

// `path` holds the containers on the current descent. A container met again below itself becomes
// null, while one shared by two siblings is copied twice. Both callers pass hole as false, so a
// missing node reads as null.
Value toValueImpl(Id id, std::unordered_set<Id>& path, bool hole) {
    const Node* node = find(id);
    if (!node) return hole ? Value() : Value::null();
    switch (node->kind) {
        case Value::Kind::Undefined:
            return Value();
        case Value::Kind::Null:
            return Value::null();
        case Value::Kind::Boolean:
            return Value(node->flag);
        case Value::Kind::Int:
            return Value(node->integer);
        case Value::Kind::Number:
            return Value(node->number);
        case Value::Kind::String:
            return Value(node->text);
        case Value::Kind::Array:
        case Value::Kind::Object:
            break;
    }
    if (!path.insert(id).second) return Value::null();  // a cycle: the plain value cannot hold it
    Value out;
    if (node->kind == Value::Kind::Array) {
        out = Value::array();
        const bool plainArray = node->className == "Array";
        for (Id element : node->elements)
            out.push(element == 0 && plainArray ? Value() : toValueImpl(element, path, false));
    } else {
        out = Value::object();
        // A class other than Object is recorded under CLASS_KEY, which fromValueImpl reads back,
        // so an instance keeps its class across a round trip while the class stays defined.
        if (node->className != "Object") out[NativeValueStore::CLASS_KEY] = node->className;
        for (const auto& [key, member] : node->properties)
            out[key] = toValueImpl(member, path, false);
    }
    path.erase(id);
    return out;
}

}  // namespace

// Scopes must nest on one thread: the destructor pops whichever frame is innermost, dropping every
// node made in it.
NativeValueStore::Scope::Scope() {
    frames.push_back(std::make_unique<Frame>());
}

NativeValueStore::Scope::~Scope() {
    frames.pop_back();
}

// Replaces any earlier definition of the name, Object and Date included, though undefineClass
// refuses to remove those two. Only the members of properties are used, as initial values copied
// into each new instance.
void NativeValueStore::defineClass(const std::string& name, const Value& properties, bool dynamic) {
    ClassDefinition definition;
    definition.dynamic = dynamic;
    for (const auto& [key, value] : properties.members())
        definition.properties.emplace_back(key, value);
    auto& c = classes();
    std::lock_guard lock(c.mutex);
    c.definitions[name] = std::move(definition);
}

// Array always counts. A vector name counts when its element type is a primitive or itself a known
// class, checked recursively, so "Vector.<Vector.<int>>" counts. The lock is taken only for plain
// names, after the recursion, so it is never held twice.
bool NativeValueStore::hasClass(const std::string& name) {
    if (name == "Array") return true;
    std::string type;
    if (isVectorName(name, type)) return isPrimitiveType(type) || hasClass(type);
    auto& c = classes();
    std::lock_guard lock(c.mutex);
    return c.definitions.count(name) != 0;
}

// Object and Date are kept so the built-in names always resolve.
void NativeValueStore::undefineClass(const std::string& name) {
    if (name == "Object" || name == "Date") return;
    auto& c = classes();
    std::lock_guard lock(c.mutex);
    c.definitions.erase(name);
}

// Lead bytes 0xC0, 0xC1 and 0xF5 to 0xFF fail, as do stray continuation bytes and truncated
// sequences. Starting the two-byte range at 0xC2 already excludes two-byte overlongs. Zero bytes
// pass as ordinary ASCII.
bool NativeValueStore::validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            point = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            point = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence sits at i + extra, which must be a valid index. For a
        // one-byte text 0xC3, extra is 1, and 0 + 1 >= 1 fails.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // For bytes E2 82 AC: point starts at 2, then (2 << 6) | 2 = 130, then (130 << 6) | 44
            // = 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not text.
        if ((extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000) || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// The new nodes, nested ones included, all go into the innermost frame.
NXResult NativeValueStore::fromValue(const Value& value, NXObject* object) {
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!object) return NX_INVALID_ARGUMENT;
    *object = handleOf(fromValueImpl(value));
    return NX_OK;
}

// The handle is checked first, so a null or dead handle fails instead of reading as null; the
// conversion itself cannot fail.
NXResult NativeValueStore::toValue(NXObject object, Value& value) {
    Node* node = nullptr;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    std::unordered_set<Id> path;
    value = toValueImpl(idOf(object), path, false);
    return NX_OK;
}

NXResult NativeValueStore::newBool(uint32_t value, NXObject* object) {
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!object) return NX_INVALID_ARGUMENT;
    Node n;
    n.kind = Value::Kind::Boolean;
    n.flag = value != 0;
    *object = handleOf(add(std::move(n)));
    return NX_OK;
}

NXResult NativeValueStore::newInt32(int32_t value, NXObject* object) {
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!object) return NX_INVALID_ARGUMENT;
    Node n;
    n.kind = Value::Kind::Int;
    n.integer = value;
    *object = handleOf(add(std::move(n)));
    return NX_OK;
}

NXResult NativeValueStore::newDouble(double value, NXObject* object) {
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!object) return NX_INVALID_ARGUMENT;
    Node n;
    n.kind = Value::Kind::Number;
    n.number = value;
    *object = handleOf(add(std::move(n)));
    return NX_OK;
}

// Reads at most length bytes and stops at the first zero. With length 6 over "ab\0cd\0" the text
// is "ab". A buffer with no zero within length is taken whole.
NXResult NativeValueStore::newUtf8(uint32_t length, const uint8_t* value, NXObject* object) {
    if (frames.empty()) return NX_WRONG_THREAD;
    // The length counts the terminating zero, so even the empty text has length 1.
    if (!object || !value || length == 0) return NX_INVALID_ARGUMENT;
    std::size_t size = 0;
    while (size < length && value[size] != 0)
        ++size;
    std::string text(reinterpret_cast<const char*>(value), size);
    if (!validUtf8(text)) return NX_INVALID_ARGUMENT;
    Node n;
    n.kind = Value::Kind::String;
    n.text = std::move(text);
    *object = handleOf(add(std::move(n)));
    return NX_OK;
}

NXResult NativeValueStore::newObject(const uint8_t* className, uint32_t argc, NXObject argv[],
                                     NXObject* object, NXObject* thrownException) {
    if (frames.empty()) return NX_WRONG_THREAD;
    if (thrownException) *thrownException = nullptr;
    std::string name;
    // Every non-null argument must be live in an open frame before anything is built; null
    // arguments are allowed.
    if (!object || !nameText(className, name) || (argc > 0 && !argv)) return NX_INVALID_ARGUMENT;
    for (uint32_t i = 0; i < argc; ++i)
        if (argv[i] && !find(idOf(argv[i]))) return NX_INVALID_OBJECT;

    Node n;
    std::string elementType;
    // The arguments become the elements by id, so the new array shares those nodes, and a null
    // argument becomes a hole.
    if (name == "Array") {
        n.kind = Value::Kind::Array;
        n.className = name;
        for (uint32_t i = 0; i < argc; ++i)
            n.elements.push_back(idOf(argv[i]));
    } else if (isVectorName(name, elementType)) {
        // A vector whose element class is unknown is NX_NO_SUCH_NAME. Only a first argument that
        // is a non-negative int, or a Number in [0, 2^32), sets the length, truncated toward zero:
        // 3.7 gives 3 empty slots. Any other first argument leaves the vector empty.
        if (!hasClass(name)) return NX_NO_SUCH_NAME;
        n.kind = Value::Kind::Array;
        n.className = name;
        if (argc > 0) {
            const Node* length = find(idOf(argv[0]));
            if (length && length->kind == Value::Kind::Int && length->integer >= 0)
                n.elements.resize(static_cast<std::size_t>(length->integer), 0);
            else if (length && length->kind == Value::Kind::Number && length->number >= 0 &&
                     length->number < 4294967296.0)
                n.elements.resize(static_cast<std::size_t>(length->number), 0);
        }
    } else {
        // Any other name needs a definition. Each preset value is copied into fresh nodes, so
        // instances never share their defaults.
        ClassDefinition definition;
        if (!findClass(name, definition)) return NX_NO_SUCH_NAME;
        n.kind = Value::Kind::Object;
        n.className = name;
        for (const auto& [key, initial] : definition.properties)
            n.properties.emplace_back(key, fromValueImpl(initial));
    }
    *object = handleOf(add(std::move(n)));
    return NX_OK;
}

NXResult NativeValueStore::type(NXObject object, NXObjectType* objectType) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!objectType) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    switch (node->kind) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
            *objectType = NX_TYPE_NULL;
            break;
        case Value::Kind::Boolean:
            *objectType = NX_TYPE_BOOLEAN;
            break;
        case Value::Kind::Int:
        case Value::Kind::Number:
            *objectType = NX_TYPE_NUMBER;
            break;
        case Value::Kind::String:
            *objectType = NX_TYPE_STRING;
            break;
        case Value::Kind::Array:
            *objectType = node->className == "Array" ? NX_TYPE_ARRAY : NX_TYPE_VECTOR;
            break;
        case Value::Kind::Object:
            *objectType = NX_TYPE_OBJECT;
            break;
    }
    return NX_OK;
}

NXResult NativeValueStore::asBool(NXObject object, uint32_t* value) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!value) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::Boolean) return NX_TYPE_MISMATCH;
    *value = node->flag ? 1 : 0;
    return NX_OK;
}

NXResult NativeValueStore::asInt32(NXObject object, int32_t* value) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!value) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    if (node->kind == Value::Kind::Int) {
        *value = node->integer;
        return NX_OK;
    }
    // A Number that holds a whole 32-bit value reads as an int, as the runtime stores it so.
    if (node->kind == Value::Kind::Number && std::isfinite(node->number) &&
        node->number == std::trunc(node->number) && node->number >= -2147483648.0 &&
        node->number <= 2147483647.0) {
        *value = static_cast<int32_t>(node->number);
        return NX_OK;
    }
    // So 3.0 reads as 3, while 3.5, NaN and 2147483648.0 are mismatches; booleans and strings
    // never convert.
    return NX_TYPE_MISMATCH;
}

NXResult NativeValueStore::asDouble(NXObject object, double* value) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!value) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    // Both numeric kinds widen to double exactly; no other kind converts.
    if (node->kind == Value::Kind::Int) {
        *value = node->integer;
    } else if (node->kind == Value::Kind::Number) {
        *value = node->number;
    } else {
        return NX_TYPE_MISMATCH;
    }
    return NX_OK;
}

// The pointer is into the node's own text, so it stays valid only while the node's frame is open.
// The length excludes the zero that c_str adds.
NXResult NativeValueStore::asUtf8(NXObject object, uint32_t* length, const uint8_t** value) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!length || !value) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::String) return NX_TYPE_MISMATCH;
    *length = static_cast<uint32_t>(node->text.size());
    *value = reinterpret_cast<const uint8_t*>(node->text.c_str());
    return NX_OK;
}

NXResult NativeValueStore::property(NXObject object, const uint8_t* name, NXObject* value,
                                    NXObject* thrownException) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (thrownException) *thrownException = nullptr;
    std::string key;
    if (!value || !nameText(name, key)) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::Object) return NX_TYPE_MISMATCH;
    // The own properties are searched first, so a sealed class's presets are still found.
    for (const auto& [k, member] : node->properties) {
        if (k != key) continue;
        *value = handleOf(member != 0 && find(member) ? member : addKind(Value::Kind::Null));
        return NX_OK;
    }
    ClassDefinition definition;
    // A missing property throws only on a defined class that is not dynamic. On dynamic classes,
    // and on a class name no longer defined, it reads as undefined.
    if (findClass(node->className, definition) && !definition.dynamic) {
        setException(thrownException, "ReferenceError: Error #1069: Property " + key + " not found on " +
                                          node->className + " and there is no default value.");
        return NX_SCRIPT_ERROR;
    }
    *value = handleOf(addKind(Value::Kind::Undefined));
    return NX_OK;
}

NXResult NativeValueStore::setProperty(NXObject object, const uint8_t* name, NXObject value,
                                       NXObject* thrownException) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (thrownException) *thrownException = nullptr;
    std::string key;
    if (!nameText(name, key)) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(object, node); r != NX_OK) return r;
    // A non-null value must be live; null stores 0, which reads back as null.
    if (value && !find(idOf(value))) return NX_INVALID_OBJECT;
    if (node->kind != Value::Kind::Object) return NX_TYPE_MISMATCH;
    for (auto& [k, member] : node->properties) {
        if (k != key) continue;
        // Stores the id, not a copy, so the member shares the value's node and later changes to it
        // show through both.
        member = idOf(value);
        return NX_OK;
    }
    ClassDefinition definition;
    // As in property, adding a new name is refused only on a defined class that is not dynamic.
    if (findClass(node->className, definition) && !definition.dynamic) {
        setException(thrownException, "ReferenceError: Error #1056: Cannot create property " + key + " on " +
                                          node->className + ".");
        return NX_SCRIPT_ERROR;
    }
    node->properties.emplace_back(key, idOf(value));
    return NX_OK;
}

NXResult NativeValueStore::arrayLength(NXObject array, uint32_t* length) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!length) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(array, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::Array) return NX_TYPE_MISMATCH;
    *length = static_cast<uint32_t>(node->elements.size());
    return NX_OK;
}

NXResult NativeValueStore::setArrayLength(NXObject array, uint32_t length) {
    Node* node = nullptr;
    // There is no separate frames check here; lookup itself answers NX_WRONG_THREAD. Growing fills
    // with holes and shrinking drops trailing ids, for vectors too.
    if (NXResult r = lookup(array, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::Array) return NX_TYPE_MISMATCH;
    node->elements.resize(length, 0);
    return NX_OK;
}

NXResult NativeValueStore::elementAt(NXObject array, uint32_t index, NXObject* value) {
    Node* node = nullptr;
    if (frames.empty()) return NX_WRONG_THREAD;
    if (!value) return NX_INVALID_ARGUMENT;
    if (NXResult r = lookup(array, node); r != NX_OK) return r;
    if (node->kind != Value::Kind::Array) return NX_TYPE_MISMATCH;
    // An index at or past the end is NX_INVALID_ARGUMENT rather than undefined.
    if (index >= node->elements.size()) return NX_INVALID_ARGUMENT;
    const Id element = node->elements[index];
    if (element != 0 && find(element)) {
        *value = handleOf(element);
    } else {
        *value = handleOf(addKind(node->className == "Array" ? Value::Kind::Undefined : Value::Kind::Null));
    }
    return NX_OK;
}

NXResult NativeValueStore::setElementAt(NXObject array, uint32_t index, NXObject value) {
    Node* node = nullptr;
    if (NXResult r = lookup(array, node); r != NX_OK) return r;
    const Node* element = nullptr;
    if (value) {
        element = find(idOf(value));
        if (!element) return NX_INVALID_OBJECT;
    }
    if (node->kind != Value::Kind::Array) return NX_TYPE_MISMATCH;
    if (node->className == "Array") {
        // A plain Array grows to fit any index and fills the gap with holes. Index 5 on a length-2
        // array gives length 6 with slots 2 to 4 empty.
        if (index >= node->elements.size()) node->elements.resize(static_cast<std::size_t>(index) + 1, 0);
    } else {
        // The element's kind is checked against the vector type before the index is.
        if (!vectorAccepts(node->className, element)) return NX_TYPE_MISMATCH;
        // A vector grows by one at its end only.
        if (index > node->elements.size()) return NX_INVALID_ARGUMENT;
        // Writing at index == size appends. A vector of length 3 accepts index 3 and grows to 4,
        // while index 4 fails above.
        if (index == node->elements.size()) node->elements.push_back(0);
    }
    // Stored by id, as in setProperty; a null value stores 0, which is a hole.
    node->elements[index] = idOf(value);
    return NX_OK;
}

}  // namespace platform
