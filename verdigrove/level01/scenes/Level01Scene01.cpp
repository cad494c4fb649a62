#include "verdigrove/level01/scenes/Level01Scene01.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pellvar/utils/Console.h"
#include "platform/geom/Matrix.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using core::MouseManager;
using platform::cat;
using platform::MovieClip;

namespace {

constexpr int REST_FRAME = 50;

std::shared_ptr<Level01SoundManager> sounds() {
    return Level01SoundManager::instance();
}

core::PomelinIOS& shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

double wrap(double degrees) {
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

// The strands' poses are frames 1 … 60; a step past either end stays at that end.
void goFrame(MovieClip& clip, int frame) {
    clip.gotoAndStop(std::clamp(frame, 1, std::max(1, clip.totalFrames())));
}

}  // namespace

Level01Scene01::Level01Scene01() = default;

void Level01Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    levelAs()->inventoryEnabled = false;
    const auto& record = sceneRecord(1);
    for (int i = 1; i <= SEEDS; ++i) {
        auto seed = clip(cat("s", i));
        auto pod = clip(cat("s", i, ".slupka"));
        if (record[cat("seed", i, "Click")].toBoolean()) {
            seed->gotoAndStop(seed->totalFrames());
            pod->gotoAndStop(pod->totalFrames());
        } else {
            seed->stop();
            pod->stop();
            aClick(cat("s", i, "Button"), &Level01Scene01::seedCLickHandler);
        }
    }
    for (const char* moon : {"moon01", "moon02", "moon03"})
        clip(moon)->gotoAndStop(1);
    shell().fadeOutVideoFade(2);
    createChloupky();

    sounds()->fadeInMusic(5, "scene01PODKLAD", 3, 0, false, 0, 1);
    nextMusicChannel = 4;
    delayedCall(65, &Level01Scene01::loopMusic);
    sounds()->setLoopedMusic(false);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene01::frameHandler);
}

void Level01Scene01::seedCLickHandler() {
    const std::string touched = MouseManager::name;
    pellvar::utils::Console::getInstance()->write(cat("seedCLickHandler!", touched));
    // "s3Button": the seed's number is its second character.
    const int i = platform::Value(touched.substr(1, 1)).toInt();
    clip(cat("s", i))->play();
    clip(cat("s", i, ".slupka"))->play();
    rClick(touched, platform::Callback(), true);

    auto& record = sceneRecord(1);
    record[cat("seed", i, "Click")] = true;
    bool allOpen = true;
    for (int seed = 1; seed <= SEEDS; ++seed)
        allOpen = allOpen && record[cat("seed", seed, "Click")].toBoolean();
    if (allOpen) {
        movie().gotoAndPlay(CLOSING_FRAME);
        sounds()->fadeOutMusic(5, 4, true);
        shell().setSkipButtonVisible(true);
        sceneRecord(3)["panLampionCalling"] = false;
        sceneRecord(0)["partyAutoTraveling"] = true;
        sceneRecord(3)["enterRoomFirstTime"] = false;
    }

    lastChannelRozsviceni = lastChannelRozsviceni == 9 ? 10 : lastChannelRozsviceni == 8 ? 9 : 8;
    sounds()->playMusic("scene01ROZSVICENI", lastChannelRozsviceni, 0, 0);
}

void Level01Scene01::frameHandler(platform::Event&) {
    for (int i = 1; i <= SEEDS; ++i) {
        auto seed = findClip(cat("s", i));
        if (!seed) continue;
        if (seed->currentFrame() == seed->totalFrames()) seed->stop();
        auto pod = findClip(cat("s", i, ".slupka"));
        if (pod && pod->currentFrame() == pod->totalFrames()) pod->stop();
    }

    auto manager = sounds();
    for (int n = 1; n <= SEEDS; ++n) {
        if (atLabel(cat("a", n))) {
            manager->playSound(cat("01a0", n), 8, 0, 0);
            return;
        }
    }
    if (atLabel("senSound")) {
        manager->playSound("scene01sen", 5, 0);
    } else if (atLabel("musicOut")) {
        killDelayedCallsTo(platform::callback(this, &Level01Scene01::loopMusic));
        manager->fadeOutMusic(4, 3, true);
        manager->fadeOutMusic(4, 4, true);
    } else if (atLabel("animationEnd")) {
        movie().gotoAndStop(1);
        manager->fadeOutMusic(1, 5, true);
        shell().playIntroB();
    }
}

void Level01Scene01::loopMusic() {
    sounds()->fadeInMusic(5, "scene01PODKLAD", nextMusicChannel, 0, false, 0, 1);
    nextMusicChannel = nextMusicChannel == 3 ? 4 : 3;
    delayedCall(65, &Level01Scene01::loopMusic);
}

void Level01Scene01::skipButtonHandler() {
    auto manager = sounds();
    for (int channel : {1, 2, 3, 4, 5, 8})
        manager->fadeOutMusic(1, channel, true);
    delayedCall(1.1, &Level01Scene01::skipToScene06);
}

void Level01Scene01::skipToScene06() {
    levelAs()->changeScene(6, 0, true, true, 10000);
}

void Level01Scene01::removeListeners() {
    LevelScene::removeListeners();
    for (int i = 1; i <= SEEDS; ++i)
        rClick(cat("s", i, "Button"), platform::Callback(), true);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene01::frameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level01Scene01::enterFramehandler);
    killDelayedCallsTo(platform::callback(this, &Level01Scene01::loopMusic));
}

// ---- Hair strands ----

void Level01Scene01::createChloupky() {
    auto holder = clip<platform::Sprite>("blankCirclesHolder");
    for (int i = 0; i < STRANDS; ++i) {
        auto h = clip(cat("ch", i + 1));
        h->stop();
        const double rotation = h->rotation();
        // The strand's drawn direction, read from the signs of its transform.
        const auto m = h->matrix();
        double skew = -90;
        double flip = 0;
        if ((m.a < 0 && m.b < 0 && m.c < 0 && m.d > 0) || (m.a < 0 && m.b > 0 && m.c > 0 && m.d > 0) ||
            (m.a > 0 && m.b < 0 && m.c < 0 && m.d < 0)) {
            skew = 90;
            flip = 1;
        } else if (m.a < 0 && m.b < 0 && m.c > 0 && m.d < 0) {
            skew = rotation > 0 ? 90 : -90;
            flip = rotation > 0 ? 1 : 0;
        }
        hairs.push_back(h);
        hairsIR.push_back(rotation);
        hairsSkewTypes.push_back(skew);
        hairsFlips.push_back(flip);

        auto circle = BlankCircle.create();
        circle->setScaleX(8);
        circle->setScaleY(8);
        circle->setX(h->x());
        circle->setY(h->y());
        circle->setAlpha(0);
        holder->addChild(circle);
        blankCircles.push_back(circle);

        for (auto* numbers : {&distances, &rotations, &modifiedRotations, &targetRotations, &realIRRotations,
                              &realRotations, &absRotations, &limitDistances, &updateCounters,
                              &differenceIRRotations, &differenceRotations}) {
            numbers->push_back(0);
        }
        h->gotoAndStop(REST_FRAME);
    }
    maxDistance = static_cast<int>(blankCircles.front()->width() * 0.5);
    halfMaxDistance = static_cast<int>(maxDistance * 0.75);
    listen(platform::Event::ENTER_FRAME, &Level01Scene01::enterFramehandler);
}

void Level01Scene01::enterFramehandler(platform::Event&) {
    for (size_t i = 0; i < hairs.size(); ++i)
        updateStrand(i);
}

void Level01Scene01::updateStrand(size_t i) {
    auto& h = platform::deref(hairs[i], "strand");
    if (MouseManager::hitMouse(blankCircles[i]) && MouseManager::mDown) {
        holdStrand(i, h);
    } else {
        releaseStrand(i, h);
    }
}

void Level01Scene01::releaseStrand(size_t i, MovieClip& h) {
    if (h.rotation() != hairsIR[i] && !platform::TweenMax::isTweening(&h))
        tweenTo(hairs[i], 1.5, platform::TweenVars().shortRotation(hairsIR[i]));
    if (h.currentFrame() > REST_FRAME) goFrame(h, h.currentFrame() - 2);
    if (h.currentFrame() < REST_FRAME) goFrame(h, h.currentFrame() + 3);
}

void Level01Scene01::holdStrand(size_t i, MovieClip& h) {
    if (updateCounters[i] < 1) {
        measureStrand(i, h);
    } else {
        updateCounters[i] -= 1;
    }
    const int frame = h.currentFrame();
    if (absRotations[i] > 90) {
        // Held at a wide angle: the pose follows the distance, the strand creeps back.
        const int limit = 150 - static_cast<int>(distances[i]);
        const int up = absRotations[i] > 120 ? 3 : 2;
        goFrame(h, frame < limit ? frame + up : frame - 2);
        if (h.rotation() > hairsIR[i]) h.setRotation(h.rotation() - 2);
        if (h.rotation() < hairsIR[i]) h.setRotation(h.rotation() + 2);
    } else {
        if (frame > REST_FRAME) {
            goFrame(h, frame - 4);
        } else if (frame > 2) {
            goFrame(h, frame - 2);
        }
        followStrand(i, h);
    }
}

void Level01Scene01::measureStrand(size_t i, MovieClip& h) {
    updateCounters[i] = 5;
    if (platform::TweenMax::isTweening(&h)) platform::TweenMax::killTweensOf(&h);
    distances[i] = MouseManager::getDistanceFromTarget(hairs[i]);
    rotations[i] = MouseManager::getRotationFromTarget(hairs[i]);
    modifiedRotations[i] = wrap(rotations[i] + 90);
    targetRotations[i] = wrap(rotations[i] + hairsSkewTypes[i] + 180);
    realIRRotations[i] = wrap(hairsIR[i] + hairsFlips[i] * 180);
    realRotations[i] = wrap(h.rotation() + hairsFlips[i] * 180);
    differenceIRRotations[i] = modifiedRotations[i] - realIRRotations[i];
    absRotations[i] = std::abs(differenceIRRotations[i]);
    differenceRotations[i] = wrap(modifiedRotations[i] - realRotations[i]);
}

void Level01Scene01::followStrand(size_t i, MovieClip& h) {
    const double initial = hairsIR[i];
    const double rotation = h.rotation();
    double r;
    if (initial >= 0) {
        r = rotation > 0 ? rotation : rotation + 180;
    } else {
        r = rotation < 0 ? rotation : rotation - 180;
    }
    const int deviation = static_cast<int>(r - initial);
    // A finger right on the root turns the strand at the full rate.
    limitDistances[i] = distances[i] > 0 ? std::min(halfMaxDistance / distances[i], 4.0) : 4.0;
    if (std::abs(rotation - targetRotations[i]) <= 5) return;
    if (differenceRotations[i] < 0) {
        if (!(deviation < -59)) h.setRotation(rotation - limitDistances[i]);
    } else {
        if (!(deviation > 59)) h.setRotation(rotation + limitDistances[i]);
    }
}

}  // namespace verdigrove::level01::scenes
