#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene15Lampa;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The crossroads "roz06" with the eight lamps. The party walks in on the walk clip from "pomel"
// (scene 9), "nador" (10), "roz05" (14), "centrum" (16) or "sluj" (23; that path starts the walking
// footsteps at once) and stands at "roz06-krizovatka", where the five exits and the lantern bearer's
// swarm answer; a game resumed here, or a party come by no path of the crossing, stands there at once.
// The unlit lamps take taps from the set-up until an exit is taken; lamps 3, 4 and 5 lit give the card
// "lampa".
class Level05Scene15 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 15;
    static constexpr int LANTERNS = 11;
    static constexpr int SIGNS = 6;
    static constexpr int LAMPS = 8;
    static constexpr int BED = 1;
    static constexpr double BED_FADE_IN = 2;
    static constexpr double BED_FADE_OUT = 3;
    static constexpr int CAVE_ID = 23;
    static constexpr const char* REST_LABEL = "roz06-krizovatka";
    static constexpr const char* CARD = "lampa";

    struct EntryCase {
        int from;
        const char* walk;
    };
    static const std::vector<EntryCase>& entries();
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();
    static const std::vector<std::pair<std::string, int>>& pollen();
    // The lamps whose lighting counts for the card.
    static const std::vector<std::string>& cardLamps();

    Level05Scene15();
    ~Level05Scene15() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The card "lampa", once lamps 3, 4 and 5 are lit.
    void checkLampa();

    std::string className() const override { return "Level05Scene15"; }

    // "lampa1" … "lampa8", null outside the visit.
    std::array<std::shared_ptr<entities::Scene15Lampa>, LAMPS> lampy{};

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();
    void removeLampaButtons();

    void button9Handler();
    void button10Handler();
    void button14Handler();
    void button16Handler();
    void button23Handler();

  private:
    using Handler = void (Level05Scene15::*)();
    static Handler handlerOf(const std::string& button);
    void leave(int to);
    void removeExits() override;
    void leaving() override;
};

}  // namespace verdigrove::level05::scenes
