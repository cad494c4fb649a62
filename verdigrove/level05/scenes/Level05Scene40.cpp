#include "verdigrove/level05/scenes/Level05Scene40.h"

#include <algorithm>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level05::scenes {

Level05Scene40::Level05Scene40() : Level05MazeScene(SCENE_ID) {}

Level05Scene40::~Level05Scene40() = default;

int Level05Scene40::stretchLevel(double distance) {
    const int level = static_cast<int>((distance - 600) / 50) + 1;
    return std::clamp(level, 1, 5);
}

void Level05Scene40::tahaniHandler() {
    platform::Point target;
    if (isDragging == AT_FINGER) {
        target = {core::MouseManager::mMouseX, core::MouseManager::mMouseY};
    } else if (isDragging == AT_OKO2 || isDragging == AT_INSECT) {
        auto marker = clip(isDragging == AT_OKO2 ? "oko2" : "plosticePoint");
        target = {marker->x(), marker->y()};
    } else {
        target = mouthPoint(design().mouthOffset);
    }
    const auto pose = placeArm(target);
    auto oko2 = clip("oko2");
    oko2->setX(target.x);
    oko2->setY(target.y);
    if (isDragging != AT_FINGER) return;
    dragSound = stretchLevel(pose.distance);
    if (dragSound != lastDragSound) {
        sounds()->playSound(platform::cat("40natahovani", dragSound), STRETCH_CHANNEL, STRETCH_LOOPS, 0);
        sounds()->setVolume(STRETCH_CHANNEL, 0.5 + 0.1 * dragSound);
    }
    lastDragSound = dragSound;
}

}  // namespace verdigrove::level05::scenes
