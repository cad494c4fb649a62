/*
 * Runs the opening scene. Entry restores each seed from scene 1's record and registers the
 * unopened ones. A seed tap opens it, and once all seven are recorded it starts the closing
 * sequence. A per-tick handler holds finished seeds and reacts to the timeline's sound and end
 * cues. The background music layers itself on channels 3 and 4 in turn until "musicOut", while the
 * hair strands are updated every frame, each paired with an invisible touch circle.
 */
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

core::PomelinIOS& shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

}  // namespace

Level01Scene01::Level01Scene01() : StrandField(true) {}

void Level01Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, none of the scene's own setup runs.
    if (moveToNextFrame) return;

    levelAs()->inventoryEnabled = false;
    const auto& record = sceneRecord(1);
    for (int i = 1; i <= SEEDS; ++i) {
        auto seed = clip(cat("s", i));
        auto pod = clip(cat("s", i, ".slupka"));
        // Seeds opened earlier show their last frames and get no tap area, so they cannot be
        // opened twice.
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
    // The first layer plays on channel 3, so the first loop starts on 4, and each loop after
    // switches channel, never starting on the channel of the layer before.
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
    // All seven must be recorded, seeds opened on an earlier visit included.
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

    // Each tap's lighting sound takes the next of channels 8, 9 and 10, starting from 9, so
    // consecutive taps use different channels: 9, 10, 8, 9 …
    lastChannelRozsviceni = lastChannelRozsviceni == 9 ? 10 : lastChannelRozsviceni == 8 ? 9 : 8;
    sounds()->playMusic("scene01ROZSVICENI", lastChannelRozsviceni, 0, 0);
}

void Level01Scene01::frameHandler(platform::Event&) {
    for (int i = 1; i <= SEEDS; ++i) {
        auto seed = findClip(cat("s", i));
        if (!seed) continue;
        // Seeds and pods play once when tapped and are held on their last frame here.
        if (seed->currentFrame() == seed->totalFrames()) seed->stop();
        auto pod = findClip(cat("s", i, ".slupka"));
        if (pod && pod->currentFrame() == pod->totalFrames()) pod->stop();
    }

    // The cues are reacted to once per tick the timeline shows them: no frame is recorded, and
    // `frameStep` keeps a nested frame of the same tick (a jump elsewhere on the stage) from cueing a
    // sound a second time.
    if (!frameStep()) return;
    auto manager = sounds();
    for (int n = 1; n <= SEEDS; ++n) {
        if (atLabel(cat("a", n))) {
            manager->playSound(cat("01a0", n), 8, 0, 0);
            // A seed cue ends this tick's handling, so no other cue is checked on the same tick.
            return;
        }
    }
    if (atLabel("senSound")) {
        manager->playSound("scene01sen", 5, 0);
    } else if (atLabel("musicOut")) {
        // The background stops for good: the pending loop is cancelled before both layers fade
        // out.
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
    // The scene change waits 1.1, just past the one-second fade-outs.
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
        addStrand(h);

        // Each strand gets an invisible circle, scaled by eight, at its position. updateStrand
        // pairs hairs[i] with blankCircles[i] by index, so the circle is pushed in the same pass
        // that adds the strand.
        auto circle = BlankCircle.create();
        circle->setScaleX(8);
        circle->setScaleY(8);
        circle->setX(h->x());
        circle->setY(h->y());
        circle->setAlpha(0);
        holder->addChild(circle);
        blankCircles.push_back(circle);
        h->gotoAndStop(REST_FRAME);
    }
    // The reach is half the first circle's width; all circles share the same scale.
    setMaxDistance(static_cast<int>(blankCircles.front()->width() * 0.5));
    // Listened only after every circle exists, since each frame indexes blankCircles for every
    // strand.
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

void Level01Scene01::returnStrand(size_t i) {
    // Turns the strand back the shorter way to its starting rotation over 1.5.
    tweenTo(hairs[i], 1.5, platform::TweenVars().shortRotation(hairsIR[i]));
}

}  // namespace verdigrove::level01::scenes
