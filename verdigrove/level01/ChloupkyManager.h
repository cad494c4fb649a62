#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "verdigrove/level01/StrandField.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level01 {

// The hair strands of a level-1 scene bend towards the finger that holds them and swing back to
// where they were when it lets go, settling on their resting pose (frame 50). A scene hands in its
// strand clips (`ch1`, `ch2`, …) on entry and calls `destroy` when it is left.
class ChloupkyManager : public platform::Sprite, public StrandField {
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    // A strand further from the finger than this is not held.
    static constexpr double HOLD_DISTANCE = 140;

    explicit ChloupkyManager(SingletonLock lock);
    ~ChloupkyManager() override;

    static std::shared_ptr<ChloupkyManager> instance();
    // Tests: drops the manager and its frame listener.
    static void resetInstance();

    std::string className() const override { return "ChloupkyManager"; }

    // Replaces the current strands and starts the per-frame update.
    void setChloupky(const std::vector<Strand>& value);
    // Drops the strands (they stay as they are) and stops the per-frame update.
    void destroy();

  protected:
    virtual void enterFramehandler(platform::Event& event);
    void returnStrand(size_t i) override;

  private:
    void updateStrand(size_t i);

    static inline const SingletonLock SINGLETON_LOCK{};
    static inline std::shared_ptr<ChloupkyManager> _instance;
};

}  // namespace verdigrove::level01
