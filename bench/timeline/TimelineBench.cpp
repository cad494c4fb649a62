/*
 * Google Benchmark cases for the timeline code, all on one generated scene movie: decoding plus
 * instantiation, decoding alone, and player ticks with either 50 nested clips playing or the main
 * timeline playing. The movie's JSON is built once by MovieBuilder and kept in a function-local
 * static, so every case reads the same text. The tick cases decode and instantiate it, add the
 * root to the stage, choose which clips play, time Player::tick, and reset the player afterwards.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"

namespace {

using namespace platform;

// A scene movie of the largest size the game has: 500 placed clips over 3000 frames with 400 labels.
// Each clip symbol has a small timeline of its own (labels, a stop, two keyed children), as props do.
std::string bigSceneJson() {
    // Uses the same step and seed as bench::Sequence, so the generated movie is the same on every
    // run.
    uint32_t seed = 12345;
    auto rnd = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        // Takes bits 8 to 31 of the state modulo n, giving 0 to n-1; rnd(1500), for example, gives
        // 0 to 1499.
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    MovieBuilder b("big.movie.json");
    b.stage(960, 600);
    b.symbol("part", SymbolDefinition::Kind::Shape).rect(0, 0, 10, 10, 0x808080);
    constexpr int kSymbols = 25;
    for (int s = 0; s < kSymbols; ++s) {
        auto& sym = b.symbol("prop" + std::to_string(s));
        // Labels sit at frames 1, 13 and 48, so a clip sent to "act" starts at frame 13 of its 48.
        sym.frames(48).label("idle", 1).label("act", 13).label("actend", 48).stop(12);
        sym.rect(0, 0, 40 + s, 30, 0x224466).ellipse(5, 5, 20, 20, 0xAA3300);
        sym.place("a", "part").frames(1, 48).at(2, 2).tween().key({.frame = 48, .x = 30});
        sym.place("b", "part").frames(13, 48).at(10, 10).key({.frame = 30, .alpha = 0.5});
    }
    auto& main = b.timeline();
    main.frames(3000);
    for (int i = 0; i < 400; ++i)
        main.label("label" + std::to_string(i / 2) + (i % 2 ? "end" : ""), 1 + i * 7);
    for (int i = 0; i < 500; ++i) {
        // Each placement ends between frame 1500 and 2999, so on a playing main timeline the clips
        // leave at different frames.
        const int last = 1500 + rnd(1500);
        auto& p = main.place("clip" + std::to_string(i), "prop" + std::to_string(rnd(kSymbols)));
        p.frames(1, last).at(rnd(960), rnd(600));
        // One key per clip, at a frame from 1 to last (rnd(last) gives 0 to last-1), moving it to
        // a new x.
        p.key({.frame = 1 + rnd(last), .x = static_cast<double>(rnd(960))});
    }
    return b.toJson();
}

const std::string& bigScene() {
    // Built on the first call only, so the generation never falls inside a timed loop.
    static const std::string json = bigSceneJson();
    return json;
}

void BM_LoadParseInstantiateBigScene(benchmark::State& state) {
    Player::reset();
    const std::string& json = bigScene();
    for (auto _ : state) {
        auto movie = MovieReader::decode(json, "big.movie.json");
        auto root = SymbolLibrary::instance().instantiateRoot(movie);
        benchmark::DoNotOptimize(root->numChildren());
    }
    // The counter records the size of the decoded text next to the time.
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_LoadParseInstantiateBigScene)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
    const std::string& json = bigScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(MovieReader::decode(json, "big.movie.json"));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

// One tick of the player with the big scene on the stage, its main timeline stopped and 50 of its
// clips playing their own timelines.
void BM_TickWithFiftyPlayingNestedClips(benchmark::State& state) {
    Player::reset();
    auto root = SymbolLibrary::instance().instantiateRoot(MovieReader::decode(bigScene(), "big.movie.json"));
    Player::instance().stage().addChild(root);
    // With the main timeline stopped on frame 2, the placements stay fixed and each tick changes
    // only the child clips' own timelines.
    root->gotoAndStop(2);
    int playing = 0;
    for (const auto& child : root->children()) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(child);
        if (!clip) continue;
        // The first 50 MovieClip children in child order play; every other clip is stopped.
        if (playing < 50) {
            clip->gotoAndPlay("act");
            // The script sends the clip back to "act", so the 50 clips keep playing however many
            // ticks the benchmark runs. It captures a raw pointer rather than a shared one, so the
            // script does not hold its own clip.
            clip->addFrameScript(47, [c = clip.get()] { c->gotoAndPlay("act"); });  // keep acting
            ++playing;
        } else {
            clip->stop();
        }
    }
    // Five ticks run before timing, so the work of the first ticks after setup stays out of the
    // measurement.
    Player::instance().run(5);
    for (auto _ : state)
        Player::instance().tick();
    state.counters["playing"] = playing;
    // Resetting the player drops the stage and its clips before the next case.
    Player::reset();
}
BENCHMARK(BM_TickWithFiftyPlayingNestedClips)->Unit(benchmark::kMicrosecond);

// The main timeline itself playing through the big scene (placements starting and ending).
void BM_TickMainTimelinePlaying(benchmark::State& state) {
    Player::reset();
    auto root = SymbolLibrary::instance().instantiateRoot(MovieReader::decode(bigScene(), "big.movie.json"));
    Player::instance().stage().addChild(root);
    for (const auto& child : root->children())
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) clip->stop();
    root->play();
    for (auto _ : state)
        Player::instance().tick();
    Player::reset();
}
BENCHMARK(BM_TickMainTimelinePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace
