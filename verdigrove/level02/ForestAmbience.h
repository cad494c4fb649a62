#pragma once

#include <vector>

namespace verdigrove::core {
class SoundManager;
}

namespace verdigrove::level02 {

// The forest ambience that scenes 16, 17 and 18 share: five looped layers "scene17podklad1" …
// "scene17podklad5" on channels 6 to 10. Whichever of the three scenes finds channel 6 free starts
// them silent; each scene then sets its own mix for the ghost's progress (`scenes[18].duchState`).
// Channel 10 is the ghost's: its classes bring it up and down themselves (`ghostAwake`, `ghostGone`).
// The fades belong to the sound manager, so the layers run on while the party moves among the three
// scenes; only the way out to scene 15 fades them away.
class ForestAmbience {
  public:
    static constexpr int FIRST_CHANNEL = 6;
    static constexpr int LAST_CHANNEL = 10;
    static constexpr int GHOST_CHANNEL = 10;

    struct Fade {
        int channel;
        double volume;
        double seconds;
    };
    using Mix = std::vector<Fade>;

    explicit ForestAmbience(core::SoundManager& sounds);

    // Starts the five layers silent unless channel 6 already plays.
    void start();
    // `start`, then the scene's mix for the ghost's progress.
    void enter(int sceneId, int duchState);
    void apply(const Mix& mix);

    // The fifth layer up when the ghost comes to life, down when it vanishes (2 s).
    void ghostAwake();
    void ghostGone();
    // Leaving the forest for scene 15: the first layer fades in 1 s, the others in 2 s, all stopped.
    void fadeAway();

    // The mix that scene 16, 17 or 18 sets on entry; none for another scene.
    static Mix entryMix(int sceneId, int duchState);
    // Scene 17 as its ghost's story goes on: the eggs wait, then the key is offered.
    static Mix eggsWaitingMix();
    static Mix keyOfferedMix();

  private:
    core::SoundManager& sounds_;
};

}  // namespace verdigrove::level02
