#pragma once

#include <memory>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene27Zelvak;
}

namespace verdigrove::level05::scenes {

// The climber ("vyjev01"), a dead end off the hop crossroads (scene 24, "roz09"), left by "button24".
// The party stands where the arrival ends ("vyjev01-prichodend"); the climber (`Scene27Zelvak`) is the
// scene's content and decides when the exit may fade in: once the creature is out, the tongue let go,
// or the creature settled, and never while the tongue is held. The scene's own music plays on 7
// instead of the beds. A creature pulled out during the visit is recorded as settled on leaving.
class Level05Scene27 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 27;
    static constexpr int HOP_ID = 24;
    static constexpr int MUSIC_CHANNEL = 7;
    static constexpr int STEPS_CHANNEL = 16;
    static constexpr int MUSIC_LOOPS = 1000000;
    static constexpr int WALK_IN_STEPS_OUT = 20;
    static constexpr const char* REST_LABEL = "vyjev01-prichodend";
    static constexpr const char* WALK_IN = "vyjev01-prichod";
    static constexpr const char* WALK_OUT = "vyjev01-odchod";
    static constexpr const char* LEAVE_SOUND = "27povyskoci_odchazi";

    // How the party comes in, by the scene it came from. A scene not in the table (a save written
    // elsewhere) stands at the rest frame as a resumed game does.
    enum class Entry { Resumed, WalkIn };
    struct EntryCase {
        int from;
        Entry entry;
    };
    static const std::vector<EntryCase>& entries();
    static Entry entryFrom(int previousSceneId);
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();

    Level05Scene27();
    ~Level05Scene27() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::shared_ptr<entities::Scene27Zelvak> zelvak;

    std::string className() const override { return "Level05Scene27"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button24Handler();
};

}  // namespace verdigrove::level05::scenes
