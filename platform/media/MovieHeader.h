#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// The length of an ".mp4" film, from the movie header box ("mvhd" inside "moov"). Only the
// container's boxes are read, never the pictures, so a large film costs a few seeks.
class MovieHeader {
  public:
    // Throws IOError saying why when the file is missing, is not an MP4 container or has no
    // usable movie header.
    static MovieHeader read(const std::filesystem::path& file);

    uint32_t timescale() const { return timescale_; }
    uint64_t duration() const { return duration_; }
    double seconds() const { return static_cast<double>(duration_) / timescale_; }

  private:
    MovieHeader(uint32_t timescale, uint64_t duration) : timescale_(timescale), duration_(duration) {}

    uint32_t timescale_;
    uint64_t duration_;
};

}  // namespace platform
