#include "platform/media/PlayerWorld.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace platform {

bool PlayerWorld::current() const {
    // Each player makes its own stage; comparing owners (not addresses) also tells a new stage
    // that happens to sit where the old one was.
    const std::shared_ptr<Stage> now = Player::instance().stageShared();
    return seen_ && !stage_.owner_before(now) && !now.owner_before(stage_);
}

bool PlayerWorld::changed() {
    if (current()) return false;
    stage_ = Player::instance().stageShared();
    seen_ = true;
    return true;
}

}  // namespace platform
