#pragma once

#include "platform/timeline/MovieReader.h"

namespace platform {

// The JSON text form of a movie (docs/movie-format.md). Strict: an unknown key, a value of the wrong
// type or a number out of range is a fault naming the file and the place ("timeline.children[2].x").
// Comments (// and /* */) are allowed.
class JsonMovieReader : public MovieReader {
  public:
    static constexpr const char* kFormat = "verdigrove-movie";
    static constexpr int kVersion = 1;
    // Deeper nesting than any movie needs is refused while parsing, before any deep tree is built.
    static constexpr int kMaxNesting = 64;

    const char* formatName() const override { return kFormat; }
    bool recognises(std::string_view bytes) const override;
    std::shared_ptr<MovieDefinition> read(std::string_view bytes, const std::string& source) const override;
};

}  // namespace platform
