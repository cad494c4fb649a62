/*
 * Common wiring for the forest birds. The constructor stores the scene clip name and the tap
 * target names. Entering the scene binds that clip as the movie, and leaving turns frame handling
 * off and unregisters every listed target. Subclasses arm targets with armButton and answer taps
 * in buttonHandler.
 */
#include "verdigrove/level02/entities/ForestBird.h"

#include <utility>

#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

ForestBird::ForestBird(std::string movieName, std::vector<std::string> buttons)
    : movieName_(std::move(movieName)), buttons_(std::move(buttons)) {}

std::string ForestBird::randomBuzz() {
    // For a draw r with 0 ≤ r < 1, the sound number runs from 1 to BUZZ_COUNT. For example, r =
    // 0.5 gives 3.5, truncated to 3, plus 1 gives 4.
    const int n = static_cast<int>(platform::Random::random() * BUZZ_COUNT) + 1;
    return platform::cat("17bzuknuti_vazka", n);
}

void ForestBird::buzz(int channel) {
    Level02SoundManager::instance()->playSound(randomBuzz(), channel, 0, 0);
}

void ForestBird::enterSceneHandler() {
    setMovie(sceneClip(movieName_));
}

void ForestBird::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
}

void ForestBird::removeButtons() {
    // Every name given at construction is disarmed, whether or not it was armed on this visit.
    for (const auto& name : buttons_)
        disarmButton(name);
}

void ForestBird::armButton(const std::string& name) {
    aClick(name, &ForestBird::buttonHandler, 1);
}

void ForestBird::disarmButton(const std::string& name) {
    rClick(name, &ForestBird::buttonHandler, false);
}

void ForestBird::setButtonVisible(const std::string& name, bool visible) {
    if (auto button = findClip<platform::DisplayObject>(name)) button->setVisible(visible);
}

}  // namespace verdigrove::level02::entities
