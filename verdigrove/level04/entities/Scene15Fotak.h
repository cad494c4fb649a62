#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Prop.h"

namespace verdigrove::level04::entities {

// The junk shop's camera: one tap takes one picture (its flash up to "end", where it rests for good,
// `fotak` of the house 1).
class Scene15Fotak : public Scene15Prop {
  public:
    static constexpr int SOUND_CHANNEL = 14;
    static constexpr int UNUSED = 0;
    static constexpr int USED = 1;

    Scene15Fotak();
    ~Scene15Fotak() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
};

}  // namespace verdigrove::level04::entities
