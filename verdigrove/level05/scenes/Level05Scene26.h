#pragma once

#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The story creature ("tresnak"), a dead end off the hop crossroads (scene 24, "roz09"), left by
// "button24". Tapping the creature ("button") plays its story on the scene's timeline with its own
// music on 19 and 20 and the shell's skip button; a skip fades the music and jumps to "skip". The
// first story end in this level makes the card "tresnak" the newest find again (it may have been
// found in an earlier level: its place moves, and the count of finds grows once more); with the
// creature's stories of levels 2, 3 and 5 seen, every story end reports "ach_mytologie".
class Level05Scene26 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 26;
    static constexpr int HOP_ID = 24;
    static constexpr int STORY_CHANNEL = 19;
    static constexpr int STORY_VOICE_CHANNEL = 20;
    static constexpr int STORY_LOOPS = 10;
    static constexpr int WALK_IN_STEPS_OUT = 35;
    static constexpr const char* REST_LABEL = "tresnak-krizovatka";
    static constexpr const char* WALK_IN = "tresnak-z-roz09-do-tresnak";
    static constexpr const char* WALK_OUT = "tresnak-z-tresnak-do-roz09";
    static constexpr const char* STORY = "tresnak-pribeh";
    static constexpr const char* CARD = "tresnak";
    static constexpr const char* ACHIEVEMENT = "ach_mytologie";

    // How the party comes in, by the scene it came from; a scene not in the table stands as resumed.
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

    Level05Scene26();
    ~Level05Scene26() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    void skipButtonHandler() override;

    std::string className() const override { return "Level05Scene26"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button24Handler();
    void tresnakHandler();

  private:
    void removeHotSpots();
    void storyEnd();
};

}  // namespace verdigrove::level05::scenes
