// The mp3 loader: a packaged ".mp3" file decoded with libmpg123.

#include <cstddef>
#include <cstdint>

#include "ScratchFile.h"
#include "platform/core/Error.h"
#include "platform/files/File.h"
#include "platform/media/Mp3SoundBackend.h"

// Made once per process: each run only rewrites this file's bytes, and the data directory points
// at the file's folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static verdigrove::fuzz::ScratchFile file("data/sound.mp3");
    static const bool ready = [] {
        platform::File::setDataDirectory(file.directory() / "data");
        return true;
    }();
    (void)ready;
    file.write(data, size);
    try {
        // Reads back by path the bytes just written, so the write above must come first; a
        // rejected file ends as IOError.
        platform::Mp3SoundBackend().decode("data/sound.mp3");
    } catch (const platform::IOError&) {
    }
    return 0;
}
