/*
 * Implements the C functions an extension calls. The value functions forward their arguments
 * unchanged to NativeValueStore, which holds the values of the call in progress and gives every
 * result code, NX_WRONG_THREAD outside a call included. Only the status event and log functions do
 * their own checks; they hand their text to StatusEventQueue, which delivers it on the main
 * thread.
 */
#include "platform/extension/NativeExtension.h"

#include <string>

#include "platform/extension/ExtensionContext.h"
#include "platform/extension/NativeValueStore.h"
#include "platform/extension/StatusEventQueue.h"

using platform::NativeValueStore;

extern "C" {

NXResult NXNewObjectFromBool(uint32_t value, NXObject* object) {
    return NativeValueStore::newBool(value, object);
}

NXResult NXNewObjectFromInt32(int32_t value, NXObject* object) {
    return NativeValueStore::newInt32(value, object);
}

NXResult NXNewObjectFromDouble(double value, NXObject* object) {
    return NativeValueStore::newDouble(value, object);
}

NXResult NXNewObjectFromUTF8(uint32_t length, const uint8_t* value, NXObject* object) {
    return NativeValueStore::newUtf8(length, value, object);
}

// thrownException may be null; when given, NativeValueStore clears it before doing anything else.
NXResult NXNewObject(const uint8_t* className, uint32_t argc, NXObject argv[], NXObject* object,
                     NXObject* thrownException) {
    return NativeValueStore::newObject(className, argc, argv, object, thrownException);
}

NXResult NXGetObjectType(NXObject object, NXObjectType* objectType) {
    return NativeValueStore::type(object, objectType);
}

NXResult NXGetObjectAsBool(NXObject object, uint32_t* value) {
    return NativeValueStore::asBool(object, value);
}

NXResult NXGetObjectAsInt32(NXObject object, int32_t* value) {
    return NativeValueStore::asInt32(object, value);
}

NXResult NXGetObjectAsDouble(NXObject object, double* value) {
    return NativeValueStore::asDouble(object, value);
}

NXResult NXGetObjectAsUTF8(NXObject object, uint32_t* length, const uint8_t** value) {
    return NativeValueStore::asUtf8(object, length, value);
}

NXResult NXGetObjectProperty(NXObject object, const uint8_t* propertyName, NXObject* propertyValue,
                             NXObject* thrownException) {
    return NativeValueStore::property(object, propertyName, propertyValue, thrownException);
}

NXResult NXSetObjectProperty(NXObject object, const uint8_t* propertyName, NXObject propertyValue,
                             NXObject* thrownException) {
    return NativeValueStore::setProperty(object, propertyName, propertyValue, thrownException);
}

NXResult NXGetArrayLength(NXObject arrayOrVector, uint32_t* length) {
    return NativeValueStore::arrayLength(arrayOrVector, length);
}

NXResult NXSetArrayLength(NXObject arrayOrVector, uint32_t length) {
    return NativeValueStore::setArrayLength(arrayOrVector, length);
}

NXResult NXGetArrayElementAt(NXObject arrayOrVector, uint32_t index, NXObject* value) {
    return NativeValueStore::elementAt(arrayOrVector, index, value);
}

NXResult NXSetArrayElementAt(NXObject arrayOrVector, uint32_t index, NXObject value) {
    return NativeValueStore::setElementAt(arrayOrVector, index, value);
}

// Checks run in order: missing texts, then whether the context is still in the live table, then
// UTF-8 validity of both texts.
NXResult NXDispatchStatusEventAsync(NXContext ctx, const uint8_t* code, const uint8_t* level) {
    if (!code || !level || !platform::ExtensionContext::isLive(ctx)) return NX_INVALID_ARGUMENT;
    // Both texts are read up to their first zero byte and copied here, so the caller may reuse its
    // buffers once this returns. The queue keeps only the numeric context id, not a reference to
    // the context.
    std::string codeText(reinterpret_cast<const char*>(code));
    std::string levelText(reinterpret_cast<const char*>(level));
    if (!NativeValueStore::validUtf8(codeText) || !NativeValueStore::validUtf8(levelText))
        return NX_INVALID_ARGUMENT;
    platform::StatusEventQueue::instance().push(platform::ExtensionContext::idOf(ctx), std::move(codeText),
                                                std::move(levelText));
    return NX_OK;
}

// Only a null pointer is rejected; unlike status texts, the line is not checked for valid UTF-8.
NXResult NXLog(const uint8_t* line) {
    if (!line) return NX_INVALID_ARGUMENT;
    platform::StatusEventQueue::instance().log(reinterpret_cast<const char*>(line));
    return NX_OK;
}

}  // extern "C"
