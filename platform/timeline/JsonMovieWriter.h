#pragma once

#include <string>

#include "platform/timeline/MovieDefinition.h"

namespace platform {

// Writes a movie in the JSON text form that JsonMovieReader reads: one key per line, short arrays
// and small objects on one line, values equal to their defaults left out.
class JsonMovieWriter {
  public:
    static std::string write(const MovieDefinition& movie);
};

}  // namespace platform
