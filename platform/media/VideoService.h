#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/media/PlayerWorld.h"

namespace platform {

class NetStream;
class StageVideo;

// The player's video side: runs playing streams on the clock (a ticker) and tells the stage about
// hardware video surfaces. When a "stageVideoAvailability" listener appears on the stage, the
// availability is sent to it at the start of the next tick (never inside the call that added it),
// and again whenever the availability changes while one listens. Headless there is no hardware
// surface unless a test or the runner says so. A Player::reset drops the old world's streams and
// surfaces; the availability setting stays.
class VideoService {
  public:
    static VideoService& instance();

    // Hooks into the running player; streams and connections do it themselves, the runner may do
    // it at start so that availability is reported even before any film is made.
    void install();

    void setStageVideoAvailable(bool available);
    bool stageVideoAvailable() const { return available_; }
    // The stage's hardware surfaces: one while available, none otherwise. The same object each
    // time within one world.
    std::vector<std::shared_ptr<StageVideo>> stageVideos();
    // The surface handed out in this world, if any, for the renderer; hooks into nothing.
    std::shared_ptr<StageVideo> shownSurface() const { return world_.current() ? surface_ : nullptr; }

  private:
    friend class NetStream;

    struct Playing {
        std::shared_ptr<NetStream> hold;  // null when the stream was not made shared
        NetStream* stream;
        std::shared_ptr<ObjectToken> token;
    };

    VideoService() = default;
    void add(NetStream& stream);
    void remove(NetStream& stream);
    // A stream has started: the surfaces showing it report how they render.
    void rendering(NetStream& stream);
    void pollStage();
    void onTick();

    PlayerWorld world_;
    bool available_ = false;
    bool listening_ = false;
    bool announce_ = false;
    std::shared_ptr<StageVideo> surface_;
    std::vector<Playing> playing_;
};

}  // namespace platform
