#pragma once

#include "platform/core/Function.h"
#include "platform/values/Value.h"

namespace platform {

// The object a stream reports its data messages to: `onMetaData` once playback starts (with
// "duration" in seconds), `onCuePoint` for cue points (our films carry none). Either may be empty.
class NetStreamClient {
  public:
    Function<void(const Value&)> onMetaData;
    Function<void(const Value&)> onCuePoint;
};

}  // namespace platform
