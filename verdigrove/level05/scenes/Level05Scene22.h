#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The dead end "slepa02" with the puppet theatre, reached from the crossroads "roz08" (scene 21). Each
// tap on the theatre plays the next of six shows (`divadlo` of record 22 holds the next one); the first
// switches the lights on, the sixth offers one of the level's seeds and, at its end, gives the card
// "divadlo" (once) and starts the cycle again. The walks and shows play on the scene's own timeline.
class Level05Scene22 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 22;
    static constexpr int CROSSROADS_ID = 21;
    static constexpr int SEED_RECORD = 6;
    static constexpr int MUSIC_CHANNEL = 3;
    static constexpr int LIGHTS_CHANNEL = 8;
    static constexpr int VOICE_CHANNEL = 9;
    static constexpr int MUSIC_LOOPS = 1000000;
    static constexpr int LIGHTS_ON_FRAME = 40;
    static constexpr int LANTERNS = 8;
    static constexpr int WALK_IN_STEPS_OUT = 20;
    static constexpr double SEED_FADE = 0.5;
    static constexpr const char* REST_LABEL = "slepa02-krizovatka";
    static constexpr const char* WALK_IN = "slepa02-z-roz08-do-slepa02";
    static constexpr const char* WALK_OUT = "slepa02-z-slepa02-do-roz08";
    static constexpr const char* VOICE_CUE = "slepa02-kasparekSound";
    static constexpr const char* CARD = "divadlo";

    // A show: its label, its voice and the frames from the tap to the voice (0: at the voice cue).
    struct Show {
        const char* label;
        const char* voice;
        int voiceDelay;
    };
    static const std::vector<Show>& shows();

    Level05Scene22();
    ~Level05Scene22() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene22"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter();

    void peckaTakeHandler();
    void divadloHandler();
    void button21Handler();

  private:
    void playVoice(std::string voice);
    void offerSeed();
    void showEnd(bool last);
    int nextShow() const;
};

}  // namespace verdigrove::level05::scenes
