#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
}

namespace verdigrove::level01 {

// The state and the steps of level 1's hair strands, shared by the strand manager and by scene 1,
// which runs the same update on its own strands. The owner decides when a strand is held and how
// its return tween is started; everything else happens here.
//
// The arrays are parallel: index i of each belongs to hairs[i].
class StrandField {
  public:
    using Strand = std::shared_ptr<platform::MovieClip>;

    // The resting pose of a strand's timeline.
    static constexpr int REST_FRAME = 50;

    virtual ~StrandField();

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
    // measuresDistance: whether a measuring step also reads the finger's distance (an owner that
    // needs the distance every frame reads it itself).
    explicit StrandField(bool measuresDistance);

    // Starts turning strand i back to hairsIR[i].
    virtual void returnStrand(size_t i) = 0;

    // Appends a strand with its initial rotation and drawn direction; a missing strand counts as
    // unturned and unflipped.
    void addStrand(const Strand& h);
    void clearStrands();
    void setMaxDistance(int value);

    void releaseStrand(size_t i, platform::MovieClip& h);
    void holdStrand(size_t i, platform::MovieClip& h);
    void measureStrand(size_t i, platform::MovieClip& h);
    void nudgeStrand(size_t i, platform::MovieClip& h);
    void followStrand(size_t i, platform::MovieClip& h);

    // Towards -180 … 180 by at most one turn each way.
    static double wrap(double degrees);

  private:
    const bool _measuresDistance;
};

}  // namespace verdigrove::level01
