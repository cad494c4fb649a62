/*
 * Drives the snail of scene 2, with scene 2's snekState in the level model holding its progress.
 * movieSetHandler restores the clip for the saved state. movieFrameHandler reacts to labels: it
 * arms hot spots when the clip stops, plays sounds at sound labels and saves progress at
 * "snek-plod" and "allowJump". The tap handlers choose what happens by the current state. A tap on
 * the fruit jumps to the drop, and a tap on the snail either plays a short peek (state 0) or sends
 * the snail crawling (state 1). Hovering the fallen fruit hides exit button4 beneath it until the
 * pointer leaves.
 */
#include "verdigrove/level02/entities/Scene02Snek.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::entities {

namespace {

constexpr int SNAIL_CHANNEL = 9;

}  // namespace

Scene02Snek::Scene02Snek() = default;

platform::Value& Scene02Snek::state() const {
    return platform::deref(model(), "model").scenes.at(2);
}

void Scene02Snek::enterSceneHandler() {
    setMovie(sceneClip("snek"));
}

void Scene02Snek::armResting() {
    aClick("snekButton", &Scene02Snek::snekButtonHandler);
    aClick("plodButton", &Scene02Snek::plodButtonHandler);
}

void Scene02Snek::movieSetHandler() {
    auto& m = clipRef();
    switch (state()["snekState"].toInt()) {
        case 0:
            movieFrameExecute = true;
            // While the fruit still hangs, the clip holds its current frame and both the snail and
            // the fruit take taps.
            m.stop();
            armResting();
            break;
        case 1:
            m.gotoAndStop(labelFrame("snek-plod"));
            movieFrameExecute = true;
            break;
        case 2:
            // The crawl sound comes with the clip's "leze" a few frames on.
            m.gotoAndPlay(labelFrame("snek-plod") + 1);
            movieFrameExecute = true;
            break;
        case 3:
            m.gotoAndStop(labelFrame("animationEnd"));
            // Already eaten: the end frame is shown and the card awarded, without turning frame
            // handling on.
            awardCard("snek");
            break;
        default:
            break;
    }
}

void Scene02Snek::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto sounds = Level02SoundManager::instance();
        if (atLabel("snek-01end")) {
            standAt(1);
        } else if (atLabel("snek-plod")) {
            // The fruit is down. The snail and the fallen fruit both send the snail crawling, and
            // hovering the fallen fruit hides the exit under it.
            state()["snekState"] = 1;
            clipRef().stop();
            aClick("snekButton", &Scene02Snek::snekButtonHandler);
            aOut("smallPlodButton", &Scene02Snek::plodButtonOutHandler);
            aOver("smallPlodButton", &Scene02Snek::plodButtonOverHandler, true);
            aClick("smallPlodButton", &Scene02Snek::snekButtonHandler);
        } else if (atLabel("leze")) {
            sounds->playSound("02snek_leze_a_zere", SNAIL_CHANNEL);
        } else if (atLabel("allowJump")) {
            // State 3 is saved before "animationEnd", so leaving during the last frames still
            // restores the eaten state.
            state()["snekState"] = 3;
            awardCard("snek");
        } else if (atLabel("animationEnd")) {
            clipRef().stop();
        } else if (atLabel("snek-01")) {
            clipRef().stop();
            armResting();
            frameCheck = false;
        } else if (atLabel("snek-02")) {
            sounds->playSound("scene02vyleti_muska", 11);
            sounds->fadeOutMusic(2, 11, true);
        } else if (atLabel("padaSound")) {
            sounds->playSound("scene02pada_na_zem", 12);
        } else if (atLabel("dopadneSound")) {
            sounds->playSound("scene02dopadne_seminko_na_zem", 13);
        } else if (atLabel("zaleze")) {
            sounds->playSound("scene02snek_zaleze_kratsi", SNAIL_CHANNEL);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene02Snek::snekButtonHandler() {
    auto& s = state();
    const int progress = s["snekState"].toInt();
    auto sounds = Level02SoundManager::instance();
    // In state 0, a tap on the snail plays only its short peek. Both targets stay off until the
    // "snek-01" label arms them again.
    if (progress == 0) {
        rClick("snekButton", &Scene02Snek::snekButtonHandler);
        rClick("plodButton", &Scene02Snek::plodButtonHandler);
        sounds->playSound("scene02snek_vyleze_kratsi", SNAIL_CHANNEL);
        clipRef().play();
    } else if (progress == 1) {
        // In state 1 the crawl starts, and the fallen-fruit hot spots are removed together with
        // the snail's.
        s["snekState"] = 2;
        clipRef().play();
        sounds->playSound("02snek_vyleze", SNAIL_CHANNEL);
        rClick("snekButton", &Scene02Snek::snekButtonHandler);
        removeFallenFruit();
        // The finger that tapped the fallen fruit hid the exit beneath it; no out event follows now.
        if (sceneAs<core::LevelScene>()->travelButtonsAllowed()) setExit4Visible(true);
    }
}

void Scene02Snek::plodButtonHandler() {
    rClick("snekButton", &Scene02Snek::snekButtonHandler);
    rClick("plodButton", &Scene02Snek::plodButtonHandler);
    // State 1 is saved before the drop finishes, so leaving mid-drop restores the clip stopped at
    // "snek-plod".
    state()["snekState"] = 1;
    clipRef().gotoAndPlay(labelFrame("snek-02"));
}

void Scene02Snek::setExit4Visible(bool value) const {
    sceneClip<platform::Sprite>("button4")->setVisible(value);
}

void Scene02Snek::plodButtonOverHandler() {
    setExit4Visible(false);
}

void Scene02Snek::plodButtonOutHandler() {
    setExit4Visible(true);
}

void Scene02Snek::removeFallenFruit() {
    rClick("smallPlodButton", &Scene02Snek::snekButtonHandler);
    rOut("smallPlodButton", &Scene02Snek::plodButtonOutHandler);
    rOver("smallPlodButton", &Scene02Snek::plodButtonOverHandler);
}

void Scene02Snek::removeButtons() {
    rClick("snekButton", &Scene02Snek::snekButtonHandler);
    rClick("plodButton", &Scene02Snek::plodButtonHandler);
    // This also removes the fallen-fruit hot spots, whether they were armed or not.
    removeFallenFruit();
}

void Scene02Snek::exitSceneHandler() {
    movieFrameExecute = false;
    removeButtons();
    // The snail channel fades out on leaving so that a crawl sound does not carry over.
    Level02SoundManager::instance()->fadeOutMusic(0.5, SNAIL_CHANNEL, true);
}

}  // namespace verdigrove::level02::entities
