#pragma once

#include <string>
#include <vector>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The five singing mushrooms of the crossroads "roz05" (scene 14), one entity over the group clip
// "tykve"; the mushrooms "tykev1" … "tykev5" are its children and the tap targets. A tap makes one
// sing: its own clip plays, the group clip plays its song and its sound plays on channel 12; the
// other mushrooms and the scene's exits wait for the song's end, where record 14's key of the
// mushroom becomes 1 and the scene's card test runs. A mushroom answers again once its own clip is
// back at rest too. Once the party leaves nothing arms them (or the exits) again.
class Scene14Tykve : public core::entities::Entity {
  public:
    static constexpr int CHANNEL = 12;
    static constexpr int MUSHROOMS = 5;
    static constexpr double LEAVE_FADE = 0.1;

    struct Mushroom {
        const char* clip;
        const char* song;
        const char* songEnd;
        const char* key;
        const char* sound;
        // Where the mushroom's own clip has come back to rest.
        int restFrame;
    };
    static const std::vector<Mushroom>& mushrooms();

    Scene14Tykve();
    ~Scene14Tykve() override;

    // Arms the resting mushrooms and lets the party travel, unless a song plays or the party left.
    void addTykevListeners();
    // No mushroom takes taps; `travel` also closes the scene's exits.
    void removeTykevListeners(bool travel = true);
    // The party takes an exit: the mushrooms stop and nothing arms them again.
    void partyLeaves();
    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

    void tykev1Handler();
    void tykev2Handler();
    void tykev3Handler();
    void tykev4Handler();
    void tykev5Handler();

  private:
    using Handler = void (Scene14Tykve::*)();
    static Handler handlerOf(int n);
    void sing(int n);
    void songEnded(const Mushroom& mushroom);
    platform::Value& record() const;
    std::shared_ptr<platform::MovieClip> mushroomClip(const Mushroom& mushroom) const;

    bool left_ = false;
};

}  // namespace verdigrove::level05::entities
