/*
 * Implements the local-only connection: each connect or close sets the connected flag and uri at
 * once, then queues a "netStatus" event on the player, so listeners hear it at the next tick
 * rather than during the call.
 */
#include "platform/media/NetConnection.h"

#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/VideoService.h"
#include "platform/runtime/Player.h"

namespace platform {

NetConnection::NetConnection() {
    VideoService::instance().install();
}

void NetConnection::connect(std::nullptr_t) {
    connected_ = true;
    uri_ = "null";
    report("NetConnection.Connect.Success", "status");
}

void NetConnection::connect(const std::string& command) {
    connected_ = false;
    uri_ = command;
    Log::write("NetConnection: no server to connect to at \"" + command + "\"");
    report("NetConnection.Connect.Failed", "error");
}

void NetConnection::close() {
    // Closing an unconnected link reports nothing, so a second close is silent.
    if (!connected_) return;
    connected_ = false;
    report("NetConnection.Connect.Closed", "status");
}

void NetConnection::report(const std::string& code, const std::string& level) {
    // The token check at the tick skips the dispatch if this object no longer exists by then.
    Player::instance().post([self = sharedSelf(), token = lifetimeToken(), this, code, level] {
        if (!token->object) return;
        NetStatusEvent event = NetStatusEvent::status(code, level);
        dispatchCaught(event);
    });
}

}  // namespace platform
