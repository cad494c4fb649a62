#include "platform/media/PlayerWorld.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"

namespace platform {

bool PlayerWorld::changed() {
    // Each player makes its own stage; comparing owners (not addresses) also tells a new stage
    // that happens to sit where the old one was.
    const std::shared_ptr<Stage> current = Player::instance().stageShared();
    const bool same = seen_ && !stage_.owner_before(current) && !current.owner_before(stage_);
    if (same) return false;
    stage_ = current;
    seen_ = true;
    return true;
}

}  // namespace platform
