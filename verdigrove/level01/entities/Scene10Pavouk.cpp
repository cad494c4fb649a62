/*
 * Runs the spider through three saved states in scene 10's record. A tap plays it out of the
 * leaves to "dragStart", where the frame handler registers the thread. A pull deep enough plays
 * "dragEnd", and at "fly" the frame handler registers the balloon, whose tap pops it and gives the
 * card. A released pull springs back and can be tried again. Frame events also hold the flight and
 * the popped balloon on their last frames and cue the leaf rustle.
 */
#include "verdigrove/level01/entities/Scene10Pavouk.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::entities {

using core::MouseManager;

namespace {

void log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Scene10Pavouk::Scene10Pavouk() = default;

platform::Value& Scene10Pavouk::record() const {
    return model()->scenes.at(10);
}

void Scene10Pavouk::enterSceneHandler() {
    setMovie(sceneClip("pavouk"));
}

void Scene10Pavouk::movieSetHandler() {
    auto& spider = clipRef();
    const double state = record()["pavouk"].toNumber();
    if (state == 0) {
        spider.stop();
        aClick("button", &Scene10Pavouk::buttonHandler);
        movieFrameExecute = true;
    } else if (state == 1) {
        // The first tick finds "dragStart" (the frame moved from the bound frame 1) and arms the pull.
        spider.gotoAndStop(labelFrame("dragStart"));
        movieFrameExecute = true;
    } else if (state == 2 && core::WorldModel::instance()->levels.at(0)["pavouk"].toNumber() == 0) {
        // Flown off but its balloon never popped: it floats by again, so its card can still be won.
        spider.gotoAndStop(labelFrame("fly"));
        movieFrameExecute = true;
    } else {
        // Any other state, a flight whose card is already won among them, shows the spider and the
        // leaves stopped; movieFrameExecute is not turned on here.
        spider.stop();
        if (auto leaves = findClip("listSusteni")) leaves->stop();
    }
}

void Scene10Pavouk::movieFrameHandler(platform::Event* event) {
    auto& spider = clipRef();
    if (frameStep()) {
        if (atLabel("dragStart")) {
            spider.stop();
            // The pull clip starts from its rest frame each time the hang is reached.
            clip("zatahnuti")->gotoAndStop(PULL_REST);
            aDown("drag", platform::callback(this, &Scene10Pavouk::dragStartHandler));
            record()["pavouk"] = 1;
        } else if (atLabel("fly")) {
            record()["pavouk"] = 2;
            spider.stop();
            clip("fly.balonek")->stop();
            MouseManager::instance()->aClick(clip<platform::Sprite>("fly.balonek.button"),
                                             platform::callback(this, &Scene10Pavouk::flyClickHandler));
        }
    }
    // These checks run on every call, not only on a timeline step: the flight holds on frame 562,
    // and the balloon, on reaching frame 51, is moved to 52 and held there popped.
    if (auto fly = findClip("fly")) {
        if (fly->currentFrame() == FLY_END) fly->stop();
        auto balloon = findClip("fly.balonek");
        if (balloon && balloon->currentFrame() == BALLOON_POPPED - 1) balloon->gotoAndStop(BALLOON_POPPED);
    }
    auto leaves = findClip("listSusteni");
    if (spider.visible() && leaves) {
        auto sounds = Level01SoundManager::instance();
        const int frame = leaves->currentFrame();
        // Rustle sounds follow the leaves clip's own frames, and only while the spider is visible.
        if (frame == 1 || frame == 128) {
            sounds->playSound("pavouk_susteni_listu1", 6, 0, 0);
        } else if (frame == 83) {
            sounds->playSound("pavouk_susteni_listu2", 6, 0, 0);
        }
    }
    Entity::movieFrameHandler(event);
}

std::shared_ptr<platform::Sprite> Scene10Pavouk::balloonButton() const {
    return findClip<platform::Sprite>("fly.balonek.button");
}

void Scene10Pavouk::setSceneTravelButtonsAllowed(bool value) {
    sceneAs()->setTravelButtonsAllowed(value);
}

void Scene10Pavouk::buttonHandler() {
    // One tap only: the spider playing out reaches "dragStart" without this button.
    rClick("button", &Scene10Pavouk::buttonHandler);
    auto sounds = Level01SoundManager::instance();
    sounds->playSound("10pavoucek_vyleze", 7, 0, 0);
    sounds->fadeOutMusic(0.2, 6, true);
    clipRef().play();
}

void Scene10Pavouk::dragStartHandler() {
    auto mm = MouseManager::instance();
    mm->aMove(platform::callback(this, &Scene10Pavouk::mouseMoveHandler));
    mm->aEnd(platform::callback(this, &Scene10Pavouk::mouseUpHandler));
    // Stops a spring-back still running from an earlier release, so the new pull starts from the
    // frame shown.
    platform::TweenMax::killTweensOf(clip("zatahnuti"));
    startDragY = platform::Value(MouseManager::mMouseY).toInt();
    // Travel buttons stay off until the pull is released or tears loose.
    setSceneTravelButtonsAllowed(false);
}

void Scene10Pavouk::mouseMoveHandler() {
    auto pull = clip("zatahnuti");
    auto sounds = Level01SoundManager::instance();
    // The pull sound plays on any move while the clip still sits at its rest frame.
    if (pull->currentFrame() == PULL_REST) sounds->playSound("10pavoucek_zatahneme", 7, 0, 0);
    const double d = MouseManager::mMouseY - startDragY;
    int depth = 0;
    // Only a downward drop changes the frame: depth is the drop plus 21, truncated and capped at
    // PULL_FULL. A drop of 50 shows frame 71, and any drop of 99 or more reaches 120. Moving up
    // leaves the frame where it is.
    if (d > 0) {
        depth = std::min(platform::Value(d + 21).toInt(), PULL_FULL);
        pull->gotoAndStop(depth);
    }
    log(platform::cat(depth, "  mMouseY:", MouseManager::mMouseY, " startDragY:", startDragY));
    // Below full depth the pull goes on; at full depth every pull registration is removed and the
    // spider tears loose from "dragEnd".
    if (depth != PULL_FULL) return;
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Scene10Pavouk::mouseMoveHandler));
    mm->rEnd(platform::callback(this, &Scene10Pavouk::mouseUpHandler));
    rDown("drag", platform::callback(this, &Scene10Pavouk::dragStartHandler));
    setSceneTravelButtonsAllowed(true);
    clipRef().gotoAndPlay(labelFrame("dragEnd"));
    sounds->playSound("10pavoucek_se_utrhne", 7, 0, 0);
    sounds->playSound("pavouk_poletuje", 6, 0, 0);
}

void Scene10Pavouk::mouseUpHandler() {
    log("mouseUpHandler");
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Scene10Pavouk::mouseMoveHandler));
    mm->rEnd(platform::callback(this, &Scene10Pavouk::mouseUpHandler));
    // The pull clip springs back to its rest frame over one second; the drag stays registered so a
    // new pull can begin.
    tweenTo(clip("zatahnuti"), 1, platform::TweenVars().frame(PULL_REST).ease(platform::Elastic::easeOut));
    Level01SoundManager::instance()->playSound("10pavoucek_se_vrati", 7, 0, 0);
    setSceneTravelButtonsAllowed(true);
}

void Scene10Pavouk::flyClickHandler() {
    // The balloon takes one tap; the pop then plays out on its own clip.
    if (auto button = balloonButton())
        MouseManager::instance()->rClick(button, platform::callback(this, &Scene10Pavouk::flyClickHandler));
    clip("fly.balonek")->play();
    auto sounds = Level01SoundManager::instance();
    sounds->fadeOutMusic(0.7, 6, true);
    sounds->playSound("pavouk_3klik_praskneme", 7, 0, 0);
    awardCard("pavouk");
}

void Scene10Pavouk::removeButtons() {
    rClick("button", &Scene10Pavouk::buttonHandler);
    auto mm = MouseManager::instance();
    mm->rMove(platform::callback(this, &Scene10Pavouk::mouseMoveHandler));
    mm->rEnd(platform::callback(this, &Scene10Pavouk::mouseUpHandler));
    rDown("drag", platform::callback(this, &Scene10Pavouk::dragStartHandler));
    // The balloon's tap area exists only while the flight is on the clip.
    if (auto button = balloonButton())
        mm->rClick(button, platform::callback(this, &Scene10Pavouk::flyClickHandler));
}

void Scene10Pavouk::exitSceneHandler() {
    removeButtons();
    auto sounds = Level01SoundManager::instance();
    sounds->fadeOutMusic(0.2, 6, true);
    sounds->fadeOutMusic(0.2, 7, true);
}

}  // namespace verdigrove::level01::entities
