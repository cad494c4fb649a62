// The input-script reader: the text of a --script file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"
#include "platform/core/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        verdigrove::app::InputScript::parse(std::string(reinterpret_cast<const char*>(data), size),
                                            "fuzz.script");
    } catch (const platform::ArgumentError&) {
    }
    return 0;
}
