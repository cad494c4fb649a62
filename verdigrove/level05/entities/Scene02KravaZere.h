#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level05/entities/Scene02Krava.h"

namespace verdigrove::level05::entities {

// An eating cow (cows 3, 5, 6 and 7). Its first tap makes it eat and stand at the pose "stop" (key 1,
// herd check); the next plays on to "gotoStart", which puts it back on frame 1 (key 2), ready for
// the next tap. Entered with the key 1 it stands at "stop" at once.
class Scene02KravaZere : public Scene02Krava {
  public:
    static constexpr int AT_POSE = 1;
    static constexpr int BACK_AT_START = 2;

    // What tells the four apart besides their number: the sound of a tap and its channel.
    struct Voice {
        const char* sound;
        int channel;
    };

    ~Scene02KravaZere() override;

    void exitSceneHandler() override;

    const Voice& voice() const { return voice_; }

  protected:
    Scene02KravaZere(int number, const Voice& voice);

    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();

  private:
    Voice voice_;
};

}  // namespace verdigrove::level05::entities
