#pragma once

#include <memory>
#include <string>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05 {
class Level05SoundManager;
}

namespace verdigrove::level05::entities {

// What the eight cows of the first crossroads share: each is bound to the scene movie's "krava<n>",
// keeps its act in the key "krava<n>" of scene 2's record (0 until the player has set it off, above 0
// after, never lowered) and asks its scene to check the herd (`Level05Scene02::checkCard`). The
// groups are `Scene02KravaSazeni` (cows 1 and 2, planting), `Scene02KravaZere` (3, 5, 6 and 7, eating)
// and the two of their own, `Scene02Krava4` (the running pair) and `Scene02Krava8` (the sleeper).
class Scene02Krava : public core::entities::Entity {
  public:
    static constexpr int SCENE_RECORD = 2;

    ~Scene02Krava() override;

    int number() const { return number_; }
    // "krava<n>": the clip's name and the key of the record.
    const std::string& key() const { return key_; }

  protected:
    explicit Scene02Krava(int number);

    void enterSceneHandler() override;

    // The cow's key of scene 2's record, live.
    platform::Value& value() const;
    // The herd check of the scene.
    void checkCard() const;
    static std::shared_ptr<Level05SoundManager> sounds();

  private:
    int number_;
    std::string key_;
};

}  // namespace verdigrove::level05::entities
