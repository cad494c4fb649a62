#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene03Hlavoun1;
class Scene03Hlavoun2;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The crossroads "roz02" with the two heads. The party walks in from the entrance (scene 1, "vchod"),
// the lump (6, "hrouda"), the crossroads "roz04" (8) or "nador" (10) and rests at
// "roz02-krizovatka01", where the four exits answer and the lantern bearer's swarm comes; a game
// resumed here, or a party come from anywhere else, stands there at once. The heads answer from the
// set-up on, while the party is still walking in (Scene03Hlavoun); both blown up once give the card
// "hlavoun". The first of the wood's beds plays.
class Level05Scene03 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 3;
    static constexpr int LANTERNS = 75;
    static constexpr int SIGNS = 3;
    static constexpr int BED = 1;
    // Footsteps of a walk-in, as a share of the walk: the entrance's path is the shorter.
    static constexpr double FROM_ENTRANCE_STEPS = 0.7;
    static constexpr double FROM_NEIGHBOUR_STEPS = 0.9;
    // The heads' sounds fade out over this when the party leaves.
    static constexpr double LEAVE_FADE = 0.3;
    static constexpr const char* REST_LABEL = "roz02-krizovatka01";

    // The drifting pollen: a child of "pyl" and its start frame.
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene03();
    ~Level05Scene03() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene03"; }

    // The heads, null outside the visit.
    std::shared_ptr<entities::Scene03Hlavoun1> hlavoun1;
    std::shared_ptr<entities::Scene03Hlavoun2> hlavoun2;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button1Handler();
    void button6Handler();
    void button8Handler();
    void button10Handler();

  private:
    void removeExits() override;
};

}  // namespace verdigrove::level05::scenes
