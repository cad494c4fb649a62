#pragma once

#include <memory>
#include <string>

#include "verdigrove/core/entities/Entity.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

class DreamBubbleHost;

// What the five dream bubbles of the drunkards' house share: each binds the house clip's child named
// after it ("houbaBublina", …), plays the bubbles' bed on channel 5 while its game runs, and at the end
// of its game stops its clip, fades the bed and hands its member back to the house.
class DreamBubble : public core::entities::Entity {
  public:
    static constexpr int BED_CHANNEL = 5;
    static constexpr double BED_FADE_IN = 4;
    static constexpr double END_FADE = 1;
    static constexpr double EXIT_FADE = 0.5;

    // The member whose dream this is ("houba", "vetev", "lampion", "makovice", "pirko").
    const std::string& character() const { return character_; }
    // The clip of the house movie the bubble plays on.
    const std::string& clipName() const { return clipName_; }

    // The teardown: no more per-frame work, what the bubble scheduled is cancelled, the bed fades out
    // over 0.5 s. Bubbles with more channels fade them too.
    void exitSceneHandler() override;

  protected:
    DreamBubble(std::string clipName, std::string character);

    void enterSceneHandler() override;

    // The bed "07podklad_psy" fades in over 4 s on channel 5, endlessly.
    void startBed();
    // The game is over: the clip stops, the bed fades out over 1 s and the house takes the member back
    // (which tears this bubble down).
    void endGame();

    static std::shared_ptr<Level04SoundManager> sounds() { return Level04SoundManager::instance(); }

  private:
    std::string clipName_;
    std::string character_;
};

}  // namespace verdigrove::level04::entities
