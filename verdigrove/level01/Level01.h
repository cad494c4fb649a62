#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory01.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level01 {

// The first level: picks the scene class for the party's scene, shows the objectives bar of the
// feather quest (three slots lit one by one as the feathers are found), fades the music bed when the
// player idles, and ends a celebration tune with `killDelayedSounds`.
//
// Scenes that celebrate schedule the end of it on the level, so that `destroy` can cancel it:
//   platform::TweenMax::delayedCall(18, platform::callback(level.get(), &Level01::killDelayedSounds));
class Level01 : public core::Level {
  public:
    Level01();
    ~Level01() override;

    // Makes level 1 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 1's scenes by id (1, 3 … 11: there is no scene 2).
    static const core::SceneTable& sceneTable();

    std::string className() const override { return "Level01"; }

    void loadScene() override;
    void createObjectives(const std::string& target = "") override;
    void initObjectives(const std::string& target = "") override;
    void animateObjectives(const std::string& target = "", int delay = 25, int open = 2) override;
    void timerWakeUp(bool hard = true, int delay = 10000) override;
    // The end of a celebration: looped beds back, idle timer restarted, the scene's music hook run.
    void killDelayedSounds();
    // The twig card `vetvicka`, shared by scenes 8 and 10 and run after every twig tap in either:
    // scene 10's twigs 1, 2 and 4 bent, its twig 3 bent twice and scene 8's two twigs bent twice.
    bool vetevCheck();
    void destroy() override;

  protected:
    void animateHandler(platform::Event& event) override;
    void timerhandler() override;

  private:
    // A child clip of the objectives bar; a missing one is an error.
    std::shared_ptr<platform::MovieClip> barClip(const std::string& name) const;
    platform::Value& record(size_t index) const;
    // Found feathers (0 … 3): the truthy flags of record 6.
    int feathersFound() const;
    bool allFeathersFound() const;
    void lightSlot(int slot);

    core::assets::Inventory01 Inventory;
};

}  // namespace verdigrove::level01
