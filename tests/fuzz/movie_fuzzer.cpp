// The movie reader: the bytes of a movie file, read and checked as the loader does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/timeline/MovieReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        platform::MovieReader::decode(std::string_view(reinterpret_cast<const char*>(data), size),
                                      "fuzz.movie.json");
    } catch (const platform::IOError&) {
        // every fault of a movie file is an IOError naming it
    }
    return 0;
}
