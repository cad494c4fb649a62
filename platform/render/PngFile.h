#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class BitmapData;

// PNG files of bitmaps: opaque bitmaps are written as RGB, transparent ones as RGBA.
class PngFile {
  public:
    // Writes through a temporary file and a rename, so a reader never sees half a picture.
    // Throws IOError.
    static void write(const std::filesystem::path& path, const BitmapData& bitmap);
    // A transparent bitmap of the picture. Throws IOError for a missing or malformed file.
    static std::shared_ptr<BitmapData> read(const std::filesystem::path& path);
};

}  // namespace platform
