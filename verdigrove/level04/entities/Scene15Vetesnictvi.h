#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

class Scene15Balon;
class Scene15BalonO;
class Scene15Fotak;
class Scene15Klavir;
class Scene15Mura;
class Scene15Pruzina;
class Scene15Slunecnik;
class Scene15Trezor;

// House 15's junk shop (the scene movie's "vetesnictvi"): makes the shop's eight props, each on the shop
// clip's child of its name, and drives them every frame. Sealed (`vetesnictvi` of the house 0), the shop
// stands at its first frame with every prop hidden and its clock silent, until the house starts its clip
// when the cork is pulled; then it shows the balloons, the sunshade, the piano and the camera at
// "balon", the safe at "trezor" and the spring at "end", where it rests open (1), with the door's
// picture switched to its second frame one frame later. The moth shows itself. The piano's loop runs
// silent on channel 5 for the keys to bring up.
class Scene15Vetesnictvi : public core::entities::Entity {
  public:
    static constexpr int HOUSE = 15;
    static constexpr int PIANO_CHANNEL = 5;
    static constexpr int CLOCK_CHANNEL = 7;
    static constexpr double CLOCK_FADE = 1;
    // The door's picture of the open shop.
    static constexpr int DOOR_OPEN_FRAME = 2;

    Scene15Vetesnictvi();
    ~Scene15Vetesnictvi() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    std::shared_ptr<Scene15Balon> balon;
    std::shared_ptr<Scene15BalonO> balonO;
    std::shared_ptr<Scene15Pruzina> pruzina;
    std::shared_ptr<Scene15Klavir> klavir;
    std::shared_ptr<Scene15Trezor> trezor;
    std::shared_ptr<Scene15Fotak> fotak;
    std::shared_ptr<Scene15Slunecnik> slunecnik;
    std::shared_ptr<Scene15Mura> mura;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    template <class P>
    void create(std::shared_ptr<P>& field, const std::string& name);
    void show(const std::string& name, bool visible = true);
    platform::Value& record() const;
};

}  // namespace verdigrove::level04::entities
