#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The jack-in-the-box of house 17 (the scene clip `krabice`, its tap target `button`). Each tap lets
// the next of sixteen figures jump out and go back in (house 17's `krabice`: 0 at the start, k while
// figure k is out or was the last one out); after the sixteenth the box is at its start again and the
// first full cycle wins the card "krabice". Figures 3, 7, 11 and 15 are the town's chicken
// (`kure07`): tapped while it is out (its clip `krabiceKure` between its frames 52 and 100) it is
// taken home, and from then on the box skips those figures. The bubble of figure 14
// (`krabiceBublina`) pops when the finger passes over it, once a visit.
//
// A stored state the box cannot rest in (16 is left by a walk out during the last figure; anything
// but a whole 0 … 15) counts as the start: the box would otherwise take no tap for good and the
// chicken could no longer be reached.
class Scene17Krabice : public core::entities::Entity {
  public:
    static constexpr int FIGURES = 16;
    static constexpr int LAST_REST = 15;
    static constexpr int KURE_TAKE_FROM = 52;
    static constexpr int KURE_TAKE_UNTIL = 100;
    static constexpr double KURE_FADE = 1;
    static constexpr double KURE_FADE_DELAY = 1;
    static constexpr int TAP_CHANNEL = 11;
    static constexpr int FIGURE_CHANNEL = 12;
    static constexpr int BACK_CHANNEL = 13;
    static constexpr int KURE_CHANNEL = 14;

    // Figure k is the chicken.
    static bool chickenFigure(int k);
    // The figure-out sound of figure k ("" for figure 14).
    static std::string figureSound(int k);
    // The state the box takes from a stored value: itself for a whole 0 … 15, else 0.
    static int restingState(const platform::Value& stored);

    Scene17Krabice();
    ~Scene17Krabice() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    bool bubblePopped() const { return bublinaAnim; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void takeKureHandler();
    void krabiceBublinaHandler();
    void kureFaded();
    bool reactToLabel();
    void watchKure();
    void watchBublina();
    void rest();
    void endCycle();
    platform::Value& state() const;

    bool bublinaAnim = false;
    // The chicken's and the bubble's frames on the previous pass (0: not shown), so that each acts
    // once when its clip arrives at 52 or 100.
    int kureFrame_ = 0;
    int bublinaFrame_ = 0;
};

}  // namespace verdigrove::level04::entities
