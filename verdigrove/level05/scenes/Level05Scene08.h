#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene08Nosal;
class Scene08Slahouny;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The crossroads "roz04" with the singers. The party walks in from the crossroads "roz02" (scene 3),
// the garden (9, "zahra") or the crossroads "roz05" (14) and rests at "roz04-krizovatka", where the
// three exits, the long-nosed creature's tap and the lantern bearer's swarm come and the creature
// greets the party with its lullaby; a game resumed here, or a party come by no path of this
// crossing, stands there at once. The hemisphere creatures answer from the set-up on. The card
// "nosal5" needs the creature's story seen here and one of scene 14's pumpkins played; whichever of
// the two scenes completes it awards it. The second of the wood's beds plays.
class Level05Scene08 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 8;
    static constexpr int LANTERNS = 38;
    static constexpr int SIGNS = 3;
    static constexpr int BED = 2;
    static constexpr double BED_FADE_IN = 3;
    static constexpr double BED_FADE_OUT = 5;
    static constexpr int PUMPKINS_RECORD = 14;
    static constexpr int PUMPKINS = 5;
    static constexpr const char* REST_LABEL = "roz04-krizovatka";

    // The drifting pollen: a child of "pyl" and its start frame.
    static const std::vector<std::pair<std::string, int>>& pollen();
    // The card "nosal5" is earned: the story seen (record 8's `nosal5`) and a pumpkin of scene 14
    // played (`tykvev1` … `tykvev5`). Scene 14's own test asks the same.
    static bool nosal5Earned(const std::vector<platform::Value>& records);

    Level05Scene08();
    ~Level05Scene08() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The card "nosal5", once earned and unless found already.
    void checkNosal();

    std::string className() const override { return "Level05Scene08"; }

    // The creatures, null outside the visit.
    std::shared_ptr<entities::Scene08Slahouny> slahouny;
    std::shared_ptr<entities::Scene08Nosal> nosal;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button3Handler();
    void button9Handler();
    void button14Handler();

  private:
    void removeExits() override;
    void leaving() override;
};

}  // namespace verdigrove::level05::scenes
