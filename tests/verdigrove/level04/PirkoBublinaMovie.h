#pragma once

// The feather's game clip "pirkoBublina" for the fixture house, for its tests and benchmark: "stop"
// (frame 5), "endGame" (10), the fall "pirko-pada" … "pirko-padaend" (11 … 20, stopped) and the burst
// "pirko-praskne" … "pirko-praskneend" (30 … 40); the feather "pirko" with its flight "let" (70
// frames) holding its bubble "bublina", and the bubbles "b1" … "b9" and blobs "z1" … "z9", 100 across,
// parked above the stage.
#include <string>

#include "platform/timeline/MovieBuilder.h"

namespace verdigrove::level04::testing {

struct PirkoBublinaMovie {
    static constexpr int STOP = 5;
    static constexpr int END_GAME = 10;
    static constexpr int FALL_END = 20;
    static constexpr int BURST = 30;
    static constexpr int BURST_END = 40;
    static constexpr int SLOTS = 9;

    static void build(platform::MovieBuilder& b) {
        b.symbol("ball").frames(10).ellipse(-50, -50, 100, 100, 0x9FD3F0, 0.6);
        b.symbol("skin").frames(10).ellipse(-33, -33, 66, 66, 0x9FD3F0, 0.4);
        auto& flight = b.symbol("flight").frames(70);
        flight.rect(-10, -25, 20, 50, 0xECF0F1);
        flight.place("bublina", "skin");
        b.symbol("feather").place("let", "flight");
        auto& g = b.symbol("pirkoBublina").frames(BURST_END);
        g.label("stop", STOP).label("endGame", END_GAME).label("pirko-pada", END_GAME + 1);
        g.label("pirko-padaend", FALL_END).label("pirko-praskne", BURST).label("pirko-praskneend", BURST_END);
        g.stop(FALL_END);
        g.place("pirko", "feather");
        for (int i = 1; i <= SLOTS; ++i) {
            g.place("b" + std::to_string(i), "ball").at(0, -450);
            g.place("z" + std::to_string(i), "ball").at(0, -450);
        }
    }
};

}  // namespace verdigrove::level04::testing
