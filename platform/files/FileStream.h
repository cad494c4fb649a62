#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/files/File.h"

namespace platform {

class ByteArray;

// Synchronous reading of a packaged file, as the runtime's FileStream: `open` reads the whole file;
// `bytesAvailable` and the read calls then work on it in memory. A missing or unreadable file is an
// IOError, also written to the log with the path that was looked for. Only "read" mode exists: the
// packaged files are read-only.
class FileStream : public EventDispatcher {
  public:
    void open(const File& file, const std::string& fileMode);
    void close();

    uint32_t bytesAvailable() const;
    uint32_t position() const { return position_; }
    void setPosition(uint32_t position) { position_ = position; }
    // `length` bytes (0: all available) into `bytes` at `offset`; the ByteArray learns the file's name.
    void readBytes(ByteArray& bytes, uint32_t offset = 0, uint32_t length = 0);
    std::string readUTFBytes(uint32_t length);

    // Largest file read whole; bigger ones are refused rather than exhausting memory.
    static constexpr uint64_t kMaxFileSize = 256ull << 20;

  private:
    void needOpen() const;

    bool open_ = false;
    std::string path_;
    std::vector<uint8_t> data_;
    uint32_t position_ = 0;
};

}  // namespace platform
