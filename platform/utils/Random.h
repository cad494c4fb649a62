#pragma once

#include <cstdint>

namespace platform {

// The one random source behind every Math.random()-style call of the platform and the game, so a run
// with a fixed seed (tests, scripted runs, --seed) repeats exactly. Starts from a fixed seed.
class Random {
  public:
    // The seed a process starts from.
    static constexpr uint64_t START_SEED = 0x5EED;

    static void seed(uint64_t value);
    // The seed last given (or the fixed start seed).
    static uint64_t currentSeed();
    // Uniform in [0, 1).
    static double random();

  private:
    static uint64_t next();
};

}  // namespace platform
