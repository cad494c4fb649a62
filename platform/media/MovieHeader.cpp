/*
 * Finds the length of an MP4 film by walking its boxes, reading only box headers and one movie
 * header. BoxReader reads an 8- or 16-byte header at an offset and makes each box fit inside its
 * enclosing range. find walks sibling boxes in a range, which read uses first to find "moov" at
 * the top level and then "mvhd" inside it. The timescale and duration are then taken from the
 * version 0 or version 1 header layout. Boxes that do not fit end the search, walks are capped at
 * kMaxBoxes, and each read checks its byte count, so a damaged file ends in IOError.
 */
#include "platform/media/MovieHeader.h"

#include <array>
#include <fstream>
#include <optional>

#include "platform/core/Error.h"

namespace platform {

namespace {

// Films longer than a day are taken as damage.
constexpr double kMaxSeconds = 24 * 3600;
// Bounds the walk through a damaged file of tiny boxes.
constexpr int kMaxBoxes = 10000;

struct Box {
    std::array<char, 4> type{};
    uint64_t start = 0;    // of the box's content
    uint64_t content = 0;  // bytes of content
};

uint64_t bigEndian(const unsigned char* p, int bytes) {
    // Big-endian bytes 00 00 03 E8 give 1000.
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

class BoxReader {
  public:
    BoxReader(const std::filesystem::path& file) : in_(file, std::ios::binary), name_(file.string()) {
        if (!in_) throw IOError("cannot open " + name_);
        in_.seekg(0, std::ios::end);
        // The size comes from seeking to the end once; every later read seeks to an absolute
        // offset.
        size_ = static_cast<uint64_t>(in_.tellg());
    }

    uint64_t size() const { return size_; }

    // The box starting at `at` that must end by `limit`, or nothing when none fits there.
    std::optional<Box> boxAt(uint64_t at, uint64_t limit) {
        // No room for even a short header before the limit means no box.
        if (at + 8 > limit) return std::nullopt;
        unsigned char head[16];
        if (!readAt(at, head, 8)) return std::nullopt;
        Box box;
        std::copy(head + 4, head + 8, box.type.begin());
        uint64_t total = bigEndian(head, 4);
        uint64_t headSize = 8;
        // A size of 1 means the true size follows as 64 bits and the header is 16 bytes long.
        if (total == 1) {
            if (at + 16 > limit || !readAt(at + 8, head + 8, 8)) return std::nullopt;
            total = bigEndian(head + 8, 8);
            headSize = 16;
        } else if (total == 0) {
            total = limit - at;  // to the end of the enclosing space
        }
        // A box must hold at least its header and end by the limit. limit - at cannot underflow
        // because at + 8 ≤ limit was checked: at 100 with limit 200, a total of 120 is rejected.
        if (total < headSize || total > limit - at) return std::nullopt;
        box.start = at + headSize;
        box.content = total - headSize;
        return box;
    }

    // The first box of `type` directly inside [from, limit).
    std::optional<Box> find(const char* type, uint64_t from, uint64_t limit) {
        uint64_t at = from;
        // Each step moves forward by at least a header's 8 bytes, and a box that does not fit
        // stops the search, so the rest of the range is not examined.
        for (int n = 0; n < kMaxBoxes && at < limit; ++n) {
            auto box = boxAt(at, limit);
            if (!box) return std::nullopt;
            if (std::equal(box->type.begin(), box->type.end(), type)) return box;
            at = box->start + box->content;
        }
        return std::nullopt;
    }

    bool readAt(uint64_t at, unsigned char* out, size_t bytes) {
        // clear() resets the end-of-file and fail flags a short earlier read may have set; without
        // it the seek and read would fail too.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(at));
        in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(bytes));
        return static_cast<size_t>(in_.gcount()) == bytes;
    }

    const std::string& name() const { return name_; }

  private:
    std::ifstream in_;
    std::string name_;
    uint64_t size_ = 0;
};

}  // namespace

MovieHeader MovieHeader::read(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable path an IOError instead of a
    // filesystem_error.
    if (!std::filesystem::is_regular_file(file, ec)) throw IOError("no such file: " + file.string());
    BoxReader reader(file);
    auto moov = reader.find("moov", 0, reader.size());
    if (!moov) throw IOError("not an mp4 film (no movie box): " + reader.name());
    auto mvhd = reader.find("mvhd", moov->start, moov->start + moov->content);
    if (!mvhd) throw IOError("mp4 film without a movie header: " + reader.name());

    unsigned char h[32];
    if (mvhd->content < 4 || !reader.readAt(mvhd->start, h, 4))
        throw IOError("short movie header: " + reader.name());
    // The first byte of the header's content is its version; it decides the layout of the fields
    // that follow.
    const int version = h[0];
    uint32_t timescale = 0;
    uint64_t duration = 0;
    bool unknown = false;
    if (version == 0) {
        // version, flags, creation, modification, timescale, duration: 32-bit fields
        if (mvhd->content < 20 || !reader.readAt(mvhd->start, h, 20))
            throw IOError("short movie header: " + reader.name());
        // Version 0 holds four 4-byte fields before the timescale, which is why it sits at offset
        // 12 with the duration at 16.
        timescale = static_cast<uint32_t>(bigEndian(h + 12, 4));
        duration = bigEndian(h + 16, 4);
        // A duration with every bit set means the length is not known.
        unknown = duration == 0xFFFFFFFFu;
    } else if (version == 1) {
        // version, flags, then 64-bit creation and modification, 32-bit timescale, 64-bit duration
        if (mvhd->content < 32 || !reader.readAt(mvhd->start, h, 32))
            throw IOError("short movie header: " + reader.name());
        // Version 1 widens creation and modification to 8 bytes each, putting the timescale at 20
        // and the 8-byte duration at 24.
        timescale = static_cast<uint32_t>(bigEndian(h + 20, 4));
        duration = bigEndian(h + 24, 8);
        unknown = duration == ~uint64_t{0};
    } else {
        throw IOError("movie header of unknown version " + std::to_string(version) + ": " + reader.name());
    }
    // A zero timescale would divide by zero in seconds().
    if (timescale == 0) throw IOError("movie header without a timescale: " + reader.name());
    if (unknown) throw IOError("film of unknown length: " + reader.name());
    MovieHeader header(timescale, duration);
    // A duration of 90000 at timescale 600 is 150 s; more than a day is rejected.
    if (header.seconds() > kMaxSeconds) throw IOError("implausible film length: " + reader.name());
    return header;
}

}  // namespace platform
