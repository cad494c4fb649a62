#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/assets/Inventory05.h"
#include "verdigrove/core/assets/Map05.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class SceneTable;
}

namespace verdigrove::level05 {

class Level05Model;

// The fifth level, the glowing wood: picks the scene class for the party's scene, keeps the inventory
// panel (five single items, the seeds with their counter, four artefact slots), the rules of the ten
// seeds, and shows the wood's map.
//
// A scene that hands over or takes an item writes its record first, then asks for the panel:
//   sceneRecord(9)["mic"] = Level05Model::HELD;
//   levelAs<Level05>()->animateObjectives("mic in");           // shown one frame later
// A command that must wait longer (the eye's submarine) is the level's, so that leaving the scene
// does not lose it:
//   levelAs<Level05>()->animateObjectivesAfter(0.5, "ponorka in");
class Level05 : public core::Level {
  public:
    static constexpr int LAST_SCENE = 42;
    // The panel's row: its centre and the distance of two places.
    static constexpr double ROW_CENTRE = 480;
    static constexpr double ROW_SPACING = 120;
    static constexpr double ROW_TIME = 0.2;
    static constexpr double ITEM_FADE = 0.2;
    static constexpr double SLOT_FADE = 0.5;
    static constexpr double SLOT_STAGGER = 0.1;
    static constexpr double FAREWELL_TIME = 0.5;
    static constexpr double FAREWELL_DELAY = 0.7;
    // An item's clip: its arrival ends on ARRIVED and it rests on RESTING; the seeds' clip then plays
    // their consumption up to EATEN.
    static constexpr int ARRIVED = 38;
    static constexpr int RESTING = 39;
    static constexpr int EATEN = 81;
    // The seed counter: frame NO_SEEDS with none held, COUNTER_BASE − n for n held.
    static constexpr int COUNTER_BASE = 9;
    static constexpr int NO_SEEDS = 10;
    static constexpr int SEED_CODE = 60;
    static constexpr int ARTEFACT_CODE = 70;
    // Frames after which a leaving item lets the panel slide up.
    static constexpr int CLOSE_DELAY = 2;
    // The map's markers appear this many frames after it opens.
    static constexpr int MAP_DELAY = 3;
    // Seeds taken before the ones still lying are withdrawn.
    static constexpr int SEEDS_NEEDED = 8;

    // An item of the panel's row: its clip, the record and key that hold it, its arrival code (the
    // value of `isAnimating` while it arrives) and the last frame of its hover cycle.
    struct Item {
        const char* name;
        int record;
        const char* key;
        int code;
        int hoverEnd;
    };
    // In row order: sun, flute, submarine, helmet, ball, seeds.
    static const std::vector<Item>& items();
    // A found artefact: its clip and its slot's outline, its key of record 20, the last frame of its
    // arrival and its resting frame, and the word of its command ("artefakt <word> in").
    struct Artefact {
        const char* clip;
        const char* outline;
        const char* key;
        int arrived;
        int resting;
        const char* word;
    };
    // Star, water, sun, leaf.
    static const std::vector<Artefact>& artefacts();

    Level05();
    ~Level05() override;

    // Makes level 5 known to the level loader (level, model, sound manager and its init).
    static void registerLevel();
    // Level 5's scenes by id (1 … 42 but 25; another id goes back to the menu).
    static const core::SceneTable& sceneTable();

    std::string className() const override { return "Level05"; }

    // The menu border, then the scene of the table.
    void loadScene() override;
    void destroy() override;

    // ---- The seeds ----
    // After a seed was taken or eaten: with exactly eight taken, the seeds still lying are withdrawn.
    void peckaDelete();
    // The carried seeds are fed (10 → 20; the eaten seed of scene 6 is left alone).
    void peckaMinus();
    // The seeds carried (10), or fed with `usedHrouda` (20); scene 6's own with `all`.
    int getPeckaNumber(bool all = false, bool usedHrouda = false) const;

    // ---- The inventory panel ----
    void createObjectives(const std::string& target = "") override;
    void initObjectives(const std::string& target = "") override;
    void destroyObjectives(const std::string& target = "") override;
    // One panel command ("mic in", "pecka minus", "artefakt hvezda in", "artefakty in", …); with `delay`
    // not 0 it runs on the next frame with open 2 (every command of a frame, in order). `open` is the
    // panel's slide state from now.
    void animateObjectives(const std::string& target = "", int delay = 25, int open = 2) override;
    // A panel command `delay` seconds (or frames) from now, kept by the level across scene changes
    // and dropped only when the level ends.
    void animateObjectivesAfter(double delay, const std::string& target, bool useFrames = false);

    // Hover state of each item: 0 still, 2 finger over, 1 finger left (finish the cycle).
    int isAnimatingSlunce = 0;
    int isAnimatingTrubka = 0;
    int isAnimatingPonorka = 0;
    int isAnimatingPrilba = 0;
    int isAnimatingMic = 0;
    int isAnimatingPecka = 0;
    // The commands waiting for the next frame, in the order they were asked for.
    std::vector<std::string> delayTargets;
    // The arrival under way (an item's code or ARTEFACT_CODE; 0 none) and every clip still arriving.
    int arrivalCode() const { return isAnimating; }
    const std::set<std::string>& arriving() const { return arriving_; }

  protected:
    void animateHandler(platform::Event& event) override;
    void mapaHandler(platform::Event& event) override;
    void closeMapaHandler(platform::Event& event) override;
    virtual void delayAnimateHandler(platform::Event& event);
    // Lays the row out: "create" at once, "animate" over ROW_TIME with `target` arriving or leaving.
    virtual void createSpace(const std::string& type, const std::string& target);
    virtual void fadeInArtefakty();
    virtual void fadeOutArtefakty();
    // Fills the open map: the visited places' markers and the party's place.
    virtual void initMap();

    void slunceOverHandler();
    void slunceOutHandler();
    void trubkaOverHandler();
    void trubkaOutHandler();
    void ponorkaOverHandler();
    void ponorkaOutHandler();
    void prilbaOverHandler();
    void prilbaOutHandler();
    void micOverHandler();
    void micOutHandler();
    void peckaOverHandler();
    void peckaOutHandler();

  private:
    Level05Model& levelModel() const;
    platform::Value& record(size_t index) const;
    bool carried(const Item& item) const;
    void animateNow(const std::string& target);
    void delayedObjectivesHandler(std::string target);
    void addHover(const std::string& item);
    void removeHover(const std::string& item);
    int* hoverFlag(const std::string& item);
    void stepHover(const Item& item);
    void stepArrivals();
    void hideFaded(std::string item);
    void setCounter(int seeds);
    void setMarkersVisible(bool shown);
    bool artefactsShown() const;

    std::set<std::string> arriving_;
    core::assets::Inventory05 Inventory;
    core::assets::Map05 Map05;
};

}  // namespace verdigrove::level05
