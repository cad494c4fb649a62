/*
 * Runs house 2's interior. movieSetHandler restores the lit or dark state and each prop from
 * persisted model records. Then, on each movie frame, labelReactions responds to timeline labels
 * and watchers polls child clips for the frames where taps must be armed or records written.
 * Progress is kept as small integer states (0, 1, 10, 20) that this code reads on entry and writes
 * as things happen, so re-entering resumes where the player left. The rope is redrawn every enter
 * frame from controlX and controlY, which a finger drag sets and an elastic tween springs back,
 * and the chicken's run tween is rebuilt whenever that control point moves.
 */
#include "verdigrove/level04/entities/Scene02Slepicarna.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Linear.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene02.h"

namespace verdigrove::level04::entities {

using core::MouseManager;
using platform::cat;
using platform::MovieClip;

namespace {

constexpr int JAR_LIGHT_CHANNEL = 10;
constexpr int HATCH_CHANNEL = 12;
constexpr int COIN_CHANNEL = 13;
constexpr int HEN_CHANNEL = 14;
constexpr int RUN_CHANNEL = 11;
constexpr int TWANG_CHANNEL = 10;
constexpr int JOY_CHANNEL = 18;
constexpr int DARK_MUSIC_CHANNEL = 7;
constexpr int LIT_MUSIC_CHANNEL = 6;
// Loop count for the music: endless in practice.
constexpr int MUSIC_LOOPS = 1000000;
constexpr double MUSIC_FADE = 1.0;

// The house clip's party members, all hidden on every set-up.
const char* const PARTY_MEMBERS[] = {"lampion", "houba", "makovice", "pirko", "vetev"};
// The ambient clips that lightAmbient starts, each at its own random frame, once the house is lit.
const char* const AMBIENT_CLIPS[] = {"s1", "s2", "s3", "s4", "s5", "s6", "k1",
                                     "k2", "k3", "k4", "k5", "k6", "k7"};

std::shared_ptr<Level04SoundManager> henSounds() {
    return Level04SoundManager::instance();
}

void henWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Makes the clip and all its children ignore the pointer.
void noTouches(MovieClip& clip) {
    clip.setMouseChildren(false);
    clip.setMouseEnabled(false);
}

}  // namespace

// Truncates r × 175. For example, r 0.5 gives 87, and any r below 1/175 gives 0, which is raised
// to 1.
int Scene02Slepicarna::ambientStartFrame(double r) {
    return std::max(1, int(r * AMBIENT_FRAMES));
}

// The bounds are inclusive. A release at controlY 260 with the chicken at x 0 flings, while
// controlY 240, or x 100, does not.
bool Scene02Slepicarna::isFling(int y, double kureX) {
    return y >= FLING_Y && kureX >= FLING_MIN_X && kureX <= FLING_MAX_X;
}

int Scene02Slepicarna::controlXFor(double dx) {
    return std::clamp(int(dx), CONTROL_MIN_X, CONTROL_MAX_X);
}

int Scene02Slepicarna::controlYFor(double dy) {
    // Offset from the rest height 120: dy 100 gives 220, dy 250 gives 370 (clamped to 300) and dy
    // −100 gives 20 (clamped to 60).
    return std::clamp(int(dy + REST_CONTROL_Y), CONTROL_MIN_Y, CONTROL_MAX_Y);
}

Scene02Slepicarna::Scene02Slepicarna() = default;

// Lets the spring tween in lanoUpHandler read controlX and controlY by name; any other name yields
// nothing.
std::optional<double> Scene02Slepicarna::numericProperty(std::string_view name) const {
    if (name == "controlX") return controlX;
    if (name == "controlY") return controlY;
    return std::nullopt;
}

// Tweened doubles are truncated toward zero so the control point stays integral; false tells the
// caller the name is not handled here.
bool Scene02Slepicarna::setNumericProperty(std::string_view name, double value) {
    if (name == "controlX") {
        controlX = int(value);
        return true;
    }
    if (name == "controlY") {
        controlY = int(value);
        return true;
    }
    return false;
}

std::shared_ptr<Level04> Scene02Slepicarna::level04() const {
    return platform::as<Level04>(sceneAs()->level(), "level");
}

std::shared_ptr<scenes::Level04Scene02> Scene02Slepicarna::house() const {
    return sceneAs<scenes::Level04Scene02>();
}

// Returned by reference, so every assignment through it changes the persisted model directly.
platform::Value& Scene02Slepicarna::record(int index) const {
    return model()->scenes.at(size_t(index));
}

void Scene02Slepicarna::allowDvere() {
    house()->allowDvere();
}

void Scene02Slepicarna::disallowDvere() {
    house()->disallowDvere();
}

// ---- Set-up ----

void Scene02Slepicarna::enterSceneHandler() {
    setMovie(sceneClip("slepicarna"));
}

void Scene02Slepicarna::movieSetHandler() {
    // The hen clip stays stopped until the jar lights it; the props below start stopped and hidden
    // before the records decide what shows.
    auto& hen = clipRef();
    hen.stop();
    for (const char* member : PARTY_MEMBERS)
        clip(member)->setVisible(false);
    level04()->checkMince();

    auto vejceKlip = clip("vejceKlip");
    auto kureBody = clip("vejceKlip.kureBody");
    auto kureMince = clip("kureMince");
    auto coin = clip("kureMince.mince");
    auto coinBody = clip("kureMince.mince.body");
    vejceKlip->stop();
    vejceKlip->setVisible(false);
    kureBody->stop();
    kureBody->setVisible(false);
    kureMince->stop();
    kureMince->setVisible(false);
    coin->stop();
    coinBody->stop();
    coinBody->setVisible(false);

    auto manager = henSounds();
    const int banka = record(12)["banka"].toInt();
    // banka 20 is written by fEnter once the lighting has played, so a lit house jumps to its end
    // frame with the lit music. Otherwise the dark music plays, and banka 10 lets the jar be
    // dropped here.
    if (banka == 20) {
        hen.gotoAndStop(labelFrame("end"));
        vejceKlip->setVisible(true);
        kureMince->setVisible(true);
        manager->fadeInMusic(MUSIC_FADE, "02podklad2", LIT_MUSIC_CHANNEL, MUSIC_LOOPS, false, 0, 1);
    } else {
        if (banka == 10) armBanka();
        manager->fadeInMusic(MUSIC_FADE, "02podklad1", DARK_MUSIC_CHANNEL, MUSIC_LOOPS, false, 0, 1);
    }

    controlX = REST_CONTROL_X;
    controlY = REST_CONTROL_Y;
    lanoSprite = std::make_shared<platform::Sprite>();
    // The rope's line takes no touches: a finger on it grabs the rope's own target below.
    lanoSprite->setMouseEnabled(false);
    drawRope();
    // Added to the hen clip, so the rope is drawn in that clip's coordinates.
    hen.addChild(lanoSprite);

    const int kure01 = record(1)["kure01"].toInt();
    // kure01 0 leaves the egg unhatched. 1 replays the egg from its hatched frame with the chicken
    // showing, and watchers then arms it. Any other value (20 once taken) shows the egg at rest
    // only if it was brooded.
    if (kure01 == 0) {
        vejceKlip->stop();
        kureBody->setVisible(false);
    } else if (kure01 == 1) {
        vejceKlip->gotoAndPlay(VEJCE_HATCHED);
        kureBody->setVisible(true);
    } else {
        if (record(2)["vysedeneVejce"].toInt() == 1)
            vejceKlip->gotoAndStop(VEJCE_REST);
        else
            vejceKlip->stop();
        kureBody->setVisible(false);
    }
    kureBody->stop();

    // mince 1 means the coin was rolled out but not taken, so it is shown and tappable again.
    if (record(2)["mince"].toInt() == 1) {
        aClick("kureMince.minceButton2", &Scene02Slepicarna::takeMinceHandler, 1);
        coinBody->stop();
        coinBody->setVisible(true);
    }
    movieFrameExecute = true;
}

// ---- Per frame ----

void Scene02Slepicarna::movieFrameHandler(platform::Event* event) {
    // labelReactions runs only when frameStep() is true, while the watchers poll on every call.
    if (frameStep()) labelReactions();
    watchers();
    Entity::movieFrameHandler(event);
}

void Scene02Slepicarna::labelReactions() {
    auto manager = henSounds();
    // The branches are exclusive and checked in order, keyed on the hen clip's current label.
    if (atLabel("vejceKlip")) {
        clip("vejceKlip")->setVisible(true);
    } else if (atLabel("rozsviceniSound")) {
        manager->playSound("02zarivka", JAR_LIGHT_CHANNEL, 0, 0);
    } else if (atLabel("hnizda")) {
        // The lit nests stop taking taps, and the dark music on channel 7 crossfades to the lit
        // music on channel 6.
        noTouches(*clip("hnizda"));
        manager->fadeInMusic(MUSIC_FADE, "02podklad2", LIT_MUSIC_CHANNEL, MUSIC_LOOPS, false, 0, 1);
        manager->fadeOutMusic(MUSIC_FADE, DARK_MUSIC_CHANNEL, true);
    } else if (atLabel("rozutecou")) {
        manager->fadeInSound(MUSIC_FADE, "02rozutecou", JAR_LIGHT_CHANNEL, 0, false, 1);
    } else if (atLabel("kureMince")) {
        clip("kureMince")->setVisible(true);
    } else if (atLabel("kureRun")) {
        // startKureRun is guarded, so reaching both kureRun and end starts the run once.
        startKureRun();
    } else if (atLabel("radostend")) {
        // Reached after the joy that kureHitWatcher starts at label radost: doors and buttons open
        // and the hen clip returns to its end frame.
        allowDvere();
        level04()->unblockButtons();
        clipRef().gotoAndStop(labelFrame("end"));
    } else if (atLabel("end")) {
        // At end the lit state is final: fEnter persists it and the card "slepice" is awarded.
        startKureRun();
        fEnter();
        noTouches(*clip("hnizda"));
        allowDvere();
        awardSlepice();
    }
}

void Scene02Slepicarna::awardSlepice() {
    awardCard("slepice");
}

void Scene02Slepicarna::watchers() {
    // Each group is skipped while findClip finds no such clip.
    if (auto vejceKlip = findClip("vejceKlip")) {
        // At the hatched frame, a chicken already taken (kure01 20) stays hidden. Otherwise the
        // hatch is recorded (kure01 1, vejce 20, vysedeneVejce 1) and the chicken becomes
        // tappable.
        if (vejceKlip->currentFrame() == VEJCE_HATCHED) {
            auto& chickens = record(1);
            henWrite(cat("_scene.model.scenes[1].kure01:", chickens["kure01"].toInt()));
            level04()->unblockButtons();
            auto kureBody = clip("vejceKlip.kureBody");
            if (chickens["kure01"].toInt() == 20) {
                kureBody->stop();
                kureBody->setVisible(false);
            } else {
                chickens["kure01"] = 1;
                record(3)["vejce"] = 20;
                record(2)["vysedeneVejce"] = 1;
                aClick("vejceKlip.kureBody", &Scene02Slepicarna::takeVejceKureHandler, 1);
                kureBody->setVisible(true);
            }
            allowDvere();
            gas(vejceKlip, VEJCE_REST);
        }
        auto kureBody = clip("vejceKlip.kureBody");
        // The chicken's body is held on its rest frame once it reaches frame 27.
        if (kureBody->currentFrame() == KURE_BODY_GONE) kureBody->gotoAndStop(KURE_BODY_REST);
        watchLift("vejceKlip.nadzvednuti", nListener1, VEJCE_NADZVEDNUTI_DOWN,
                  &Scene02Slepicarna::vejceKlipNadzvednutiHandler);
    }
    if (findClip("nadzvednuti"))
        watchLift("nadzvednuti", nListener2, NADZVEDNUTI_DOWN, &Scene02Slepicarna::nadzvednutiHandler);
    // At her up frame the coin hen offers the coin if it is still inside and loses her own tap.
    // Back at her down frame she resets to frame 1, is tappable again, the coin button goes and
    // the doors open.
    if (auto kureMince = findClip("kureMince")) {
        auto& coinPlace = record(2);
        if (kureMince->currentFrame() == KURE_MINCE_UP) {
            if (coinPlace["mince"].toInt() == 0)
                aClick("kureMince.minceButton1", &Scene02Slepicarna::takeMinceHandler, 1);
            rClick("kureMince.button", &Scene02Slepicarna::kureMinceHandler, false);
        }
        if (kureMince->currentFrame() == KURE_MINCE_DOWN) {
            kureMince->gotoAndStop(1);
            aClick("kureMince.button", &Scene02Slepicarna::kureMinceHandler, 1);
            if (coinPlace["mince"].toInt() == 0)
                rClick("kureMince.minceButton1", &Scene02Slepicarna::takeMinceHandler, false);
            allowDvere();
        }
        if (auto coin = findClip("kureMince.mince")) {
            // When the coin has rolled out, mince 1 is persisted and its body becomes tappable
            // through minceButton2.
            if (coin->currentFrame() == MINCE_OUT) {
                aClick("kureMince.minceButton2", &Scene02Slepicarna::takeMinceHandler, 1);
                if (auto body = findClip("kureMince.mince.body")) {
                    body->stop();
                    body->setVisible(true);
                }
                coinPlace["mince"] = 1;
                allowDvere();
            }
            if (coin->currentFrame() == MINCE_REST) coin->stop();
            if (auto body = findClip("kureMince.mince.body")) {
                // A taken coin's body is parked on the frame after its taken frame and hidden.
                if (body->currentFrame() == MINCE_BODY_TAKEN) {
                    body->gotoAndStop(MINCE_BODY_GONE);
                    body->setVisible(false);
                }
            }
        }
    }
    kureHitWatcher();
}

void Scene02Slepicarna::fEnter() {
    // Persists the lit state that movieSetHandler checks on re-entry. A chicken left in the
    // ceiling (kure03 1) becomes tappable, and delayAnim sets up the props afterwards.
    record(12)["banka"] = 20;
    clipRef().stop();
    allowDvere();
    if (record(1)["kure03"].toInt() == 1) aClick("kureHit", &Scene02Slepicarna::kureHitPlayHandler, 1);
    delayedCall(1, &Scene02Slepicarna::delayAnim, true);
}

void Scene02Slepicarna::delayAnim() {
    auto vejceKlip = clip("vejceKlip");
    auto kureBody = clip("vejceKlip.kureBody");
    // vejce 10 means the egg can be dragged here. vejce 20 with vysedeneVejce 1 means it already
    // hatched, so the egg replays from the hatched frame.
    const int vejce = record(3)["vejce"].toInt();
    if (vejce == 10) {
        armVejce();
        vejceKlip->stop();
        kureBody->setVisible(false);
    } else if (vejce == 20 && record(2)["vysedeneVejce"].toInt() == 1) {
        vejceKlip->gotoAndPlay(VEJCE_HATCHED);
        kureBody->setVisible(true);
    } else {
        vejceKlip->stop();
        kureBody->setVisible(false);
    }
    kureBody->stop();

    aClick("kureMince.button", &Scene02Slepicarna::kureMinceHandler, 1);
    clip("kureMince")->stop();
    auto coin = clip("kureMince.mince");
    auto coinBody = clip("kureMince.mince.body");
    // mince 0: coin still inside. 1: rolled out, replayed from its out frame so watchers re-arms
    // it. Any other value (10 once taken): hidden.
    const int mince = record(2)["mince"].toInt();
    if (mince == 0) {
        coin->gotoAndStop(1);
        coinBody->stop();
        coinBody->setVisible(false);
    } else if (mince == 1) {
        coin->gotoAndPlay(MINCE_OUT);
        coinBody->stop();
    } else {
        coin->stop();
        coinBody->stop();
        coin->setVisible(false);
    }
    noTouches(*clip("hnizda"));
    lightAmbient();
}

void Scene02Slepicarna::lightAmbient() {
    for (const char* name : AMBIENT_CLIPS) {
        // A fresh draw per clip, e.g. r 0.4 starts that clip at frame 70.
        const double r = platform::Random::random();
        clip(name)->gotoAndPlay(ambientStartFrame(r));
    }
}

// ---- Taps ----

void Scene02Slepicarna::takeVejceKureHandler() {
    // The tap goes first, so the chicken is taken only once. kure01 20 makes watchers keep its
    // body hidden from then on.
    rClick("vejceKlip.kureBody", &Scene02Slepicarna::takeVejceKureHandler, false);
    record(1)["kure01"] = 20;
    level04()->animateObjectives("kure", 25, 2);
    clip("vejceKlip.kureBody")->play();
    henSounds()->playSound("00ziskame_kure", HEN_CHANNEL, 0, 0);
    house()->radost();
}

void Scene02Slepicarna::kureMinceHandler() {
    // Her tap is removed while she lifts, and watchers re-arms it at her down frame; the doors
    // stay closed until then.
    rClick("kureMince.button", &Scene02Slepicarna::kureMinceHandler, false);
    disallowDvere();
    clip("kureMince")->play();
    henSounds()->playSound("02zvednuti_a_sedani", HEN_CHANNEL, 0, 0);
}

void Scene02Slepicarna::takeMinceHandler() {
    // Both coin buttons go. mince 0 rolls the coin out, and watchers then records 1 and arms
    // minceButton2. mince 1 takes it and records 10; any other value does nothing more.
    rClick("kureMince.minceButton1", &Scene02Slepicarna::takeMinceHandler, false);
    rClick("kureMince.minceButton2", &Scene02Slepicarna::takeMinceHandler, false);
    auto& coinPlace = record(2);
    const int mince = coinPlace["mince"].toInt();
    if (mince == 0) {
        clip("kureMince.mince")->play();
        henSounds()->playSound("02kutaleni_mince", COIN_CHANNEL, 0, 0);
    } else if (mince == 1) {
        coinPlace["mince"] = 10;
        level04()->animateObjectives("mince in", 25, 2);
        clip("kureMince.mince.body")->play();
        henSounds()->playSound("02ziskame_minci", COIN_CHANNEL, 0, 0);
    }
}

void Scene02Slepicarna::nadzvednutiHandler() {
    liftHen("nadzvednuti", &Scene02Slepicarna::nadzvednutiHandler);
}

void Scene02Slepicarna::vejceKlipNadzvednutiHandler() {
    liftHen("vejceKlip.nadzvednuti", &Scene02Slepicarna::vejceKlipNadzvednutiHandler);
}

void Scene02Slepicarna::liftHen(const std::string& name, void (Scene02Slepicarna::*handler)()) {
    // The tap is removed before the clip plays, so a lift cannot restart midway; watchLift arms it
    // again.
    rClick(name, handler, false);
    clip(name)->play();
    henSounds()->playSound("02zvednuti_a_sedani", HEN_CHANNEL, 0, 0);
}

void Scene02Slepicarna::watchLift(const std::string& name, int& listening, int downFrame,
                                  void (Scene02Slepicarna::*handler)()) {
    // Tappable again once she sits; stopped there until tapped.
    auto lifting = clip(name);
    // listening is per hen (nListener1, nListener2). While it is 0, the tap is armed once and the
    // clip held. It stays 1 through the lift and is cleared when the clip reaches downFrame, so
    // the next call arms again.
    if (listening == 0) {
        listening = 1;
        aClick(name, handler, 1);
        lifting->stop();
    }
    if (lifting->currentFrame() == downFrame) {
        lifting->gotoAndStop(1);
        listening = 0;
    }
}

// ---- The jar and the egg ----

void Scene02Slepicarna::armBanka() {
    // Built once and re-armed on every call. A drop on the clip "button" lights the house through
    // bankaObjectiveHandler.
    if (!bankaDrag) {
        bankaDrag = core::InventoryItemDrag::of(
            *this, sceneAs(),
            {.item = "banka",
             .targets = [this] { return core::InventoryItemDrag::Targets{clip("button")}; },
             .onHit = [this] { bankaObjectiveHandler(); }});
    }
    bankaDrag->arm();
}

void Scene02Slepicarna::armVejce() {
    if (!vejceDrag) {
        // The egg is dropped by its registration point on the brooding hen's own shape; the bar is
        // left as the hatching asks, and opens only when a missed egg is home again.
        vejceDrag = core::InventoryItemDrag::of(
            *this, sceneAs(),
            {.item = "vejce",
             .targets = [this] { return core::InventoryItemDrag::Targets{clip("slepiceVejceHit")}; },
             .onHit = [this] { vejceObjectiveHandler(); },
             .pointTest = true,
             .lift = VEJCE_LIFT,
             .openWhenHome = true});
    }
    vejceDrag->arm();
}

void Scene02Slepicarna::removeInventoryButtons() {
    if (bankaDrag) bankaDrag->disarm();
    if (vejceDrag) vejceDrag->disarm();
}

void Scene02Slepicarna::iconHome(const std::shared_ptr<core::InventoryItemDrag>& drag) {
    auto icon = drag ? drag->bar().icon() : nullptr;
    // With no drag or no icon in its bar there is nothing to move.
    if (!icon) return;
    icon->setX(drag->bar().home().x);
    icon->setY(drag->bar().home().y);
}

void Scene02Slepicarna::bankaObjectiveHandler() {
    level04()->animateObjectives("banka out", 0, 0);
    // The hen clip plays the lighting sequence whose labels labelReactions handles; the doors stay
    // closed until radostend or end.
    clipRef().play();
    iconHome(bankaDrag);
    henSounds()->playSound("02rozsviceni", JAR_LIGHT_CHANNEL, 0, 0);
    disallowDvere();
}

void Scene02Slepicarna::vejceObjectiveHandler() {
    level04()->animateObjectives("vejce out", 0, 0);
    iconHome(vejceDrag);
    clip("vejceKlip")->play();
    // Buttons stay blocked while the egg hatches; watchers unblocks them at the hatched frame.
    level04()->blockButtons();
    disallowDvere();
    henSounds()->playSound("02vylihnuti", HATCH_CHANNEL, 0, 0);
}

// ---- The rope and the chicken on it ----

void Scene02Slepicarna::drawRope() {
    auto& g = lanoSprite->graphics();
    // Cleared and redrawn on each call: a one-pixel black line between the rope's ends, bent
    // toward the control point.
    g.clear();
    g.lineStyle(1, 0, 1);
    g.moveTo(ROPE_LEFT_X, ROPE_END_Y);
    g.curveTo(controlX, controlY, ROPE_RIGHT_X, ROPE_END_Y);
}

void Scene02Slepicarna::enterFrameHandler(platform::Event* event) {
    Entity::enterFrameHandler(event);
    lanoFrameHandler();
}

void Scene02Slepicarna::startKureRun() {
    if (kureRunStarted) return;
    kureRunStarted = true;
    auto kureHit = clip("kureHit");
    auto kureLano = clip("kureLano");
    // kure03 1: the flung chicken waits in the ceiling at the x stored at the fling. 20: it was
    // taken and nothing shows. Otherwise it runs on the rope with its sound looping, starting
    // leftward at 65 % of a run.
    const int kure03 = record(1)["kure03"].toInt();
    if (kure03 == 1) {
        kureHit->setX(record(2)["kureHitX"].toNumber());
        kureHit->setVisible(true);
        kureHit->gotoAndPlay(KURE_HIT_CEILING);
        kureLano->setVisible(false);
        kureLano->stop();
    } else if (kure03 == 20) {
        kureHit->setVisible(false);
        kureHit->stop();
        kureLano->setVisible(false);
        kureLano->stop();
    } else {
        henSounds()->playSound("02pobihani_rozsviceni", RUN_CHANNEL, 1000000, 0);
        kureHit->setVisible(false);
        kureHit->stop();
        aDown("lanoButton", &Scene02Slepicarna::kureButtonHandler, 1);
        enterFrameExecute = true;
        startRun(-1, true, RUN_START_PROGRESS);
        kureRunDirection = -1;
    }
}

void Scene02Slepicarna::startRun(int toward, bool fromEnd, double progress) {
    auto kureLano = clip("kureLano");
    // Only one tween drives kureLano. With fromEnd the chicken is put on the end it runs away
    // from, so a progress set afterwards places it that fraction along the curve through the
    // current control point; leftward runs orient with a 180° turn.
    if (kureRunTween) kureRunTween->kill();
    if (fromEnd) {
        kureLano->setX(toward < 0 ? ROPE_RIGHT_X : ROPE_LEFT_X);
        kureLano->setY(ROPE_END_Y);
    }
    const double endX = toward < 0 ? ROPE_LEFT_X : ROPE_RIGHT_X;
    const double turn = toward < 0 ? 180 : 0;
    auto vars = platform::TweenVars()
                    .bezier({{double(controlX), double(controlY)}, {endX, ROPE_END_Y}})
                    .set("orientToBezier", platform::Value::array({"x", "y", "rotation", turn}))
                    .ease(platform::Linear::easeNone)
                    .onComplete(platform::callback(this, &Scene02Slepicarna::kureRunOnLano));
    kureRunTween = tweenTo(kureLano, RUN_SECONDS, vars);
    // For example, progress 0.65 of a 2 s run leaves 0.7 s to the far end.
    if (progress > 0) kureRunTween->setCurrentProgress(progress);
}

void Scene02Slepicarna::kureRunOnLano() {
    auto kureLano = clip("kureLano");
    // Alternates direction; scaleX −1 mirrors the chicken for the rightward run.
    if (kureRunDirection == -1) {
        startRun(1, false, 0);
        kureRunDirection = 1;
        kureLano->setScaleX(-1);
    } else {
        startRun(-1, false, 0);
        kureRunDirection = -1;
        kureLano->setScaleX(1);
    }
}

void Scene02Slepicarna::lanoFrameHandler() {
    // Each enter frame redraws the rope. If the control point moved, the run is rebuilt from its
    // end at the same progress, so the chicken follows the reshaped curve. A hidden rope chicken
    // returns early and leaves lastControlX and lastControlY as they were.
    drawRope();
    auto kureLano = clip("kureLano");
    if (!kureLano->visible()) return;
    if (lastControlX != controlX || lastControlY != controlY) {
        const double p = kureRunTween ? kureRunTween->currentProgress() : 0;
        startRun(kureRunDirection, true, p);
    }
    lastControlX = controlX;
    lastControlY = controlY;
}

void Scene02Slepicarna::kureButtonHandler() {
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Scene02Slepicarna::lanoMoveHandler));
    mouse->aEnd(platform::callback(this, &Scene02Slepicarna::lanoUpHandler));
    // The grab point that lanoMoveHandler measures displacement from.
    startDragX = int(MouseManager::mMouseX);
    startDragY = int(MouseManager::mMouseY);
    henWrite(cat("S x:", startDragX, " / y:", startDragY));
}

void Scene02Slepicarna::lanoMoveHandler() {
    // A finger 40 px left of and 130 px below the grab point gives controlX −40 and controlY 250.
    const double dx = MouseManager::mMouseX - startDragX;
    const double dy = MouseManager::mMouseY - startDragY;
    henWrite(cat("M x:", MouseManager::mMouseX, " / y:", MouseManager::mMouseY));
    controlX = controlXFor(dx);
    controlY = controlYFor(dy);
}

void Scene02Slepicarna::lanoUpHandler() {
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene02Slepicarna::lanoMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene02Slepicarna::lanoUpHandler));
    auto kureLano = clip("kureLano");
    // Both are read from the rope as released, before the spring tween starts moving the control
    // point back.
    const bool fling = isFling(controlY, kureLano->x());
    const int releasedY = controlY;
    // Springs the control point back to (0, 120) through setNumericProperty; lanoFrameHandler
    // redraws the rope as it moves.
    tweenTo(sharedAs<Scene02Slepicarna>(), SPRING_SECONDS,
            platform::TweenVars()
                .set("controlX", REST_CONTROL_X)
                .set("controlY", REST_CONTROL_Y)
                .ease(platform::Elastic::easeOut));
    auto manager = henSounds();
    if (!fling) {
        // A miss with controlY at 221 or more twangs long.
        manager->playSound(releasedY >= LONG_TWANG_Y ? "02odpinknuti_dlhe" : "02odpinknuti_kratke",
                           TWANG_CHANNEL, 0, 0);
        return;
    }
    // A fling ends the run. No more rope grabs are taken, the rope chicken hides and kureHit plays
    // from its x and facing; the x is persisted for startKureRun.
    rDown("lanoButton");
    if (kureRunTween) kureRunTween->kill();
    kureLano->setVisible(false);
    kureLano->stop();
    auto kureHit = clip("kureHit");
    kureHit->setX(kureLano->x());
    kureHit->setScaleX(kureLano->scaleX());
    kureHit->setVisible(true);
    kureHit->play();
    record(2)["kureHitX"] = kureHit->x();
    manager->playSound("02odpinknuti_kratke", RUN_CHANNEL, 0, 0);
    manager->playSound("02zabodnuti_do_stropu", TWANG_CHANNEL, 0, 0);
}

void Scene02Slepicarna::kureHitPlayHandler() {
    rClick("kureHit", &Scene02Slepicarna::kureHitPlayHandler, false);
    clip("kureHit")->play();
    level04()->blockButtons();
    henSounds()->playSound("02sundani_kurete", TWANG_CHANNEL, 0, 0);
}

void Scene02Slepicarna::kureHitWatcher() {
    auto kureHit = findClip("kureHit");
    if (!kureHit) return;
    const int frame = kureHit->currentFrame();
    // Frame 20: the chicken reached the ceiling, waits on frame 21 tappable, and kure03 1 is
    // persisted. Frame 42 sounds the landing once. Frame 50: taken, kure03 20, and the hen clip
    // plays its joy from radost. Frame 90 parks on 91.
    if (frame == KURE_HIT_CEILING) {
        aClick("kureHit", &Scene02Slepicarna::kureHitPlayHandler, 1);
        kureHit->gotoAndStop(KURE_HIT_WAIT);
        record(1)["kure03"] = 1;
    } else if (frame == KURE_HIT_LANDED) {
        if (kureHitHeard != KURE_HIT_LANDED) henSounds()->playSound("02spadnuti_kurete", TWANG_CHANNEL, 0, 0);
    } else if (frame == KURE_HIT_HOME) {
        kureHit->gotoAndStop(KURE_HIT_HOME + 1);
        disallowDvere();
        record(1)["kure03"] = 20;
        level04()->animateObjectives("kure", 25, 2);
        kureHit->gotoAndPlay(KURE_HIT_HOME + 1);
        henSounds()->playSound("00ziskame_kure", HEN_CHANNEL, 0, 0);
        clipRef().gotoAndPlay(labelFrame("radost"));
        joy();
    } else if (frame == KURE_HIT_GONE) {
        kureHit->gotoAndStop(KURE_HIT_LAST);
    }
    // Remembered so that a frame seen again on a later tick is not heard twice.
    kureHitHeard = kureHit->currentFrame();
}

void Scene02Slepicarna::joy() {
    henSounds()->playSound(scenes::Level04Scene02::joySound(), JOY_CHANNEL, 0, 0);
}

// ---- Teardown ----

void Scene02Slepicarna::exitSceneHandler() {
    // Both per-frame handlers stop, and every listener this entity may have added is removed,
    // including the move and end callbacks of a rope drag still in progress.
    movieFrameExecute = false;
    enterFrameExecute = false;
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene02Slepicarna::lanoMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene02Slepicarna::lanoUpHandler));
    removeInventoryButtons();
    rClick("kureMince.button", &Scene02Slepicarna::kureMinceHandler, false);
    rClick("kureMince.minceButton1", &Scene02Slepicarna::takeMinceHandler, false);
    rClick("kureMince.minceButton2", &Scene02Slepicarna::takeMinceHandler, false);
    rClick("vejceKlip.kureBody", &Scene02Slepicarna::takeVejceKureHandler, false);
    rClick("kureHit", &Scene02Slepicarna::kureHitPlayHandler, false);
    rClick("vejceKlip.nadzvednuti", &Scene02Slepicarna::vejceKlipNadzvednutiHandler, false);
    rClick("nadzvednuti", &Scene02Slepicarna::nadzvednutiHandler, false);
}

}  // namespace verdigrove::level04::entities
