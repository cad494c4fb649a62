/*
 * Drives the woodpecker of scene 6. The clip loops its pecking, and the frame handler plays a peck
 * on each listed frame. A tap removes itself, waits TURN_DELAY if the loop is in a turn, and then
 * playDatlovec records the loop frame, moves the clip and jumps to the meal saved as scene 6's
 * datlovec. At each meal's end label, mealEnd re-arms the tap, saves the next meal (0 → 1 → 2 → 0)
 * and sends the loop back to frame 1 or 81 at the rest place.
 */
#include "verdigrove/level02/entities/Scene06Datlovec.h"

#include <algorithm>
#include <array>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

// The frames of the idle loop where the beak hits the bark.
constexpr std::array<int, 23> DATLOVEC_PECKS = {12,  15,  18,  28,  42,  45,  57,  60,  63,  89,  92, 95,
                                                108, 111, 114, 117, 120, 160, 163, 166, 177, 180, 186};
constexpr int PECK_CHANNEL = 8;
constexpr int MEAL_CHANNEL = 9;
constexpr int RESUME_EARLY = 1;
constexpr int RESUME_LATE = 81;

// The loop's two turns, when a meal cannot start at once.
bool inTurn(int frame) {
    // The turns are frames 75 to 80 and 197 to 202. For example, a tap on frame 77 waits
    // TURN_DELAY before the meal starts.
    return (frame >= 75 && frame <= 80) || (frame >= 197 && frame <= 202);
}

}  // namespace

Scene06Datlovec::Scene06Datlovec() = default;

void Scene06Datlovec::enterSceneHandler() {
    setMovie(sceneClip("datlovec"));
}

void Scene06Datlovec::movieSetHandler() {
    clipRef().play();
    aClick("button", &Scene06Datlovec::buttonHandler);
    movieFrameExecute = true;
}

void Scene06Datlovec::removeButtons() {
    rClick("button", &Scene06Datlovec::buttonHandler);
}

void Scene06Datlovec::buttonHandler() {
    removeButtons();
    if (inTurn(clipRef().currentFrame())) {
        delayedCall(TURN_DELAY, &Scene06Datlovec::playDatlovec, true);
    } else {
        playDatlovec();
    }
}

void Scene06Datlovec::playDatlovec() {
    lastFrame = clipRef().currentFrame();
    positionDatlovec();
    const double meal = model()->scenes.at(6)["datlovec"].toNumber();
    // The saved meal picks the label to jump to; any value other than 0, 1 or 2 starts no meal.
    if (meal == 0) {
        clipRef().gotoAndPlay(labelFrame("datel01"));
    } else if (meal == 1) {
        clipRef().gotoAndPlay(labelFrame("datel02"));
    } else if (meal == 2) {
        clipRef().gotoAndPlay(labelFrame("datel03"));
    }
}

void Scene06Datlovec::positionDatlovec() {
    auto& bird = clipRef();
    // Example: a tap on frame 60 eats at (242, 482), and one on frame 120 at (332, 439). Frames 74
    // to 80 leave the clip where it is.
    if (lastFrame <= 73) {
        bird.setX(EARLY_X);
        bird.setY(EARLY_Y);
    } else if (lastFrame >= 81) {
        bird.setX(REST_X);
        bird.setY(REST_Y);
    }
}

void Scene06Datlovec::positionBackDatlovec() {
    auto& bird = clipRef();
    // A meal begun from frame 60 resumes the loop at frame 1, and one begun from frame 120 or from
    // a turn resumes at frame 81. Either way the clip returns to the rest place.
    bird.gotoAndPlay(lastFrame > 73 ? RESUME_LATE : RESUME_EARLY);
    bird.setX(REST_X);
    bird.setY(REST_Y);
}

void Scene06Datlovec::mealEnd(int next) {
    // The tap is re-armed here because buttonHandler removed it for the length of the meal.
    aClick("button", &Scene06Datlovec::buttonHandler);
    model()->scenes.at(6)["datlovec"] = next;
    positionBackDatlovec();
}

void Scene06Datlovec::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        const int frame = clipRef().currentFrame();
        auto sounds = Level02SoundManager::instance();
        // Pecks are matched by frame number, not by label, and take precedence over every label
        // check below.
        if (std::find(DATLOVEC_PECKS.begin(), DATLOVEC_PECKS.end(), frame) != DATLOVEC_PECKS.end()) {
            sounds->playSound("scene06datel2", PECK_CHANNEL, 0, 0);
        } else if (atLabel("datel01end")) {
            mealEnd(1);
            // The first meal gives "datlovec" and the third gives "parazit"; the second gives no
            // card.
            awardCard("datlovec");
        } else if (atLabel("datel02end")) {
            mealEnd(2);
        } else if (atLabel("datel03end")) {
            mealEnd(0);
            awardCard("parazit");
        } else if (atLabel("datel01sound")) {
            sounds->playSound("datlovec_sni_zizalu", MEAL_CHANNEL, 0, 0);
        } else if (atLabel("datel02sound")) {
            sounds->playSound("datlovec_sni_bubacka", MEAL_CHANNEL, 0, 0);
        } else if (atLabel("datel03sound")) {
            sounds->playSound("datlovec_sni_obriho_brouka", MEAL_CHANNEL, 0, 0);
        } else if (atLabel("gotoStart")) {
            // The idle loop restarts from frame 1 on reaching "gotoStart".
            clipRef().gotoAndPlay(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene06Datlovec::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
    // Only the meal channel fades out on leaving; the pecks play on their own channel.
    Level02SoundManager::instance()->fadeOutMusic(0.3, MEAL_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
