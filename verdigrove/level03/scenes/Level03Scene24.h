#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene24Rak;
}

namespace verdigrove::level03::scenes {

// Scene 24, the shore below scene 12 with its only exit back there. A whistle of any of its four small
// crabs calls the big crab out and chases the party up to scene 12 (`krabState` 1); back from there
// it runs out a second time (`krabState` 2), and scene 13 ends the chase. When the fisherman of scene
// 11 casts (`rybarAnimation`) the scene plays his rod's catch of "rak02" and goes back to scene 11;
// that crab stays away (`rak02Taken`) until it is handed over in scene 18.
class Level03Scene24 : public Level03SceneBase {
  public:
    static constexpr int RUN_OUT_CHANNEL = 8;
    static constexpr int CATCH_CHANNEL = 9;
    static constexpr int CELEBRATION_CHANNEL = 5;
    static constexpr const char* CRAB_NAMES[] = {"rak02", "rak03", "rak04", "rak05"};

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // A crab has whistled: the big crab's first run-out.
    void piskHandler();
    // A whistle during the walk in: the walk's end must not stop the run-out at the rest frame.
    void gotoFrameStop(int frame) override;

    std::string className() const override { return "Level03Scene24"; }

    // The crab of a clip ("rak02" … "rak05"); null while it has no entity.
    std::shared_ptr<entities::Scene24Rak> crab(const std::string& name) const;

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void fEnter();
    void button12ClickHandler();
    void secondRunOut();
    void removeCrabButtons();

    // rak02 … rak05; rak02 stays null while the fisherman has it.
    std::array<std::shared_ptr<entities::Scene24Rak>, 4> raks_;
    bool runningOut_ = false;
};

}  // namespace verdigrove::level03::scenes
