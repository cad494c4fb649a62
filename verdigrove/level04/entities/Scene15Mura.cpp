#include "verdigrove/level04/entities/Scene15Mura.h"

#include <iterator>

#include "platform/tween/TweenVars.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

// The resting places in the order the moth flies to them; the state of the house is 2 + the index.
const char* const MURA15_STOPS[] = {"stop1", "stop2", "stop3"};
constexpr int MURA15_FIRST_REST = 2;

}  // namespace

// Keeps the shop moth's flight in `mura`: hidden, flying, or resting at one of three stops, stored
// as 2 plus the stop's index. triggerMoura releases the moth from a balloon burst, and each tap
// sends it on to the next stop; from stop3 it goes back to frame 1.
Scene15Mura::Scene15Mura() = default;
Scene15Mura::~Scene15Mura() = default;

void Scene15Mura::buzz() {
    sounds()->playSound("15moucha", BUZZ_CHANNEL, BUZZ_LOOPS, 0);
}

void Scene15Mura::movieSetHandler() {
    const int state = record()["mura"].toInt();
    if (state == HIDDEN) {
        clipRef().stop();
        clipRef().setVisible(false);
    } else if (state == FLYING) {
        clipRef().play();
        buzz();
    } else if (state >= MURA15_FIRST_REST && state < MURA15_FIRST_REST + int(std::size(MURA15_STOPS))) {
        clipRef().gotoAndStop(labelFrame(MURA15_STOPS[state - MURA15_FIRST_REST]));
    }
    movieFrameExecute = true;
}

void Scene15Mura::triggerMoura(int x, int y) {
    auto& moth = clipRef();
    moth.setX(x);
    moth.setY(y);
    moth.play();
    moth.setVisible(true);
    record()["mura"] = FLYING;
    // The moth glides from the burst point to (HOME_X, HOME_Y) over GLIDE while its clip plays.
    tweenTo(movie(), GLIDE, platform::TweenVars().x(HOME_X).y(HOME_Y));
    buzz();
    awardCard("muraL4");
}

void Scene15Mura::buttonHandler() {
    // The tap is removed while the moth flies and restored at the next stop.
    rClick("button", &Scene15Mura::buttonHandler);
    if (currentFrame() == labelFrame("stop3")) {
        clipRef().gotoAndPlay(1);
    } else {
        clipRef().play();
    }
    buzz();
}

void Scene15Mura::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        for (size_t i = 0; i < std::size(MURA15_STOPS); ++i) {
            if (!atLabel(MURA15_STOPS[i])) continue;
            clipRef().stop();
            record()["mura"] = MURA15_FIRST_REST + int(i);
            aClick("button", &Scene15Mura::buttonHandler);
            // The buzz fades out on arrival; buzz() starts it again with the next flight.
            sounds()->fadeOutMusic(BUZZ_FADE, BUZZ_CHANNEL, false);
            break;
        }
    }
    Entity::movieFrameHandler(event);
}

}  // namespace verdigrove::level04::entities
