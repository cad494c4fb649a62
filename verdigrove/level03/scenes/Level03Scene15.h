#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/level03/scenes/Level03SceneBase.h"

namespace verdigrove::level03::scenes {

// Scene 15, a dead end reached from scene 13, where the first of the mother's lost children falls
// into a bowl of water on the party's first visit. The party is chosen for help in the level's
// picker: four members fail, the mushroom frees the child (`scenes[15].kastanState` 1), which then
// goes with the party. The only exit leads back to scene 13.
class Level03Scene15 : public Level03SceneBase {
  public:
    // The child's clip: the frames of its fall and the one it rests on.
    static constexpr int KASTAN_FALLS = 55;
    static constexpr int KASTAN_DROPS = 64;
    static constexpr int KASTAN_SITS = 86;
    // `scenes[15].kastanState`: the child sits in the bowl; the mushroom has freed it.
    static constexpr int IN_THE_BOWL = 4;
    static constexpr int FREED = 1;

    // A member's attempt: the picker's key, its label, its sound and channel.
    struct Attempt {
        char member;
        const char* label;
        const char* sound;
        int channel;
    };
    static constexpr Attempt ATTEMPTS[] = {{'h', "15-houba", "15zmenseni_houby", 10},
                                           {'m', "15-makovice", "scene15tykev", 9},
                                           {'p', "15-pirko", "scene15pirko", 9},
                                           {'l', "15-lampion", "scene15seminko", 9},
                                           {'v', "15-vetev", "scene15vetvicka", 9}};

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level03Scene15"; }

    std::shared_ptr<core::GroupSelectObject> groupSelectObject;

  private:
    void partyFrameHandler(platform::Event& event);
    void labelReaction();
    void kastanWatch();
    void fEnter();
    void button13ClickHandler();
    void skupinkaSelectHandler();
    void chooserArrowButtonHandler();
    void addPartyListeners();
    void removePartyListeners();
    void lampionButtonHandler(platform::Event& event);
    void vetevButtonHandler(platform::Event& event);
    void houbaButtonHandler(platform::Event& event);
    void makoviceButtonHandler(platform::Event& event);
    void pirkoButtonHandler(platform::Event& event);
    void attempt(char member);
    bool childInTheBowl() const;
};

}  // namespace verdigrove::level03::scenes
