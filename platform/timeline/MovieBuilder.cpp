/*
 * Turns the builder's settings into a movie. `assemble` copies the rate, the stage size, the main
 * timeline and each symbol, in the order the symbols were first asked for. `build` runs `finalize`
 * on that copy, so a bad movie throws IOError just as a file would. `toJson` and `writeFile`
 * serialize that checked movie.
 */
#include "platform/timeline/MovieBuilder.h"

#include <fstream>

#include "platform/core/Error.h"
#include "platform/timeline/JsonMovieWriter.h"

namespace platform {

MovieBuilder::MovieBuilder(std::string source) : source_(std::move(source)) {}

MovieBuilder& MovieBuilder::frameRate(double fps) {
    frameRate_ = fps;
    return *this;
}

MovieBuilder& MovieBuilder::stage(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
    return *this;
}

// A linear search by id returns the existing builder. The deque keeps the references it has handed
// out valid when `emplace_back` adds a new symbol.
SymbolBuilder& MovieBuilder::symbol(const std::string& id, SymbolDefinition::Kind kind) {
    for (auto& [name, builder] : symbols_)
        if (name == id) return builder;
    return symbols_.emplace_back(id, SymbolBuilder(id, kind)).second;
}

MovieDefinition MovieBuilder::assemble() const {
    MovieDefinition m;
    m.source = source_;
    m.frameRate = frameRate_;
    m.stageWidth = stageWidth_;
    m.stageHeight = stageHeight_;
    m.root = root_.build();
    for (const auto& entry : symbols_)
        m.symbols.push_back(entry.second.build());
    return m;
}

std::shared_ptr<const MovieDefinition> MovieBuilder::build() const {
    auto movie = std::make_shared<MovieDefinition>(assemble());
    movie->finalize();
    return movie;
}

std::string MovieBuilder::toJson() const {
    return JsonMovieWriter::write(*build());
}

void MovieBuilder::writeFile(const std::string& path) const {
    // The movie is checked and serialized before the file is opened, so a failing check throws
    // without truncating an existing file.
    const std::string text = toJson();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw IOError("cannot write " + path);
    out << text;
    // The stream is flushed and tested, so a write that fails after opening also throws.
    if (!out.flush()) throw IOError("cannot write " + path);
}

}  // namespace platform
