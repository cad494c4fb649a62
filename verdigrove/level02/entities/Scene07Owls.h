#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The owl choir of scene 7 (clip `owls`): a finger held on a small owl opens it, an open owl sings
// (its channel's volume follows how far it is open) for a while and closes again. Owl 1 opening
// starts the first song; owls 1-3 singing together the second; all seven the third, after which
// they stay open, the card `sova` comes and the big owl (owl 8) can be opened, which arms the way
// into it (scene 30). The choir's stage is scene 7's `owlState`; the owls' own states start from 0
// on every visit.
class Scene07Owls : public core::entities::Entity {
  public:
    static constexpr int SMALL_OWLS = 7;
    static constexpr int BIG_OWL = 8;
    // Fully open on these frames of the owls' own clips.
    static constexpr int SMALL_OPEN = 77;
    static constexpr int BIG_OPEN = 75;
    // Songs play at frame / VOLUME_FRAMES: a fully open small owl at 77/75, as the choir was mixed.
    static constexpr double VOLUME_FRAMES = 75;
    // The big owl stays open this many frames after the party has come back out of it.
    static constexpr int BIG_OWL_RETURN = 50;
    // The small owls' countdown once all seven sing for good.
    static constexpr double FOREVER = 10000000;
    static constexpr int BED_CHANNEL = 2;

    Scene07Owls();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // Base singing time of a small owl in frames; each stage adds 250.
    const int OWL_TIMER;
    bool hitAny = false;
    // Countdowns in frames: element i - 1 for owl i.
    std::array<double, 9> owlTimers{};

    // Owl 1 … 8 wherever it is now (in the `owls` clip, or in the bush it was moved into); null
    // while the clip has not placed it.
    std::shared_ptr<platform::MovieClip> owl(int n) const;
    static int channelOf(int n) { return 7 + n; }
    static std::string songOf(int n);

  protected:
    void movieSetHandler() override;
    void enterFrameHandler(platform::Event* event) override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void fSovaDistances();
    void fSovaState();
    void fSovaFrame();
    // The `owls` clip stands on the label's frame (the label step has its own once-a-frame gate).
    bool onLabel(const std::string& label) const;
    // A finger on the tap area opens the owl (or sends a closing one back to opening).
    void touchOwl(int n, const std::shared_ptr<platform::DisplayObject>& area);
    void stepEye(platform::MovieClip& owlClip);
    void stepSmallOwl(int n);
    void stepBigOwl();
    // All seven small owls open and singing for good, their songs faded up.
    void allOpen();
    void moveIntoBush(int n, const std::string& bush, double x, double y);
    void moveOwlsIntoBushes();
    std::shared_ptr<platform::MovieClip> requiredOwl(int n) const;
    platform::Value& record() const;
    platform::Value& state(int n) const;
    int stage() const;

    // Owls moved into the bushes have left the `owls` clip; these keep them.
    std::array<std::shared_ptr<platform::MovieClip>, 9> moved_{};
};

}  // namespace verdigrove::level02::entities
