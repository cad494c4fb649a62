#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene04Letec;
class Scene04Gong;
class Scene04Houpacka;
class Scene04Pero;
class Scene04Bulva;
}  // namespace verdigrove::level05::entities

namespace verdigrove::level05::scenes {

// The circus clearing "bulva", between the crossroads "roz01" (scene 2) and the gunner's dead end
// "slepa" (scene 5). Five acts: the flier, the gong, the seesaw, the spring feather and the eye; the
// four that are played with (all but the gong) give the card "zouzele" together. The gunner fired
// from scene 5 arrives with exit id 1 and flies at the gong: at its place 3 he hits, the circus show
// plays, the card "krotitel" is awarded and the seed appears; otherwise he misses. Either way the
// party ends at the crossing "bulva-krizovatka". A game resumed here with the shot unfinished plays it
// again, after the flight's sound.
class Level05Scene04 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 4;
    static constexpr int LANTERNS = 30;
    static constexpr int SIGNS = 1;
    static constexpr int SHOT_EXIT = 1;
    static constexpr int HIT_GONG = 3;
    static constexpr double FROM_ROZ01_STEPS = 1.0;
    static constexpr double FROM_SLEPA_STEPS = 0.4;
    static constexpr const char* REST_LABEL = "bulva-krizovatka";
    static constexpr int MUSIC_CHANNEL = 3;
    static constexpr int FLIGHT_CHANNEL = 13;
    static constexpr int SHOT_CHANNEL = 5;
    static constexpr int SEED_CHANNEL = 6;
    static constexpr int SHOW_CHANNEL = 10;
    static constexpr int SHOW_CHANNEL2 = 11;
    static constexpr int FLIGHT_FROM_CANNON = 3140;
    static constexpr int FLIGHT_ON_RESUME = 2000;
    static constexpr double SEED_FADE = 1.0;
    static constexpr double SEED_FADE_DELAY = 0.1;
    // The circus show's cues, by the show's own frame.
    static constexpr int SHOW_EYE_OFF = 50;
    static constexpr int SHOW_SEED_GONE = 728;
    static constexpr int SHOW_END = 926;

    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene04();
    ~Level05Scene04() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene04"; }

    // The acts' touch areas and the exits, off while one act is being played.
    void enableCirkusButtons();
    void disableCirkusButtons();
    // The card "zouzele" once all four acts have been played.
    void checkZouzele();
    // The shell's menu, off while an act is held.
    using LevelScene::allowMenu;

    // The acts, null outside the visit.
    std::shared_ptr<entities::Scene04Letec> letec;
    std::shared_ptr<entities::Scene04Gong> gong;
    std::shared_ptr<entities::Scene04Houpacka> houpacka;
    std::shared_ptr<entities::Scene04Pero> pero;
    std::shared_ptr<entities::Scene04Bulva> bulva;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();
    virtual void peckaTakeHandler();
    void button2Handler();
    void button5Handler();

  private:
    void shot();
    void shotEnd(bool hit);
    void cirkusFrame();
    void removeExits() override;

    int cirkusFrame_ = 0;
};

}  // namespace verdigrove::level05::scenes
