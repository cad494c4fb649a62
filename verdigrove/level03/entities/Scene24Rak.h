#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// One of the four small crabs of scene 24, bound to the scene clip named `movieName` ("rak02" …
// "rak05"; set before `scene`). It idles in a loop; tapped, it whistles (held on "pisk"), which calls
// the big crab out through the scene's `piskHandler`. A crab that whistled during the visit stays on
// "pisk" should it be bound again.
class Scene24Rak : public core::entities::Entity {
  public:
    static constexpr int CLACK_CHANNEL = 11;
    static constexpr int CLACK_LOOPS = 2;

    // The clack sound of a crab by its clip name.
    static std::string clackSound(const std::string& name);

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // Its hot spot off (kept visible): the crab answers no more taps.
    void removeButton();

    std::string movieName;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    std::string buttonName() const { return movieName + "button"; }
    // Its flag `pisk02` … `pisk05` in the scene-24 record.
    platform::Value& whistled() const;
};

}  // namespace verdigrove::level03::entities
