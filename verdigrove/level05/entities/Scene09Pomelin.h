#pragma once

#include <memory>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05 {
class Lucerny;
}

namespace verdigrove::level05::entities {

class Scene09Fazolek2;

// The garden of scene 9, the clip "pomelin". While it is dark its 65 lanterns answer the finger and,
// with the sun held (record 13's `slunce` 10), the sun can be dragged from the panel onto the garden's
// "hitUse": the garden lights up (its labels "playMaska", "lucernyEnd", "state2", "end"), the sun is
// used, the music changes and the second bean wakes. The first bean tells its story when tapped; the
// rabbits and the deer take one step each time the finger slides onto them, and the deer's third
// step gives the card "srnovec". The garden makes the second bean and runs its frame pass.
class Scene09Pomelin : public core::entities::Entity {
  public:
    static constexpr int LANTERNS = 65;
    static constexpr int STORY_END = 210;
    // The rabbits rest on 1 and 51 and go back to 1 from 100; the deer rest on 1, 47 and 68 and go
    // back from 87, with the card.
    static constexpr int KRALICI_REST2 = 51;
    static constexpr int KRALICI_BACK = 100;
    static constexpr int JELEN_REST2 = 47;
    static constexpr int JELEN_REST3 = 68;
    static constexpr int JELEN_BACK = 87;
    static constexpr int LIT_CHANNEL = 7;
    static constexpr int KRALICI_CHANNEL = 9;
    static constexpr int JELEN_CHANNEL = 10;
    static constexpr int STORY_CHANNEL = 14;
    static constexpr double STORY_SOUND_DELAY = 0.7;
    static constexpr int SUN_HELD = 10;
    static constexpr int SUN_USED = 20;

    Scene09Pomelin();
    ~Scene09Pomelin() override;

    void exitSceneHandler() override;
    void addFazolekButton();
    void removeFazolekButton();

    std::shared_ptr<Lucerny> lucerny;
    int fazolekFrame = 0;
    int kraliciFrame = 0;
    int jelenFrame = 0;
    bool frameCheckKralici = false;
    bool frameCheckJelen = false;
    bool fazolek2Inited = false;
    std::shared_ptr<Scene09Fazolek2> fazolek2;
    // The sun's drag out of the panel.
    std::shared_ptr<core::InventoryItemDrag> hvezdaDrag;

    // The handlers, public for the tests that drive them.
    virtual void kraliciOverHandler();
    virtual void jelenOverHandler();
    virtual void fazolek1Handler();
    virtual void hvezdaObjectiveHandler();

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void playMaska();
    virtual void initFazolek2();

  private:
    platform::Value& record(size_t index) const;
    void light();
    void armDrag();
    void setExits(bool allowed);
    void creatureRest(const char* creature, int state, int channel);
};

}  // namespace verdigrove::level05::entities
