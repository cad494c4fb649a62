/*
 * Moves the walking cactus: on scene entry its clip is stopped and tweened linearly to the walk's
 * end point, while a walk sound plays on channel 15 at half volume. When the tween completes, the
 * clip freezes on frame 2 and that sound fades. A tap kills the tween, withdraws the tap target,
 * plays the hop, cuts the walk sound, reports a click to the level and awards the card. Reaching
 * "animationEnd" puts the clip back on frame 1 at the start position, walks it again and rearms
 * the tap. Leaving stops frame handling and fades the walk channel over two seconds.
 */
#include "verdigrove/level02/entities/Scene13Kaktusak.h"

#include "platform/timeline/MovieClip.h"
#include "platform/tween/Linear.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/level02/Level02.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

Scene13Kaktusak::Scene13Kaktusak() = default;

void Scene13Kaktusak::enterSceneHandler() {
    setMovie(sceneClip("kaktusak"));
}

void Scene13Kaktusak::movieSetHandler() {
    aClick("button", &Scene13Kaktusak::buttonHandler);
    movie()->stop();
    walk();
    movieFrameExecute = true;
}

void Scene13Kaktusak::walk() {
    // An entity tween: it ends with the scene, so its completion never fades another scene's channel.
    tweenTo(movie(), WALK_SECONDS,
            platform::TweenVars()
                .set("x", WALK_X)
                .set("y", WALK_Y)
                .ease(platform::Linear::easeNone)
                .onComplete(platform::callback(this, &Scene13Kaktusak::tweenStop)));
    auto sounds = Level02SoundManager::instance();
    sounds->playSound("scene13velky_kerik_jde_dlouze", WALK_CHANNEL, 10, 0);
    sounds->setVolume(WALK_CHANNEL, 0.5);
}

void Scene13Kaktusak::tweenStop() {
    movie()->gotoAndStop(2);
    Level02SoundManager::instance()->fadeOutMusic(0.2, WALK_CHANNEL, true);
}

void Scene13Kaktusak::buttonHandler() {
    // The tween is killed first so that tweenStop cannot fire in the middle of the hop, where its
    // jump to frame 2 would cut the animation short.
    platform::TweenMax::killTweensOf(movie());
    rClick("button", &Scene13Kaktusak::buttonHandler);
    movie()->play();
    auto sounds = Level02SoundManager::instance();
    sounds->fadeOutMusic(0.2, WALK_CHANNEL, true);
    sounds->playSound("scene13hopsa_maly_kerik", 9, 0, 0);
    platform::as<Level02>(sceneAs()->level(), "level")->checkClicks();
    awardCard("kaktusak");
}

void Scene13Kaktusak::movieFrameHandler(platform::Event* event) {
    if (frameStep() && atLabel("animationEnd")) {
        auto clip = movie();
        // The clip goes back to frame 1 and to (970.6, 314.3) before walk(), so the new tween runs
        // from beyond the right edge to (842, 197.2).
        clip->gotoAndStop(1);
        clip->setX(START_X);
        clip->setY(START_Y);
        walk();
        aClick("button", &Scene13Kaktusak::buttonHandler);
    }
    Entity::movieFrameHandler(event);
}

void Scene13Kaktusak::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene13Kaktusak::buttonHandler);
    Level02SoundManager::instance()->fadeOutMusic(2, WALK_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
