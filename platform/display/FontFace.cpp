/*
 * Loads up to two FreeType faces, regular and bold, from a fixed directory on first request and
 * keeps them in a function-local static `Library` that lives until program exit. Each `FontFace`
 * wraps one `FT_Face` and fills three caches on demand: advances in ems per character, grey
 * bitmaps per character and pixel size, and outlines flattened into polygons. Outlines are built
 * by handing `OutlineSink`'s static callbacks to `FT_Outline_Decompose`, which calls them in
 * contour order with the sink as user data.
 */
#include "platform/display/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {

namespace {

// When `glyphs_` reaches this size, the whole map is emptied before the next glyph is inserted.
constexpr size_t kMaxCachedGlyphs = 4096;
// Each conic or cubic piece becomes this many points after its start: t = 1/6, 2/6, … 1.
constexpr int kCurveSteps = 6;

// `face_` is held as `void*` so the header needs no FreeType include; this casts it back.
FT_Face ft(void* face) {
    return static_cast<FT_Face>(face);
}

// Flattens an outline in font units into polygons of a 1-pixel font, y down.
struct OutlineSink {
    // Polygons being built; every callback appends to `rings->back()`, so a ring must already have
    // been started by `moveTo`.
    std::vector<std::vector<Point>>* rings;
    // Scale from font units to ems, 1 / units_per_EM.
    double unit;
    // Last point emitted; it is the start of the next line or curve.
    Point pen;

    // Scales and flips y, since FreeType's y points up. With 2000 units per em, (1000, 1500)
    // becomes (0.5, -0.75).
    Point at(const FT_Vector* v) const { return {v->x * unit, -v->y * unit}; }

    // Each contour opens a new ring. A return of 0 tells FreeType to go on.
    static int moveTo(const FT_Vector* to, void* user) {
        auto* self = static_cast<OutlineSink*>(user);
        self->rings->emplace_back();
        self->pen = self->at(to);
        self->rings->back().push_back(self->pen);
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        auto* self = static_cast<OutlineSink*>(user);
        self->pen = self->at(to);
        self->rings->back().push_back(self->pen);
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto* self = static_cast<OutlineSink*>(user);
        // The curve starts at the previous pen point; the loop skips t = 0 so that point is not
        // repeated.
        const Point a = self->pen, c = self->at(control), b = self->at(to);
        for (int i = 1; i <= kCurveSteps; ++i) {
            const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
            self->rings->back().push_back(
                {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
        }
        // At t = 1 the last pushed point already equals `b`, so the pen can be set to it exactly.
        self->pen = b;
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto* self = static_cast<OutlineSink*>(user);
        const Point a = self->pen, p = self->at(c1), q = self->at(c2), b = self->at(to);
        for (int i = 1; i <= kCurveSteps; ++i) {
            const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
            // Cubic Bernstein weights; they sum to 1 for every t.
            const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            self->rings->back().push_back(
                {w0 * a.x + w1 * p.x + w2 * q.x + w3 * b.x, w0 * a.y + w1 * p.y + w2 * q.y + w3 * b.y});
        }
        self->pen = b;
        return 0;
    }
};

}  // namespace

// The FreeType library and the two faces, freed in that order at exit.
struct FontFace::Library {
    FT_Library library = nullptr;
    std::array<std::unique_ptr<FontFace>, 2> faces;
    std::array<bool, 2> tried{};

    Library() {
        // If init fails, `library` stays null and every later `face` call logs once and returns
        // null.
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Library() {
        // Faces are released first because each one calls `FT_Done_Face`, which needs the library
        // still alive.
        for (auto& face : faces)
            face.reset();
        if (library) FT_Done_FreeType(library);
    }

    FontFace* face(bool bold) {
        const size_t index = bold ? 1 : 0;
        // `tried` makes a missing or unreadable file cost one attempt and one log line; later
        // calls return null without retrying.
        if (tried[index]) return faces[index].get();
        tried[index] = true;
        const std::string path = std::string(kDirectory) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        FT_Face face = nullptr;
        std::error_code ec;
        if (!library || !std::filesystem::is_regular_file(path, ec) ||
            FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            Log::write("TextField: cannot read the font " + path +
                       " (install fonts-dejavu-core); text is drawn as blocks");
            return nullptr;
        }
        faces[index].reset(new FontFace(face));
        return faces[index].get();
    }
};

FontFace* FontFace::get(bool bold) {
    // Built on the first call and destroyed at exit.
    static Library library;
    return library.face(bold);
}

FontFace::FontFace(void* face) : face_(face) {
    const FT_Face f = ft(face_);
    // Without a valid units_per_EM the default 0.8 em stays. Otherwise, an ascender of 1800 on a
    // 2000-unit em gives 0.9.
    if (f->units_per_EM > 0) ascent_ = static_cast<double>(f->ascender) / f->units_per_EM;
}

FontFace::~FontFace() {
    FT_Done_Face(ft(face_));
}

double FontFace::advance(char32_t c, double size) {
    auto found = advances_.find(c);
    if (found == advances_.end()) {
        const FT_Face f = ft(face_);
        double units = 0;
        // `FT_LOAD_NO_SCALE` gives font units whatever pixel size `glyph` last set. A failed load
        // caches 0, so the character then takes no width.
        if (FT_Load_Char(f, c, FT_LOAD_NO_SCALE) == 0 && f->units_per_EM > 0) {
            units = static_cast<double>(f->glyph->advance.x) / f->units_per_EM;
        }
        found = advances_.emplace(c, units).first;
    }
    // An advance of 1000 units on a 2000-unit em at size 12 gives 0.5 × 12 = 6 pixels.
    return found->second * size;
}

const FontFace::Glyph& FontFace::glyph(char32_t c, int pixelSize) {
    // Size in the upper 32 bits and the code point in the lower 32, so each (size, character) pair
    // gets its own key.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | c;
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
    // Each failed step below leaves this entry empty (0×0) and cached, so the failure is not
    // retried.
    Glyph& out = glyphs_[key];
    const FT_Face f = ft(face_);
    // Sets the size on the shared face. Nothing else here depends on it, because `advance` and
    // `outline` load unscaled.
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return out;
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    // Only 8-bit grey bitmaps are copied; other modes stay empty.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Copied row by row because `pitch` can be larger than `width`.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

const std::vector<std::vector<Point>>& FontFace::outline(char32_t c) {
    if (auto found = outlines_.find(c); found != outlines_.end()) return found->second;
    // Cached even when left empty, as for a failed load or a non-outline glyph.
    auto& rings = outlines_[c];
    const FT_Face f = ft(face_);
    if (f->units_per_EM == 0 || FT_Load_Char(f, c, FT_LOAD_NO_SCALE) != 0 ||
        f->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return rings;
    }
    FT_Outline_Funcs funcs{};
    funcs.move_to = &OutlineSink::moveTo;
    funcs.line_to = &OutlineSink::lineTo;
    funcs.conic_to = &OutlineSink::conicTo;
    funcs.cubic_to = &OutlineSink::cubicTo;
    OutlineSink sink{&rings, 1.0 / f->units_per_EM, {}};
    // A failed decompose drops any partly built rings, so the result is either complete or empty.
    if (FT_Outline_Decompose(&f->glyph->outline, &funcs, &sink) != 0) rings.clear();
    return rings;
}

}  // namespace platform
