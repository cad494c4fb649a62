#include "platform/utils/Random.h"

namespace platform {

namespace {
struct Generator {
    uint64_t seed = Random::START_SEED;
    uint64_t state = Random::START_SEED;
};

Generator& generator() {
    static Generator g;
    return g;
}
}  // namespace

void Random::seed(uint64_t value) {
    generator().seed = value;
    generator().state = value;
}

uint64_t Random::currentSeed() {
    return generator().seed;
}

// A 64-bit counter run through a strong mixing function: every seed, zero included, gives a good stream.
uint64_t Random::next() {
    uint64_t z = (generator().state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::random() {
    // The top 53 bits fill a double's mantissa exactly, so the result never reaches 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace platform
