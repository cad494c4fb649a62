#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene09Pomelin;
}

namespace verdigrove::level05::scenes {

// The garden "zahr", with exits to the crossroads "roz04" (scene 8), "roz05" (14) and "roz06" (15).
// Nearly all of it is the garden's (Scene09Pomelin: the dark garden, its lanterns, the first bean,
// the sun that lights it, the animals and the second bean with the ball and a seed); the scene walks
// the party in by where it came from, arms the exits and, while the garden is dark, the first bean and
// the sun's drag once the party stands at "zahr-krizovatka01", runs the second bean's pull every frame,
// holds the mask at MASK_HOLD once it reaches MASK_END, and cuts the garden's sounds when the party
// leaves. The second of the wood's beds plays.
class Level05Scene09 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 9;
    static constexpr int BED = 2;
    static constexpr int MASK_END = 60;
    static constexpr int MASK_HOLD = 61;
    static constexpr double LEAVE_FADE = 0.3;
    static constexpr const char* REST_LABEL = "zahr-krizovatka01";

    Level05Scene09();
    ~Level05Scene09() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene09"; }

    // The garden, null outside the visit.
    std::shared_ptr<entities::Scene09Pomelin> pomelin;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button8Handler();
    void button14Handler();
    void button15Handler();

  private:
    void removeExits() override;
    void leaving() override;
    bool dark() const;
};

}  // namespace verdigrove::level05::scenes
