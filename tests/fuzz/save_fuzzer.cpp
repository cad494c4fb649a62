// The save reader: the bytes of a save file, as SharedObject reads them at opening.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/storage/SharedObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Value stored;
    try {
        stored = platform::SharedObject::dataFromBytes(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::ArgumentError&) {
        return 0;  // a malformed save: moved aside by the caller
    }
    // What was read is written back and reads the same.
    if (!platform::SharedObject::dataFromBytes(stored.toJson(2)).strictEquals(stored)) __builtin_trap();
    return 0;
}
