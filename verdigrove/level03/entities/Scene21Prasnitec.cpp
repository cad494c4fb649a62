/*
 * Runs scene 21's herd clip from its timeline labels. On each frame step reactToLabel turns the
 * label under the playhead into a sound, a rest, or the opening or closing of the tap window,
 * while backToRestCheck and jumpCheck run on every call. Record 21's "kastanState" decides how the
 * clip starts (0 plays the story, anything else stands at rest) and whether the tap window
 * registers the button (only 1). A tap sets inJump, jumpCheck turns it into the jump and the
 * scene's rescue, and inJumpCheck, called from outside, reverses that swap.
 */
#include "verdigrove/level03/entities/Scene21Prasnitec.h"

#include <memory>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene21.h"

namespace verdigrove::level03::entities {

namespace {

constexpr const char* HERD_REST21 = "prase01";
constexpr const char* HERD_BUTTON21 = "button";
constexpr const char* HERD_JUMP21 = "skok";
constexpr const char* HERD_SUCKING21 = "prasnitecNasavani";
constexpr const char* HERD_NUTS21 = "bukviceKlip1";
constexpr double HERD_FADE21 = 0.5;

std::shared_ptr<Level03SoundManager> herdSounds() {
    return Level03SoundManager::instance();
}

}  // namespace

void Scene21Prasnitec::enterSceneHandler() {
    setMovie(sceneClip("prasnitec"));
}

int Scene21Prasnitec::kastanState() const {
    // Read as an int each time it is asked for; rest() is what moves it from 0 to 1.
    return model()->scenes.at(21)["kastanState"].toInt();
}

void Scene21Prasnitec::movieSetHandler() {
    // Only the first visit tells the story; later the herd is found resting.
    if (kastanState() == 0) {
        clipRef().play();
    } else {
        clipRef().gotoAndStop(labelFrame(HERD_REST21));
    }
    movieFrameExecute = true;
}

void Scene21Prasnitec::movieFrameHandler(platform::Event* event) {
    // Labels are handled only when frameStep() is true; the two checks after it run on every call.
    if (frameStep()) reactToLabel();
    backToRestCheck();
    jumpCheck();
    Entity::movieFrameHandler(event);
}

void Scene21Prasnitec::reactToLabel() {
    auto manager = herdSounds();
    if (atLabel(HERD_REST21)) {
        rest();
    } else if (atLabel("buttonStart")) {
        openTapWindow();
    } else if (atLabel("buttonEnd")) {
        closeTapWindow();
    } else if (atLabel("animationEnd")) {
        // Stopping the main clip here leaves the sucking and acorn clips alone unless they already
        // stand on their last frames (235 and 372); otherwise they play on.
        clipRef().stop();
        if (auto sucking = findClip(HERD_SUCKING21); sucking && sucking->currentFrame() == SUCKING_REST_FRAME)
            sucking->stop();
        if (auto nuts = findClip(HERD_NUTS21); nuts && nuts->currentFrame() == NUTS_END_FRAME) nuts->stop();
    } else if (atLabel("prichaziSound")) {
        manager->playSound("21prichazi_dite_zprava", STORY_CHANNEL);
    } else if (atLabel("vcucneSound")) {
        manager->playSound("21vcucne_dite", STORY_CHANNEL);
    } else if (atLabel("dolevaSound") || atLabel("dolevaSound2")) {
        manager->playSound("21prasata_odchezeji_doleva", STORY_CHANNEL);
    } else if (atLabel("prichaziSound2")) {
        manager->playSound("21prasata_prichazeji", STORY_CHANNEL);
    } else if (atLabel("zaludySound")) {
        manager->playSound("scene21shazuji_zaludy", ACTION_CHANNEL);
        // The falling acorns fade the snoring channel out over HERD_FADE21 (0.5).
        manager->fadeOutMusic(HERD_FADE21, SNORE_CHANNEL, true);
    } else if (atLabel("zaludyMusicStart")) {
        // Start and end differ only in the third argument, 1 here and 0 below, so they bracket the
        // acorn passage on the scene's sucking bed channel.
        manager->fadeTo(1, scenes::Level03Scene21::SUCKING_BED_CHANNEL, 1, 0);
    } else if (atLabel("zaludyMusicEnd")) {
        manager->fadeTo(1, scenes::Level03Scene21::SUCKING_BED_CHANNEL, 0, 0);
    }
}

void Scene21Prasnitec::rest() {
    // Taken by reference so the assignment writes into the model; only 0 becomes 1, and higher
    // states are kept.
    auto& state = model()->scenes.at(21)["kastanState"];
    if (state.toInt() == 0) state = 1;
    clipRef().stop();
    sceneAs<scenes::Level03Scene21>()->allowVetevButton();
    // Snoring starts only when newArrival() is true, looped with BED_LOOPS and raised to
    // SNORE_VOLUME (2).
    if (newArrival()) {
        auto manager = herdSounds();
        manager->playSound("scene21chrapani_prasat", SNORE_CHANNEL, Level03SoundManager::BED_LOOPS);
        manager->setVolume(SNORE_CHANNEL, SNORE_VOLUME);
    }
    frameCheck = false;
}

void Scene21Prasnitec::openTapWindow() {
    if (kastanState() == 1) {
        // One registration each, whatever came before.
        closeTapWindow();
        aClick(HERD_BUTTON21, &Scene21Prasnitec::buttonHandler, 1);
        aOver(HERD_BUTTON21, &Scene21Prasnitec::buttonOverHandler, true);
        aOut(HERD_BUTTON21, &Scene21Prasnitec::buttonOutHandler);
        // A touch ending anywhere fades the button out, just as leaving it does.
        core::MouseManager::instance()->aEnd(platform::callback(this, &Scene21Prasnitec::buttonOutHandler));
        auto button = clip<platform::Sprite>(HERD_BUTTON21);
        button->setVisible(true);
        // Shown at alpha 0, so it can be hit but can't be seen until a hover or a tap tweens it
        // up.
        button->setAlpha(0);
    }
    // The jump clip is stopped and hidden whatever the state, so jumpCheck's visible() test sees
    // it as not started.
    auto jump = clip(HERD_JUMP21);
    jump->stop();
    jump->setVisible(false);
}

void Scene21Prasnitec::closeTapWindow() {
    rClick(HERD_BUTTON21, platform::Callback{}, false);
    rOver(HERD_BUTTON21);
    rOut(HERD_BUTTON21);
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene21Prasnitec::buttonOutHandler));
    auto button = clip<platform::Sprite>(HERD_BUTTON21);
    button->setVisible(false);
    button->setAlpha(0);
}

void Scene21Prasnitec::backToRestCheck() {
    auto sucking = findClip(HERD_SUCKING21);
    // While the sucking clip stays on frame 235, standAt runs again on every frame.
    if (!sucking || sucking->currentFrame() != SUCKING_REST_FRAME) return;
    standAt(HERD_REST21);
}

void Scene21Prasnitec::jumpCheck() {
    if (!inJump) return;
    auto jump = findClip(HERD_JUMP21);
    auto sucking = findClip(HERD_SUCKING21);
    // The jump starts once: it needs an armed tap, a hidden jump clip and a sucking frame in a
    // window. An armed tap at frame 70 waits until frame 105; at frame 60 it starts at once.
    if (!jump || jump->visible() || !sucking || !inJumpWindow(sucking->currentFrame())) return;
    jump->play();
    jump->setVisible(true);
    // The sucking clip is stopped and hidden and the acorns frozen until inJumpCheck plays them
    // on.
    sucking->stop();
    sucking->setVisible(false);
    if (auto nuts = findClip(HERD_NUTS21)) nuts->stop();
    sceneAs<scenes::Level03Scene21>()->playRescue();
    herdSounds()->playSound("21skoci_na_prase3", ACTION_CHANNEL);
}

void Scene21Prasnitec::inJumpCheck() {
    // Does nothing unless armed; clearing the flag first keeps jumpCheck from starting the jump
    // again.
    if (!inJump) return;
    inJump = false;
    if (auto jump = findClip(HERD_JUMP21)) {
        jump->stop();
        jump->setVisible(false);
    }
    if (auto sucking = findClip(HERD_SUCKING21)) {
        sucking->play();
        sucking->setVisible(true);
    }
    if (auto nuts = findClip(HERD_NUTS21)) nuts->play();
}

void Scene21Prasnitec::buttonHandler() {
    // One tap per window.
    rClick(HERD_BUTTON21, &Scene21Prasnitec::buttonHandler, false);
    sceneAs<scenes::Level03Scene21>()->setTravelButtonsAllowed(false);
    auto button = clip<platform::Sprite>(HERD_BUTTON21);
    // Flash: alpha goes from 0 to 1 in 0.2 s, then back to 0 over 0.4 s starting after 0.2 s, and
    // the button is hidden when that ends.
    button->setAlpha(0);
    tweenTo(button, FLASH_IN, platform::TweenVars().alpha(1));
    tweenTo(button, FLASH_OUT,
            platform::TweenVars().alpha(0).delay(FLASH_IN).onComplete(
                platform::callback(this, &Scene21Prasnitec::hideButton)));
    inJump = true;
}

void Scene21Prasnitec::hideButton() {
    if (auto button = findClip<platform::Sprite>(HERD_BUTTON21)) button->setVisible(false);
}

void Scene21Prasnitec::buttonOverHandler() {
    tweenTo(clip<platform::Sprite>(HERD_BUTTON21), HOVER_TIME, platform::TweenVars().alpha(1));
}

void Scene21Prasnitec::buttonOutHandler() {
    // Guarded with findClip because the end-of-touch registration calls this wherever the touch
    // ends.
    if (auto button = findClip<platform::Sprite>(HERD_BUTTON21))
        tweenTo(button, HOVER_TIME, platform::TweenVars().alpha(0));
}

void Scene21Prasnitec::disableButton() {
    if (auto button = findClip<platform::Sprite>(HERD_BUTTON21)) button->setVisible(false);
}

void Scene21Prasnitec::enableButton() {
    if (auto button = findClip<platform::Sprite>(HERD_BUTTON21)) button->setVisible(true);
}

void Scene21Prasnitec::exitSceneHandler() {
    // Performs closeTapWindow's removals but leaves the button's visibility alone, then fades the
    // story, snore and action channels over 0.5 s.
    movieFrameExecute = false;
    rClick(HERD_BUTTON21, platform::Callback{}, false);
    rOver(HERD_BUTTON21);
    rOut(HERD_BUTTON21);
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene21Prasnitec::buttonOutHandler));
    auto manager = herdSounds();
    for (int channel : {STORY_CHANNEL, SNORE_CHANNEL, ACTION_CHANNEL})
        manager->fadeOutMusic(HERD_FADE21, channel, true);
}

}  // namespace verdigrove::level03::entities
