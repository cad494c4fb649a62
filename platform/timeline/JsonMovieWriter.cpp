/*
 * Writes a MovieDefinition back out in the JSON form JsonMovieReader reads. write builds an
 * ordered JSON tree: the header, then the main timeline and each symbol through symbolBody, which
 * uses artwork and putState. Values equal to what the reader would fill in are largely left out.
 * emit then prints the tree with two-space indents, putting short flat arrays and objects on one
 * line.
 */
#include "platform/timeline/JsonMovieWriter.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/NumberText.h"
#include "platform/timeline/JsonMovieReader.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Masks to 24 bits and prints six uppercase hex digits, so 0xFF8800 becomes "#FF8800".
std::string colorText(uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

// Whole values below 1e15 in magnitude are stored as integers so they print without a fraction:
// 3.0 prints as 3, while 2.5 stays a double.
Json number(double v) {
    if (v == static_cast<double>(static_cast<int64_t>(v)) && std::abs(v) < 1e15)
        return static_cast<int64_t>(v);
    return v;
}

// Writes only the fields that differ from `base`. tween is written whenever true, because the
// reader resets it for every key.
void putState(Json& out, const Keyframe& k, const Keyframe& base) {
    if (k.x != base.x) out["x"] = number(k.x);
    if (k.y != base.y) out["y"] = number(k.y);
    if (k.scaleX != base.scaleX) out["scaleX"] = number(k.scaleX);
    if (k.scaleY != base.scaleY) out["scaleY"] = number(k.scaleY);
    if (k.rotation != base.rotation) out["rotation"] = number(k.rotation);
    if (k.alpha != base.alpha) out["alpha"] = number(k.alpha);
    if (k.visible != base.visible) out["visible"] = k.visible;
    if (k.tween) out["tween"] = true;
}

Json artwork(const ArtworkItem& a) {
    Json j = Json::object();
    const Rectangle& b = a.box;
    switch (a.kind) {
        case ArtworkItem::Kind::Rect:
            j["rect"] = {number(b.x), number(b.y), number(b.width), number(b.height)};
            break;
        case ArtworkItem::Kind::Ellipse:
            j["ellipse"] = {number(b.x), number(b.y), number(b.width), number(b.height)};
            break;
        case ArtworkItem::Kind::Polygon: {
            Json pts = Json::array();
            for (const Point& p : a.points)
                pts.push_back({number(p.x), number(p.y)});
            j["polygon"] = pts;
            break;
        }
        case ArtworkItem::Kind::Path:
            j["path"] = ArtworkItem::pathText(a.path);
            break;
        case ArtworkItem::Kind::Text:
            j["text"] = a.text;
            if (!a.name.empty()) j["name"] = a.name;
            j["box"] = {number(b.x), number(b.y), number(b.width), number(b.height)};
            j["size"] = number(a.size);
            j["color"] = colorText(a.color);
            // The font is compared against a default-constructed item's font, and only a
            // non-default font is written.
            if (a.font != ArtworkItem{}.font) j["font"] = a.font;
            if (a.bold) j["bold"] = true;
            // Text returns early, since it never carries fill or line keys.
            return j;
    }
    if (a.fill) {
        j["fill"] = colorText(a.fill->color);
        if (a.fill->alpha != 1) j["fillAlpha"] = number(a.fill->alpha);
    }
    if (a.line) {
        Json l = Json::object();
        l["width"] = number(a.line->thickness);
        l["color"] = colorText(a.line->color);
        if (a.line->alpha != 1) l["alpha"] = number(a.line->alpha);
        j["line"] = l;
    }
    return j;
}

Json symbolBody(const SymbolDefinition& s, bool main) {
    Json j = Json::object();
    const TimelineDefinition& t = s.timeline;
    if (!main) {
        if (s.kind != SymbolDefinition::Kind::Clip) j["kind"] = SymbolDefinition::kindName(s.kind);
        if (!s.linkage.empty()) j["linkage"] = s.linkage;
    }
    if (t.frames != 1) j["frames"] = t.frames;
    if (!t.labels.empty()) {
        Json labels = Json::array();
        for (const FrameLabel& l : t.labels)
            labels.push_back({{"name", l.name}, {"frame", l.frame}});
        j["labels"] = labels;
    }
    if (!t.stops.empty()) j["stops"] = t.stops;
    if (!s.artwork.empty()) {
        Json art = Json::array();
        for (const ArtworkItem& a : s.artwork)
            art.push_back(artwork(a));
        j["artwork"] = art;
    }
    if (!t.children.empty()) {
        Json kids = Json::array();
        for (const ChildPlacement& p : t.children) {
            Json c = Json::object();
            if (!p.name.empty()) c["name"] = p.name;
            c["symbol"] = p.symbol;
            // A one-frame span is written as "frame". A span covering the whole timeline is
            // omitted, because the reader defaults to it.
            if (p.firstFrame == p.lastFrame) {
                c["frame"] = p.firstFrame;
            } else if (p.firstFrame != 1 || p.lastFrame != t.frames) {
                c["frames"] = {p.firstFrame, p.lastFrame};
            }
            if (!p.keys.empty()) {
                // The first key is compared with a default Keyframe, matching the reader, which
                // starts it from Keyframe{firstFrame}; its frame is implied by the span.
                putState(c, p.keys.front(), Keyframe{});
                if (p.keys.size() > 1) {
                    Json keys = Json::array();
                    for (size_t i = 1; i < p.keys.size(); ++i) {
                        Json k = Json::object();
                        k["frame"] = p.keys[i].frame;
                        // Later keys are compared with the previous key, with tween cleared. This
                        // mirrors the reader, which copies the previous key but does not inherit
                        // tween.
                        Keyframe base = p.keys[i - 1];
                        base.tween = false;
                        putState(k, p.keys[i], base);
                        keys.push_back(k);
                    }
                    c["keys"] = keys;
                }
            }
            kids.push_back(c);
        }
        j["children"] = kids;
    }
    return j;
}

// Floating values go through numberText; everything else, strings included, is JSON-escaped by
// dump.
std::string scalar(const Json& v) {
    if (v.is_number_float()) return numberText(v.get<double>());
    return v.dump();
}

// True when no element is an object and no nested array holds an array or object. So [[1, 2], [3,
// 4]] is flat, while [{"x": 1}] is not.
bool flat(const Json& v) {
    for (const auto& e : v) {
        if (e.is_object()) return false;
        if (e.is_array()) {
            for (const auto& x : e)
                if (x.is_structured()) return false;
        }
    }
    return true;
}

std::string inlineText(const Json& v) {
    if (v.is_array()) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + inlineText(v[i]);
        return s + "]";
    }
    if (v.is_object()) {
        std::string s = "{";
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            s += (first ? "" : ", ") + Json(key).dump() + ": " + inlineText(value);
            first = false;
        }
        return s + "}";
    }
    return scalar(v);
}

// Empty containers, and flat ones whose one-line text plus indent fits in 100 columns, print
// inline. The top level (indent 0) is always expanded. Everything else prints one element per
// line, each nested two spaces deeper.
void emit(const Json& v, int indent, std::string& out) {
    if (!v.is_structured()) {
        out += scalar(v);
        return;
    }
    const std::string oneLine = inlineText(v);
    // Arrays of numbers and small leaf objects read best on one line.
    if (v.empty() || (flat(v) && oneLine.size() + static_cast<size_t>(indent) <= 100 && indent > 0)) {
        out += oneLine;
        return;
    }
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    const bool array = v.is_array();
    out += array ? "[\n" : "{\n";
    size_t i = 0;
    for (const auto& [key, value] : v.items()) {
        out += pad;
        if (!array) out += Json(key).dump() + ": ";
        emit(value, indent + 2, out);
        // Every element but the last is followed by a comma.
        out += ++i < v.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<size_t>(indent), ' ') + (array ? "]" : "}");
}

}  // namespace

// format and version are always written so the reader's checks pass. The text ends with a newline.
std::string JsonMovieWriter::write(const MovieDefinition& movie) {
    Json doc = Json::object();
    doc["format"] = JsonMovieReader::kFormat;
    doc["version"] = JsonMovieReader::kVersion;
    doc["frameRate"] = number(movie.frameRate);
    doc["stage"] = {{"width", movie.stageWidth}, {"height", movie.stageHeight}};
    doc["timeline"] = symbolBody(movie.root, true);
    Json symbols = Json::object();
    for (const SymbolDefinition& s : movie.symbols)
        symbols[s.id] = symbolBody(s, false);
    doc["symbols"] = symbols;
    std::string out;
    emit(doc, 0, out);
    out += '\n';
    return out;
}

}  // namespace platform
