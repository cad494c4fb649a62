#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/timeline/PlacementBuilder.h"
#include "platform/timeline/SymbolDefinition.h"

namespace platform {

// A symbol (or the main timeline) under construction (see MovieBuilder).
class SymbolBuilder {
  public:
    explicit SymbolBuilder(std::string id, SymbolDefinition::Kind kind = SymbolDefinition::Kind::Clip);

    SymbolBuilder& kind(SymbolDefinition::Kind kind);
    SymbolBuilder& linkage(std::string name);
    SymbolBuilder& frames(int count);
    SymbolBuilder& label(std::string name, int frame);
    SymbolBuilder& stop(int frame);

    // Artwork, drawn in the order given. A line width below 0 means no line.
    SymbolBuilder& rect(double x, double y, double width, double height, uint32_t fill, double fillAlpha = 1);
    SymbolBuilder& ellipse(double x, double y, double width, double height, uint32_t fill,
                           double fillAlpha = 1);
    SymbolBuilder& polygon(std::vector<Point> points, uint32_t fill, double fillAlpha = 1);
    // Path text as in the file format ("M 0 0 L 10 0 Q 20 10 10 20 Z"); a bad text throws ArgumentError.
    SymbolBuilder& path(const std::string& text, uint32_t fill, double fillAlpha = 1);
    // A line round the artwork item added last.
    SymbolBuilder& line(double width, uint32_t color, double alpha = 1);
    SymbolBuilder& text(std::string name, std::string text, const Rectangle& box, double size = 12,
                        uint32_t color = 0);
    SymbolBuilder& artwork(ArtworkItem item);

    // Places a child made of `symbol` under `name`, above those placed before.
    PlacementBuilder& place(std::string name, std::string symbol);

    SymbolDefinition build() const;

  private:
    SymbolDefinition symbol_;
    std::deque<PlacementBuilder> placements_;
};

}  // namespace platform
