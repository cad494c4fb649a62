#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The entrance of the wood, where level 5 begins ("vchod"; the crossroads "roz01" is scene 2, "roz02"
// scene 3). The first visit saves chapter slot 6 and the auto slot (before the opening, so that a
// game resumed from them plays it again), plays the opening on the scene timeline, awards "zloBoss"
// and "mesto" and the narration. At "vchod-uvodend" the two exits lead on the long exploration walks
// ("vchod-pruzkum01" to scene 2, "vchod-pruzkum02" to scene 3, each ending in the scene change and
// `pruzkum`); later the party stands at "vchod01-krizovatka" (exit id 1, come from scene 3) or
// "vchod02-krizovatka" (exit id 0, from scene 2) and the exits are ordinary walks. The villain's hot
// spot replays "zlo" (frames 1 … 62) with the exits hidden meanwhile.
class Level05Scene01 : public Level05Scene {
  public:
    static constexpr int CHAPTER_SLOT = 6;
    static constexpr int SOUND_CHANNEL = 8;
    static constexpr int LANTERNS = 17;
    static constexpr int SIGNS = 4;
    // The villain's clip gives the exits back on this frame.
    static constexpr int ZLO_BACK = 62;
    static constexpr int BED = 2;
    static constexpr double LEAVE_FADE = 0.5;

    Level05Scene01();
    ~Level05Scene01() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene01"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();
    virtual void fEnterUvod();

  private:
    void button2Handler();
    void button3Handler();
    void button2PruzkumHandler();
    void button3PruzkumHandler();
    void buttonZloHandler();
    void leave(const std::string& button, int sceneId);
    void explore(const std::string& button, const std::string& walk, int stopFrames);
    void removeExits() override;
};

}  // namespace verdigrove::level05::scenes
