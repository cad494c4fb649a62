#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05::scenes {

// The cave ("sluj"), reached from the crossroads "roz06" (scene 15) and left only back there. A web
// of ropes in two halves that the party walks by tapping rope buttons from seven stops; every walk
// plays on the scene's own timeline. The glow creature at the entrance keeps the ropes closed until
// the flute (from the cyclops) is dragged onto it from the panel (card "zarivka" at the first stop
// after the hand-over); the predator barks when tapped (card "dravec"); a seed can be taken while a
// walk passes its window; the stone in the second half hides the sun artefact, and taking it walks
// the party out. The first walk towards the stone always ends in a fall.
class Level05Scene23 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 23;
    static constexpr int ENTRANCE_ID = 15;
    static constexpr int FLUTE_RECORD = 17;
    static constexpr int ARTEFACT_RECORD = 20;
    static constexpr int SEED_INVENTORY_RECORD = 6;
    static constexpr int ROPE_CHANNEL = 16;
    static constexpr int ROPE_LOOPS = 100;
    static constexpr double ROPE_FADE = 0.2;
    static constexpr int GLOW_LAST = 147;
    static constexpr int PREDATOR_LAST = 98;
    static constexpr double STONE_DELAY = 1.0;
    static constexpr double SEED_SOUND_DELAY = 0.1;
    static constexpr double SEED_FADE = 0.1;
    static constexpr double SEED_FADE_DELAY = 0.5;
    static constexpr const char* ENTRANCE_LABEL = "sluj01-rozcesti";
    static constexpr const char* R0_LABEL = "rozcesti00";
    static constexpr const char* STONE_LABEL = "vchod20-Bstop";

    static const std::vector<std::pair<std::string, int>>& pollen();

    // The stops: the label, the exit id written there (-1 none) and the ropes armed.
    struct Stop {
        const char* label;
        int exitId;
        std::vector<std::string> buttons;
    };
    static const std::vector<Stop>& stops();
    // The ropes: the button, the buttons of its stop, the walk ("" plays on), the rope sound's frames.
    struct Rope {
        const char* button;
        std::vector<std::string> stopButtons;
        const char* walk;
        int out;
    };
    static const std::vector<Rope>& ropes();
    // Where a restored game stands by its exit id (the stop's label).
    static std::string restoredStop(int exitId, bool fluteGiven, bool sunTaken);
    // Closing labels that run on into another walk.
    static const std::vector<std::pair<std::string, std::string>>& runOns();

    Level05Scene23();
    ~Level05Scene23() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene23"; }

    std::shared_ptr<entities::PylPohyb> pylPohyb1;
    std::shared_ptr<entities::PylPohyb> pylPohyb2;
    std::shared_ptr<core::InventoryItemDrag> trubkaDrag;
    bool trubkaGiven = false;

  protected:
    virtual void partyFrameHandler(platform::Event& event);

    void fEnter();
    void fEnterStop(const Stop& stop);
    void fEnterV20();
    void buttonR1Handler();
    void buttonV2Handler();
    void buttonV3Handler();
    void buttonV9Handler();
    void buttonV10Handler();
    void buttonV11Handler();
    void buttonV14Handler();
    void buttonV15Handler();
    void buttonV17Handler();
    void buttonV18Handler();
    void buttonV19Handler();
    void kamenButtonHandler();
    void peckaTakeHandler();
    void dravecButtonHandler();
    void zarivkaButtonHandler();
    void trubkaObjectiveHandler();
    void button15Handler();
    void chozeniLano(int delay = 0, int out = 0);

  private:
    void rope(const std::string& button);
    void stoneOpens();
    void seedSound();
    void ropeFade();
    bool labelReaction();
    void everyFrame();
    void leaveTo15();
    void playFromBeforeCh4();
    void hideSeed();
    using Handler = void (Level05Scene23::*)();
    static Handler handlerOf(const std::string& button);
};

}  // namespace verdigrove::level05::scenes
