#pragma once

/*
 * The C interface between the player and a native extension linked into the program.
 *
 * An extension is registered by id with its initializer and finalizer
 * (platform::NativeExtensionRegistry). The script side creates a context of it by id and context
 * type; the extension's context initializer then hands over its table of named functions. A call of
 * the context runs one of those functions on the main thread with the arguments as NXObjects.
 *
 * NXObjects are script values that live for one call: everything made or read during a call is
 * released when the call returns (the result is copied out first). Outside a call the value
 * functions answer NX_WRONG_THREAD. Texts are UTF-8; invalid UTF-8 is NX_INVALID_ARGUMENT.
 *
 * Status events (code, level) may be sent from any thread at any time while the context lives;
 * they reach the script side later on the main thread, in the order sent, never inside the call
 * that sent them.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* NXContext;
typedef void* NXObject;

typedef enum NXResult {
    NX_OK = 0,
    NX_NO_SUCH_NAME = 1,       /* no class, property or function of that name */
    NX_INVALID_OBJECT = 2,     /* the object is not a live value of this call */
    NX_TYPE_MISMATCH = 3,      /* the value is not of the kind asked for */
    NX_SCRIPT_ERROR = 4,       /* the script side raised an error; see thrownException */
    NX_INVALID_ARGUMENT = 5,   /* a missing pointer, a bad text or an index out of range */
    NX_READ_ONLY = 6,          /* reserved */
    NX_WRONG_THREAD = 7,       /* value functions work only inside a call, on its thread */
    NX_ILLEGAL_STATE = 8,      /* reserved */
    NX_INSUFFICIENT_MEMORY = 9 /* reserved */
} NXResult;

typedef enum NXObjectType {
    NX_TYPE_OBJECT = 0,
    NX_TYPE_NUMBER = 1, /* int and Number */
    NX_TYPE_STRING = 2,
    NX_TYPE_ARRAY = 3,
    NX_TYPE_VECTOR = 4,
    NX_TYPE_BOOLEAN = 5,
    NX_TYPE_NULL = 6 /* null and undefined */
} NXObjectType;

/* A native function: (context, its function data, argument count, arguments). Returns the result,
 * or NULL for none (the script side reads null). */
typedef NXObject (*NXFunction)(NXContext ctx, void* functionData, uint32_t argc, NXObject argv[]);

typedef struct NXNamedFunction {
    const uint8_t* name;
    void* functionData;
    NXFunction function;
} NXNamedFunction;

typedef void (*NXContextInitializer)(void* extData, const uint8_t* ctxType, NXContext ctx,
                                     uint32_t* numFunctionsToSet, const NXNamedFunction** functionsToSet);
typedef void (*NXContextFinalizer)(NXContext ctx);
typedef void (*NXInitializer)(void** extDataToSet, NXContextInitializer* ctxInitializerToSet,
                              NXContextFinalizer* ctxFinalizerToSet);
typedef void (*NXFinalizer)(void* extData);

/* Making values. `length` of a text counts its bytes plus the terminating zero; the text ends at
 * the first zero byte within `length` bytes. */
NXResult NXNewObjectFromBool(uint32_t value, NXObject* object);
NXResult NXNewObjectFromInt32(int32_t value, NXObject* object);
NXResult NXNewObjectFromDouble(double value, NXObject* object);
NXResult NXNewObjectFromUTF8(uint32_t length, const uint8_t* value, NXObject* object);
/* An instance of a script class by its full name: "Object", "Array", "Date", "Vector.<T>" or a
 * class the script side defined. The arguments are ignored except for Array (its elements) and
 * Vector (a first Number argument is its length). */
NXResult NXNewObject(const uint8_t* className, uint32_t argc, NXObject argv[], NXObject* object,
                     NXObject* thrownException);

/* Reading values. A text stays readable until the call returns; `length` excludes the zero. */
NXResult NXGetObjectType(NXObject object, NXObjectType* objectType);
NXResult NXGetObjectAsBool(NXObject object, uint32_t* value);
NXResult NXGetObjectAsInt32(NXObject object, int32_t* value);
NXResult NXGetObjectAsDouble(NXObject object, double* value);
NXResult NXGetObjectAsUTF8(NXObject object, uint32_t* length, const uint8_t** value);

/* Properties of objects (a NULL value sets null). */
NXResult NXGetObjectProperty(NXObject object, const uint8_t* propertyName, NXObject* propertyValue,
                             NXObject* thrownException);
NXResult NXSetObjectProperty(NXObject object, const uint8_t* propertyName, NXObject propertyValue,
                             NXObject* thrownException);

/* Arrays and vectors (a NULL value stores null). */
NXResult NXGetArrayLength(NXObject arrayOrVector, uint32_t* length);
NXResult NXSetArrayLength(NXObject arrayOrVector, uint32_t length);
NXResult NXGetArrayElementAt(NXObject arrayOrVector, uint32_t index, NXObject* value);
NXResult NXSetArrayElementAt(NXObject arrayOrVector, uint32_t index, NXObject value);

/* Any thread. NX_INVALID_ARGUMENT for a missing text or a context that is not (or no longer) live. */
NXResult NXDispatchStatusEventAsync(NXContext ctx, const uint8_t* code, const uint8_t* level);

/* Any thread: a line for the platform log. Lines from threads other than the main one reach the log
 * at the start of the next tick, in the order written. */
NXResult NXLog(const uint8_t* line);

#ifdef __cplusplus
}
#endif
