#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory06.h"
#include "verdigrove/core/assets/Map06.h"

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level06 {

class Level06Model;

// The final level: the hub of six mouths and the five places behind them. It picks the scene class for
// the party's scene (the menu's border is 5 throughout), keeps the level's HUD and shows its map;
// everything else is the base's.
class Level06 : public core::Level {
  public:
    static constexpr int LAST_SCENE = 10;
    static constexpr int BORDER = 5;
    // The map's sheet is stopped this many frames after it opens.
    static constexpr int MAP_DELAY = 3;
    static constexpr double MAP_X = 480;
    static constexpr double MAP_Y = 300;

    Level06();
    ~Level06() override;

    // Makes level 6 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 6's scenes by id, 1 to 10 (any other id goes back to the menu).
    static const core::SceneTable& sceneTable();

    std::string className() const override { return "Level06"; }

    void loadScene() override;
    void destroy() override;

    void createObjectives(const std::string& target = "") override;
    // The base's teardown of the HUD, always with an empty target.
    void destroyObjectives(const std::string& target = "") override;

    // Stops the open map's sheet where its unrolling has come; nothing once the map is closing or gone.
    virtual void initMap();

  protected:
    void animateHandler(platform::Event& event) override;
    void mapaHandler(platform::Event& event) override;
    void closeMapaHandler(platform::Event& event) override;

  private:
    Level06Model& levelModel() const;
    platform::Value& record(size_t index) const;

    core::assets::Inventory06 Inventory;
    core::assets::Map06 Map06;
};

}  // namespace verdigrove::level06
