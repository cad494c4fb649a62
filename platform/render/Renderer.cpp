/*
 * Renders display-list trees into premultiplied ARGB bitmaps, with alpha in the top byte. Each
 * Renderer entry point sets up a RenderPass, which first collects the tree's mask objects. It then
 * walks the tree carrying a State of matrix, folded ColorOp, pixel clip and coverage mask. Fills
 * and strokes go through the Rasterizer, text is stamped from glyph pictures or filled from
 * outlines, and video and bitmaps go through drawPixels. Masks are drawn by the same walk with
 * coverage_ set, so shapes add to a ClipMask instead of colouring pixels.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FontFace.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/display/TextLayout.h"
#include "platform/media/StageVideo.h"
#include "platform/media/Video.h"
#include "platform/media/VideoService.h"
#include "platform/render/BitmapData.h"
#include "platform/render/ClipMask.h"
#include "platform/render/ColorOp.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Rasterizer.h"

namespace platform {

namespace {

using FillRule = Rasterizer::FillRule;

inline uint32_t pack(float a, float r, float g, float b) {
    // Each float channel is rounded to nearest; the order is alpha, red, green, blue from the top
    // byte down.
    return (static_cast<uint32_t>(a + 0.5f) << 24) | (static_cast<uint32_t>(r + 0.5f) << 16) |
           (static_cast<uint32_t>(g + 0.5f) << 8) | static_cast<uint32_t>(b + 0.5f);
}

// Every channel of a premultiplied pixel times keep / 255, rounded; two channels per multiply.
inline uint32_t scaled(uint32_t d, uint32_t keep) {
    // Red and blue sit 16 bits apart, so one multiply scales both; adding 0x80 and then the high
    // byte approximates a rounded division by 255: 255 × 255 + 128 = 65153, and 65153 + 254
    // shifted down gives 255.
    uint32_t rb = (d & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    // Alpha and green are already in the high byte of each half, so masking leaves them in place
    // without a shift.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Source-over of a premultiplied pixel: no channel can pass 255, since each of the source's is at
// most its alpha.
inline uint32_t over(uint32_t source, uint32_t d) {
    // Premultiplied source-over: the destination keeps (255 − source alpha) / 255 of itself.
    return source + scaled(d, 255 - (source >> 24));
}

inline uint32_t coverage8(float k) {
    // Coverage 0…1 becomes 0…255, rounded: 0.5 gives 128.
    return static_cast<uint32_t>(k * 255.f + 0.5f);
}

PixelRect targetRect(const BitmapData& target, const std::optional<Rectangle>& clip) {
    PixelRect all{0, 0, target.width(), target.height()};
    if (!clip) return all;
    // Edges round to the nearest pixel boundary, with halves going down: 10.5 gives 10 and 10.6
    // gives 11; values are limited to ±1e9 before the int conversion.
    PixelRect c{static_cast<int>(std::ceil(std::max(clip->x, -1e9) - 0.5)),
                static_cast<int>(std::ceil(std::max(clip->y, -1e9) - 0.5)),
                static_cast<int>(std::ceil(std::min(clip->right(), 1e9) - 0.5)),
                static_cast<int>(std::ceil(std::min(clip->bottom(), 1e9) - 0.5))};
    return all.intersection(c);
}

// Premultiplied pixels to draw from.
struct Pixels {
    // Row-major, width × height pixels.
    const uint32_t* data;
    int width, height;
};

// Draws `source` mapped by `matrix` into `target`, inside `area` and through `mask` if any.
void drawPixels(BitmapData& target, const Pixels& source, const Matrix& matrix, const ColorOp& color,
                const PixelRect& clip, const ClipMask* mask, bool smoothing) {
    const int sw = source.width, sh = source.height;
    if (sw <= 0 || sh <= 0) return;
    const Rectangle bounds = matrix.transformRect(Rectangle(0, 0, sw, sh));
    // Only pixels inside the transformed source bounds and the clip are visited.
    PixelRect area = clip.intersection({static_cast<int>(std::floor(std::max(bounds.x, -1e9))),
                                        static_cast<int>(std::floor(std::max(bounds.y, -1e9))),
                                        static_cast<int>(std::ceil(std::min(bounds.right(), 1e9))),
                                        static_cast<int>(std::ceil(std::min(bounds.bottom(), 1e9)))});
    if (area.empty()) return;
    // Each target pixel's centre is mapped back into source texels through the inverse.
    const Matrix inverse = matrix.inverted();
    auto texel = [&](int x, int y) {
        return source.data[static_cast<size_t>(y) * static_cast<size_t>(sw) + x];
    };
    uint32_t* out = target.premultiplied().data();
    for (int y = area.top; y < area.bottom; ++y) {
        // Offset so the row can be indexed by target x directly.
        const uint8_t* maskRow = mask ? mask->row(y) - mask->area().left : nullptr;
        for (int x = area.left; x < area.right; ++x) {
            if (maskRow && maskRow[x] == 0) continue;
            const Point p = inverse.transformPoint({x + 0.5, y + 0.5});
            // Centres that land outside the source are skipped, which gives hard edges.
            if (!(p.x >= 0 && p.y >= 0 && p.x < sw && p.y < sh)) continue;
            float c[4];  // a, r, g, b premultiplied
            if (smoothing) {
                // Bilinear sampling with texel centres at +0.5, clamped so that borders repeat the
                // edge texel: p.x 3.7 gives u 3.2, x0 3, fx 0.2.
                const double u = std::clamp(p.x - 0.5, 0.0, sw - 1.0),
                             v = std::clamp(p.y - 0.5, 0.0, sh - 1.0);
                const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
                const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
                const float fx = static_cast<float>(u - x0), fy = static_cast<float>(v - y0);
                const uint32_t t[4] = {texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1)};
                const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
                for (int ch = 0; ch < 4; ++ch) {
                    const int shift = 24 - ch * 8;
                    c[ch] = 0;
                    for (int k = 0; k < 4; ++k)
                        c[ch] += w[k] * static_cast<float>((t[k] >> shift) & 0xFF);
                }
            } else {
                // Without smoothing, the texel containing the point is used.
                const uint32_t t = texel(static_cast<int>(p.x), static_cast<int>(p.y));
                for (int ch = 0; ch < 4; ++ch)
                    c[ch] = static_cast<float>((t >> (24 - ch * 8)) & 0xFF);
            }
            if (!color.isIdentity()) {
                // ColorOp works on straight channels, so the colour is unpremultiplied, mapped and
                // premultiplied again; zero alpha gives black.
                float a = c[0], r = a > 0 ? c[1] * 255.f / a : 0, g = a > 0 ? c[2] * 255.f / a : 0,
                      b = a > 0 ? c[3] * 255.f / a : 0;
                color.apply(r, g, b, a);
                c[0] = a;
                c[1] = r * a / 255.f;
                c[2] = g * a / 255.f;
                c[3] = b * a / 255.f;
            }
            if (c[0] <= 0) continue;
            // Colour channels are capped at alpha so the premultiplied rule that over() relies on
            // still holds.
            uint32_t source = pack(c[0], std::min(c[1], c[0]), std::min(c[2], c[0]), std::min(c[3], c[0]));
            // Mask coverage scales the whole premultiplied pixel.
            if (maskRow && maskRow[x] < 255) source = scaled(source, maskRow[x]);
            uint32_t& d = out[static_cast<size_t>(y) * static_cast<size_t>(target.width()) + x];
            d = over(source, d);
        }
    }
}

// Draws a film picture stretched over `box` (in the space `m` maps from).
void drawFrame(BitmapData& target, const VideoFrame& frame, const Rectangle& box, const Matrix& m,
               const ColorOp& color, const PixelRect& clip, const ClipMask* mask, bool smoothing) {
    if (box.width <= 0 || box.height <= 0) return;
    // Frame pixels map onto the box, and then m applies: a 320-wide frame in a 640-wide box scales
    // by 2.
    const Matrix place(box.width / frame.width, 0, 0, box.height / frame.height, box.x, box.y);
    drawPixels(target, {frame.pixels.data(), frame.width, frame.height}, m * place, color, clip, mask,
               smoothing);
}

// One render into one target. Masks are drawn first into coverage buffers, by the same walk in
// coverage mode, then the masked content is composited through them.
class RenderPass {
  public:
    // Caches the target's premultiplied buffer and row width for direct writes.
    RenderPass(BitmapData& target, const PixelRect& clip)
        : target_(target), pixels_(target.premultiplied().data()), stride_(target.width()), clip_(clip) {}

    // `globalToTarget` maps the root's display-list space to target pixels, for masks elsewhere.
    void run(DisplayObject& root, const Matrix& base, const ColorOp& color, const Matrix& globalToTarget) {
        globalToTarget_ = globalToTarget;
        // Masks are gathered first so the walk can skip them when it meets them as ordinary
        // children.
        collectMasks(root);
        State s{base, color, clip_, nullptr};
        renderNode(root, s, true);
    }

  private:
    // Passed down by value, so changes a node makes reach its children but not its siblings.
    struct State {
        Matrix m;
        ColorOp color;
        PixelRect clip;
        const ClipMask* mask;
    };

    void collectMasks(DisplayObject& obj) {
        // Only masks set on objects inside this tree are recorded.
        if (auto m = obj.mask()) masks_.insert(m.get());
        if (!obj.isContainer()) return;
        for (auto& child : static_cast<DisplayObjectContainer&>(obj).children())
            collectMasks(*child);
    }

    void renderNode(DisplayObject& obj, const State& parent, bool isRoot) {
        State s = parent;
        // Holds any mask made for this node; it lives until the children are drawn, and s.mask
        // points into it.
        std::unique_ptr<ClipMask> ownMask;
        if (!isRoot) {
            if (!obj.visible()) return;
            // In coverage mode a mask object's shapes are drawn, because that is how the mask is
            // built.
            if (!coverage_ && masks_.count(&obj)) return;  // a mask is not drawn itself
            s.m = parent.m * obj.matrix();
            if (!coverage_) {
                // Colour is skipped in coverage mode: a mask counts only shape coverage.
                ColorOp own = ColorOp::fromColorTransform(obj.colorTransform(), obj.alpha());
                for (const BitmapFilter& f : obj.filters()) {
                    // Only colour-matrix filters take effect here; each is composed as the inner
                    // op, so it acts on colours before the colour transform.
                    if (f.kind == BitmapFilter::Kind::ColorMatrix)
                        own = own * ColorOp::fromColorMatrix(f.matrix);
                }
                // The parent's op applies after the child's own.
                s.color = parent.color * own;
                // The composed alpha row of a child stays zero with an offset of 0 or below, so
                // the whole subtree is skipped.
                if (s.color.hidesEverything()) return;
            }
            if (const auto& scroll = obj.scrollRect()) {
                // The scroll rectangle clips at the object's origin with the scroll size, and then
                // the content shifts by −(x, y) under it.
                if (!clipTo(Rectangle(0, 0, scroll->width, scroll->height), s, ownMask)) return;
                s.m = s.m * Matrix(1, 0, 0, 1, -scroll->x, -scroll->y);
            }
            // Masks are not applied while a mask is itself being drawn.
            if (auto mask = obj.mask(); mask && !coverage_) {
                if (!maskWith(*mask, s, ownMask)) return;
            }
        }
        // Content is drawn before the children so that children paint over it.
        drawContent(obj, s);
        if (!obj.isContainer()) return;
        for (auto& child : static_cast<DisplayObjectContainer&>(obj).children())
            renderNode(*child, s, false);
    }

    // Narrows the state's clip to `local` (in the state's space). False when nothing is left.
    bool clipTo(const Rectangle& local, State& s, std::unique_ptr<ClipMask>& holder) {
        const Matrix& m = s.m;
        // With no rotation or skew, the rectangle becomes a pixel clip with edges rounded to
        // nearest.
        if (m.b == 0 && m.c == 0) {
            const Rectangle r = m.transformRect(local);
            PixelRect p{static_cast<int>(std::lround(std::max(r.x, -1e9))),
                        static_cast<int>(std::lround(std::max(r.y, -1e9))),
                        static_cast<int>(std::lround(std::min(r.right(), 1e9))),
                        static_cast<int>(std::lround(std::min(r.bottom(), 1e9)))};
            s.clip = s.clip.intersection(p);
            return !s.clip.empty();
        }
        // Turned or skewed: the rectangle clips as a coverage mask.
        auto mask = std::make_unique<ClipMask>(s.clip);
        // The shared rasterizer is cleared here, so no shape may be pending when clipTo is called.
        raster_.clear();
        raster_.addPolygon({{local.x, local.y},
                            {local.right(), local.y},
                            {local.right(), local.bottom()},
                            {local.x, local.bottom()}},
                           m);
        accumulate(*mask, FillRule::NonZero);
        return adopt(std::move(mask), s, holder);
    }

    bool maskWith(DisplayObject& maskObject, State& s, std::unique_ptr<ClipMask>& holder) {
        // With an empty clip there is nothing to mask.
        if (s.clip.empty()) return false;
        auto mask = std::make_unique<ClipMask>(s.clip);
        // The previous target is saved and restored afterward so drawing returns to pixel mode.
        ClipMask* saved = coverage_;
        coverage_ = mask.get();
        // The mask is placed by its own global transform rather than by the masked object's; it
        // has identity colour and the same clip, so its buffer covers the same pixels.
        State ms{globalToTarget_ * maskObject.concatenatedMatrix(), ColorOp(), s.clip, nullptr};
        // As root, the mask object is not skipped for being in masks_, and its matrix is not
        // applied twice, since the concatenated matrix already includes it.
        renderNode(maskObject, ms, true);
        coverage_ = saved;
        return adopt(std::move(mask), s, holder);
    }

    // Makes `mask` (combined with any mask already in force) the state's mask.
    bool adopt(std::unique_ptr<ClipMask> mask, State& s, std::unique_ptr<ClipMask>& holder) {
        // Nested masks multiply their coverage.
        if (s.mask) mask->intersect(*s.mask);
        // A blank result returns false, so the caller skips the node and its subtree.
        if (mask->blank()) return false;
        holder = std::move(mask);
        s.mask = holder.get();
        return true;
    }

    void drawContent(DisplayObject& obj, const State& s) {
        if (s.clip.empty()) return;
        // Text and video have their own paths; anything else is drawn from its Graphics.
        if (auto* text = dynamic_cast<TextField*>(&obj)) return drawText(*text, s);
        if (auto* video = dynamic_cast<Video*>(&obj)) return drawVideo(*video, s);
        Graphics* g = obj.graphicsOrNull();
        if (!g || g->empty()) return;
        // Each fill is rasterized and painted on its own, even-odd, over the fills before it.
        for (const FilledShape& fill : g->fills()) {
            raster_.clear();
            for (const Polyline& path : fill.paths)
                raster_.addPolygon(path, s.m);
            paint(FillRule::EvenOdd, s, fill.style.color, fill.style.alpha);
        }
        // Strokes come after the fills so the outlines lie on top, and they fill non-zero so that
        // overlapping pieces add up.
        for (const StrokedPath& stroke : g->strokes()) {
            raster_.clear();
            addStroke(stroke.points, stroke.style.thickness, s.m);
            paint(FillRule::NonZero, s, stroke.style.color, stroke.style.alpha);
        }
    }

    void drawText(TextField& text, const State& outer) {
        const Rectangle box = text.contentBounds();
        // The background is bounded only by the state's clip and is painted before clipTo, which
        // clears the rasterizer.
        if (text.background()) {
            raster_.clear();
            raster_.addPolygon(
                {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
                outer.m);
            paint(FillRule::EvenOdd, outer, text.backgroundColor(), 1);
        }
        if (text.text().empty()) return;
        State s = outer;
        std::unique_ptr<ClipMask> boxMask;
        // Glyphs are clipped to the content box.
        if (!clipTo(box, s, boxMask)) return;

        const TextFormat& format = text.defaultTextFormat();
        const TextLayout& layout = text.layout();
        FontFace* face = FontFace::get(format.bold);
        const Matrix& m = s.m;
        // Upright and evenly scaled text is stamped from cached glyph pictures; anything else is
        // filled from the glyphs' outlines.
        const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && std::abs(m.a - m.d) <= m.a * 1e-3;
        // Size 12 at scale 1.5 gives 18-pixel glyphs.
        const int pixelSize = static_cast<int>(std::lround(format.size * m.a));
        // Coverage mode always takes the outline path so that glyphs accumulate into the mask.
        const bool stamp = face && upright && !coverage_;
        if (stamp && pixelSize < 1) return;
        const uint32_t solid = stamp ? solidColor(s, format.color, 1) : 0;
        // A colour that ends fully transparent after the colour op draws nothing.
        if (stamp && solid >> 24 == 0) return;

        raster_.clear();
        const auto& lines = layout.lines();
        // scrollV counts from 1: scrollV 3 puts line index 2 at the top.
        const size_t first = static_cast<size_t>(std::max(0, text.scrollV() - 1));
        for (size_t row = first; row < lines.size(); ++row) {
            // Lines from `first` stack below the gutter one line height apart, and the loop stops
            // once a line's top reaches the box's bottom.
            const double top = TextLayout::kGutter + static_cast<double>(row - first) * layout.lineHeight();
            if (top >= box.bottom()) break;
            const double baseline = top + layout.ascent();
            for (const TextLayout::Glyph& g : lines[row].glyphs) {
                if (g.c == ' ') continue;
                if (stamp) {
                    const Point pen = m.transformPoint({g.x, baseline});
                    // The pen rounds to whole pixels, and the glyph picture is offset from it.
                    stampGlyph(face->glyph(g.c, pixelSize), static_cast<int>(std::lround(pen.x)),
                               static_cast<int>(std::lround(pen.y)), s, solid);
                } else if (face) {
                    addGlyphOutline(face->outline(g.c), g.x, baseline, format.size, m);
                } else {
                    // No face: a block of the text colour where each letter is.
                    const double w = format.size * 0.45, h = format.size * 0.6;
                    raster_.addPolygon(
                        {{g.x, baseline - h}, {g.x + w, baseline - h}, {g.x + w, baseline}, {g.x, baseline}},
                        m, true);
                }
            }
        }
        // All outlines are filled together after the loop.
        if (!stamp) paint(FillRule::NonZero, s, format.color, 1);
    }

    void drawVideo(Video& video, const State& s) {
        const Rectangle box = video.contentBounds();
        // In coverage mode a video counts as its whole box.
        if (coverage_) {
            raster_.clear();
            raster_.addPolygon(
                {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}},
                s.m);
            return accumulate(*coverage_, FillRule::NonZero, &s);
        }
        if (const auto frame = video.currentFrame())
            drawFrame(target_, *frame, box, s.m, s.color, s.clip, s.mask, video.smoothing());
    }

    void addGlyphOutline(const std::vector<std::vector<Point>>& rings, double x, double y, double size,
                         const Matrix& m) {
        for (const auto& ring : rings) {
            device_.clear();
            for (const Point& p : ring)
                device_.push_back(m.transformPoint({x + p.x * size, y + p.y * size}));
            // Added without `upright`, so the rings keep their own winding.
            raster_.addPolygon(device_);
        }
    }

    // Composites a glyph picture in the premultiplied colour `solid`, its pen at device (penX, penY).
    void stampGlyph(const FontFace::Glyph& glyph, int penX, int penY, const State& s, uint32_t solid) {
        // glyph.left runs right from the pen, and glyph.top runs up from it to the picture's top
        // row.
        const int left = penX + glyph.left, top = penY - glyph.top;
        const PixelRect area = s.clip.intersection({left, top, left + glyph.width, top + glyph.height});
        if (area.empty()) return;
        for (int y = area.top; y < area.bottom; ++y) {
            uint32_t* row = pixels_ + static_cast<size_t>(y) * static_cast<size_t>(stride_);
            // Shifted back by `left` so the row can be indexed by target x.
            const uint8_t* cover = glyph.coverage.data() + static_cast<size_t>(y - top) * glyph.width - left;
            const uint8_t* maskRow = s.mask ? s.mask->row(y) - s.mask->area().left : nullptr;
            for (int x = area.left; x < area.right; ++x) {
                uint32_t k = cover[x];
                // Glyph and mask coverage multiply, rounded.
                if (maskRow) k = (k * maskRow[x] + 127) / 255;
                if (k == 0) continue;
                // Full coverage uses the colour as it is.
                row[x] = over(k == 255 ? solid : scaled(solid, k), row[x]);
            }
        }
    }

    // A stroke as an outline: the path offset to its left, then back along its right (for a closed
    // path, an outer and an inner ring), with round joins where it turns and round caps at open
    // ends. Everything is added with positive winding and filled non-zero, so pieces that overlap
    // add up instead of cancelling.
    void addStroke(const Polyline& points, double thickness, const Matrix& m) {
        // sqrt(|det|) is the geometric mean of the axis scales: 2 × 0.5 gives 1.
        const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        // The device width is at least one pixel, so half is at least 0.5.
        const double half = std::max(thickness * scale, 1.0) / 2;
        device_.clear();
        for (const Point& p : points) {
            const Point d = m.transformPoint(p);
            // Near-duplicate points are dropped so every segment has a nonzero length for its
            // normal.
            if (device_.empty() || std::hypot(d.x - device_.back().x, d.y - device_.back().y) > 1e-9) {
                device_.push_back(d);
            }
        }
        // More than three points whose ends meet count as closed; a triangle given with its
        // closing point has four.
        const bool closed = device_.size() > 3 && std::hypot(device_.front().x - device_.back().x,
                                                             device_.front().y - device_.back().y) < 1e-6;
        if (closed) device_.pop_back();
        const size_t n = device_.size();
        // Fewer than two distinct points draw nothing.
        if (n < 2) return;

        const size_t segments = closed ? n : n - 1;
        normals_.resize(segments);
        for (size_t i = 0; i < segments; ++i) {
            const Point& a = device_[i];
            const Point& b = device_[(i + 1) % n];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // Unit normal (−dy, dx) / length of segment i.
            normals_[i] = {-(b.y - a.y) / len, (b.x - a.x) / len};
        }
        left_.clear();
        right_.clear();
        joins_.clear();
        for (size_t i = 0; i < n; ++i) {
            const Point& p = device_[i];
            const bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
            // An open end uses its only segment for both normals, so dot is 1 and it takes the
            // mitre branch.
            const Point in = hasIn ? normals_[(i + segments - 1) % segments] : normals_[i];
            const Point out = hasOut ? normals_[i % segments] : in;
            const double dot = in.x * out.x + in.y * out.y;
            // A dot of 0.9 or more means a turn under about 26 degrees.
            if (dot >= 0.9) {
                // A gentle turn (a curve): one mitred point on each side.
                // Along the mean normal, half / cos(turn / 2) out; cos(turn / 2) is half the sum's length.
                const double mx = in.x + out.x, my = in.y + out.y, ml = std::hypot(mx, my);
                // On a straight run, in = out = n gives ml 2 and an offset of n × half.
                const double ox = mx * 2 * half / (ml * ml), oy = my * 2 * half / (ml * ml);
                left_.push_back({p.x + ox, p.y + oy});
                right_.push_back({p.x - ox, p.y - oy});
            } else {
                // At a sharp turn each side gets both offsets, and a round join at p fills the gap
                // between them.
                left_.push_back({p.x + in.x * half, p.y + in.y * half});
                left_.push_back({p.x + out.x * half, p.y + out.y * half});
                right_.push_back({p.x - in.x * half, p.y - in.y * half});
                right_.push_back({p.x - out.x * half, p.y - out.y * half});
                joins_.push_back(p);
            }
        }
        // Round caps only when the device width is at least 2.
        if (!closed && half >= 1) {
            joins_.push_back(device_.front());
            joins_.push_back(device_.back());
        }

        // The right side runs backward, so left followed by right goes around the stroke.
        std::reverse(right_.begin(), right_.end());
        if (closed) {
            // The larger ring is the outer one and must wind positively; the inner one then cancels it.
            const double a = signedArea(left_), b = signedArea(right_);
            if ((std::abs(a) >= std::abs(b) ? a : b) < 0) {
                std::reverse(left_.begin(), left_.end());
                std::reverse(right_.begin(), right_.end());
            }
            // Added without `upright`: the inner ring must wind against the outer one to cut the
            // hole.
            raster_.addPolygon(left_);
            raster_.addPolygon(right_);
        } else {
            left_.insert(left_.end(), right_.begin(), right_.end());
            // An open stroke is one loop, made to wind positively.
            raster_.addPolygon(left_, true);
        }

        // About one side per device pixel of width, between 8 and 32: half 10 gives 20 sides.
        const int sides = std::clamp(static_cast<int>(half * 2), 8, 32);
        round_.resize(static_cast<size_t>(sides));
        for (const Point& c : joins_) {
            for (int k = 0; k < sides; ++k) {
                const double angle = 2 * std::numbers::pi * k / sides;
                round_[static_cast<size_t>(k)] = {c.x + half * std::cos(angle), c.y + half * std::sin(angle)};
            }
            // Disks wind positively so they add to the stroke.
            raster_.addPolygon(round_, true);
        }
    }

    static double signedArea(const std::vector<Point>& ring) {
        double area = 0;
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            // Shoelace term; the sum is halved below.
            area += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
        }
        return area / 2;
    }

    // Composites what the rasterizer holds in one solid colour (0xRRGGBB, alpha 0…1).
    // A solid colour (0xRRGGBB, alpha 0…1) through the state's colour transform, premultiplied.
    static uint32_t solidColor(const State& s, uint32_t rgb, double alpha) {
        // Alpha 0…1 is scaled to 0…255 before the colour op.
        float r = static_cast<float>((rgb >> 16) & 0xFF), g = static_cast<float>((rgb >> 8) & 0xFF),
              b = static_cast<float>(rgb & 0xFF), a = static_cast<float>(std::clamp(alpha, 0.0, 1.0) * 255.0);
        s.color.apply(r, g, b, a);
        // Premultiplied after the colour op.
        return pack(a, r * a / 255.f, g * a / 255.f, b * a / 255.f);
    }

    void paint(FillRule rule, const State& s, uint32_t rgb, double alpha) {
        // In coverage mode the shape adds to the mask and the colour is ignored.
        if (coverage_) return accumulate(*coverage_, rule, &s);
        const uint32_t solid = solidColor(s, rgb, alpha);
        const uint32_t keep = 255 - (solid >> 24);
        // Alpha that rounds to 0 draws nothing.
        if (keep == 255) return;
        const bool opaque = keep == 0;
        const ClipMask* mask = s.mask;
        raster_.fill(rule, s.clip, [&](int y, const Rasterizer::Span* spans, size_t count) {
            uint32_t* row = pixels_ + static_cast<size_t>(y) * static_cast<size_t>(stride_);
            const uint8_t* maskRow = mask ? mask->row(y) - mask->area().left : nullptr;
            for (size_t n = 0; n < count; ++n) {
                const Rasterizer::Span& span = spans[n];
                const uint32_t k = coverage8(span.coverage);
                if (maskRow) {
                    for (int x = span.x0; x < span.x1; ++x) {
                        const uint32_t m = (k * maskRow[x] + 127) / 255;
                        if (m == 0) continue;
                        // An opaque colour under full combined coverage replaces the pixel.
                        row[x] = m == 255 && opaque ? solid : over(scaled(solid, m), row[x]);
                    }
                } else if (k == 255) {
                    // The inside of a shape: the fast way.
                    if (opaque) {
                        // An opaque interior needs no blending at all.
                        std::fill(row + span.x0, row + span.x1, solid);
                    } else {
                        for (int x = span.x0; x < span.x1; ++x)
                            row[x] = solid + scaled(row[x], keep);
                    }
                } else if (k > 0) {
                    // Partial coverage scales the colour once for the whole span.
                    const uint32_t partial = scaled(solid, k);
                    for (int x = span.x0; x < span.x1; ++x)
                        row[x] = over(partial, row[x]);
                }
            }
        });
    }

    // Mask drawing: coverage of the shapes adds up, whatever their colours.
    void accumulate(ClipMask& into, FillRule rule, const State* s = nullptr) {
        // The clip is narrowed to the mask's area so every row written exists in its buffer.
        const PixelRect clip = s ? s->clip.intersection(into.area()) : into.area();
        raster_.fill(rule, clip, [&](int y, const Rasterizer::Span* spans, size_t count) {
            uint8_t* row = into.row(y) - into.area().left;
            for (size_t n = 0; n < count; ++n) {
                const int c = static_cast<int>(spans[n].coverage * 255.f + 0.5f);
                for (int x = spans[n].x0; x < spans[n].x1; ++x) {
                    // Coverage combines as a union, a + c − a·c/255: 128 and 128 give 192.
                    row[x] = static_cast<uint8_t>(std::min(255, row[x] + c - row[x] * c / 255));
                }
            }
        });
    }

    BitmapData& target_;
    uint32_t* pixels_;
    int stride_;
    PixelRect clip_;
    Matrix globalToTarget_;
    Rasterizer raster_;
    std::vector<Point> device_, round_, normals_, left_, right_, joins_;
    std::unordered_set<const DisplayObject*> masks_;
    // While set, paint, accumulate and drawVideo write coverage instead of pixels.
    ClipMask* coverage_ = nullptr;  // set while a mask is being drawn
};

}  // namespace

Renderer::Underlay& Renderer::underlay() {
    // A function-local static shared by every stage render.
    static Underlay instance;
    return instance;
}

void Renderer::setStageUnderlay(Underlay u) {
    underlay() = std::move(u);
}

void Renderer::renderStage(Stage& stage, BitmapData& target, uint32_t background,
                           const Matrix& stageToTarget) {
    // Layers from the bottom up: background, underlay, shown stage video, then the display list.
    target.fillRect(target.rect(), background);
    if (underlay()) underlay()(target, stageToTarget);
    if (const auto surface = VideoService::instance().shownSurface()) {
        if (const auto frame = surface->currentFrame()) {
            // Stage video uses the whole target with no mask and with smoothing.
            drawFrame(target, *frame, surface->viewPort(), stageToTarget, ColorOp(),
                      targetRect(target, std::nullopt), nullptr, true);
        }
    }
    RenderPass pass(target, targetRect(target, std::nullopt));
    // The stage's content matrix applies before stageToTarget.
    pass.run(stage, stageToTarget * stage.contentMatrix(), ColorOp(), stageToTarget);
}

void Renderer::drawObject(BitmapData& target, DisplayObject& source, const Matrix& matrix,
                          const std::optional<ColorTransform>& colorTransform,
                          const std::optional<Rectangle>& clip) {
    RenderPass pass(target, targetRect(target, clip));
    const ColorOp color = colorTransform ? ColorOp::fromColorTransform(*colorTransform) : ColorOp();
    // Masks elsewhere on the list are placed relative to the source as the list shows them.
    const Matrix globalToTarget = matrix * source.concatenatedMatrix().inverted();
    pass.run(source, matrix, color, globalToTarget);
}

void Renderer::drawBitmap(BitmapData& target, const BitmapData& source, const Matrix& matrix,
                          const std::optional<ColorTransform>& colorTransform,
                          const std::optional<Rectangle>& clip, bool smoothing) {
    // Drawing a bitmap into itself reads the pixels as they were before.
    std::vector<uint32_t> copy;
    const std::vector<uint32_t>* src = &source.premultiplied();
    // A self-draw reads from a copy taken before any pixel changes.
    if (&source == &target) {
        copy = source.premultiplied();
        src = &copy;
    }
    const ColorOp color = colorTransform ? ColorOp::fromColorTransform(*colorTransform) : ColorOp();
    // Bitmap draws use no coverage mask.
    drawPixels(target, {src->data(), source.width(), source.height()}, matrix, color,
               targetRect(target, clip), nullptr, smoothing);
}

}  // namespace platform
