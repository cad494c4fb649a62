#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::core {
class InventoryItemDrag;
}

namespace verdigrove::level05::scenes {

// The dock ("vod01") with the submarine creature, between the wood's centre (scene 16, "centrum" in
// the walks, exit "button16") and the underwater maze (scene 28, "vod02"). The creature needs its eye,
// the panel item "ponorka" (record 4: 10 held, 20 given): dragged onto "ponorkaButton" it is put in
// (body "telo" 2 … 54; 20 is stored only at 54, where the dive is armed). Before that a tap on the
// creature tells the dock's story; after it a tap dives (card "ponorka") and the level goes to scene
// 28 at the dive's end. Coming back from 28 the party climbs out ("vyleza": the creature surfaces) and
// stands at the rest again, where the exit and the creature answer. The walks to and from the centre
// are on the walk clip; the story, the dive and the return on the scene's own timeline.
class Level05Scene19 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 19;
    static constexpr int CENTRE_ID = 16;
    static constexpr int MAZE_ID = 28;
    static constexpr int EYE_RECORD = 4;
    static constexpr int EYE_GIVEN = 20;
    // Frames of the body "telo".
    static constexpr int EYE_IN = 2;
    static constexpr int EYE_DONE = 54;
    static constexpr int DIVE_FROM = 56;
    static constexpr int DIVE_DONE = 108;
    static constexpr int SURFACE_FROM = 109;
    static constexpr int SURFACE_DONE = 149;
    static constexpr int RESTING = 150;
    static constexpr int DIVE_CHANNEL = 8;
    static constexpr int STORY_CHANNEL = 9;
    static constexpr int EYE_CHANNEL = 10;
    static constexpr int BED = 1;
    static constexpr double LEAVE_FADE = 0.3;
    static constexpr const char* REST_LABEL = "vod01-krizovatka01";
    static constexpr const char* STORY = "vod01-pribeh01";
    static constexpr const char* DIVE = "vod01-z-vod01-do-vod02";
    static constexpr const char* RETURN = "vod01-z-vod02-do-vod01";

    // How the party comes in, by the scene it came from; a scene not in the table stands as resumed.
    enum class Entry { Resumed, WalkIn, Return };
    struct EntryCase {
        int from;
        Entry entry;
    };
    static const std::vector<EntryCase>& entries();
    static Entry entryFrom(int previousSceneId);
    // The exits: the clip, the scene it leads to and its walk on the walk clip.
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();
    // The drifting pollen: a child of "pyl" and its start frame.
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene19();
    ~Level05Scene19() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The eye's drag out of the panel (public for the tests).
    std::shared_ptr<core::InventoryItemDrag> eyeDrag;

    std::string className() const override { return "Level05Scene19"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button16Handler();
    void pribehHandler();
    void gotoVodaHandler();
    void ponorkaObjectiveHandler();

  private:
    std::shared_ptr<platform::MovieClip> body() const;
    void restBody();
    void stepBody();
    void disarmCreature();
    void leaving() override;
    void eyeHomeHandler();
};

}  // namespace verdigrove::level05::scenes
