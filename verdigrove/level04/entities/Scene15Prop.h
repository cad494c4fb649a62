#pragma once

#include <memory>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04 {
class Level04;
class Level04SoundManager;
namespace scenes {
class Level04Scene15;
}
}  // namespace verdigrove::level04

namespace verdigrove::level04::entities {

class Scene15Vetesnictvi;

// What the eight props of house 15's junk shop share. The shop (Scene15Vetesnictvi) makes each, sets its
// scene (the house) and then its clip, the shop clip's child of the prop's name, which restores the prop
// from its key of the house's record at once; the prop binds no clip of its own.
class Scene15Prop : public core::entities::Entity {
  public:
    static constexpr int HOUSE = 15;

    void enterSceneHandler() override {}
    // Most props are one tap target, "button"; leaving the house stops the prop and takes the tap away.
    void exitSceneHandler() override;

  protected:
    // House 15's record and the chickens' record (1).
    platform::Value& record() const;
    platform::Value& chickens() const;
    std::shared_ptr<scenes::Level04Scene15> house() const;
    std::shared_ptr<Level04> level04() const;
    // The shop, through the house (null once the house has dropped it).
    std::shared_ptr<Scene15Vetesnictvi> shop() const;
    static std::shared_ptr<Level04SoundManager> sounds();
};

}  // namespace verdigrove::level04::entities
