#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The large bonsai of house 4's finished stand (the stand clip's "bonzai"). It comes into view and
// waits at "button" for one tap, then grows to "end" and stays grown; the lantern's second flight
// needs it grown. Its state is house 4's `bonzaiRust`: 0 first run, 1 waiting for the tap, 2 grown.
class Scene04Bonzai : public core::entities::Entity {
  public:
    static constexpr int SOUND_CHANNEL = 4;
    static constexpr int FIRST_RUN = 0;
    static constexpr int WAITING = 1;
    static constexpr int GROWN = 2;

    // The prop's key in house 4's record; the stand sets it before the clip.
    std::string name;

    void enterSceneHandler() override {}
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    platform::Value& state() const;
};

}  // namespace verdigrove::level04::entities
