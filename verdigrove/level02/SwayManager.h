#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/core/AnimationManager.h"

namespace verdigrove::level02 {

// What level 2's two sway managers share: every frame each watched clip that a fast finger's path
// crosses (and whose pause has run out) starts one swing, a chain of six rotation tweens that swings
// out, back past rest by half and dies away in four smaller swings to rest (rotation 0).
class SwayManager : public core::AnimationManager {
  public:
    // A finger moving this far in a frame or less swings nothing.
    static constexpr double MIN_SPEED = 1.0;
    // The rotation targets of one swing of `swing` degrees, in order (the last is rest).
    static std::vector<double> swingTargets(double base, int swing);

    using core::AnimationManager::AnimationManager;

    std::string className() const override { return "SwayManager"; }

  protected:
    void enterFramehandler(platform::Event& event) override;

    // The swing of clip `index` for a finger at its current speed and direction, times `factor`,
    // truncated toward zero and logged before it is clamped.
    int fingerSwing(int index, double factor) const;
    // Starts the six tweens of a swing on clip `index`, each `step` seconds long and starting `step`
    // seconds after the one before; `blur` blurs the clip sideways while it moves.
    void startSwing(int index, int swing, double step, bool blur);
};

}  // namespace verdigrove::level02
