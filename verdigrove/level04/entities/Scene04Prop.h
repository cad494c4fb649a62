#pragma once

#include <string>

#include "platform/core/Function.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// What the props of house 4's finished stand share. The stand makes each on a clip of its own and
// sets, in this order, its scene, `name` (the key of the prop's state in house 4's record) and its
// clip, which restores the prop from that state at once. Most props play a first run up to their
// label "button", where their tap is armed and they are ready from then on.
class Scene04Prop : public core::entities::Entity {
  public:
    // The state of a prop that waits at "button": 0 on its first run, 1 once it has got there.
    static constexpr int FIRST_RUN = 0;
    static constexpr int ARMED = 1;

    std::string name;

    // The stand binds the clip itself.
    void enterSceneHandler() override {}

  protected:
    platform::Value& state() const;
    // Restores a prop that waits at "button": on its first run it plays, armed it stands there (its
    // row arms the tap on the next frame). False for any other state, which the prop handles.
    bool playOrStandAtButton();
    // The row at "button": the tap armed, the clip stopped, the first run over.
    template <class T>
    void armAtButton(void (T::*handler)()) {
        aClick("button", handler);
        clipRef().stop();
        if (state().toInt() == FIRST_RUN) state() = ARMED;
    }
};

}  // namespace verdigrove::level04::entities
