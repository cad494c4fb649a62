#pragma once

#include <memory>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// Bush 4 of the second cells maze, four of them on "m4_1" … "m4_4" (the scene hands them their clips):
// an ornament that plays once through to "gotoStart" at a tap and rests on frame 1 again; it stores
// nothing and leaves the hops alone.
class Scene12Malinovec4 : public core::entities::Entity {
  public:
    static constexpr int TAP_CHANNEL = 4;

    Scene12Malinovec4();
    ~Scene12Malinovec4() override;

    void addButton();
    void removeButton();
    void exitSceneHandler() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
};

}  // namespace verdigrove::level05::entities
