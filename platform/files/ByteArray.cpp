/*
 * Implements the runtime ByteArray over a vector with a 32-bit position. Every read goes through
 * need, which throws the end-of-file IOError before any byte is touched, and every write goes
 * through writeAt, which overwrites from the position, grows the vector with zeros as needed and
 * moves the position past the written bytes.
 */
#include "platform/files/ByteArray.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Error.h"

namespace platform {

void ByteArray::setLength(uint32_t length) {
    bytes_.resize(length, 0);
    position_ = std::min(position_, length);
}

void ByteArray::clear() {
    bytes_.clear();
    // shrink_to_fit also gives the capacity back, and the source name is reset along with the
    // bytes.
    bytes_.shrink_to_fit();
    position_ = 0;
    source_.clear();
}

void ByteArray::need(uint32_t count) const {
    if (bytesAvailable() < count) throw IOError("Error #2030: End of file was encountered.", 2030);
}

void ByteArray::writeAt(const uint8_t* data, size_t count) {
    if (count == 0) return;
    const size_t end = static_cast<size_t>(position_) + count;
    // The length must fit in uint32_t; a larger end is reported as the runtime's out-of-memory
    // RangeError.
    if (end > UINT32_MAX) throw RangeError("Error #1000: The system is out of memory.", 1000);
    // Writing 2 bytes at position 10 of a 4-byte array grows it to 12, with bytes 4 to 9 set to
    // zero.
    if (end > bytes_.size()) bytes_.resize(end, 0);
    std::memmove(bytes_.data() + position_, data, count);
    position_ = static_cast<uint32_t>(end);
}

int ByteArray::readByte() {
    // Sign-extends the byte: 0xFF reads as -1.
    return static_cast<int8_t>(readUnsignedByte());
}

unsigned ByteArray::readUnsignedByte() {
    need(1);
    return bytes_[position_++];
}

void ByteArray::writeByte(int value) {
    // Only the low 8 bits are kept, so 0x1FF writes 0xFF.
    const auto b = static_cast<uint8_t>(value & 0xFF);
    writeAt(&b, 1);
}

void ByteArray::readBytes(ByteArray& target, uint32_t offset, uint32_t length) {
    // With nothing available, length stays 0, need passes and nothing is written.
    if (length == 0) length = bytesAvailable();
    need(length);
    if (&target == this) {
        // Reading into itself: copy first, the target may grow.
        std::vector<uint8_t> part(bytes_.begin() + position_, bytes_.begin() + position_ + length);
        position_ += length;
        const uint32_t keep = position_;
        position_ = offset;
        writeAt(part.data(), part.size());
        position_ = keep;
        return;
    }
    // The target's position is restored, so only this array's position advances; an offset past
    // the target's end is padded with zeros.
    const uint32_t keep = target.position_;
    target.position_ = offset;
    target.writeAt(bytes_.data() + position_, length);
    target.position_ = keep;
    position_ += length;
}

void ByteArray::writeBytes(const ByteArray& source, uint32_t offset, uint32_t length) {
    // An offset equal to the length is allowed and, with length 0, writes nothing.
    if (offset > source.length()) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    if (length == 0) length = source.length() - offset;
    if (length > source.length() - offset)
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    // Copied first because source may be this array, whose storage writeAt can reallocate.
    const std::vector<uint8_t> part(source.bytes_.begin() + offset, source.bytes_.begin() + offset + length);
    writeAt(part.data(), part.size());
}

std::string ByteArray::readUTFBytes(uint32_t length) {
    need(length);
    std::string s(bytes_.begin() + position_, bytes_.begin() + position_ + length);
    // The position advances by the full length even when the text is cut at a zero byte: bytes a,
    // b, 0, c read with length 4 give "ab" and move the position by 4.
    position_ += length;
    // The runtime stops at a zero byte.
    if (auto z = s.find('\0'); z != std::string::npos) s.resize(z);
    return s;
}

void ByteArray::writeUTFBytes(const std::string& text) {
    writeAt(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace platform
