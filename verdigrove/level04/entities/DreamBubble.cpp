/*
 * Shared behaviour of the drunkards' house dream bubbles: on scene entry the bubble binds the
 * house clip named by clipName_, its subclasses call startBed when a game begins, and endGame or
 * exitSceneHandler fades that bed out on BED_CHANNEL.
 */
#include "verdigrove/level04/entities/DreamBubble.h"

#include <utility>

#include "platform/core/Error.h"
#include "verdigrove/level04/entities/DreamBubbleHost.h"

namespace verdigrove::level04::entities {

DreamBubble::DreamBubble(std::string clipName, std::string character)
    : clipName_(std::move(clipName)), character_(std::move(character)) {}

void DreamBubble::enterSceneHandler() {
    setMovie(sceneClip(clipName_));
}

void DreamBubble::startBed() {
    sounds()->fadeInSound(BED_FADE_IN, "07podklad_psy", BED_CHANNEL, Level04SoundManager::ENDLESS, false, 1);
}

void DreamBubble::endGame() {
    clipRef().stop();
    sounds()->fadeOutMusic(END_FADE, BED_CHANNEL, true);
    // The running scene must implement DreamBubbleHost, or a TypeError is thrown.
    auto host = std::dynamic_pointer_cast<DreamBubbleHost>(sceneAs());
    if (!host) throw platform::TypeError("a dream bubble runs in the drunkards' house");
    // back tears this bubble down, so it stays the last step here.
    host->back(character_, true);
}

void DreamBubble::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    // A game abandoned before its start must not start later.
    endScheduled();
    sounds()->fadeOutMusic(EXIT_FADE, BED_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
