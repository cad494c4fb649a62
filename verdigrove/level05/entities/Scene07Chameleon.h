#pragma once

#include <array>
#include <memory>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace platform {
class Tween;
}

namespace verdigrove::level05::entities {

// The chameleon of the crossroads "roz03" (scene 7) with its six flies "u1" … "u6" and the scene's seed.
// A tapped fly flies off on its own animation, buzzing; four of them pass the chameleon's mouth during a
// stretch of their flight (flies 3 and 5 never do). A tap on the chameleon while a fly is within reach
// shoots the tongue: every fly within reach at the tap is caught at "chameleon-muska-chyti". The first
// catch makes the chameleon spit out seed 7, which lies on the seed clip's frame 58 until it is tapped;
// a catch gives the card "chameleon". A tap while no fly is within reach is the snap at the feather:
// the party reacts on the scene's timeline ("roz03-chameleon-pirko") and the exits stay off until the
// scene has played it.
class Scene07Chameleon : public core::entities::Entity {
  public:
    // A fly's catch state.
    static constexpr int OUT_OF_REACH = 0;
    static constexpr int IN_REACH = 1;
    static constexpr int TARGETED = 2;
    // The seed clip: where it lies once spat out, and its last frame, reached in the panel.
    static constexpr int SEED_LIES = 58;
    static constexpr int SEED_TAKEN = 99;
    static constexpr int VOICE_CHANNEL = 6;
    static constexpr int DIAMANT_CHANNEL = 15;
    // The sparkle of a seed taken comes this long after the tap.
    static constexpr double DIAMANT_DELAY = 1;
    static constexpr double BUZZ_FADE_IN = 0.4;
    static constexpr double BUZZ_VOLUME = 0.5;
    static constexpr int BUZZ_LOOPS = 2;
    static constexpr double BUZZ_END_FADE = 0.3;
    static constexpr double CAUGHT_FADE = 0.1;
    static constexpr double LEAVE_FADE = 0.1;
    // The channels the chameleon and its flies may use, faded out when the party leaves.
    static constexpr int FIRST_CHANNEL = 5;
    static constexpr int LAST_CHANNEL = 15;
    static constexpr int NEVER = 0;

    // A fly: its clip, what a tap plays and where, its buzz channel, the frames between which it is
    // within reach (NEVER for flies 3 and 5) and the frame its flight ends on.
    struct Fly {
        const char* name;
        const char* tapSound;
        int tapChannel;
        int buzzChannel;
        int reach;
        int outOfReach;
        int end;
    };
    static constexpr int FLIES = 6;
    static const std::array<Fly, FLIES>& flies();

    Scene07Chameleon();
    ~Scene07Chameleon() override;

    void exitSceneHandler() override;
    // The chameleon's own tap, armed by the scene when the party rests.
    void addButton();
    void removeButton();

    // A fly's catch state (flies 3 and 5 are always OUT_OF_REACH); index 0 … 5 for "u1" … "u6".
    int catchState(int fly) const { return trefi_[size_t(fly)]; }
    // The sparkle still to come after a seed was taken (null when none is pending).
    const std::shared_ptr<platform::Tween>& diamant() const { return diamant_; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

    void peckaHandler();
    void u1Handler();
    void u2Handler();
    void u3Handler();
    void u4Handler();
    void u5Handler();
    void u6Handler();
    void buttonHandler();
    void playDiamant();

  private:
    platform::Value& record() const;
    void armFly(int fly);
    void flyHandler(int fly);
    void followFlies();
    void followSeed();
    void chameleonLabels();
    void backToRest();
    void catchFlies();
    bool anyInReach() const;

    // The frames of the flies' and the seed's clips seen by the previous pass.
    std::array<int, FLIES> uFrame_{};
    int peckaFrame = 0;
    // trefi1 … trefi6 (only flies 1, 2, 4 and 6 ever leave 0).
    std::array<int, FLIES> trefi_{};
    std::shared_ptr<platform::Tween> diamant_;
};

}  // namespace verdigrove::level05::entities
