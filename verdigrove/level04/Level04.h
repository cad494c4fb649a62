#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory04.h"
#include "verdigrove/core/assets/Map04.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level04 {

class Level04Model;

// The fourth level, the town: picks the scene class for the party's scene (and the menu's border),
// counts the chickens that are home and the coins, keeps the objectives bar (the chicken counter, six
// item icons and up to three coins) and shows the town map.
//
// A scene that hands over or takes an item writes its record first, then asks for the bar's animation:
//   sceneRecord(3)["vejce"] = Level04Model::HELD;
//   levelAs<Level04>()->animateObjectives("vejce in");        // shown one frame later
class Level04 : public core::Level {
  public:
    static constexpr int LAST_SCENE = 23;
    // The bar's row: its centre and the distance of two places.
    static constexpr double ROW_CENTRE = 480;
    static constexpr double ROW_SPACING = 60;
    static constexpr double ROW_TIME = 0.2;
    static constexpr double ICON_FADE = 0.2;
    static constexpr double COUNTER_FADE = 0.3;
    // The counter's animation ends on this frame of "kurata".
    static constexpr int COUNTER_END = 43;
    // Frames after which a leaving icon lets the bar slide up.
    static constexpr int CLOSE_DELAY = 2;
    // The map's markers appear this many frames after it opens.
    static constexpr int MAP_DELAY = 3;

    // An item of the bar's row: its icon, the record and key that hold it, the last frame of its
    // hover loop.
    struct Item {
        const char* name;
        int record;
        int loopEnd;
    };
    // In row order: small coin, jar, egg, hat, pumpkin, idol.
    static const std::vector<Item>& items();
    // The coin icons of the coin group, each looping to frame COIN_LOOP_END.
    static constexpr int COIN_ICONS = 3;
    static constexpr int COIN_LOOP_END = 21;

    Level04();
    ~Level04() override;

    // Makes level 4 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 4's scenes by id, 1 … 23 (any other id goes back to the menu).
    static const core::SceneTable& sceneTable();

    std::string className() const override { return "Level04"; }

    // The menu border (4; 1 for the streets, the ant nest and the square, 5 for the tunnel), then the
    // scene of the table.
    void loadScene() override;
    void destroy() override;

    // The chickens home (0 … 14).
    int checkNumberFound();
    // The coins the party holds (0 … 5).
    int getMinceNumber() const;
    // Once three coin places have been taken, the others close (20).
    void checkMince();

    // ---- The objectives bar ----
    void createObjectives(const std::string& target = "") override;
    void initObjectives(const std::string& target = "") override;
    void destroyObjectives(const std::string& target = "") override;
    // One bar animation by target ("kureEnter", "kure", "<item> in|out", "mince in", "mince0N out");
    // with `delay` not 0 it runs on the next frame, with open 2 (every target deferred in a frame, in
    // order). `open` is the bar's slide state from now.
    void animateObjectives(const std::string& target = "", int delay = 25, int open = 2) override;

    // Hover loops of the nine icons: 0 still, 2 finger over, 1 finger left (finish the loop).
    int isAnimatingVejce = 0;
    int isAnimatingBanka = 0;
    int isAnimatingPenizek = 0;
    int isAnimatingBonzai = 0;
    int isAnimatingDyne = 0;
    int isAnimatingModla = 0;
    int isAnimatingMince01 = 0;
    int isAnimatingMince02 = 0;
    int isAnimatingMince03 = 0;
    // The targets waiting for the next frame, in the order they were asked for.
    std::vector<std::string> delayTargets;

  protected:
    platform::Value savedSceneId() const override;
    void animateHandler(platform::Event& event) override;
    void mapaHandler(platform::Event& event) override;
    void closeMapaHandler(platform::Event& event) override;
    // Fills the open map: the visited places' markers and the party's place.
    virtual void initMap();
    // Lays the row out: "create" at once, "animate" over ROW_TIME with `target` arriving or leaving.
    virtual void createSpace(const std::string& type, const std::string& target);
    virtual void delayAnimateHandler(platform::Event& event);

    void penizekOverHandler();
    void penizekOutHandler();
    void bankaOverHandler();
    void bankaOutHandler();
    void vejceOverHandler();
    void vejceOutHandler();
    void bonzaiOverHandler();
    void bonzaiOutHandler();
    void dyneOverHandler();
    void dyneOutHandler();
    void modlaOverHandler();
    void modlaOutHandler();
    void mince01OverHandler();
    void mince01OutHandler();
    void mince02OverHandler();
    void mince02OutHandler();
    void mince03OverHandler();
    void mince03OutHandler();

  private:
    Level04Model& levelModel() const;
    platform::Value& record(size_t index) const;
    bool holds(const Item& item) const;
    void animateNow(std::string target);
    void addHover(const std::string& icon);
    void removeHover(const std::string& icon);
    int* hoverFlag(const std::string& icon);
    void stepHover(const std::string& path, int& flag, int loopEnd);
    void setMarkersVisible(bool shown);

    core::assets::Inventory04 Inventory;
    core::assets::Map04 Map04;
};

}  // namespace verdigrove::level04
