/*
 * Simulates the rolling eye as a fractional frame index with a speed. On each enter frame it
 * either adds a finger push or applies roll's pull toward MIDDLE, then moves the index and bounces
 * it at the ends. It also turns the body parts and the walk cycles by the speed and fades the roll
 * sound with them. Dropping the ball on "hitUse" records its use, fades the ball in on one side
 * and sets micUsed_ to 1 or 2. roll then leads the eye into a jump, preskokHandler lifts micUsed_
 * above 10 to pause the simulation, and the "…End" labels land the eye rolling again with micUsed_
 * back at 0.
 */
#include "verdigrove/level05/entities/Scene04Bulva.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"

namespace verdigrove::level05::entities {

using core::MouseManager;

namespace {

constexpr size_t kBulvaRecord = 4;
constexpr size_t kBulvaBallRecord = 9;

}  // namespace

Scene04Bulva::Scene04Bulva() = default;

Scene04Bulva::~Scene04Bulva() = default;

// Adds two thirds of the finger's sideways speed and caps the result at ±TOP_PUSH; e.g. speed 5
// with a finger speed of 30 gives 5 + 20 = 25, which is cut to 20.
double Scene04Bulva::push(double velFrame, double fingerVelX) {
    return std::clamp(velFrame + fingerVelX * PUSH_SHARE, -TOP_PUSH, TOP_PUSH);
}

// The pull changes the speed by 1 per frame toward the middle, but never beyond TOP_PULL in that
// direction; e.g. at frame 300 a speed of 13 stays 13, while a speed of −20 becomes −19.
Scene04Bulva::Roll Scene04Bulva::roll(double inFrame, double velFrame, int micUsed, bool ballSeen) {
    if (inFrame < MIDDLE)
        velFrame = std::min(velFrame + 1, TOP_PULL);
    else
        velFrame = std::max(velFrame - 1, -TOP_PULL);
    // Strictly between frames 495 and 595. With the ball used and seen, a place more than
    // JUMP_REACH from the middle gets a NUDGE toward it, and one from 535 to 555 starts the jump.
    // Without the ball, the speed loses 7% and snaps to 0 once its size drops below 1.
    if (std::abs(inFrame - MIDDLE) < NEAR) {
        if (micUsed != 0 && ballSeen) {
            if (inFrame < MIDDLE - JUMP_REACH)
                velFrame += NUDGE;
            else if (inFrame > MIDDLE + JUMP_REACH)
                velFrame -= NUDGE;
            else
                return {inFrame, velFrame, true};
        } else {
            velFrame *= BRAKE;
            if (std::abs(velFrame) < 1) velFrame = 0;
        }
    }
    return {inFrame, velFrame, false};
}

void Scene04Bulva::enterSceneHandler() {
    setMovie(sceneClip("bulva"));
}

void Scene04Bulva::movieSetHandler() {
    // Each movie set restarts the eye resting at the middle, whatever its last place was.
    inFrame_ = MIDDLE;
    velFrame_ = 0;
    enabled = true;
    auto& records = platform::deref(model(), "model").scenes;
    // The drag is built once and kept across entries; only its arming depends on the record.
    if (!micDrag_) {
        micDrag_ = core::InventoryItemDrag::of(
            *this, sceneAs<core::LevelScene>(),
            {.item = "mic",
             .targets =
                 [this] { return core::InventoryItemDrag::Targets{clip<platform::DisplayObject>("hitUse")}; },
             .onHit = [this] { micObjectiveHandler(); },
             .onStart = [this] { sceneAs<scenes::Level05Scene04>()->disableCirkusButtons(); },
             // The acts and the exits come back when the ball is home again.
             .onHome = [this] { enableCirkus(); }});
    }
    // The drag is armed only while the ball of record 9 is still HELD.
    if (records.at(kBulvaBallRecord)["mic"].toInt() == Level05Model::HELD) micDrag_->arm();
    // Before the jump ("bulva" 0) the ball body is hidden; after it the eye body is hidden, so the
    // eye rolls on its ball.
    if (records.at(kBulvaRecord)["bulva"].toInt() == 0)
        clip("pohyb.mic")->setVisible(false);
    else
        clip("pohyb.bulva")->setVisible(false);
    clip("pohyb.vpred")->stop();
    clip("pohyb.vzad")->stop();
    movie()->gotoAndStop(static_cast<int>(inFrame_));
    clip("micIn")->setVisible(false);
    dragVolume_ = 0;
    auto sounds = Level05SoundManager::instance();
    // The roll sound loops for the whole visit starting at volume 0; enterFrameHandler raises it
    // only while a walk cycle steps.
    sounds->playSound(ROLL_SOUND, ROLL_CHANNEL, 1000000, 0);
    sounds->setVolume(ROLL_CHANNEL, 0);
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene04Bulva::placeAt(double inFrame, double velFrame) {
    inFrame_ = inFrame;
    velFrame_ = velFrame;
}

void Scene04Bulva::enableCirkus() {
    sceneAs<scenes::Level05Scene04>()->enableCirkusButtons();
}

void Scene04Bulva::step(std::shared_ptr<platform::MovieClip> cycle) {
    // Advances the cycle one frame and wraps its last frame back to 1, then raises the roll volume
    // by VOLUME_STEP, to about 1 at most.
    cycle->gotoAndStop(cycle->currentFrame() >= cycle->totalFrames() ? 1 : cycle->currentFrame() + 1);
    if (dragVolume_ < 1) dragVolume_ += VOLUME_STEP;
}

void Scene04Bulva::enterFrameHandler(platform::Event*) {
    // Above 10 a jump is under way and the timeline drives the clip; landed sets micUsed_ back to
    // 0.
    if (micUsed_ > 10) return;
    auto scene = sceneAs<scenes::Level05Scene04>();
    auto pohyb = clip("pohyb");
    // Only a finger that is down pushes and counts: under a lifted finger's last point the eye would
    // be held from rolling back and counted as stroked with no finger on the screen.
    if (micUsed_ == 0 && enabled && scene->travelButtonsAllowed() && MouseManager::mDown &&
        MouseManager::hitLineMouseObject(pohyb)) {
        velFrame_ = push(velFrame_, MouseManager::mVelX);
        platform::deref(model(), "model").scenes.at(kBulvaRecord)["bulvaZouzel"] = 1;
        scene->checkZouzele();
    } else {
        const auto micIn = clip("micIn");
        const Roll next =
            roll(inFrame_, velFrame_, micUsed_, micIn->visible() && micIn->alpha() >= BALL_SEEN);
        velFrame_ = next.velFrame;
        // When the jump starts, the place is left unmoved and preskokHandler takes over the clip.
        if (next.jump) return preskokHandler();
    }
    inFrame_ += velFrame_;
    // Passing an end clamps the place and reverses the speed at 80%; e.g. speed 12 past frame 999
    // leaves 999 with −9.6. With the ball left of the eye (1) it cannot pass the middle to the
    // right, and with the ball on the right (2) not to the left.
    if (inFrame_ < 1) {
        inFrame_ = 1;
        velFrame_ *= BOUNCE;
    } else if (inFrame_ > PLACES) {
        inFrame_ = PLACES;
        velFrame_ *= BOUNCE;
    } else if (micUsed_ == 1 && inFrame_ > MIDDLE) {
        inFrame_ = MIDDLE;
        velFrame_ *= BOUNCE;
    } else if (micUsed_ == 2 && inFrame_ < MIDDLE) {
        inFrame_ = MIDDLE;
        velFrame_ *= BOUNCE;
    }
    // The cast truncates the place onto a frame; e.g. 545.9 shows frame 545.
    movie()->gotoAndStop(static_cast<int>(inFrame_));
    for (const char* body : {"pohyb.bulva", "pohyb.mic"}) {
        auto part = clip(body);
        // Both bodies turn by the speed each frame, so whichever one is shown turns in step with
        // the roll.
        part->setRotation(part->rotation() + velFrame_);
    }
    auto vpred = clip("pohyb.vpred");
    auto vzad = clip("pohyb.vzad");
    // Faster than 2 either way, the walk cycle for that direction steps. Slower, the forward cycle
    // shows frozen on frame 1 and the sound loses VOLUME_STEP per frame.
    if (velFrame_ > WALKING) {
        vpred->setVisible(true);
        vzad->setVisible(false);
        step(vpred);
    } else if (velFrame_ < -WALKING) {
        vpred->setVisible(false);
        vzad->setVisible(true);
        step(vzad);
    } else {
        vpred->setVisible(true);
        vzad->setVisible(false);
        vpred->gotoAndStop(1);
        vzad->gotoAndStop(1);
        if (dragVolume_ > 0) dragVolume_ -= VOLUME_STEP;
    }
    Level05SoundManager::instance()->setVolume(ROLL_CHANNEL, dragVolume_);
}

void Scene04Bulva::micObjectiveHandler() {
    pellvar::utils::Console::getInstance()->write("micObjectiveHandler");
    auto& records = platform::deref(model(), "model").scenes;
    records.at(kBulvaRecord)["bulva"] = 1;
    records.at(kBulvaRecord)["ponorka"] = Level05Model::HELD;
    records.at(kBulvaBallRecord)["mic"] = Level05Model::USED;
    platform::as<Level05>(sceneAs<core::LevelScene>()->level(), "level")->animateObjectives("mic out", 25, 2);
    auto micIn = clip("micIn");
    // The eye's side picks where the ball appears and which way the eye may roll. At or left of
    // the middle it keeps the ball's drawn place and sets 1; right of it, it moves the ball to
    // BALL_RIGHT_X, BALL_RIGHT_Y and sets 2.
    if (inFrame_ <= MIDDLE) {
        micUsed_ = 1;
    } else {
        micUsed_ = 2;
        micIn->setX(BALL_RIGHT_X);
        micIn->setY(BALL_RIGHT_Y);
    }
    micIn->setVisible(true);
    // The ball starts transparent, and roll counts it as seen only from alpha BALL_SEEN on, so the
    // jump waits until the fade is at least half done.
    micIn->setAlpha(0);
    tweenTo(micIn, BALL_FADE, platform::TweenVars().alpha(1));
}

void Scene04Bulva::preskokHandler() {
    pellvar::utils::Console::getInstance()->write("preskokHandler");
    clip("pohyb")->setVisible(false);
    clip("pohyb.mic")->setVisible(true);
    clip("pohyb.bulva")->setVisible(false);
    clip("pohyb.mic")->setRotation(0);
    // Ball side 1 plays "zPrava" and side 2 plays "zLeva"; their end labels land the eye at 648
    // moving right or at 440 moving left.
    movie()->gotoAndPlay(labelFrame(micUsed_ == 1 ? "zPrava" : "zLeva"));
    clip("micIn")->setVisible(false);
    auto sounds = Level05SoundManager::instance();
    sounds->fadeTo(JUMP_FADE, ROLL_CHANNEL, 0);
    sounds->playSound(JUMP_SOUND, JUMP_CHANNEL, 0, 0);
    // Lifting micUsed_ above 10 stops enterFrameHandler for the whole jump.
    micUsed_ += 10;
}

void Scene04Bulva::landed(int inFrame, double velFrame) {
    // Runs at a jump label's end: it restarts the simulation at the given place and speed and
    // counts the landing as a stroke for the card.
    frameCheck = false;
    sceneAs<scenes::Level05Scene04>()->enableCirkusButtons();
    inFrame_ = inFrame;
    velFrame_ = velFrame;
    micUsed_ = 0;
    clip("pohyb")->setVisible(true);
    movie()->gotoAndStop(inFrame);
    platform::deref(model(), "model").scenes.at(kBulvaRecord)["bulvaZouzel"] = 1;
    sceneAs<scenes::Level05Scene04>()->checkZouzele();
}

void Scene04Bulva::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("bulvaIn1") || atLabel("bulvaIn2")) {
            // The level's: a scene change right after the jump still shows the submarine.
            platform::as<Level05>(sceneAs<core::LevelScene>()->level(), "level")
                ->animateObjectivesAfter(1, "ponorka in", true);
            // The take sound follows TAKE_DELAY later on the jump's channel, after the roll sound
            // has faded out.
            delayedCall(TAKE_DELAY, &Scene04Bulva::takeSoundHandler);
        } else if (atLabel("zLevaEnd")) {
            landed(AFTER_LEFT, -AFTER_SPEED);
        } else if (atLabel("zPravaEnd")) {
            landed(AFTER_RIGHT, AFTER_SPEED);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene04Bulva::takeSoundHandler() {
    Level05SoundManager::instance()->playSound(TAKE_SOUND, JUMP_CHANNEL, 0, 0);
}

void Scene04Bulva::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    // The drag is disarmed but kept, so the next movie set can arm the same one again.
    if (micDrag_) micDrag_->disarm();
    // The ball's fade is stopped so it does not run on after the scene is left.
    if (auto micIn = findClip("micIn")) platform::TweenMax::killTweensOf(micIn);
}

}  // namespace verdigrove::level05::entities
