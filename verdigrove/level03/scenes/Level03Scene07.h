#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::entities {
class Scene07Trampolin;
}

namespace verdigrove::level03::scenes {

// Scene 7: two standing places that no walk connects. The first ("07-rozcesti01", from scenes 6 and
// 8) has the exits to 6 and 8 and the trampoline creature, whose launch "trampolin01" (once it has
// the dandelion) gives the card "trampolin" and carries the party to scene 9; the second
// ("07-rozcesti02", from scene 9, exit id 1) only leads back to scene 9. Every walk plays on the
// scene's own timeline; the nature bed replaces the background music while the party is here.
class Level03Scene07 : public Level03SceneBase {
  public:
    static constexpr int VOICE_CHANNEL = 10;
    static constexpr double VOICE_VOLUME = 2.5;
    static constexpr int SKUJEK_CHANNEL = 18;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The creature while it is in the scene (entered with exit id 0, until the launch starts).
    const std::shared_ptr<entities::Scene07Trampolin>& trampolin() const { return trampolin_; }

    std::string className() const override { return "Level03Scene07"; }

  private:
    void partyFrameHandler(platform::Event& event);
    void fEnter();
    void fEnterFrom9();
    void button6ClickHandler();
    void button8ClickHandler();
    void button9ClickHandler();
    void leaveBy(const std::string& button, const std::string& walk);
    void playVoice(const std::string& sound);

    std::shared_ptr<entities::Scene07Trampolin> trampolin_;
};

}  // namespace verdigrove::level03::scenes
