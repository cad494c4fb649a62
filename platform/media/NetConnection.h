#pragma once

#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

// The link a NetStream plays through. Only local playback exists: `connect(nullptr)`. Reports
// "NetConnection.Connect.Success" (or ".Failed" for a server address) and ".Closed" as
// "netStatus" events at the next tick.
class NetConnection : public EventDispatcher {
  public:
    NetConnection();

    void connect(std::nullptr_t);
    // A server address: there are no servers, so this fails (reported, not thrown).
    void connect(const std::string& command);
    void close();

    bool connected() const { return connected_; }
    const std::string& uri() const { return uri_; }

  private:
    void report(const std::string& code, const std::string& level);

    bool connected_ = false;
    std::string uri_;
};

}  // namespace platform
