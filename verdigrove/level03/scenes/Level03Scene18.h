#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 18: the path with the spider, exits to scenes 17 and 19. Until the spider has been given the
// crab, the way to scene 19 only scares the party back ("18-pavouk01"). The crab icon dragged from the
// bar onto the spider cuts it down ("18-pavouk02"): the small crab crawls off ("rakPohyb"), scene 24
// gets its crab back, the card `pavoukUstrihnuti` is awarded and the way is open for good.
class Level03Scene18 : public Level03SceneBase {
  public:
    static constexpr int SOUND_CHANNEL = 8;
    // The crawling crab is put away at this frame of its clip.
    static constexpr int CRAB_GONE_FRAME = 69;
    // Record 18's `pavoukState`.
    static constexpr int HANGING = 0;
    static constexpr int CUTTING = 1;
    static constexpr int CUT_DOWN = 2;

    Level03Scene18();
    ~Level03Scene18() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene18"; }

    const core::BarItemDrag& crabDrag() const { return drag_; }

  private:
    void partyFrameHandler(platform::Event& event);
    void reactToLabel();
    void showCutDown();
    void fEnter();
    void button17ClickHandler();
    void button19ClickHandler();
    void leave(const std::string& button, const std::string& walk, int sceneId);
    void pavoukDragStartHandler();
    void inventoryMoveHandler();
    void pavoukUseHandler();
    void pavoukBackHandler();
    void pavoukUsedHandler();
    int pavoukState() const;

    // Unlike the level's other drags, the crab's notes its home at every drag start.
    core::BarItemDrag drag_{core::BarItemDrag::Home::EveryDrag};
};

}  // namespace verdigrove::level03::scenes
