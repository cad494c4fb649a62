/*
 * Drives the box from three entry points: the taps, the per-frame handler, and scene entry and
 * exit. A tap disarms the box and closes the door, then lets the clip play. The frame handler
 * reacts to the labels the clip reaches, rearming the tap and reopening the door at each "stopN"
 * rest or at frame 1. The shared state is house 17's `krabice` value, reached through state(), and
 * the `kure07` entry of scene 1, which decides whether chicken figures are skipped.
 */
#include "verdigrove/level04/entities/Scene17Krabice.h"

#include <cmath>

#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene17.h"

namespace verdigrove::level04::entities {

using platform::cat;

namespace {

constexpr int BOX_HOUSE = 17;
constexpr const char* BOX_KURE = "kure07";
constexpr const char* BOX_FIGURE_SOUNDS[Scene17Krabice::FIGURES] = {
    "17certik",  "17tykadlo_s_okem", "17kure",  "17jara",  "17mickeymouse",
    "17kocicka", "17kure",           "17peter", "17mates", "17smrtak",
    "17kure",    "17bara_honza",     "17et",    "",        "17kure",
    "17kuba"};

std::shared_ptr<Level04SoundManager> boxSounds() {
    return Level04SoundManager::instance();
}

}  // namespace

bool Scene17Krabice::chickenFigure(int k) {
    return k == 3 || k == 7 || k == 11 || k == 15;
}

std::string Scene17Krabice::figureSound(int k) {
    if (k < 1 || k > FIGURES) return "";
    return BOX_FIGURE_SOUNDS[k - 1];
}

int Scene17Krabice::restingState(const platform::Value& stored) {
    const double value = stored.toNumber();
    // The negated range test also turns NaN into 0; 2.5 or 16 give 0, 7 gives 7.
    if (!(value >= 0 && value <= LAST_REST) || value != std::floor(value)) return 0;
    return static_cast<int>(value);
}

Scene17Krabice::Scene17Krabice() = default;
Scene17Krabice::~Scene17Krabice() = default;

platform::Value& Scene17Krabice::state() const {
    return model()->scenes.at(BOX_HOUSE)["krabice"];
}

void Scene17Krabice::enterSceneHandler() {
    setMovie(sceneClip("krabice"));
}

void Scene17Krabice::movieSetHandler() {
    movieFrameExecute = true;
    const int resting = restingState(state());
    if (resting == 0) {
        // Writes the normalized 0 back, so a stored 16 or fraction is not incremented by the next
        // tap.
        state() = 0;
        clipRef().stop();
        aClick("button", &Scene17Krabice::buttonHandler);
    } else {
        // The first pass finds the rest label and arms the tap there.
        clipRef().gotoAndStop(labelFrame(cat("stop", resting)));
    }
}

// ---- Taps ----

void Scene17Krabice::buttonHandler() {
    // The tap stays off and the door shut until the next rest, so taps during a figure cannot
    // advance the count twice.
    rClick("button", platform::Callback{}, false);
    sceneAs<scenes::Level04Scene17>()->disallowDvere();
    int k = state().toInt() + 1;
    state() = k;
    // With the chicken gone the figure is skipped: from state 2 a tap makes k 3, the state becomes
    // 4 and the clip plays on from the frame after "stop3".
    if (chickenFigure(k) && model()->scenes.at(1)[BOX_KURE].toInt() == Level04Model::GONE) {
        // The chicken is home: on from the end of its figure.
        const int skipped = k;
        k += 1;
        state() = k;
        clipRef().gotoAndPlay(labelFrame(cat("stop", skipped)) + 1);
    } else {
        clipRef().play();
    }
    const double draw = platform::Random::random();
    // n = floor(draw × 5) + 1: a draw of 0.42 gives 3.
    const int n = static_cast<int>(draw * 5) + 1;
    boxSounds()->playSound(cat("17vyskoceni", n), TAP_CHANNEL, 0, 0);
}

void Scene17Krabice::takeKureHandler() {
    // Disarms the chicken first so a second tap during the fade does nothing, then freezes box,
    // chicken and body while the body fades.
    rClick("krabiceKure.vyskok", platform::Callback{}, false);
    auto kure = clip("krabiceKure");
    auto body = clip("krabiceKure.vyskok");
    clipRef().stop();
    kure->stop();
    body->stop();
    // This GONE mark is what makes later taps skip figures 3, 7, 11 and 15.
    model()->scenes.at(1)[BOX_KURE] = Level04Model::GONE;
    sceneAs()->level()->animateObjectives("kure", 25, 2);
    // The box's own tween: it ends with the scene.
    tweenTo(body, KURE_FADE,
            platform::TweenVars()
                .alpha(0)
                .delay(KURE_FADE_DELAY)
                .onComplete(platform::callback(this, &Scene17Krabice::kureFaded)));
}

// Restarts what takeKureHandler froze; the clips are looked up anew and a missing one is skipped.
void Scene17Krabice::kureFaded() {
    clipRef().play();
    if (auto kure = findClip("krabiceKure")) kure->play();
    if (auto body = findClip("krabiceKure.vyskok")) body->play();
    boxSounds()->playSound("17ziskaji_kure", KURE_CHANNEL, 0, 0);
    auto house = sceneAs<scenes::Level04Scene17>();
    house->gotoF("radost", true);
    house->disallowDvere();
}

void Scene17Krabice::krabiceBublinaHandler() {
    rOver("krabiceBublina.vyskok", platform::Callback{});
    if (auto telo = findClip("krabiceBublina.vyskok.b.telo")) telo->play();
    // Lets watchBublina stop holding the body and hide the bubble at frame 100.
    bublinaAnim = true;
    boxSounds()->playSound("17bublina", FIGURE_CHANNEL, 0, 0);
}

// ---- Frames ----

void Scene17Krabice::movieFrameHandler(platform::Event* event) {
    // Labels are read only on frameStep passes, the two clip watchers on every pass, and the base
    // handler last.
    if (frameStep()) reactToLabel();
    watchKure();
    watchBublina();
    Entity::movieFrameHandler(event);
}

bool Scene17Krabice::reactToLabel() {
    if (atFrame(1)) {
        rest();
        frameCheck = false;
        return true;
    }
    for (int k = 1; k <= FIGURES; ++k) {
        // Only figures 1 … 15 are checked for a rest label; after figure 16 the clip is caught by
        // "gotoStart".
        if (k <= LAST_REST && atLabel(cat("stop", k))) {
            rest();
            return true;
        }
        if (atLabel(cat("vraci", k))) {
            boxSounds()->playSound("17vraci_do_krabice", BACK_CHANNEL, 0, 0);
            return true;
        }
        if (atLabel(cat("s", k))) {
            // Figure 14's entry is empty, so its jump plays nothing.
            if (const auto sound = figureSound(k); !sound.empty())
                boxSounds()->playSound(sound, FIGURE_CHANNEL, 0, 0);
            return true;
        }
    }
    if (atLabel("gotoStart")) {
        endCycle();
        return true;
    }
    return false;
}

void Scene17Krabice::rest() {
    aClick("button", &Scene17Krabice::buttonHandler);
    clipRef().stop();
    sceneAs<scenes::Level04Scene17>()->allowDvere();
}

void Scene17Krabice::endCycle() {
    // The state goes back to 0 so the next tap starts with figure 1; awardCard is called at the
    // end of every cycle.
    standAt(1);
    awardCard("krabice");
    state() = 0;
}

void Scene17Krabice::watchKure() {
    auto kure = findClip("krabiceKure");
    // A missing chicken clip reads as frame 0, which matches neither 52 nor 100.
    const int frame = kure ? kure->currentFrame() : 0;
    // Once per arrival: a chicken held on frame 52 after its take is not armed again.
    if (frame != kureFrame_) {
        if (frame == KURE_TAKE_FROM)
            aClick("krabiceKure.vyskok", &Scene17Krabice::takeKureHandler);
        else if (frame == KURE_TAKE_UNTIL)
            rClick("krabiceKure.vyskok", platform::Callback{}, false);
    }
    kureFrame_ = frame;
}

void Scene17Krabice::watchBublina() {
    auto bublina = findClip("krabiceBublina");
    const int frame = bublina ? bublina->currentFrame() : 0;
    // Until popped, the bubble's body is stopped on every pass.
    if (bublina && !bublinaAnim) {
        if (auto telo = findClip("krabiceBublina.vyskok.b.telo")) telo->stop();
    }
    if (bublina && frame != bublinaFrame_) {
        if (frame == KURE_TAKE_FROM) {
            aOver("krabiceBublina.vyskok", &Scene17Krabice::krabiceBublinaHandler);
        } else if (frame == KURE_TAKE_UNTIL) {
            rOver("krabiceBublina.vyskok", platform::Callback{});
            if (bublinaAnim) clip<platform::DisplayObject>("krabiceBublina.vyskok")->setVisible(false);
        }
    }
    bublinaFrame_ = frame;
}

void Scene17Krabice::exitSceneHandler() {
    // Drops all three registrations whatever state the box is in.
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    rClick("krabiceKure.vyskok", platform::Callback{}, false);
    rOver("krabiceBublina.vyskok", platform::Callback{});
}

}  // namespace verdigrove::level04::entities
