#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene14Tykve;
class Scene15Lampa;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The crossroads "roz05" with the five singing mushrooms and one lamp. The party walks in on the walk
// clip from "roz04" (scene 8), "pomel" (9), "nador" (10) or "roz06" (15) and stands at
// "roz05-krizovatka", where the four exits, the lantern bearer's swarm and the mushrooms answer; a game
// resumed here, or a party come by no path of the crossing, stands there at once. One song of any
// mushroom together with the creature of scene 8 seen gives the card "nosal5" (whichever scene
// completes it). The lamp "lampa9" lights like those of scene 15 but gives nothing.
class Level05Scene14 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 14;
    static constexpr int LANTERNS = 14;
    static constexpr int SIGNS = 4;
    static constexpr int BED = 1;
    static constexpr double BED_FADE_IN = 5;
    static constexpr double BED_FADE_OUT = 6;
    static constexpr const char* REST_LABEL = "roz05-krizovatka";
    static constexpr const char* CARD = "nosal5";

    // The walk in from each neighbour.
    struct EntryCase {
        int from;
        const char* walk;
    };
    static const std::vector<EntryCase>& entries();
    // The exits: the clip, the scene it leads to and the walk out.
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene14();
    ~Level05Scene14() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The card "nosal5", once the creature of scene 8 is seen and a mushroom has sung.
    void checkNosal();
    // The lamp here gives nothing.
    void checkLampa() {}

    std::string className() const override { return "Level05Scene14"; }

    std::shared_ptr<entities::Scene14Tykve> tykve;
    std::shared_ptr<entities::Scene15Lampa> lampa9;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button8Handler();
    void button9Handler();
    void button10Handler();
    void button15Handler();

  private:
    using Handler = void (Level05Scene14::*)();
    static Handler handlerOf(const std::string& button);
    void leave(int to);
    void removeExits() override;
    void leaving() override;
};

}  // namespace verdigrove::level05::scenes
