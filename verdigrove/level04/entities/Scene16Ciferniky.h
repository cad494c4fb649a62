#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The five cuckoo clocks on the wall of house 16 (the scene clip `ciferniky`, clocks `c1` … `c5`, a
// tap target `button` each). A tap plays the clock's cuckoo once and marks it in house 16's record
// (`cifernik1` … `cifernik5`, never cleared); once all five are marked, over any number of visits, the
// card "kukacka" is won. A clock's animation ends at frame 20, where it rests again and takes taps.
class Scene16Ciferniky : public core::entities::Entity {
  public:
    static constexpr int CLOCKS = 5;
    static constexpr int CLOCK_END = 20;
    static constexpr int LEFT_CHANNEL = 4;
    static constexpr int RIGHT_CHANNEL = 5;

    Scene16Ciferniky();
    ~Scene16Ciferniky() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The clocks' buttons shown (the rest) or hidden (the revival).
    void enableButtons();
    void disableButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void c1Handler();
    void c2Handler();
    void c3Handler();
    void c4Handler();
    void c5Handler();
    // Clock 1-5 tapped.
    void ring(int clock);
    void allCheck();
    void arm(int clock);
};

}  // namespace verdigrove::level04::entities
