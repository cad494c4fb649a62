#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory03.h"
#include "verdigrove/core/assets/Map03a.h"
#include "verdigrove/core/assets/Map03b.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level03 {

class Level03Model;

// The third level: picks the scene class for the party's scene (the menu border by the map half),
// shows the two-part map, fades the background music when the player idles, ends a child's
// celebration (`killDelayedSounds`) and keeps the objectives bar: the children counter and the four
// items the party carries (`pampeliska`, `zizala`, `rak`, `plasicka`).
//
// A scene that hands over or takes an item writes its record first, then asks for the bar's animation:
//   levelAs<Level03>()->animateObjectives("zizala out", 0, 0);
// A celebration schedules its end on the level, so that it survives the scene and dies with the level:
//   levelAs<Level03>()->scheduleKillDelayedSounds(17);
class Level03 : public core::Level {
  public:
    // The scenes of the map's first half (and of the menu border 2); 9 … 25 are the second half.
    static constexpr int FIRST_HALF_LAST_SCENE = 8;
    static constexpr int LAST_SCENE = 25;
    // Open modes of the HUD that the base knows; any other asks for 2.
    static constexpr int OPEN_AND_CLOSE = 2;

    // Frames of the bar's clips: the counter, the dandelion and the three item icons.
    static constexpr int KASTAN_IN_END = 34, KASTAN_IN_REST = 35;
    static constexpr int SLOT_END = 15, SLOT_REST = 16;
    static constexpr int PAMPELISKA_IN_END = 9, PAMPELISKA_IN_REST = 10;
    static constexpr int PAMPELISKA_OUT_END = 12, PAMPELISKA_OUT_REST = 13;
    // The x of the item row's centre and the distance of two icons.
    static constexpr double ITEM_CENTRE = 480;
    static constexpr double ITEM_SPACING = 80;
    static constexpr double SPACE_TIME = 0.2;
    static constexpr double PAMPELISKA_HOVER_SCALE = 1.15;

    Level03();
    ~Level03() override;

    // Makes level 3 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 3's scenes by id (1 … 25).
    static const core::SceneTable& sceneTable();

    std::string className() const override { return "Level03"; }

    // The menu border by map half (2 for scenes 1-8, 3 for 9-25), then the scene of the table; an id
    // outside 1-25 or without a scene class is reported by the base and the game goes to the menu.
    void loadScene() override;
    void createObjectives(const std::string& target = "") override;
    // The bar from the model: the children counter, the held items at rest, laid out.
    void initObjectives(const std::string& target = "") override;
    void destroyObjectives(const std::string& target = "") override;
    // One bar animation: "kastan", "kastanIn", "pampeliska in|out", "zizala in|out", "rak in|out",
    // "plasicka in|out"; other text only lays the icons out again. `open` is the HUD's slide (an
    // unknown mode slides as 2); `delay` frames later when not 0.
    void animateObjectives(const std::string& target = "", int delay = 0, int open = 2) override;
    void timerWakeUp(bool hard = true, int delay = 15000) override;
    // The end of a celebration: `oslavaMusic` off and the current scene's music hook again.
    void killDelayedSounds();
    // `killDelayedSounds` `seconds` from now, on the level (cancelled by `destroy`).
    void scheduleKillDelayedSounds(double seconds);
    void destroy() override;

    // The hover loops of the three item icons: 0 still, 2 finger over, 1 finger left (finish the loop).
    int isAnimatingZizala = 0;
    int isAnimatingRak = 0;
    int isAnimatingPlasicka = 0;

  protected:
    void animateHandler(platform::Event& event) override;
    void mapaHandler(platform::Event& event) override;
    void closeMapaHandler(platform::Event& event) override;
    void timerhandler() override;
    // Fills the open map: the visited scenes' markers and the party's place.
    virtual void initMap();

    void pampeliskaOverHandler();
    void pampeliskaOutHandler();
    void zizalaOverHandler();
    void zizalaOutHandler();
    void rakOverHandler();
    void rakOutHandler();
    void plasickaOverHandler();
    void plasickaOutHandler();

  private:
    Level03Model& levelModel() const;
    platform::Value& record(size_t index) const;
    // Lays the held item icons out: "create" at once, "animate" in SPACE_TIME, `target` naming an icon
    // that arrives or leaves.
    void createSpace(const std::string& type, const std::string& target);
    // The map half reached: the second once scene 9 has been visited.
    bool secondHalf() const;
    void setMarkersVisible(bool shown);
    void addPampeliskaHover();
    void removePampeliskaHover();
    void addBodyHover(const std::string& item);
    void removeBodyHover(const std::string& item);
    void removeAllHovers();
    void playCounterSound(const std::string& name);
    // One item icon's hover loop and its animation ends, every frame.
    void stepHover(const std::string& item, int& state, int loopEnd);
    void stepItem(const std::string& item, int arrivedAt, int leftAt, int animating);

    core::assets::Inventory03 Inventory;
    core::assets::Map03a Map03a;
    core::assets::Map03b Map03b;
};

}  // namespace verdigrove::level03
