#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory02.h"
#include "verdigrove/core/assets/Map02.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level02 {

// The second level: picks the scene class for the party's scene, keeps the key panel of the HUD (five
// slots filled with a jingle as the keys are found), shows the level map with a marker per visited
// scene, and mixes the desert music layers of scenes 10-13 (`checkClicks`).
//
// A scene that hands over a key writes `keyFound` into its record first, then:
//   levelAs<Level02>()->animateObjectives("key1", 25, 2);
class Level02 : public core::Level {
  public:
    // The desert music layers: layer n (1 … 5) plays on channel FIRST_DESERT_LAYER + n - 1.
    static constexpr int FIRST_DESERT_LAYER = 4;
    static constexpr int DESERT_LAYERS = 5;
    // Frames of a key clip: arrival 1 … 9, at rest 10.
    static constexpr int KEY_ARRIVED_FRAME = 9;
    static constexpr int KEY_REST_FRAME = 10;
    static constexpr double SILHOUETTE_ALPHA = 0.4;

    Level02();
    ~Level02() override;

    // Makes level 2 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 2's scenes by id (1 … 30).
    static const core::SceneTable& sceneTable();
    // The frame of the map's `list` for the party's place: the current scene id and exit id.
    static int mapLocationFrame(const platform::Value& currentSceneId, const platform::Value& exitId);

    std::string className() const override { return "Level02"; }

    void loadScene() override;
    void createObjectives(const std::string& target = "") override;
    void initObjectives(const std::string& target = "") override;
    // After `delay` frames: the next key slot fills (objectives "keys"), or the keys fade out ("none").
    void animateObjectives(const std::string& target = "", int delay = 25, int open = 2) override;
    // The desert layers: `increase` false (a desert scene entered) starts them silent when they are
    // not playing; true (a tap) moves the counter on. Either way the counter's layers are faded.
    void checkClicks(bool increase = true);
    // The number of keys found (0 … 5).
    int keysFound() const;
    void destroy() override;

  protected:
    void animateHandler(platform::Event& event) override;
    void mapaHandler(platform::Event& event) override;
    void closeMapaHandler(platform::Event& event) override;
    // Fills the open map: the visited scenes' markers and the party's place.
    virtual void initMap();

  private:
    platform::Value& record(size_t index) const;
    // A child of the key panel `klice`; a missing one is an error.
    std::shared_ptr<platform::MovieClip> panelClip(const std::string& name) const;
    std::shared_ptr<platform::MovieClip> keyClip(int slot) const;
    std::shared_ptr<platform::MovieClip> silhouette(int slot) const;
    void hideMarkers();
    void playJingle(const std::string& name);
    // Shows key slot `slot` arriving, with its jingle unless it is the first (which plays all five).
    void animateKey(int slot);

    core::assets::Inventory02 Inventory;
    core::assets::Map02 Map02;
};

}  // namespace verdigrove::level02
