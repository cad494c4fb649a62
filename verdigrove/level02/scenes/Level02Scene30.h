#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 30, inside the big owl of scene 7: after the arrival a tap on the owl brings the party
// before the key; the party picker sends one member after it. Four members fail and the party
// chooses again; the poppy head starts a tug-of-war that the other four join with one tap each on
// their pull clips. When all four hold, the owl lets the key go; a tap on it records the second key
// of the level and the party goes back to scene 7. Every visit plays the whole sequence again: the
// owl hands its key over once more, which only sets the flag that is set already.
class Level02Scene30 : public Level02SceneBase {
  public:
    // The pull clips: the frame on which each one's tug loop starts, and the one it then holds on.
    struct Pull {
        const char* clip;
        int loopFrame;
        int holdFrame;
        const char* loop;
        int channel;
    };
    static constexpr Pull PULLS[] = {
        {"lampionPullButton", 13, 14, "scene30pretahovani_seminko", 10},
        {"houbaPullButton", 16, 17, "scene30pretahovani_houbicka", 11},
        {"pirkoPullButton", 21, 22, "scene30pretahovani_pirko", 12},
        {"vetevPullButton", 13, 14, "scene30pretahovani_vetvicka", 13},
    };
    // Seconds between taking the key and the party's celebration.
    static constexpr double KEY_PAUSE = 1.0;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene30"; }

  private:
    void partyFrameHandler(platform::Event& event);
    // The label reactions; false when the scene has been left (the rest of the pass is skipped).
    bool labelReaction();
    void tugOfWarWatch();

    void sovaButtonHandler();
    void fEnter();
    void addPartyListeners();
    void removePartyListeners();
    void skupinkaSelectHandler();
    void keyButtonHandler();
    void lampionButtonHandler(platform::Event& event);
    void vetevButtonHandler(platform::Event& event);
    void houbaButtonHandler(platform::Event& event);
    void makoviceButtonHandler(platform::Event& event);
    void pirkoButtonHandler(platform::Event& event);
    void attempt(const char* label);

    void fPull();
    void lampionPullButtonHandler();
    void houbaPullButtonHandler();
    void pirkoPullButtonHandler();
    void vetevPullButtonHandler();
    void pull(const char* clipName);
    void keyPickupButtonHandler();
    void resumeTimeline();

    std::shared_ptr<core::GroupSelectObject> groupSelectObject;
};

}  // namespace verdigrove::level02::scenes
