#pragma once

// The mushroom's game clip "houbaBublina" for the fixture house, for its tests and benchmark: the
// opening stops at "stop" (frame 8), the finale runs from frame 20 to "Houba-bublina-finaleend" (30);
// the background "pozadi" at y 160, the mushroom "houba", and above it the bubbles "b1" … "b30", 100
// across, each a small drop that can still be touched from frame 6 (popped) on.
#include <string>

#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/SymbolDefinition.h"

namespace verdigrove::level04::testing {

struct HoubaBublinaMovie {
    static constexpr int STOP = 8;
    static constexpr int FINALE = 20;
    static constexpr int FINALE_END = 30;
    static constexpr int BUBBLES = 30;

    static void build(platform::MovieBuilder& b) {
        b.symbol("skin").ellipse(-50, -50, 100, 100, 0x99CCFF, 0.5);
        b.symbol("drop").ellipse(-5, -5, 10, 10, 0x99CCFF);
        auto& bubble = b.symbol("bubble").frames(10);
        bubble.place("skin", "skin").frames(1, 5);
        bubble.place("drop", "drop").frames(6, 10);
        b.symbol("mushroom").rect(-20, -20, 40, 40, 0xC08040);
        b.symbol("background", platform::SymbolDefinition::Kind::Sprite).rect(-480, -460, 960, 600, 0x203040);
        auto& g = b.symbol("houbaBublina").frames(FINALE_END);
        g.label("stop", STOP)
            .label("Houba-bublina-finale", FINALE)
            .label("Houba-bublina-finaleend", FINALE_END);
        g.place("pozadi", "background").at(0, 160);
        g.place("houba", "mushroom");
        for (int i = 1; i <= BUBBLES; ++i)
            g.place("b" + std::to_string(i), "bubble");
    }
};

}  // namespace verdigrove::level04::testing
