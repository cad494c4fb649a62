#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timeline/MovieDefinition.h"

namespace platform {

// Turns the bytes of a movie file into a checked MovieDefinition. Each file format has one reader;
// `decode` picks the reader that recognises the bytes, so a new format is one more registered class.
class MovieReader {
  public:
    virtual ~MovieReader() = default;

    virtual const char* formatName() const = 0;
    // Whether the bytes look like this reader's format (a cheap look at their start).
    virtual bool recognises(std::string_view bytes) const = 0;
    // The movie, not yet finalized. A fault throws IOError naming `source` and the fault.
    virtual std::shared_ptr<MovieDefinition> read(std::string_view bytes,
                                                  const std::string& source) const = 0;

    // Reads and checks a movie with the first registered reader that recognises it. Every fault,
    // including bytes of no known format, throws IOError "<source>: <fault>".
    static std::shared_ptr<const MovieDefinition> decode(std::string_view bytes, const std::string& source);
    // Readers registered later are tried first. The JSON reader is always there.
    static void registerReader(std::shared_ptr<const MovieReader> reader);

  private:
    static std::vector<std::shared_ptr<const MovieReader>>& readers();
};

}  // namespace platform
