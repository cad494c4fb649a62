#pragma once

#include <string>

namespace platform {

// The address of something to load. Loaders read `url` when the load starts, so one request can be
// reused with its url rewritten for every file.
class URLRequest {
  public:
    URLRequest() = default;
    explicit URLRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }

  private:
    std::string url_;
};

}  // namespace platform
