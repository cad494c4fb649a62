#pragma once

#include <string>
#include <vector>

#include "platform/display/Graphics.h"
#include "platform/timeline/ArtworkItem.h"
#include "platform/timeline/TimelineDefinition.h"

namespace platform {

// A symbol of a movie: what one instance of it is made of.
struct SymbolDefinition {
    // clip: a MovieClip with its timeline; sprite: a Sprite with the children of its single frame;
    // shape: a Shape holding only artwork.
    enum class Kind { Clip, Sprite, Shape };

    std::string id;
    Kind kind = Kind::Clip;
    // Exported under this name for SymbolLibrary::create; empty when not exported.
    std::string linkage;
    TimelineDefinition timeline;
    std::vector<ArtworkItem> artwork;

    // The name a C++ class is bound under for this symbol: the linkage name, else the id.
    const std::string& className() const { return linkage.empty() ? id : linkage; }

    // Set by MovieDefinition::finalize.
    bool hasText = false;
    bool hasShapes = false;

    // Draws the shape artwork into an instance's graphics.
    void drawArtwork(Graphics& g) const;

    static const char* kindName(Kind kind);
};

}  // namespace platform
