#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One decoded film picture: opaque 0xFFRRGGBB pixels, row by row.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace platform
