// The film header reader: the length of an ".mp4" film from its movie header box.

#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "platform/core/Error.h"
#include "platform/media/MovieHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static verdigrove::fuzz::ScratchFile file("film.mp4");
    try {
        const platform::MovieHeader header = platform::MovieHeader::read(file.write(data, size));
        if (header.timescale() == 0 || !(header.seconds() >= 0)) __builtin_trap();
    } catch (const platform::IOError&) {
    }
    return 0;
}
