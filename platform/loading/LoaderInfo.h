#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

class DisplayObject;
class Loader;
struct MovieDefinition;

// What a Loader reports about its movie, and where it sends "init", "complete", "ioError" and
// "unload".
class LoaderInfo : public EventDispatcher {
  public:
    static constexpr const char* INIT = "init";
    static constexpr const char* UNLOAD = "unload";

    std::shared_ptr<Loader> loader() const { return loader_.lock(); }
    std::shared_ptr<DisplayObject> content() const;
    const std::shared_ptr<const MovieDefinition>& movie() const { return movie_; }
    // The file the movie came from, as the bytes named it.
    const std::string& url() const { return url_; }
    uint32_t bytesLoaded() const { return bytesLoaded_; }
    uint32_t bytesTotal() const { return bytesTotal_; }
    double frameRate() const;
    int width() const;
    int height() const;

  private:
    friend class Loader;

    std::weak_ptr<Loader> loader_;
    std::shared_ptr<const MovieDefinition> movie_;
    std::string url_;
    uint32_t bytesLoaded_ = 0;
    uint32_t bytesTotal_ = 0;
};

}  // namespace platform
