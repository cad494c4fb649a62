/*
 * Drives the stork of house 8. The clip is live only when the machine's record stands at STAGE; at
 * any other value it is hidden. A press on the body starts a drag: each move picks a lean pose,
 * and the lift tweens the body back upright. A press on the head makes the enter-frame pass step
 * the head one frame a pass, and at HEAD_IN_WATER zabaCheck either splashes or starts the catch. A
 * catch disarms both presses, and they come back only when the timeline returns to frame 1 after
 * "end". The frog's jump sounds follow the frog clip's own frames on every pass.
 */
#include "verdigrove/level04/entities/Scene08Cap.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

namespace {

// The frog's frames at which the beak finds it (first and last, both counted).
constexpr int CAP_FROG_WINDOWS[][2] = {{4, 8}, {52, 54}, {55, 59}, {184, 190}};
// The frog's jumps and the channel of each jump's sound.
struct CapFrogJump {
    int frame;
    int channel;
};
constexpr CapFrogJump CAP_FROG_JUMPS[] = {
    {2, Scene08Cap::FROG_CHANNEL_A},  {94, Scene08Cap::FROG_CHANNEL_A},  {166, Scene08Cap::FROG_CHANNEL_A},
    {46, Scene08Cap::FROG_CHANNEL_B}, {148, Scene08Cap::FROG_CHANNEL_B}, {182, Scene08Cap::FROG_CHANNEL_B},
};
constexpr double CAP_TILT_FADE = 0.5;

std::shared_ptr<Level04SoundManager> capSounds() {
    return Level04SoundManager::instance();
}

}  // namespace

// Both ends are counted. Frame 52 falls in {52, 54}, but frame 9 lies between windows, so a dip on
// frame 9 misses.
bool Scene08Cap::frogWithinReach(int frame) {
    return std::any_of(std::begin(CAP_FROG_WINDOWS), std::end(CAP_FROG_WINDOWS),
                       [frame](const int(&w)[2]) { return frame >= w[0] && frame <= w[1]; });
}

int Scene08Cap::leanPose(int startX, double fingerX) {
    // A finger left of the start gives a positive d and leans toward higher poses. The cast and
    // the division both truncate toward zero. For example, startX 300 and finger 150 give d 150
    // and pose 41. A finger 400 right of the start is clamped to -240, giving pose 2 (LEAN_MIN). A
    // move of 9 either way keeps pose 26.
    const int d = std::clamp(static_cast<int>(startX - fingerX), -MAX_LEAN, MAX_LEAN);
    return UPRIGHT + d / UNITS_PER_POSE;
}

Scene08Cap::Scene08Cap() = default;

Scene08Cap::~Scene08Cap() = default;

// ---- Binding ----

void Scene08Cap::enterSceneHandler() {
    setMovie(sceneClip("cap"));
}

void Scene08Cap::movieSetHandler() {
    pellvar::utils::Console::getInstance()->write("cap:");
    auto& m = clipRef();
    m.stop();
    if (auto head = findClip("telo.hlava")) head->stop();
    // Only at STAGE is the body parked and pressable. At any other value the clip is hidden and
    // its frog stopped, yet both frame handlers are still switched on below.
    if (model()->scenes.at(HOUSE)["automat"].toInt() == STAGE) {
        clip("telo")->gotoAndStop(PARKED);
        armPresses();
    } else {
        if (auto frog = findClip("zaba")) frog->stop();
        m.setVisible(false);
    }
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene08Cap::armPresses() {
    aDown("teloButton", &Scene08Cap::teloButtonHandler, 1);
    aDown("telo.hlava", &Scene08Cap::hlavaHandler, 1);
}

// ---- Leaning ----

void Scene08Cap::teloButtonHandler() {
    auto telo = clip("telo");
    // Stops a swing back that is still running, so it cannot overwrite the poses this drag sets.
    platform::TweenMax::killTweensOf(telo);
    startX = static_cast<int>(MouseManager::mMouseX);
    auto mouse = MouseManager::instance();
    // Any earlier move/end registration is dropped before adding, so a press during a drag does
    // not attach the handlers twice.
    mouse->rMove(platform::callback(this, &Scene08Cap::capMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene08Cap::capUpHandler));
    mouse->aMove(platform::callback(this, &Scene08Cap::capMoveHandler));
    mouse->aEnd(platform::callback(this, &Scene08Cap::capUpHandler));
}

void Scene08Cap::capMoveHandler() {
    // capMove is false until the first move of a drag, so the looping tilt sound starts once per
    // drag, not on every move.
    if (!capMove)
        capSounds()->fadeInSound(CAP_TILT_FADE, "08naklaneni_capa", TILT_CHANNEL, TILT_LOOPS, false, 1.0);
    capMove = true;
    clip("telo")->gotoAndStop(leanPose(startX, MouseManager::mMouseX));
}

void Scene08Cap::capUpHandler() {
    // A press lifted without moving never started the tilt sound, so there is nothing to fade.
    if (capMove) capSounds()->fadeTo(CAP_TILT_FADE, TILT_CHANNEL, 0, 0);
    capMove = false;
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene08Cap::capMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene08Cap::capUpHandler));
    // The frame number is tweened back to UPRIGHT. The elastic ease overshoots, so the body rocks
    // past upright before it settles.
    tweenTo(clip("telo"), SWING_BACK_TIME,
            platform::TweenVars().frame(UPRIGHT).ease(platform::Elastic::easeOut));
}

// ---- The head ----

void Scene08Cap::hlavaHandler() {
    // The head press is dropped during the dip so a second press cannot restart it.
    // enterFrameHandler arms it again at HEAD_END.
    rDown("telo.hlava");
    animateHlava = true;
}

void Scene08Cap::enterFrameHandler(platform::Event*) {
    auto telo = findClip("telo");
    auto head = findClip("telo.hlava");
    if (!telo || !head) return;
    // HEAD_END is tested before nextFrame, so the last frame shows for one pass before the head
    // snaps back to 1.
    if (head->currentFrame() == HEAD_END) {
        head->gotoAndStop(1);
        aDown("telo.hlava", &Scene08Cap::hlavaHandler, 1);
        animateHlava = false;
    }
    // While animating, the head sits on HEAD_IN_WATER for exactly one pass, so each dip tests the
    // frog once.
    if (head->currentFrame() == HEAD_IN_WATER) zabaCheck();
    if (animateHlava) head->nextFrame();
}

void Scene08Cap::zabaCheck() {
    auto frog = clip("zaba");
    // A miss only splashes, and the dip goes on to HEAD_END as usual.
    if (!frogWithinReach(frog->currentFrame())) {
        capSounds()->playSound("08cap_klapne_do_vody", TILT_CHANNEL, 0, 0);
        return;
    }
    // On a catch the body can no longer be pressed or dragged. The scene timeline plays the catch
    // from "uloveni", with the live body and frog hidden until "end".
    rDown("teloButton");
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene08Cap::capMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene08Cap::capUpHandler));
    auto telo = clip("telo");
    platform::TweenMax::killTweensOf(telo);
    telo->setVisible(false);
    frog->setVisible(false);
    // At "end" the frog plays on from FROG_CAUGHT, so its next jumps follow from that frame.
    frog->gotoAndStop(FROG_CAUGHT);
    clip("telo.hlava")->gotoAndStop(1);
    animateHlava = false;
    telo->gotoAndStop(PARKED);
    clipRef().gotoAndPlay(labelFrame("uloveni"));
    capSounds()->playSound("08cap_chytne_zabu", TILT_CHANNEL, 0, 0);
    awardCard("cap");
}

// ---- Frames ----

void Scene08Cap::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        auto manager = capSounds();
        // Frame 1 is reached again through standAt(1) after "end". Only there do the presses come
        // back after a catch.
        if (currentFrame() == 1) {
            frameCheck = false;
            armPresses();
        } else if (atLabel("z1")) {
            manager->playSound("08cap_ma_zabu", TILT_CHANNEL, 0, 0);
        } else if (atLabel("z2")) {
            manager->playSound("08cap_vyhodi_ze_zobaku", TILT_CHANNEL, 0, 0);
        } else if (atLabel("z3")) {
            manager->playSound("08zaba_zpet_do_vody", LANDING_CHANNEL, 0, 0);
        } else if (atLabel("end")) {
            clip<platform::DisplayObject>("telo")->setVisible(true);
            auto frog = clip("zaba");
            frog->setVisible(true);
            frog->play();
            standAt(1);
        }
    }
    // Runs on every pass, outside the frameStep gate, because the frog clip moves on its own.
    frogSounds();
    Entity::movieFrameHandler(event);
}

void Scene08Cap::frogSounds() {
    auto frog = findClip("zaba");
    if (!frog) return;
    const int frame = frog->currentFrame();
    // The handler can run several times while the frog shows the same frame, so the stored frame
    // makes each jump sound play once. For example, frame 94 plays on FROG_CHANNEL_A and frame 46
    // on FROG_CHANNEL_B.
    if (frame == zabaFrame_) return;
    zabaFrame_ = frame;
    for (const auto& jump : CAP_FROG_JUMPS) {
        if (frame == jump.frame) capSounds()->playSound("08vyskoceni_zaby", jump.channel, 0, 0);
    }
}

// ---- Leaving ----

void Scene08Cap::exitSceneHandler() {
    // Unhooks everything the stork may have attached: the frame passes, a drag in progress and
    // both presses.
    movieFrameExecute = false;
    enterFrameExecute = false;
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene08Cap::capMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene08Cap::capUpHandler));
    rDown("teloButton");
    rDown("telo.hlava");
}

}  // namespace verdigrove::level04::entities
