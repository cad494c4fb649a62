#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/media/AudioEngine.h"
#include "platform/media/SoundData.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// Ten seconds of a stereo chord, different on each side.
std::shared_ptr<const SoundData> stereoTone(int seed) {
    const int frames = 10 * SoundData::kSampleRate;
    std::vector<int16_t> samples(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SoundData::kSampleRate;
        samples[2 * static_cast<size_t>(i)] =
            static_cast<int16_t>(9000 * std::sin(2 * std::numbers::pi * (220 + seed) * t));
        samples[2 * static_cast<size_t>(i) + 1] =
            static_cast<int16_t>(9000 * std::sin(2 * std::numbers::pi * (330 + seed) * t));
    }
    return std::make_shared<const SoundData>(2, std::move(samples));
}

// The game's 21 channels all busy: one second of mixed sound per iteration, in one block or in the
// 25 blocks of a second of ticks at 25 frames a second.
void BM_MixTwentyOneStereoChannelsOneSecond(benchmark::State& state) {
    const auto blocks = static_cast<size_t>(state.range(0));
    Player::reset();
    AudioEngine& engine = AudioEngine::instance();
    engine.setOutput(nullptr);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < 21; ++i) {
        channels.push_back(engine.start(stereoTone(i), 37.0 * i, 100000000,
                                        SoundTransform(0.3 + 0.1 * (i % 5), (i % 3 - 1) * 0.5)));
    }
    for (auto _ : state) {
        for (size_t b = 0; b < blocks; ++b)
            engine.render(SoundData::kSampleRate / blocks);
        benchmark::ClobberMemory();
    }
    engine.stopAll();
    state.SetItemsProcessed(state.iterations() * SoundData::kSampleRate * 21);
}
BENCHMARK(BM_MixTwentyOneStereoChannelsOneSecond)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
