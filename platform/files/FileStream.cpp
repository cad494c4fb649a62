/*
 * Reads a packaged file into memory in one go and serves reads from that copy. `open` resolves the
 * file through File, refuses any mode but "read", and loads the whole content into `data_`; every
 * later read moves `position_` forward through that buffer. A failed open logs the path that was
 * looked for and throws IOError, leaving the stream closed. `close` drops the buffer, and every
 * read needs an open stream first.
 */
#include "platform/files/FileStream.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/files/ByteArray.h"
#include "platform/files/FileMode.h"

namespace platform {

void FileStream::open(const File& file, const std::string& fileMode) {
    // Closing first means a failed open leaves the stream closed, not still holding the previous
    // file.
    close();
    if (fileMode != FileMode::READ)
        throw IOError(
            "Error #2038: File I/O Error: packaged files open only for reading (" + file.path() + ")", 2038);
    std::filesystem::path native;
    try {
        native = file.fileForReading();
    } catch (const IOError& e) {
        // Logged here so the missing path shows in the log even when a caller catches the error.
        Log::write("File missing: " + e.message());
        throw;
    }
    std::error_code ec;
    // On failure `file_size` reports the largest uintmax_t value, which is also above
    // kMaxFileSize.
    const auto size = std::filesystem::file_size(native, ec);
    std::ifstream in(native, std::ios::binary);
    if (ec || !in || size > kMaxFileSize) {
        // Because of that, `!ec` is needed: an error whose size value is oversized must still be
        // reported as "unreadable", not "too large".
        const std::string why = size > kMaxFileSize && !ec ? "too large" : "unreadable";
        Log::write("File " + why + ": " + file.path() + " (" + native.string() + ")");
        throw IOError("Error #2038: File I/O Error: " + file.path() + " is " + why, 2038);
    }
    data_.resize(static_cast<size_t>(size));
    // An empty file skips the read and opens with zero bytes available.
    if (size > 0 && !in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(size))) {
        data_.clear();
        Log::write("File unreadable: " + file.path() + " (" + native.string() + ")");
        throw IOError("Error #2038: File I/O Error: " + file.path() + " is unreadable", 2038);
    }
    // These are set only after the whole file has been read, so the stream never counts as open
    // with partial data.
    path_ = file.path();
    position_ = 0;
    open_ = true;
}

void FileStream::close() {
    open_ = false;
    data_.clear();
    // Frees the buffer's memory, not just its contents, which matters for files up to
    // kMaxFileSize.
    data_.shrink_to_fit();
    position_ = 0;
}

void FileStream::needOpen() const {
    if (!open_) throw IOError("Error #2029: This URLStream object does not have a stream opened.", 2029);
}

uint32_t FileStream::bytesAvailable() const {
    if (!open_) return 0;
    // `setPosition` accepts any value, so a position past the end gives 0 here and is not an
    // underflowed count.
    return position_ < data_.size() ? static_cast<uint32_t>(data_.size() - position_) : 0;
}

void FileStream::readBytes(ByteArray& bytes, uint32_t offset, uint32_t length) {
    needOpen();
    // With nothing left, a length of 0 becomes 0 and reads nothing. Any nonzero length past the
    // end throws.
    if (length == 0) length = bytesAvailable();
    if (length > bytesAvailable()) throw IOError("Error #2030: End of file was encountered.", 2030);
    ByteArray chunk(std::vector<uint8_t>(data_.begin() + position_, data_.begin() + position_ + length));
    position_ += length;
    // The target's own position is restored, so `offset` only chooses where the chunk lands.
    const uint32_t keep = bytes.position();
    bytes.setPosition(offset);
    bytes.writeBytes(chunk);
    bytes.setPosition(keep);
    bytes.setSource(path_);
}

std::string FileStream::readUTFBytes(uint32_t length) {
    needOpen();
    if (length > bytesAvailable()) throw IOError("Error #2030: End of file was encountered.", 2030);
    std::string s(data_.begin() + position_, data_.begin() + position_ + length);
    position_ += length;
    return s;
}

}  // namespace platform
