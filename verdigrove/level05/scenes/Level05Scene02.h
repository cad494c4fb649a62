#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene02Krava;
class Scene02Krava1;
class Scene02Krava2;
class Scene02Krava3;
class Scene02Krava4;
class Scene02Krava5;
class Scene02Krava6;
class Scene02Krava7;
class Scene02Krava8;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The first crossroads of the wood ("roz01"), with eight cows. Its exits lead to the entrance (scene
// 1, "button1"), to the eye's clearing (4, "button4"), to the lump (6, "button6") and to the next
// crossroads (7, "button7"); the party walks in from the scene it came from and rests at
// "roz01-krizovatka01", where the exits open and the lantern bearer's swarm gathers. Each cow keeps
// its own act in scene 2's record and asks `checkCard` when it has played it: with all eight set off,
// the herd's card "krava" is awarded, once.
class Level05Scene02 : public Level05Scene {
  public:
    static constexpr int OWN_ID = 2;
    static constexpr int LANTERNS = 81;
    static constexpr int SIGNS = 4;
    static constexpr int COWS = 8;
    static constexpr int BED = 1;
    static constexpr double BED_FADE_IN = 2;
    static constexpr double BED_FADE_OUT = 3;
    // The channels of the scene's sounds (the cows'), faded out when the party has left.
    static constexpr int FIRST_SOUND_CHANNEL = 8;
    static constexpr int LAST_SOUND_CHANNEL = 15;
    static constexpr double LEAVE_FADE = 0.3;
    static constexpr const char* REST = "roz01-krizovatka01";

    Level05Scene02();
    ~Level05Scene02() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The herd check the cows ask for: the eight keys to the console and, with every one above 0, the
    // card "krava" unless it was found already.
    void checkCard();

    std::string className() const override { return "Level05Scene02"; }

    // The cows, made at the set-up and dropped at the teardown.
    std::shared_ptr<entities::Scene02Krava1> krava1;
    std::shared_ptr<entities::Scene02Krava2> krava2;
    std::shared_ptr<entities::Scene02Krava3> krava3;
    std::shared_ptr<entities::Scene02Krava4> krava4;
    std::shared_ptr<entities::Scene02Krava5> krava5;
    std::shared_ptr<entities::Scene02Krava6> krava6;
    std::shared_ptr<entities::Scene02Krava7> krava7;
    std::shared_ptr<entities::Scene02Krava8> krava8;
    // The eight in order (null before the set-up and after the teardown).
    std::vector<std::shared_ptr<entities::Scene02Krava>> cows() const;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

  private:
    void button1Handler();
    void button4Handler();
    void button6Handler();
    void button7Handler();
    void removeExits() override;
};

}  // namespace verdigrove::level05::scenes
