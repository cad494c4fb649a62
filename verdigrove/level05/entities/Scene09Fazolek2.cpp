/*
 * Runs the hopping bean of scene 9 together with the two things it grows, the ball "mic" on its
 * stalk and the seed "pecka". Binding restores all three from record 9 ("fazolek2", "mic",
 * "pecka", "pomelin"). Each frame pass saves the bean's rest poses, grows the ball and the seed
 * the first time their labels pass, and arms their buttons once their clips arrive on the grown
 * frame. Pulling the ball runs an enter-frame loop through pullStep. Releasing springs the stalk
 * back, while a full stretch held long enough tears the ball off; it then falls and bounces, and
 * can be taken.
 */
#include "verdigrove/level05/entities/Scene09Fazolek2.h"

#include <algorithm>
#include <string>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/Bounce.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kFazolek2Record = 9;
constexpr size_t kFazolek2SeedInventoryRecord = 6;
constexpr double kFazolek2FlightTime = 0.7;
constexpr double kFazolek2LowSpring = 0.7;
constexpr double kFazolek2HighSpring = 0.2;
constexpr double kFazolek2FadeOut = 0.5;
constexpr double kFazolek2FadeDelay = 0.1;
constexpr double kFazolek2TearVolume = 3;
// The pull sound's volume is band × 0.3 + 1.2, so band 1 gives 1.5 and band 3 gives 2.1.
constexpr double kFazolek2BandVolume = 0.3;
constexpr double kFazolek2BandBase = 1.2;
constexpr int kFazolek2PullLoops = 10000;

// The hops' sounds, "h1" … "h7".
const char* const kFazolek2Hops[] = {"09prvni_hop", "09druhy_hop", "09treti_hop",           "09ctvrty_hop",
                                     "09paty_hop",  "09sesty_hop", "09posledni_povyskoceni"};

// The ball's bounces after the tear-off: delay, height, time, ease.
struct Fazolek2Bounce {
    double delay;
    double y;
    double time;
    platform::Ease ease;
};

void fazolek2AllowMenu(bool value) {
    // Does nothing when no root application is set.
    if (auto app = core::LevelLoader::instance()->rootApplication) app->setAllowMenu(value);
}

std::shared_ptr<Level05SoundManager> fazolek2Sounds() {
    return Level05SoundManager::instance();
}

}  // namespace

// A pure step of the drag. The angle is clamped to ANGLE_MIN … ANGLE_MAX and the stretch to
// RELAXED … FULL. The stalk turns a fifth of the way toward the angle each frame, truncated toward
// zero: from rotation 0 toward angle 50 it goes 10, then 18, then 24. Stalk frame and sound band
// both start at 1 on a relaxed stalk and rise by one for each FRAME_STEP or BAND of stretch.
Scene09Fazolek2::PullStep Scene09Fazolek2::pullStep(double a, double d, int rotation, int counter) {
    PullStep step{};
    step.angle = std::clamp(a, double(ANGLE_MIN), double(ANGLE_MAX));
    double m = std::max(d, RELAXED);
    // Only a pull past FULL counts. Any frame at or under it resets the count, so tearing needs
    // TEAR_FRAMES frames in a row over full stretch.
    if (m > FULL) {
        step.counter = counter + 1;
        m = FULL;
    } else {
        step.counter = 0;
    }
    step.stretch = m;
    step.rotation = int(rotation + (step.angle - rotation) / 5);
    step.stalkFrame = int((m - RELAXED) / FRAME_STEP) + 1;
    step.band = int((m - RELAXED) / BAND) + 1;
    step.tearsOff = step.counter == TEAR_FRAMES;
    return step;
}

Scene09Fazolek2::Scene09Fazolek2() = default;

Scene09Fazolek2::~Scene09Fazolek2() = default;

platform::Value& Scene09Fazolek2::record() const {
    return platform::deref(model(), "model").scenes.at(kFazolek2Record);
}

std::shared_ptr<platform::MovieClip> Scene09Fazolek2::stalk() const {
    return findClip("mic.tahani");
}

std::shared_ptr<platform::MovieClip> Scene09Fazolek2::ball() const {
    return findClip("mic.tahani.mic");
}

void Scene09Fazolek2::setExits(bool allowed) {
    // If the scene is already gone, the exits are left as they are.
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(allowed);
}

void Scene09Fazolek2::enterSceneHandler() {
    setMovie(sceneClip("pomelin.fazolek2"));
}

void Scene09Fazolek2::movieSetHandler() {
    auto& r = record();
    auto micClip = clip("mic");
    auto stalkClip = stalk();
    const int mic = r["mic"].toInt();
    // A missing ball rests hidden on frame 1; every other state shows it fully grown.
    micClip->gotoAndStop(mic == MIC_NONE ? 1 : MIC_GROWN);
    micClip->setVisible(mic != MIC_NONE);
    stalkClip->stop();
    if (mic == MIC_NONE) stalkClip->setVisible(false);
    // A lying ball is put back on the ground and offered at once, without the tear-off's wait.
    if (mic == MIC_LYING) {
        ball()->setX(GROUND_X);
        ball()->setY(GROUND_Y);
        aClick("micButton", &Scene09Fazolek2::micTakeHandler);
    } else if (mic != MIC_NONE && mic != MIC_HANGING) {
        ball()->setVisible(false);
    }
    // Grown seeds rest on their last frame; the frame pass arms a lying one.
    auto seed = clip("pecka");
    const int pecka = r["pecka"].toInt();
    seed->gotoAndStop(pecka == 0 ? 1 : PECKA_GROWN);
    // Only state 1 shows the seed; a held seed is hidden on its grown frame.
    seed->setVisible(pecka == 1);
    // Set before the early return below, so the ball and seed passes still run while the bean is
    // away.
    movieFrameExecute = true;
    auto& bean = clipRef();
    if (r["pomelin"].toNumber() == 0) {
        bean.stop();
        bean.setVisible(false);
        return;
    }
    const auto pose = r["fazolek2"];
    // Pose 0 plays the bean's round from its start, and a whole pose from 1 to 4 stands at its
    // label. Any other value leaves the clip as it is.
    if (pose.toNumber() == 0) {
        bean.play();
        fazolek2Sounds()->playSound("09pohopsavani", HOP_CHANNEL);
    } else if (pose.toNumber() >= 1 && pose.toNumber() <= 4 && pose.toNumber() == pose.toInt()) {
        bean.gotoAndStop(labelFrame(platform::cat("stop", pose.toInt())));
    }
}

void Scene09Fazolek2::movieFrameHandler(platform::Event* event) {
    auto& r = record();
    if (frameStep()) {
        auto& bean = clipRef();
        // Each rest stops the bean, saves its pose and arms the tap that buttonHandler turns into
        // the next stretch of play; pose 1 also gives the exits back.
        if (atLabel("stop1")) {
            aClick("button", &Scene09Fazolek2::buttonHandler);
            bean.stop();
            r["fazolek2"] = 1;
            frameCheck = false;
            setExits(true);
        } else if (atLabel("stop2") || atLabel("stop3")) {
            aClick("button1", &Scene09Fazolek2::buttonHandler);
            aClick("button2", &Scene09Fazolek2::buttonHandler);
            bean.stop();
            r["fazolek2"] = atLabel("stop2") ? 2 : 3;
        } else if (atLabel("stop4")) {
            aClick("button", &Scene09Fazolek2::buttonHandler);
            bean.stop();
            r["fazolek2"] = 4;
        } else if (atLabel("mic")) {
            // Only the first pass grows the ball. A later round finds it hanging, lying or held
            // and leaves it alone.
            if (r["mic"].toNumber() == MIC_NONE) {
                r["mic"] = MIC_HANGING;
                auto micClip = clip("mic");
                micClip->play();
                micClip->setVisible(true);
            }
        } else if (atLabel("pecka")) {
            if (r["pecka"].toNumber() == 0) {
                r["pecka"] = 1;
                auto seed = clip("pecka");
                seed->play();
                seed->setVisible(true);
                fazolek2Sounds()->playSound("09vyrostou_predmety", GROW_CHANNEL);
            }
        } else if (atLabel("gotoStop1")) {
            // The round of poses is closed: the card the first time, then pose 1 on the next pass.
            standAt("stop1");
            awardCard("fazolek");
        } else {
            // Labels "h1" to "h7" each play their entry of kFazolek2Hops; for example, "h3" plays
            // the third.
            for (int hop = 1; hop <= 7; ++hop) {
                if (!atLabel(platform::cat("h", hop))) continue;
                fazolek2Sounds()->playSound(kFazolek2Hops[hop - 1], HOP_CHANNEL);
                break;
            }
        }
    }
    if (auto seed = findClip("pecka")) {
        // The seed is handled once, on arrival: its frame must differ from the one seen on the
        // last pass, so a seed standing on its grown frame is not armed again every frame.
        if (seed->currentFrame() != peckaFrame && seed->currentFrame() == PECKA_GROWN) {
            seed->stop();
            // A seed withdrawn while it grew is not offered.
            if (r["pecka"].toNumber() == 1)
                aClick("pecka.button", &Scene09Fazolek2::peckaHandler);
            else
                seed->setVisible(false);
        }
        peckaFrame = seed->currentFrame();
    }
    if (auto micClip = findClip("mic")) {
        // The ball uses the same arrival test. Reaching MIC_GROWN stops it together with its
        // stalk, and only a ball still hanging becomes draggable.
        if (micClip->currentFrame() != micFrame && micClip->currentFrame() == MIC_GROWN) {
            micClip->stop();
            stalk()->stop();
            if (r["mic"].toNumber() == MIC_HANGING) {
                aDown("mic.button", &Scene09Fazolek2::micHandler);
                stalk()->setVisible(true);
            }
        }
        micFrame = micClip->currentFrame();
    }
    Entity::movieFrameHandler(event);
}

void Scene09Fazolek2::buttonHandler() {
    // All three taps are dropped whichever was used, since "stop2" and "stop3" arm two.
    rClick("button", &Scene09Fazolek2::buttonHandler);
    rClick("button1", &Scene09Fazolek2::buttonHandler);
    rClick("button2", &Scene09Fazolek2::buttonHandler);
    clipRef().play();
}

void Scene09Fazolek2::micHandler() {
    // The release is caught through MouseManager, so letting go anywhere ends the drag.
    core::MouseManager::instance()->aEnd(platform::callback(this, &Scene09Fazolek2::micUpHandler));
    dragSound = 1;
    // Every band is at least 1, so the 0 here makes the first drag frame always start a pull
    // sound.
    lastDragSound = 0;
    // Stops a spring-back still running so it doesn't fight the finger.
    platform::TweenMax::killTweensOf(stalk());
    enterFrameExecute = true;
    fazolek2AllowMenu(false);
    setExits(false);
}

void Scene09Fazolek2::enterFrameHandler(platform::Event*) {
    auto micClip = clip("mic");
    // Both values are measured from micClip at the pivot PIVOT_X, PIVOT_Y.
    const double a = core::MouseManager::getRotationFromTarget(micClip, PIVOT_X, PIVOT_Y);
    const double d = core::MouseManager::getDistanceFromTarget(micClip, PIVOT_X, PIVOT_Y, false);
    const auto step = pullStep(a, d, micRotation, dragCounter);
    dragCounter = step.counter;
    micRotation = step.rotation;
    auto stalkClip = stalk();
    stalkClip->setRotation(micRotation + ROTATION_OFFSET);
    stalkClip->gotoAndStop(step.stalkFrame);
    dragSound = step.band;
    // The looped pull sound is swapped only when the band changes, for example from
    // "09tahani_mice1" to "09tahani_mice2", so it doesn't restart every frame.
    if (dragSound != lastDragSound) {
        fazolek2Sounds()->playSound(platform::cat("09tahani_mice", dragSound), PULL_CHANNEL,
                                    kFazolek2PullLoops);
        fazolek2Sounds()->setVolume(PULL_CHANNEL, dragSound * kFazolek2BandVolume + kFazolek2BandBase);
    }
    lastDragSound = dragSound;
    if (step.tearsOff) tearOff(step.angle);
}

void Scene09Fazolek2::micUpHandler() {
    micBack();
}

void Scene09Fazolek2::micBack() {
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene09Fazolek2::micUpHandler));
    fazolek2Sounds()->fadeOutMusic(kFazolek2FadeOut, PULL_CHANNEL, false);
    // The stalk bounces back to rotation 0 and frame 1 over SPRING_BACK.
    tweenTo(stalk(), SPRING_BACK, platform::TweenVars().rotation(0).frame(1).ease(platform::Bounce::easeOut));
    fazolek2AllowMenu(true);
    setExits(true);
}

// Ends the drag as micBack does, but first saves the ball as lying and removes its press handler,
// so the torn ball can't be pulled again.
void Scene09Fazolek2::tearOff(double angle) {
    record()["mic"] = MIC_LYING;
    rDown("mic.button", platform::callback(this, &Scene09Fazolek2::micHandler));
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene09Fazolek2::micUpHandler));
    fazolek2AllowMenu(true);
    setExits(true);
    fazolek2Sounds()->playSound("09utrhneme_mic", PULL_CHANNEL);
    fazolek2Sounds()->setVolume(PULL_CHANNEL, kFazolek2TearVolume);
    // Pulled below the pivot (negative angle), the stalk returns slowly and linearly; otherwise it
    // returns quickly. The ball flies through a low or a high point to the ground in 0.7 s.
    const bool low = angle < 0;
    tweenTo(stalk(), low ? kFazolek2LowSpring : kFazolek2HighSpring,
            low ? platform::TweenVars().rotation(0).frame(1).ease(platform::Linear::easeNone)
                : platform::TweenVars().rotation(0).frame(1));
    const platform::Point through = low ? platform::Point{380, 180} : platform::Point{370, -100};
    tweenTo(ball(), kFazolek2FlightTime,
            platform::TweenVars()
                .bezier({through, {GROUND_X, GROUND_Y}})
                .orientToBezier()
                .ease(platform::Linear::easeNone));
    // Delays count from the tear. The first hop starts as the 0.7 s flight ends and rises to y 200
    // by 1.1 s. The ball is back down by 1.5 s, up to 220 by 1.8 s, and then settles with a bounce
    // over 1 s.
    const Fazolek2Bounce bounces[] = {{0.7, 200, 0.4, platform::Sine::easeOut},
                                      {1.1, GROUND_Y, 0.4, platform::Sine::easeIn},
                                      {1.5, 220, 0.3, platform::Sine::easeOut},
                                      {1.8, GROUND_Y, 1, platform::Bounce::easeOut}};
    for (const auto& b : bounces)
        tweenTo(ball(), b.time, platform::TweenVars().y(b.y).delay(b.delay).ease(b.ease));
    // Through the entity: a party leaving before the ball settles takes these with it.
    playLater(IMPACT1, "09mic_1uder", PULL_CHANNEL);
    playLater(IMPACT2, "09mic_1uder", PULL_CHANNEL);
    playLater(SETTLE, "09mic_dopadne", PULL_CHANNEL);
    // The ball can be taken only after TAKE_DELAY, through the same handler that binding arms for
    // a lying ball.
    delayedCall(TAKE_DELAY, &Scene09Fazolek2::takeMicDelay);
}

void Scene09Fazolek2::playLater(double delay, const char* sound, int channel) {
    // The sound's name is copied into the lambda as a string, so the later call does not rest on
    // the caller's pointer.
    delayedCall(delay,
                [sound = std::string(sound), channel] { fazolek2Sounds()->playSound(sound, channel); });
}

void Scene09Fazolek2::takeMicDelay() {
    aClick("micButton", &Scene09Fazolek2::micTakeHandler);
}

void Scene09Fazolek2::micTakeHandler() {
    rClick("micButton", &Scene09Fazolek2::micTakeHandler);
    // HELD also makes movieSetHandler hide the ball on later visits.
    record()["mic"] = Level05Model::HELD;
    if (auto scene = _scene.lock())
        platform::as<Level05>(scene->level(), "level")->animateObjectives("mic in", 25, 2);
    tweenTo(ball(), kFazolek2FadeOut, platform::TweenVars().alpha(0).delay(kFazolek2FadeDelay));
    playLater(TAKE_SOUND_DELAY, "09ziskame_mic", PULL_CHANNEL);
}

void Scene09Fazolek2::peckaHandler() {
    rClick("pecka.button", &Scene09Fazolek2::peckaHandler);
    // The seed is marked held in two places: record 6's "peckaInventory" and this scene's record
    // 9.
    platform::deref(model(), "model").scenes.at(kFazolek2SeedInventoryRecord)["peckaInventory"] =
        Level05Model::HELD;
    record()["pecka"] = Level05Model::HELD;
    // With no scene left, the objectives animation and peckaDelete are skipped, but the record
    // changes stay.
    if (auto scene = _scene.lock()) {
        auto level = platform::as<Level05>(scene->level(), "level");
        level->animateObjectives("pecka in", 25, 2);
        level->peckaDelete();
    }
    playLater(TAKE_SOUND_DELAY, "09sebereme_diamant", SEED_CHANNEL);
    tweenTo(clip("pecka"), kFazolek2FadeOut, platform::TweenVars().alpha(0).delay(kFazolek2FadeDelay));
}

void Scene09Fazolek2::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene09Fazolek2::micUpHandler));
    // Without a movie, everything below is skipped, endScheduled and the menu's return included.
    if (!movie()) return;
    rClick("button", &Scene09Fazolek2::buttonHandler);
    rClick("button1", &Scene09Fazolek2::buttonHandler);
    rClick("button2", &Scene09Fazolek2::buttonHandler);
    rClick("pecka.button", &Scene09Fazolek2::peckaHandler);
    rDown("mic.button", platform::callback(this, &Scene09Fazolek2::micHandler));
    rClick("micButton", &Scene09Fazolek2::micTakeHandler);
    // The delayed sounds, the tear-off's take and the tweens end with the entity's schedule.
    endScheduled();
    fazolek2AllowMenu(true);
}

}  // namespace verdigrove::level05::entities
