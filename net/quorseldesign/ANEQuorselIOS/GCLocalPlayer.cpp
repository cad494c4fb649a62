/*
 * Registers the local-player class with the native value store and turns a native result tagged
 * with that class into a GCLocalPlayer.
 */
#include "net/quorseldesign/ANEQuorselIOS/GCLocalPlayer.h"

#include "platform/extension/NativeValueStore.h"

namespace net::quorseldesign::ANEQuorselIOS {

using platform::NativeValueStore;
using platform::Value;

void GCLocalPlayer::defineScriptClass() {
    NativeValueStore::defineClass(CLASS_NAME,
                                  Value::object({{"id", Value::null()}, {"alias", Value::null()}}));
}

std::shared_ptr<GCLocalPlayer> GCLocalPlayer::fromValue(const Value& value) {
    if (!value.isObject() || value.get(NativeValueStore::CLASS_KEY) != Value(CLASS_NAME)) return nullptr;
    auto player = std::make_shared<GCLocalPlayer>();
    // A field that is not a string leaves its member empty, so a player without an alias comes
    // back with alias "".
    if (value.get("id").isString()) player->id = value.get("id").toString();
    if (value.get("alias").isString()) player->alias = value.get("alias").toString();
    return player;
}

}  // namespace net::quorseldesign::ANEQuorselIOS
