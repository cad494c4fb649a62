#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene07Chameleon;
class Scene07Malinovec;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The crossroads "roz03" with the chameleon and the raspberry bush. The party walks in from the first
// crossroads (scene 2, "roz01"), the cells (11, "bunky": its footsteps start at once) or the cyclops
// (17, "kyklop") and rests at "roz03-krizovatka", where the three exits, the chameleon's tap and the
// lantern bearer's swarm come; a game resumed here, or a party come by no path of this crossing,
// stands there at once. The chameleon's snap at a feather plays the party's reaction on this
// timeline ("roz03-chameleon-pirko" … "roz03-chameleon-pirkoend", the swarm ending at
// "pylLampionEnd"), after which the crossing is at rest again. The first of the wood's beds plays.
class Level05Scene07 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 7;
    static constexpr int LANTERNS = 21;
    static constexpr int SIGNS = 4;
    static constexpr int BED = 1;
    static constexpr double BED_FADE_IN = 2;
    static constexpr double BED_FADE_OUT = 3;
    static constexpr int FROM_CELLS = 11;
    static constexpr const char* REST_LABEL = "roz03-krizovatka";

    // The drifting pollen: a child of "pyl" and its start frame.
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene07();
    ~Level05Scene07() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene07"; }

    // The creatures, null outside the visit.
    std::shared_ptr<entities::Scene07Malinovec> malinovec;
    std::shared_ptr<entities::Scene07Chameleon> chameleon;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button2Handler();
    void button11Handler();
    void button17Handler();

  private:
    void removeExits() override;
};

}  // namespace verdigrove::level05::scenes
