#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/values/Value.h"

namespace net::quorseldesign::ANEQuorselIOS {

// The signed-in player, as the native side fills it.
class GCLocalPlayer : public platform::Object {
  public:
    static constexpr const char* CLASS_NAME = "net.quorseldesign.ANEQuorselIOS.GCLocalPlayer";

    std::string id;
    std::string alias;

    // Makes the class known to native code that builds it.
    static void defineScriptClass();
    // The player a native result holds; none unless the result is an instance of this class.
    static std::shared_ptr<GCLocalPlayer> fromValue(const platform::Value& value);
};

}  // namespace net::quorseldesign::ANEQuorselIOS
