#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Error.h"

namespace platform {

// Where navigateToURL hands its addresses. Nothing here opens a browser: the runner installs a hook
// that prints the address; without one it goes to the log. Only http and https addresses are passed
// on; anything else is refused with a log line.
class URLNavigator {
  public:
    using Hook = std::function<void(const std::string& url, const std::string& window)>;
    static void setHook(Hook hook);

    // True when the address was handed on.
    static bool navigate(const std::string& url, const std::string& window);
    static bool isAllowed(const std::string& url);

  private:
    static Hook& hook();
};

inline void navigateToURL(const std::string& url, const std::string& window = "") {
    URLNavigator::navigate(url, window);
}

// A request object with a `url()`, held directly or shared; a null request is the runtime's error.
template <class Request>
requires requires(const Request& r) {
    { r.url() } -> std::convertible_to<std::string>;
}
void navigateToURL(const Request& request, const std::string& window = "") {
    URLNavigator::navigate(request.url(), window);
}

template <class Request>
requires requires(const Request& r) {
    { r.url() } -> std::convertible_to<std::string>;
}
void navigateToURL(const std::shared_ptr<Request>& request, const std::string& window = "") {
    if (!request) throw TypeError("Error #2007: Parameter request must be non-null.", 2007);
    URLNavigator::navigate(request->url(), window);
}

}  // namespace platform
