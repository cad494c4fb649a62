#pragma once

#include <memory>
#include <string>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04 {
class Level04;
class Level04SoundManager;
}  // namespace verdigrove::level04

namespace verdigrove::level04::entities {

// What the kitchen's props share (house 11: the two pots, the chimney, the bed and the cabinet). Each
// binds the scene clip of its own name when its scene is set, keeps its state in the kitchen's record
// and plays its sounds through level 4's sound manager.
class Scene11Prop : public core::entities::Entity {
  public:
    // The kitchen's record.
    static constexpr int KITCHEN = 11;

    // The scene's door handler takes the prop's hot spots away before the walk out.
    virtual void removeButton() = 0;
    // Leaving the kitchen stops the prop and takes its hot spots away.
    void exitSceneHandler() override;

  protected:
    explicit Scene11Prop(std::string clipName);

    // Binds the scene clip named at construction.
    void enterSceneHandler() override;

    // A key of the kitchen's record.
    platform::Value& kitchen(const std::string& key) const;
    int kitchenValue(const std::string& key) const;
    // The kitchen's card check, after a gnome has been found.
    void checkSkritek() const;
    std::shared_ptr<Level04> level() const;
    static void playSound(const std::string& name, int channel);

  private:
    std::string clipName_;
};

}  // namespace verdigrove::level04::entities
