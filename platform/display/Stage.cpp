/*
 * Ties the stage to the player: the frame rate is read and written on `Player::instance()`, and
 * pointer targets fall back to the stage itself.
 */
#include "platform/display/Stage.h"

#include "platform/runtime/Player.h"

namespace platform {

Stage::Stage(int stageWidth, int stageHeight) : stageWidth_(stageWidth), stageHeight_(stageHeight) {
    // Qualified call, since `Stage::setName` ignores its argument.
    DisplayObject::setName("null");
}

double Stage::frameRate() const {
    return Player::instance().frameRate();
}

void Stage::setFrameRate(double fps) {
    Player::instance().setFrameRate(fps);
}

std::shared_ptr<InteractiveObject> Stage::hitTarget(const Point& stagePoint) {
    DisplayObject* t = pointerTarget(stagePoint);
    // Nothing took the point, so the stage is the target.
    if (!t) return sharedAs<InteractiveObject>();
    return t->sharedAs<InteractiveObject>();
}

}  // namespace platform
