/*
 * Writes bitmaps to PNG through libpng's simplified API and reads them back as transparent
 * bitmaps. Writing goes to a ".tmp" sibling that is then renamed over the path. Reading fills an
 * RGBA buffer and hands it to the bitmap. Each failure frees the libpng image and throws IOError
 * carrying the path and the reason.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/core/Error.h"
#include "platform/render/BitmapData.h"

namespace platform {

void PngFile::write(const std::filesystem::path& path, const BitmapData& bitmap) {
    // Four bytes per pixel; the opaque branch below drops every fourth byte.
    const std::vector<uint8_t> rgba = bitmap.toRGBA();
    std::vector<uint8_t> pixels;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.flags = PNG_IMAGE_FLAG_FAST;  // snapshots are many and looked at once
    if (bitmap.transparent()) {
        image.format = PNG_FORMAT_RGBA;
        pixels = rgba;
    } else {
        image.format = PNG_FORMAT_RGB;
        // A 2×1 bitmap: 8 RGBA bytes become 6 RGB bytes.
        pixels.reserve(rgba.size() / 4 * 3);
        for (size_t i = 0; i < rgba.size(); i += 4)
            pixels.insert(pixels.end(), rgba.begin() + i, rgba.begin() + i + 3);
    }
    std::filesystem::path temp = path;
    temp += ".tmp";
    // A row stride of 0 lets libpng derive rows from width and format; no colour map is passed.
    if (!png_image_write_to_file(&image, temp.c_str(), 0, pixels.data(), 0, nullptr)) {
        // The message is copied before png_image_free releases the image that holds it.
        const std::string message = image.message;
        png_image_free(&image);
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing over the real error.
        std::filesystem::remove(temp, ec);
        throw IOError("cannot write " + path.string() + ": " + message);
    }
    std::error_code ec;
    // On failure the temporary file is removed and the destination is left untouched.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw IOError("cannot write " + path.string() + ": " + ec.message());
    }
}

std::shared_ptr<BitmapData> PngFile::read(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        const std::string message = image.message;
        png_image_free(&image);
        throw IOError("cannot read " + path.string() + ": " + message);
    }
    // RGBA output gives the four bytes per pixel that fromRGBA takes.
    image.format = PNG_FORMAT_RGBA;
    std::shared_ptr<BitmapData> bitmap;
    try {
        bitmap = std::make_shared<BitmapData>(static_cast<int>(image.width), static_cast<int>(image.height),
                                              true, 0);
    } catch (const Error&) {
        // The read has already begun, so the image must be freed before rethrowing.
        png_image_free(&image);
        throw IOError("cannot read " + path.string() + ": picture too large");
    }
    // PNG_IMAGE_SIZE sizes the buffer for the requested format and the image's dimensions.
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw IOError("cannot read " + path.string() + ": " + message);
    }
    bitmap->fromRGBA(rgba);
    return bitmap;
}

}  // namespace platform
