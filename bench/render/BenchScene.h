#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace bench {

using namespace platform;

// A fixed pseudo-random sequence, so every run draws the same scene.
struct Sequence {
    uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
};

// 300 shapes of a scene: rectangles, rounded boxes, circles and outlined polygons of 20 to 120
// pixels, turned, some half transparent, in a few nested groups.
inline void buildScene(Stage& stage) {
    Sequence random;
    std::shared_ptr<Sprite> groups[6];
    for (auto& g : groups) {
        g = std::make_shared<Sprite>();
        stage.addChild(g);
    }
    groups[5]->setAlpha(0.7);
    for (int i = 0; i < 300; ++i) {
        auto shape = std::make_shared<Shape>();
        Graphics& g = shape->graphics();
        const double w = random.between(20, 120), h = random.between(20, 120);
        const auto color = static_cast<uint32_t>(random.next() * 0xFFFFFF);
        if (i % 5 == 4) g.lineStyle(random.between(1, 5), 0x202020);
        g.beginFill(color, i % 3 == 0 ? 0.6 : 1.0);
        switch (i % 4) {
            case 0:
                g.drawRect(-w / 2, -h / 2, w, h);
                break;
            case 1:
                g.drawRoundRect(-w / 2, -h / 2, w, h, 16);
                break;
            case 2:
                g.drawCircle(0, 0, w / 2);
                break;
            default:
                g.drawPolygon({{-w / 2, h / 2}, {0, -h / 2}, {w / 2, h / 2}, {0, h / 4}});
                break;
        }
        g.endFill();
        shape->setX(random.between(0, 960));
        shape->setY(random.between(0, 600));
        shape->setRotation(random.between(-180, 180));
        groups[i % 6]->addChild(shape);
    }
}

}  // namespace bench
