#pragma once

#include <memory>

#include "platform/timeline/MovieBuilder.h"

namespace platform::test {

// A small scene movie like the game's: 30 frames with labels ("walk" stands twice), a stop at the
// rest frame 20, a "run" clip holding a walk, exits "button5" and "button8" with rectangles at known
// places, and a "ghost" clip placed only on frames 10-20 with a keyframe at 15.
inline MovieBuilder sceneMovieBuilder() {
    MovieBuilder b("scene.movie.json");
    b.stage(960, 600);
    b.symbol("exit").rect(0, 0, 100, 80, 0xFF0000, 0.5);
    b.symbol("run")
        .frames(40)
        .label("01-z-01-do-05", 10)
        .label("01-z-01-do-05end", 40)
        .ellipse(-10, -30, 20, 30, 0x336699);
    b.symbol("ghost").frames(4).rect(-5, -5, 10, 10, 0xFFFFFF);
    b.timeline()
        .frames(30)
        .label("start", 2)
        .label("walk", 5)
        .label("walk", 9)
        .label("rest", 20)
        .label("restend", 25)
        .stop(20);
    b.timeline().place("run", "run").frames(2, 30).at(100, 400);
    b.timeline()
        .place("ghost", "ghost")
        .frames(10, 20)
        .at(200, 100)
        .key({.frame = 15, .x = 300, .alpha = 0.5});
    b.timeline().place("button5", "exit").at(800, 300);
    b.timeline().place("button8", "exit").at(50, 300);
    return b;
}

inline std::shared_ptr<const MovieDefinition> sceneMovie() {
    return sceneMovieBuilder().build();
}

}  // namespace platform::test
