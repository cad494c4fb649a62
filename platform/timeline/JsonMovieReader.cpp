/*
 * Turns the JSON text form of a movie into a MovieDefinition. read parses the bytes with
 * JsonParser, allowing comments and capping nesting depth. A temporary Reading then walks the tree
 * from the top: movie reads the header and the main timeline, then each symbol through symbolBody,
 * which reads labels, stops, artwork and child placements. Each helper takes a `where` path that
 * grows as it descends, and every fault throws IOError naming the source and that place. Optional
 * keys that are absent leave the defaults of the target structs in place.
 */
#include "platform/timeline/JsonMovieReader.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/Excerpt.h"
#include "platform/core/NumberText.h"
#include "platform/values/JsonParser.h"

namespace platform {

namespace {

// Ordered, so symbols keep the order of the file.
using Json = nlohmann::ordered_json;

// Names a value's JSON type for the "expected …, found …" messages.
const char* typeName(const Json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "true or false";
    if (v.is_number()) return "a number";
    return "null";
}

// Keeps only a reference to the source name, so it must not outlive that string; read uses it as a
// temporary for one document.
class Reading {
  public:
    explicit Reading(const std::string& source) : source_(source) {}

    // Every fault passes through here, giving messages of the form "source: where: what".
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw IOError(source_ + ": " + where + ": " + what);
    }

    // Checks one condition and, on failure, reports what was wanted against the actual type of
    // `v`.
    void expect(bool ok, const Json& v, const std::string& where, const char* wanted) const {
        if (!ok) fail(where, std::string("expected ") + wanted + ", found " + typeName(v));
    }

    // Rejects the first key of `v` that is not in `keys` and lists the allowed keys in the
    // message, e.g. unknown key "foo" (known: name, frame). Returns `v` so callers can read from
    // it directly.
    const Json& object(const Json& v, const std::string& where,
                       std::initializer_list<const char*> keys) const {
        expect(v.is_object(), v, where, "an object");
        for (const auto& [key, value] : v.items()) {
            bool known = false;
            for (const char* k : keys)
                known = known || key == k;
            if (!known) {
                std::string list;
                for (const char* k : keys)
                    list += std::string(list.empty() ? "" : ", ") + k;
                fail(where, "unknown key \"" + excerpt(key) + "\" (known: " + list + ")");
            }
        }
        return v;
    }

    // Any JSON number is accepted, but a value that is not finite is refused as out of range.
    double number(const Json& v, const std::string& where) const {
        expect(v.is_number(), v, where, "a number");
        const double d = v.get<double>();
        if (!std::isfinite(d)) fail(where, "number out of range");
        return d;
    }

    // Branches on how the parser stored the number, and bounds-checks each branch against int
    // before casting. A float form is accepted only when whole, so 3.0 gives 3 and 3.5 fails. An
    // unsigned value needs only the upper bound.
    int integer(const Json& v, const std::string& where) const {
        expect(v.is_number(), v, where, "a whole number");
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (d != std::floor(d)) fail(where, "expected a whole number, found " + numberText(d));
            if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
                fail(where, "number out of range");
            return static_cast<int>(d);
        }
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                fail(where, "number out of range");
            return static_cast<int>(u);
        }
        const auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            fail(where, "number out of range");
        return static_cast<int>(i);
    }

    bool boolean(const Json& v, const std::string& where) const {
        expect(v.is_boolean(), v, where, "true or false");
        return v.get<bool>();
    }

    std::string string(const Json& v, const std::string& where) const {
        expect(v.is_string(), v, where, "a string");
        return v.get<std::string>();
    }

    const Json& array(const Json& v, const std::string& where) const {
        expect(v.is_array(), v, where, "an array");
        return v;
    }

    // "#RRGGBB", "#RGB" or a number 0…0xFFFFFF.
    uint32_t color(const Json& v, const std::string& where) const {
        // A plain number is range-checked against 24-bit RGB. Example: 16746496 is 0xFF8800 and
        // passes.
        if (v.is_number()) {
            const int c = integer(v, where);
            if (c < 0 || c > 0xFFFFFF) fail(where, "a colour number must be between 0 and 0xFFFFFF");
            return static_cast<uint32_t>(c);
        }
        const std::string s = string(v, where);
        // Fails on any character that is not a hex digit, and lowercases A–F before converting it.
        auto hex = [&](char c) -> uint32_t {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                fail(where, "bad colour \"" + excerpt(s) + "\" (use #RRGGBB)");
            return static_cast<uint32_t>(
                std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        };
        // The six-digit form shifts in one hex digit at a time.
        if (s.size() == 7 && s[0] == '#') {
            uint32_t c = 0;
            for (size_t i = 1; i < 7; ++i)
                c = c * 16 + hex(s[i]);
            return c;
        }
        // In the short form each digit times 17 repeats it (0xA becomes 0xAA) and fills one byte.
        // Example: "#F80" gives 0xFF, then 0xFF88, then 0xFF8800.
        if (s.size() == 4 && s[0] == '#') {
            uint32_t c = 0;
            for (size_t i = 1; i < 4; ++i)
                c = c * 256 + hex(s[i]) * 17;
            return c;
        }
        // Any other length, or a string without a leading '#', ends here; fail never returns.
        fail(where, "bad colour \"" + excerpt(s) + "\" (use #RRGGBB)");
    }

    // Requires exactly `count` elements, and tags each element's place with its index so a bad
    // value is located precisely.
    std::vector<double> numbers(const Json& v, const std::string& where, size_t count) const {
        array(v, where);
        if (v.size() != count)
            fail(where, "expected " + std::to_string(count) + " numbers, found " + std::to_string(v.size()));
        std::vector<double> out;
        for (size_t i = 0; i < count; ++i)
            out.push_back(number(v[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }

    // ---- movie parts ----

    void movie(const Json& doc, MovieDefinition& m) {
        object(doc, "movie", {"format", "version", "frameRate", "stage", "timeline", "symbols"});
        // format and version may be left out, but when given they must match this reader's
        // constants exactly.
        if (doc.contains("format") && string(doc["format"], "format") != JsonMovieReader::kFormat)
            fail("format", std::string("expected \"") + JsonMovieReader::kFormat + "\"");
        if (doc.contains("version") && integer(doc["version"], "version") != JsonMovieReader::kVersion)
            fail("version",
                 "this reader knows version " + std::to_string(JsonMovieReader::kVersion) + " only");
        if (doc.contains("frameRate")) m.frameRate = number(doc["frameRate"], "frameRate");
        if (doc.contains("stage")) {
            const Json& st = object(doc["stage"], "stage", {"width", "height"});
            if (st.contains("width")) m.stageWidth = integer(st["width"], "stage.width");
            if (st.contains("height")) m.stageHeight = integer(st["height"], "stage.height");
        }
        // The main timeline is the only required part of a movie.
        if (!doc.contains("timeline")) fail("movie", "the main \"timeline\" is missing");
        symbolBody(doc["timeline"], "timeline", m.root, true);
        if (doc.contains("symbols")) {
            const Json& symbols = doc["symbols"];
            expect(symbols.is_object(), symbols, "symbols", "an object of symbols by id");
            m.symbols.reserve(symbols.size());
            // The ordered JSON type keeps symbols in file order, and each object key becomes the
            // symbol's id.
            for (const auto& [id, body] : symbols.items()) {
                SymbolDefinition s;
                s.id = id;
                symbolBody(body, "symbols." + id, s, false);
                m.symbols.push_back(std::move(s));
            }
        }
    }

    // The main timeline (`main` true) admits no kind or linkage. A symbol without "kind" keeps the
    // default kind of SymbolDefinition.
    void symbolBody(const Json& v, const std::string& where, SymbolDefinition& s, bool main) {
        if (main) {
            object(v, where, {"frames", "labels", "stops", "artwork", "children"});
        } else {
            object(v, where, {"kind", "linkage", "frames", "labels", "stops", "artwork", "children"});
            if (v.contains("kind")) {
                const std::string kind = string(v["kind"], where + ".kind");
                if (kind == "clip") {
                    s.kind = SymbolDefinition::Kind::Clip;
                } else if (kind == "sprite") {
                    s.kind = SymbolDefinition::Kind::Sprite;
                } else if (kind == "shape") {
                    s.kind = SymbolDefinition::Kind::Shape;
                } else {
                    fail(where + ".kind", "unknown kind \"" + excerpt(kind) + "\" (clip, sprite or shape)");
                }
            }
            // A present linkage must name something, so the empty string is refused.
            if (v.contains("linkage")) {
                s.linkage = string(v["linkage"], where + ".linkage");
                if (s.linkage.empty()) fail(where + ".linkage", "a linkage name cannot be empty");
            }
        }
        TimelineDefinition& t = s.timeline;
        // When "frames" is absent, the range check below still applies to the timeline's default
        // frame count.
        if (v.contains("frames")) t.frames = integer(v["frames"], where + ".frames");
        // Checked here already: the placements below default to the whole timeline.
        if (t.frames < 1 || t.frames > MovieDefinition::kMaxFrames)
            fail(where + ".frames", "frame count must be between 1 and " +
                                        std::to_string(MovieDefinition::kMaxFrames) + " (got " +
                                        std::to_string(t.frames) + ")");
        if (v.contains("labels")) {
            const Json& labels = array(v["labels"], where + ".labels");
            t.labels.reserve(labels.size());
            for (size_t i = 0; i < labels.size(); ++i) {
                const std::string at = where + ".labels[" + std::to_string(i) + "]";
                const Json& l = object(labels[i], at, {"name", "frame"});
                // Both keys are required, because a label has no sensible default name or frame.
                if (!l.contains("name") || !l.contains("frame"))
                    fail(at, "a label needs \"name\" and \"frame\"");
                t.labels.push_back({string(l["name"], at + ".name"), integer(l["frame"], at + ".frame")});
            }
        }
        if (v.contains("stops")) {
            const Json& stops = array(v["stops"], where + ".stops");
            for (size_t i = 0; i < stops.size(); ++i)
                t.stops.push_back(integer(stops[i], where + ".stops[" + std::to_string(i) + "]"));
        }
        if (v.contains("artwork")) {
            const Json& art = array(v["artwork"], where + ".artwork");
            for (size_t i = 0; i < art.size(); ++i)
                s.artwork.push_back(artwork(art[i], where + ".artwork[" + std::to_string(i) + "]"));
        }
        // Children receive the timeline's frame count because a placement without "frames" or
        // "frame" spans the whole timeline.
        if (v.contains("children")) {
            const Json& kids = array(v["children"], where + ".children");
            t.children.reserve(kids.size());
            for (size_t i = 0; i < kids.size(); ++i)
                t.children.push_back(
                    placement(kids[i], where + ".children[" + std::to_string(i) + "]", t.frames));
        }
    }

    // Reads the state keys present in `v` over `k`.
    void state(const Json& v, const std::string& where, Keyframe& k) const {
        if (v.contains("x")) k.x = number(v["x"], where + ".x");
        if (v.contains("y")) k.y = number(v["y"], where + ".y");
        if (v.contains("scaleX")) k.scaleX = number(v["scaleX"], where + ".scaleX");
        if (v.contains("scaleY")) k.scaleY = number(v["scaleY"], where + ".scaleY");
        if (v.contains("rotation")) k.rotation = number(v["rotation"], where + ".rotation");
        if (v.contains("alpha")) k.alpha = number(v["alpha"], where + ".alpha");
        if (v.contains("visible")) k.visible = boolean(v["visible"], where + ".visible");
        k.tween = v.contains("tween") && boolean(v["tween"], where + ".tween");
    }

    // The placement's own state keys form its first keyframe, at firstFrame. Each entry of "keys"
    // starts as a copy of the previous keyframe, so fields it omits carry over, except tween.
    // Example: {"symbol":"a","x":10,"keys":[{"frame":5,"y":3}]} gives a key at frame 1 with x 10
    // and a key at frame 5 with x 10 and y 3.
    ChildPlacement placement(const Json& v, const std::string& where, int frames) const {
        object(v, where,
               {"name", "symbol", "frames", "frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                "visible", "tween", "keys"});
        ChildPlacement p;
        if (v.contains("name")) p.name = string(v["name"], where + ".name");
        if (!v.contains("symbol")) fail(where, "a placed child needs a \"symbol\"");
        p.symbol = string(v["symbol"], where + ".symbol");
        p.firstFrame = 1;
        p.lastFrame = frames;
        // The two ways of giving the span exclude each other.
        if (v.contains("frames") && v.contains("frame"))
            fail(where, "give \"frames\" or \"frame\", not both");
        if (v.contains("frames")) {
            const Json& range = array(v["frames"], where + ".frames");
            // "frames" must be exactly [first, last]; a single frame uses "frame" instead.
            if (range.size() != 2) fail(where + ".frames", "expected [first, last]");
            p.firstFrame = integer(range[0], where + ".frames[0]");
            p.lastFrame = integer(range[1], where + ".frames[1]");
        } else if (v.contains("frame")) {
            p.firstFrame = p.lastFrame = integer(v["frame"], where + ".frame");
        }
        Keyframe k{p.firstFrame};
        state(v, where, k);
        p.keys.push_back(k);
        if (v.contains("keys")) {
            const Json& keys = array(v["keys"], where + ".keys");
            for (size_t i = 0; i < keys.size(); ++i) {
                const std::string at = where + ".keys[" + std::to_string(i) + "]";
                const Json& kv =
                    object(keys[i], at,
                           {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
                if (!kv.contains("frame")) fail(at, "a keyframe needs a \"frame\"");
                Keyframe next = p.keys.back();
                next.frame = integer(kv["frame"], at + ".frame");
                state(kv, at, next);
                p.keys.push_back(next);
            }
        }
        return p;
    }

    // Reads one artwork entry, which must hold exactly one shape key: rect, ellipse, circle,
    // polygon, path or text. Shapes need a fill or a line. Text takes only its own styling keys
    // and never fill or line.
    ArtworkItem artwork(const Json& v, const std::string& where) const {
        object(v, where,
               {"rect", "ellipse", "circle", "polygon", "path", "text", "fill", "fillAlpha", "line", "name",
                "box", "size", "color", "font", "bold"});
        ArtworkItem a;
        int shapes = 0;
        // Counts the shape keys present so that both none and several are refused.
        for (const char* k : {"rect", "ellipse", "circle", "polygon", "path", "text"})
            shapes += v.contains(k) ? 1 : 0;
        if (shapes != 1) fail(where, "give exactly one of rect, ellipse, circle, polygon, path or text");
        if (v.contains("rect") || v.contains("ellipse")) {
            const bool rect = v.contains("rect");
            const auto r = numbers(v[rect ? "rect" : "ellipse"], where + (rect ? ".rect" : ".ellipse"), 4);
            a.kind = rect ? ArtworkItem::Kind::Rect : ArtworkItem::Kind::Ellipse;
            a.box = {r[0], r[1], r[2], r[3]};
        } else if (v.contains("circle")) {
            const auto c = numbers(v["circle"], where + ".circle", 3);
            a.kind = ArtworkItem::Kind::Ellipse;
            // A circle [cx, cy, r] becomes an ellipse with its bounding box. Example: [50, 40, 10]
            // gives a box at (40, 30) sized 20 by 20.
            a.box = {c[0] - c[2], c[1] - c[2], 2 * c[2], 2 * c[2]};
        } else if (v.contains("polygon")) {
            a.kind = ArtworkItem::Kind::Polygon;
            const Json& pts = array(v["polygon"], where + ".polygon");
            for (size_t i = 0; i < pts.size(); ++i) {
                const auto p = numbers(pts[i], where + ".polygon[" + std::to_string(i) + "]", 2);
                a.points.push_back({p[0], p[1]});
            }
        } else if (v.contains("path")) {
            a.kind = ArtworkItem::Kind::Path;
            // parsePath reports a malformed path as ArgumentError, and that message is rethrown
            // under the path's place.
            try {
                a.path = ArtworkItem::parsePath(string(v["path"], where + ".path"));
            } catch (const ArgumentError& e) {
                fail(where + ".path", e.message());
            }
        } else {
            a.kind = ArtworkItem::Kind::Text;
            a.text = string(v["text"], where + ".text");
            if (v.contains("name")) a.name = string(v["name"], where + ".name");
            if (v.contains("box")) {
                const auto b = numbers(v["box"], where + ".box", 4);
                a.box = {b[0], b[1], b[2], b[3]};
            } else {
                // Text without a box gets 100 by 20 at the origin.
                a.box = {0, 0, 100, 20};
            }
            if (v.contains("size")) a.size = number(v["size"], where + ".size");
            if (v.contains("color")) a.color = color(v["color"], where + ".color");
            if (v.contains("font")) a.font = string(v["font"], where + ".font");
            if (v.contains("bold")) a.bold = boolean(v["bold"], where + ".bold");
        }
        // Checked after the kind is known, so a key belonging to the other kind is named in the
        // error.
        if (!a.isText()) {
            for (const char* k : {"name", "box", "size", "color", "font", "bold"})
                if (v.contains(k)) fail(where, std::string("\"") + k + "\" belongs to text only");
        } else if (v.contains("fill") || v.contains("line") || v.contains("fillAlpha")) {
            fail(where, "text has a \"color\", not a fill or line");
        }
        // A fill starts fully opaque; fillAlpha may override it only when a fill is present.
        if (v.contains("fill")) a.fill = FillStyle{color(v["fill"], where + ".fill"), 1};
        if (v.contains("fillAlpha")) {
            if (!a.fill) fail(where + ".fillAlpha", "fillAlpha without a fill");
            a.fill->alpha = number(v["fillAlpha"], where + ".fillAlpha");
        }
        if (v.contains("line")) {
            const Json& l = object(v["line"], where + ".line", {"width", "color", "alpha"});
            // Line keys left out keep LineStyle's defaults. The width check runs after reading, so
            // it also covers that default.
            LineStyle line;
            if (l.contains("width")) line.thickness = number(l["width"], where + ".line.width");
            if (l.contains("color")) line.color = color(l["color"], where + ".line.color");
            if (l.contains("alpha")) line.alpha = number(l["alpha"], where + ".line.alpha");
            if (line.thickness < 0) fail(where + ".line.width", "a line width cannot be negative");
            a.line = line;
        }
        if (!a.isText() && !a.fill && !a.line) fail(where, "a shape needs a \"fill\" or a \"line\"");
        return a;
    }

  private:
    const std::string& source_;
};

}  // namespace

// Only sniffs the first meaningful character and does not validate the JSON. A leading UTF-8
// byte-order mark and whitespace are skipped, and input that is empty or all whitespace is not
// recognised.
bool JsonMovieReader::recognises(std::string_view bytes) const {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark some editors add
    for (char c : bytes) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        // An object, or a comment before it.
        return c == '{' || c == '/';
    }
    return false;
}

// Parse errors become IOError marked as invalid JSON. IOErrors from Reading already carry the
// source and pass through unchanged. Any nlohmann exception escaping the walk is wrapped with the
// source name.
std::shared_ptr<MovieDefinition> JsonMovieReader::read(std::string_view bytes,
                                                       const std::string& source) const {
    Json doc;
    try {
        doc = JsonParser::parse(bytes, {.maxDepth = kMaxNesting, .comments = true});
    } catch (const ArgumentError& e) {
        throw IOError(source + ": not valid JSON: " + e.message());
    }
    auto movie = std::make_shared<MovieDefinition>();
    movie->source = source;
    try {
        Reading(source).movie(doc, *movie);
    } catch (const Json::exception& e) {
        throw IOError(source + ": " + e.what());
    }
    return movie;
}

}  // namespace platform
