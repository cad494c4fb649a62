/*
 * Keeps a process-wide list of format readers and turns movie bytes into a finalized, read-only
 * MovieDefinition using the first reader that recognises them.
 */
#include "platform/timeline/MovieReader.h"

#include "platform/core/Error.h"
#include "platform/timeline/JsonMovieReader.h"

namespace platform {

std::vector<std::shared_ptr<const MovieReader>>& MovieReader::readers() {
    // The list is built on first use, so the JSON reader is there before any registration, and
    // later readers go in front of it.
    static std::vector<std::shared_ptr<const MovieReader>> list{std::make_shared<JsonMovieReader>()};
    return list;
}

void MovieReader::registerReader(std::shared_ptr<const MovieReader> reader) {
    if (reader) readers().insert(readers().begin(), std::move(reader));
}

std::shared_ptr<const MovieDefinition> MovieReader::decode(std::string_view bytes,
                                                           const std::string& source) {
    if (bytes.empty()) throw IOError(source + ": the file is empty");
    for (const auto& reader : readers()) {
        if (!reader->recognises(bytes)) continue;
        std::shared_ptr<MovieDefinition> movie = reader->read(bytes, source);
        // Set before finalize so that its faults name the caller's source, whatever the reader
        // stored.
        movie->source = source;
        movie->finalize();
        return movie;
    }
    throw IOError(source + ": not a movie in a known format");
}

}  // namespace platform
