#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/extension/NativeExtension.h"
#include "platform/values/Value.h"

namespace platform {

// The script values that native code sees as NXObjects during one call of an extension, and the
// script classes it may build. Values are kept per thread in frames: a call opens a frame, every
// value made or read in it lives until the frame closes. Objects refer to each other by handle, so
// they behave as references (two properties can hold the same object, cycles are allowed).
//
// Crossing to a platform Value: an instance of a named class becomes a plain object whose first
// member CLASS_KEY holds the class name, followed by its properties in declaration order; a plain
// "Object" has no such member; Arrays and Vectors become arrays (a cycle becomes null). The way
// back reads CLASS_KEY the same way.
class NativeValueStore {
  public:
    static constexpr const char* CLASS_KEY = "__class";

    // Opens a frame on this thread for its lifetime. ExtensionContext opens one around each native
    // call; code that makes values outside a call (tests) opens its own.
    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // A sealed script class with its properties and their defaults (an object Value, in declaration
    // order). A dynamic class also takes properties it does not declare. Defining a name again
    // replaces the definition. "Object" (dynamic), "Date" (time, in ms, default 0) and "Array" exist
    // from the start; "Vector.<T>" exists for every defined T and for int, uint, Number, String,
    // Boolean and Object.
    static void defineClass(const std::string& name, const Value& properties, bool dynamic = false);
    static bool hasClass(const std::string& name);
    // Forgets a defined class; the built-in ones stay.
    static void undefineClass(const std::string& name);

    // Whether `text` is well-formed UTF-8.
    static bool validUtf8(std::string_view text);

    static NXResult fromValue(const Value& value, NXObject* object);
    static NXResult toValue(NXObject object, Value& value);

    static NXResult newBool(uint32_t value, NXObject* object);
    static NXResult newInt32(int32_t value, NXObject* object);
    static NXResult newDouble(double value, NXObject* object);
    static NXResult newUtf8(uint32_t length, const uint8_t* value, NXObject* object);
    static NXResult newObject(const uint8_t* className, uint32_t argc, NXObject argv[], NXObject* object,
                              NXObject* thrownException);

    static NXResult type(NXObject object, NXObjectType* objectType);
    static NXResult asBool(NXObject object, uint32_t* value);
    static NXResult asInt32(NXObject object, int32_t* value);
    static NXResult asDouble(NXObject object, double* value);
    static NXResult asUtf8(NXObject object, uint32_t* length, const uint8_t** value);

    static NXResult property(NXObject object, const uint8_t* name, NXObject* value,
                             NXObject* thrownException);
    static NXResult setProperty(NXObject object, const uint8_t* name, NXObject value,
                                NXObject* thrownException);

    static NXResult arrayLength(NXObject array, uint32_t* length);
    static NXResult setArrayLength(NXObject array, uint32_t length);
    static NXResult elementAt(NXObject array, uint32_t index, NXObject* value);
    static NXResult setElementAt(NXObject array, uint32_t index, NXObject value);
};

}  // namespace platform
