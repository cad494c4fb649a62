#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level01 {

// The hair strands of a level-1 scene bend towards the finger that holds them and swing back to
// where they were when it lets go, settling on their resting pose (frame 50). A scene hands in its
// strand clips (`ch1`, `ch2`, …) on entry and calls `destroy` when it is left.
//
// The fifteen arrays are parallel: index i of each belongs to hairs[i].
class ChloupkyManager : public platform::Sprite {
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    using Strand = std::shared_ptr<platform::MovieClip>;

    // The resting pose of a strand's timeline.
    static constexpr int REST_FRAME = 50;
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

    int maxDistance = 0;
    int halfMaxDistance = 0;
    std::vector<Strand> hairs;
    std::vector<double> hairsIR;
    std::vector<double> hairsSkewTypes;
    std::vector<double> hairsFlips;
    std::vector<double> distances;
    std::vector<double> rotations;
    std::vector<double> modifiedRotations;
    std::vector<double> targetRotations;
    std::vector<double> realIRRotations;
    std::vector<double> realRotations;
    std::vector<double> absRotations;
    std::vector<double> limitDistances;
    std::vector<double> updateCounters;
    std::vector<double> differenceIRRotations;
    std::vector<double> differenceRotations;

  protected:
    virtual void enterFramehandler(platform::Event& event);

  private:
    void clearArrays();
    void updateStrand(size_t i);
    void release(size_t i, platform::MovieClip& h);
    void hold(size_t i, platform::MovieClip& h);
    void measure(size_t i, platform::MovieClip& h);
    void nudge(size_t i, platform::MovieClip& h);
    void follow(size_t i, platform::MovieClip& h);

    static inline const SingletonLock SINGLETON_LOCK{};
    static inline std::shared_ptr<ChloupkyManager> _instance;
};

}  // namespace verdigrove::level01
