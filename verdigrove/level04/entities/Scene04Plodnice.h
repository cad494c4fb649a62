#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The fruiting bodies of house 4's finished stand (the stand clip's "plodnice"): a flower that opens
// on every tap and closes again ("zatazeni"), back at "button" for the next tap. Its state is house
// 4's `plodnice`: 0 first run, 1 armed.
class Scene04Plodnice : public core::entities::Entity {
  public:
    static constexpr int SOUND_CHANNEL = 7;
    // Faded with the flower's own channel when the house is left.
    static constexpr int SPARE_CHANNEL = 3;
    static constexpr int FIRST_RUN = 0;
    static constexpr int ARMED = 1;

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
