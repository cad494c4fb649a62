/*
 * Collects a SymbolDefinition through chained setters. Artwork items are appended in call order,
 * and each line call decorates the item added last. Placements are kept as PlacementBuilders,
 * which build() turns into timeline children using the frame count set by then.
 */
#include "platform/timeline/SymbolBuilder.h"

#include "platform/core/Error.h"

namespace platform {

SymbolBuilder::SymbolBuilder(std::string id, SymbolDefinition::Kind kind) {
    symbol_.id = std::move(id);
    symbol_.kind = kind;
}

SymbolBuilder& SymbolBuilder::kind(SymbolDefinition::Kind kind) {
    symbol_.kind = kind;
    return *this;
}

SymbolBuilder& SymbolBuilder::linkage(std::string name) {
    symbol_.linkage = std::move(name);
    return *this;
}

SymbolBuilder& SymbolBuilder::frames(int count) {
    symbol_.timeline.frames = count;
    return *this;
}

SymbolBuilder& SymbolBuilder::label(std::string name, int frame) {
    // Labels and stops are kept in call order; TimelineDefinition::index sorts them.
    symbol_.timeline.labels.push_back({std::move(name), frame});
    return *this;
}

SymbolBuilder& SymbolBuilder::stop(int frame) {
    symbol_.timeline.stops.push_back(frame);
    return *this;
}

SymbolBuilder& SymbolBuilder::rect(double x, double y, double width, double height, uint32_t fill,
                                   double fillAlpha) {
    ArtworkItem a;
    a.kind = ArtworkItem::Kind::Rect;
    a.box = {x, y, width, height};
    a.fill = FillStyle{fill, fillAlpha};
    return artwork(std::move(a));
}

SymbolBuilder& SymbolBuilder::ellipse(double x, double y, double width, double height, uint32_t fill,
                                      double fillAlpha) {
    ArtworkItem a;
    a.kind = ArtworkItem::Kind::Ellipse;
    a.box = {x, y, width, height};
    a.fill = FillStyle{fill, fillAlpha};
    return artwork(std::move(a));
}

SymbolBuilder& SymbolBuilder::polygon(std::vector<Point> points, uint32_t fill, double fillAlpha) {
    ArtworkItem a;
    a.kind = ArtworkItem::Kind::Polygon;
    a.points = std::move(points);
    a.fill = FillStyle{fill, fillAlpha};
    return artwork(std::move(a));
}

SymbolBuilder& SymbolBuilder::path(const std::string& text, uint32_t fill, double fillAlpha) {
    ArtworkItem a;
    a.kind = ArtworkItem::Kind::Path;
    // parsePath runs here, so a bad path text fails at this call rather than at build.
    a.path = ArtworkItem::parsePath(text);
    a.fill = FillStyle{fill, fillAlpha};
    return artwork(std::move(a));
}

SymbolBuilder& SymbolBuilder::line(double width, uint32_t color, double alpha) {
    // Only the item added last can get a line, and text items cannot take one, so calling line
    // before any shape throws.
    if (symbol_.artwork.empty() || symbol_.artwork.back().isText())
        throw ArgumentError("SymbolBuilder::line: no shape to put a line round");
    // A negative width removes a line set earlier, so line(-1, 0) undoes a previous line call on
    // that item.
    if (width < 0) {
        symbol_.artwork.back().line.reset();
    } else {
        symbol_.artwork.back().line = LineStyle{width, color, alpha};
    }
    return *this;
}

SymbolBuilder& SymbolBuilder::text(std::string name, std::string text, const Rectangle& box, double size,
                                   uint32_t color) {
    ArtworkItem a;
    a.kind = ArtworkItem::Kind::Text;
    a.name = std::move(name);
    a.text = std::move(text);
    a.box = box;
    a.size = size;
    a.color = color;
    return artwork(std::move(a));
}

SymbolBuilder& SymbolBuilder::artwork(ArtworkItem item) {
    symbol_.artwork.push_back(std::move(item));
    return *this;
}

PlacementBuilder& SymbolBuilder::place(std::string name, std::string symbol) {
    // A deque keeps earlier PlacementBuilders at fixed addresses when more are added, so the
    // returned reference stays usable after later place calls.
    return placements_.emplace_back(std::move(name), std::move(symbol));
}

SymbolDefinition SymbolBuilder::build() const {
    // Works on a copy, so build can run more than once. Children are rebuilt from the placements
    // with the current frame count, so frames() may come after place().
    SymbolDefinition s = symbol_;
    s.timeline.children.clear();
    for (const PlacementBuilder& p : placements_)
        s.timeline.children.push_back(p.build(s.timeline.frames));
    return s;
}

}  // namespace platform
