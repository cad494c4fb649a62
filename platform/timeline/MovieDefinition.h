#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/timeline/SymbolDefinition.h"

namespace platform {

// A movie in memory, independent of the file format it came from: frame rate, stage size, the main
// timeline and the symbols it and its children place. Clips made from it share it (shared_ptr to
// const), so it must not change once finalized.
struct MovieDefinition {
    // The file it was read from (or a name given by the builder); every fault names it.
    std::string source;
    double frameRate = 25;
    int stageWidth = 1024;
    int stageHeight = 640;
    // The main timeline; its id is empty and it is always a clip.
    SymbolDefinition root;
    std::vector<SymbolDefinition> symbols;

    // Limits that keep a hostile file from exhausting memory.
    static constexpr int kMaxFrames = 1'000'000;
    static constexpr size_t kMaxSymbols = 100'000;

    // Index of the symbol, or -1.
    int findSymbol(std::string_view id) const;
    // -1 is the main timeline.
    const SymbolDefinition& symbol(int index) const {
        return index < 0 ? root : symbols[static_cast<size_t>(index)];
    }

    // Checks the movie and builds its lookup tables. A fault throws IOError "<source>: <where>:
    // <what>" (for example "data/01/1_04.movie.json: timeline.labels[3]: label "walk" at frame 70 is
    // past the last frame (60)").
    void finalize();
};

}  // namespace platform
