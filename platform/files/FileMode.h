#pragma once

namespace platform {

// Modes of FileStream::open. Packaged files are only read.
struct FileMode {
    static constexpr const char* READ = "read";
    static constexpr const char* WRITE = "write";
    static constexpr const char* APPEND = "append";
    static constexpr const char* UPDATE = "update";
};

}  // namespace platform
