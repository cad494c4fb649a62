#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace verdigrove::core::assets {

// The artwork the application carries with it (intro clip, loading animation, debug buttons, party
// picker, card corner, objectives bars, maps, menu fades, album frame, a few scene props), kept in
// one packaged movie whose symbols are exported under the class names the game creates them by.
// Loaded once at launch into the platform's symbol library; `create` loads it on first use when
// nothing has yet.
class EmbeddedAssets {
  public:
    // The packaged movie, by the game's own path form (read from data/core/assets.movie.json).
    static constexpr const char* PATH = "data/core/assets.swf";

    // Reads the movie and exports its symbols. An unreadable or malformed file is reported on the
    // log and answers false; whatever was exported before stays.
    static bool load();
    // Why the last `load` failed, saying which file and why; empty after a success or before any.
    // A start that cannot go on without the artwork reports it and stops.
    static const std::string& loadError() { return loadError_; }
    static bool has(const std::string& className);
    // A fresh instance of the class, or null (with a log line) when the artwork has no such class.
    static std::shared_ptr<platform::DisplayObject> create(const std::string& className);

  private:
    static inline std::string loadError_;
};

}  // namespace verdigrove::core::assets
