#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The runtime's ByteArray: bytes with a read/write position. Reading past the end is the runtime's
// end-of-file error (an IOError, #2030).
class ByteArray {
  public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    uint32_t length() const { return static_cast<uint32_t>(bytes_.size()); }
    // Growing fills with zeros; shrinking below the position moves the position to the end.
    void setLength(uint32_t length);
    uint32_t position() const { return position_; }
    void setPosition(uint32_t position) { position_ = position; }
    uint32_t bytesAvailable() const { return position_ < length() ? length() - position_ : 0; }
    // Empties the array and sets the position to 0.
    void clear();

    int readByte();
    unsigned readUnsignedByte();
    bool readBoolean() { return readUnsignedByte() != 0; }
    void writeByte(int value);
    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    // Reads `length` bytes (0: all available) into `target` at `offset`.
    void readBytes(ByteArray& target, uint32_t offset = 0, uint32_t length = 0);
    // Writes `length` bytes of `source` from `offset` (0: to its end).
    void writeBytes(const ByteArray& source, uint32_t offset = 0, uint32_t length = 0);
    std::string readUTFBytes(uint32_t length);
    void writeUTFBytes(const std::string& text);
    // The bytes as text.
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }

    // Not of the runtime: the file the bytes were read from, so a loader can name it in errors.
    const std::string& source() const { return source_; }
    void setSource(std::string source) { source_ = std::move(source); }

  private:
    void need(uint32_t count) const;
    void writeAt(const uint8_t* data, size_t count);

    std::vector<uint8_t> bytes_;
    uint32_t position_ = 0;
    std::string source_;
};

}  // namespace platform
