/*
 * Runs the owl choir. Each entered frame has three passes. A touch pass reads fingers on each
 * owl's tap area and steps the eyes. A state pass moves each owl through 0 closed, 1 opening, 2
 * open and singing and 3 closing; the big owl also has 4, a held countdown, and 5, closing. The
 * volume pass then sets each song's channel from how far the owl is open. The choir stage lives in
 * scene 7's `owlState` and advances 0→1→2→3, each step playing a `sing` label of the `owls` clip.
 * Once per movie frame a label step stops the clip on its rest labels and reparents owls 4-6 into
 * bushes.
 */
#include "verdigrove/level02/entities/Scene07Owls.h"

#include <algorithm>
#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene07.h"

namespace verdigrove::level02::entities {

using core::MouseManager;
using platform::cat;

namespace {

void owlsLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// How long each small owl's song takes to come up when all seven sing for good (s).
constexpr std::array<double, 7> ALL_OPEN_FADES = {1.0, 1.5, 2.0, 1.5, 1.0, 1.5, 2.0};

// Clip names are "owl0" plus the number, e.g. 8 → "owl08"; a single digit covers owls 1 … 8.
std::string owlName(int n) {
    return cat("owl0", n);
}

}  // namespace

Scene07Owls::Scene07Owls() : OWL_TIMER(300) {}

// The big owl has its own song; small owl n gets "scene07ptak" plus n, e.g. 3 → "scene07ptak3".
std::string Scene07Owls::songOf(int n) {
    return n == BIG_OWL ? "scene07ptak_hlavni" : cat("scene07ptak", n);
}

platform::Value& Scene07Owls::record() const {
    return model()->scenes.at(7);
}

// The key is built like the clip name, e.g. 8 → "owl08state". It is returned by reference, so
// assigning to it writes into scene 7's record.
platform::Value& Scene07Owls::state(int n) const {
    return record()[cat("owl0", n, "state")];
}

int Scene07Owls::stage() const {
    return record()["owlState"].toInt();
}

// The `owls` clip is searched first. `moved_` is indexed by the owl number itself, so its slot 0
// is never used.
std::shared_ptr<platform::MovieClip> Scene07Owls::owl(int n) const {
    if (auto here = findClip(owlName(n))) return here;
    return moved_[size_t(n)];
}

// Throws instead of returning null; it is used where the owl has to exist.
std::shared_ptr<platform::MovieClip> Scene07Owls::requiredOwl(int n) const {
    auto found = owl(n);
    if (!found) throw platform::NullReferenceError("no " + owlName(n) + " in the owls clip");
    return found;
}

void Scene07Owls::enterSceneHandler() {
    setMovie(sceneClip("owls"));
}

void Scene07Owls::movieSetHandler() {
    clip<platform::DisplayObject>("zare")->setAlpha(0);
    // Countdowns and all eight states are cleared before the saved stage is read, so every visit
    // starts with the owls closed.
    owlTimers.fill(0);
    for (int n = 1; n <= BIG_OWL; ++n)
        state(n) = 0;
    auto sounds = Level02SoundManager::instance();
    // All eight songs start together on channels 8 … 15 (`channelOf` adds 7) at volume 0. From
    // then on only their volumes change.
    for (int n = 1; n <= BIG_OWL; ++n) {
        sounds->playSound(songOf(n), channelOf(n), 10000, 0);
        sounds->setVolume(channelOf(n), 0);
    }
    const platform::Value& stored = record()["owlState"];
    // A missing or non-number `owlState` becomes -1. That takes the last branch: the clip and owl
    // 1 are left as they are, but both handlers are still turned on.
    const double s = stored.isNumber() ? stored.toNumber() : -1;
    auto& owls = clipRef();
    if (s == 0) {
        owls.stop();
    } else if (s == 1) {
        owls.gotoAndStop(labelFrame("sova02"));
    } else if (s == 2) {
        owls.gotoAndStop(labelFrame("sova03"));
    } else if (s >= 3) {
        owls.gotoAndStop(labelFrame("sova04"));
    } else {
        movieFrameExecute = true;
        enterFrameExecute = true;
        return;
    }
    // Owl 1 must be placed by now: `requiredOwl` throws, and this handler has no catch.
    auto first = requiredOwl(1);
    first->stop();
    first->setMouseChildren(false);
    movieFrameExecute = true;
    enterFrameExecute = true;
}

void Scene07Owls::enterFrameHandler(platform::Event* event) {
    try {
        // Touches are read before states are stepped, so a touch changes an owl in the same frame.
        // Any exception is logged and only skips the rest of this frame.
        Entity::enterFrameHandler(event);
        fSovaDistances();
        fSovaState();
    } catch (const std::exception& e) {
        owlsLog(cat("ERR:", platform::errorMessage(e)));
    }
}

void Scene07Owls::movieFrameHandler(platform::Event* event) {
    if (_updated) return;
    _updated = true;
    // The label step runs only when the `owls` clip stands on a frame other than `_prevFrame`.
    if (clipRef().currentFrame() != _prevFrame) {
        try {
            fSovaFrame();
        } catch (const std::exception& e) {
            owlsLog(cat("ERR:", platform::errorMessage(e)));
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene07Owls::exitSceneHandler() {
    owlsLog("owls exitSceneHandler");
    movieFrameExecute = false;
    enterFrameExecute = false;
}

// ---- Touch step ----

void Scene07Owls::touchOwl(int n, const std::shared_ptr<platform::DisplayObject>& area) {
    // A touch counts only while the mouse is down over the area. It is re-read on every frame the
    // finger is held.
    if (!MouseManager::hitMouse(area, 0, 0, false) || !MouseManager::mDown) return;
    auto& s = state(n);
    // Only a closed (0) or closing (3) owl is sent back to opening. An opening or singing owl, or
    // a big owl in 4 or 5, keeps its state, yet `hitAny` is still set.
    if (s.toNumber() == 0 || s.toNumber() == 3) s = 1;
    auto sounds = Level02SoundManager::instance();
    // The first touch after looped music stops the looping and fades the bird bed in on channel 2
    // over 5 s to 0.7. Later touches skip this while looping stays off.
    if (sounds->loopedMusic()) {
        sounds->setLoopedMusic(false);
        sounds->fadeInMusic(5.0, "scene07podklad_ptak", BED_CHANNEL, 10000, false, 0, 0.7);
    }
    hitAny = true;
}

void Scene07Owls::stepEye(platform::MovieClip& owlClip) {
    auto eye = std::dynamic_pointer_cast<platform::MovieClip>(owlClip.getChildByName("oko"));
    if (!eye) return;
    // The eye advances one frame per entered frame and restarts from frame 1 once it reaches its
    // last frame.
    if (eye->currentFrame() < eye->totalFrames()) {
        eye->nextFrame();
    } else {
        eye->gotoAndPlay(1);
    }
}

void Scene07Owls::fSovaDistances() {
    // Cleared each pass, so it reflects only this frame's touches.
    hitAny = false;
    for (int n = 1; n <= SMALL_OWLS; ++n) {
        auto owlClip = n == 1 ? requiredOwl(1) : owl(n);
        if (!owlClip) continue;
        if (auto area = findChild(cat(owlName(n), "Button"))) touchOwl(n, area);
        stepEye(*owlClip);
    }
    // The big owl takes touches only below stage 4.
    if (auto big = owl(BIG_OWL); big && stage() < 4) {
        touchOwl(BIG_OWL, big);
        stepEye(*big);
    }
    // Below stage 3, while the scene stands on "07-rozcesti", holding an owl locks the exits and
    // letting go unlocks them.
    if (stage() < 3) {
        auto scene = sceneAs<core::LevelScene>();
        auto sceneMovie = scene->scene();
        const int crossroads = scene->labels() ? scene->labels()->frame("07-rozcesti") : 0;
        const bool atCrossroads = sceneMovie && sceneMovie->currentFrame() == crossroads;
        if (hitAny && atCrossroads) {
            scene->setTravelButtonsAllowed(false);
        } else if (!scene->travelButtonsAllowed() && !hitAny && atCrossroads) {
            scene->setTravelButtonsAllowed(true);
        }
    }
}

// ---- State step ----

void Scene07Owls::stepSmallOwl(int n) {
    auto owlClip = owl(n);
    if (!owlClip) return;
    auto& s = state(n);
    auto& timer = owlTimers[size_t(n - 1)];
    const int c = owlClip->currentFrame();
    const double value = s.toNumber();
    if (value == 1) {
        // An opening owl advances one frame per entered frame: from frame 1 it takes 76 frames to
        // reach SMALL_OPEN 77.
        if (c < SMALL_OPEN) {
            owlClip->gotoAndStop(c + 1);
            return;
        }
        owlClip->stop();
        s = 2;
        // Singing time grows with the stage: 300 frames at stage 0, 550 at stage 1 and 800 at
        // stage 2.
        timer = OWL_TIMER + stage() * 250;
        // Owl 1 opening fully at stage 0 is what moves the choir to stage 1.
        if (n == 1 && stage() == 0) {
            record()["owlState"] = 1;
            clipRef().gotoAndPlay(labelFrame("sova01sing"));
        }
    } else if (value == 2) {
        timer -= 1;
        // The timer has to pass below zero, so a timer of 300 gives 301 frames of singing.
        if (timer < 0) s = 3;
    } else if (value == 3) {
        // Closing runs back one frame per step to frame 1, and only then is the owl closed (0).
        if (c > 1) {
            owlClip->gotoAndStop(c - 1);
        } else {
            s = 0;
        }
    }
}

void Scene07Owls::stepBigOwl() {
    auto big = owl(BIG_OWL);
    if (!big) return;
    auto& s = state(BIG_OWL);
    const int c = big->currentFrame();
    const double value = s.toNumber();
    if (value == 1) {
        // The big owl opens to BIG_OPEN 75 and stays in state 2 here. Nothing in this method
        // closes it from 2.
        if (c < BIG_OPEN) {
            big->gotoAndStop(c + 1);
            return;
        }
        big->stop();
        s = 2;
        sceneAs<scenes::Level02Scene07>()->addSovaButtonHandler();
    } else if (value == 4) {
        // The big owl's countdown is `owlTimers[7]`, set to BIG_OWL_RETURN by the label step.
        auto& timer = owlTimers[size_t(BIG_OWL - 1)];
        timer -= 1;
        if (timer < 0) s = 5;
    } else if (value == 5) {
        // It closes to frame 2, not 1, and stays in state 5.
        if (c > 2) big->gotoAndStop(c - 1);
    }
}

void Scene07Owls::fSovaState() {
    for (int n = 1; n <= SMALL_OWLS; ++n)
        stepSmallOwl(n);
    stepBigOwl();

    // The stage is read after the owls have stepped, so a 0→1 move made by owl 1 this frame is
    // already seen.
    const int stageAtStart = stage();
    auto singing = [this](int last) {
        for (int n = 1; n <= last; ++n)
            if (state(n).toNumber() != 2) return false;
        return true;
    };
    // Owls 1, 2 and 3 must all be in state 2 in the same frame. One owl already closing (3) blocks
    // the move.
    if (stageAtStart == 1 && singing(3)) {
        record()["owlState"] = 2;
        clipRef().gotoAndPlay(labelFrame("sova02sing"));
    } else if (stageAtStart == 2 && singing(SMALL_OWLS)) {
        record()["owlState"] = 3;
        clipRef().gotoAndPlay(labelFrame("sova03sing"));
        allOpen();
    }

    auto sounds = Level02SoundManager::instance();
    // Below stage 3, small owls' volumes follow their frames: frame 38 → 38/75 ≈ 0.51, frame 77 →
    // ≈ 1.03. From stage 3 only the big owl's channel is set here; the small ones keep what
    // `allOpen` faded them to.
    if (stage() < 3) {
        for (int n = 1; n <= SMALL_OWLS; ++n)
            if (auto owlClip = owl(n))
                sounds->setVolume(channelOf(n), owlClip->currentFrame() / VOLUME_FRAMES);
    } else if (auto big = owl(BIG_OWL)) {
        sounds->setVolume(channelOf(BIG_OWL), big->currentFrame() / VOLUME_FRAMES);
    }
}

void Scene07Owls::allOpen() {
    for (int n = 1; n <= SMALL_OWLS; ++n)
        state(n) = 2;
    auto sounds = Level02SoundManager::instance();
    for (int n = 1; n <= SMALL_OWLS; ++n)
        sounds->fadeTo(ALL_OPEN_FADES[size_t(n - 1)], channelOf(n), 1, 0);
    for (int n = 1; n <= SMALL_OWLS; ++n)
        requiredOwl(n)->gotoAndStop(SMALL_OPEN);
}

// ---- Label step ----

void Scene07Owls::moveIntoBush(int n, const std::string& bush, double x, double y) {
    auto owlClip = requiredOwl(n);
    // `addChild` takes the owl out of the `owls` clip into "foreground.<bush>.bg". The x and y are
    // in the bush's space. The owl is kept in `moved_` so `owl(n)` still finds it.
    auto bg = sceneClip<platform::DisplayObjectContainer>(cat("foreground.", bush, ".bg"));
    bg->addChild(owlClip);
    owlClip->setX(x);
    owlClip->setY(y);
    moved_[size_t(n)] = owlClip;
}

void Scene07Owls::moveOwlsIntoBushes() {
    moveIntoBush(4, "bez02", -79, 130);
    moveIntoBush(6, "bez04", -128, 111);
    moveIntoBush(5, "bez01", -29, 115);
}

bool Scene07Owls::onLabel(const std::string& label) const {
    // A label the clip does not have gives frame 0, which never matches.
    const int frame = labelFrame(label);
    return frame != 0 && clipRef().currentFrame() == frame;
}

void Scene07Owls::fSovaFrame() {
    auto& owls = clipRef();
    if (onLabel("sova02")) {
        owls.stop();
        // At "sova02" only owls 1-3 are stopped.
        for (int n = 1; n <= 3; ++n)
            requiredOwl(n)->stop();
    } else if (onLabel("sova03")) {
        owls.stop();
        for (int n = 1; n <= SMALL_OWLS; ++n)
            requiredOwl(n)->stop();
        moveOwlsIntoBushes();
    } else if (onLabel("sova04")) {
        awardCard("sova");
        owls.stop();
        for (int n = 1; n <= BIG_OWL; ++n)
            requiredOwl(n)->stop();
        moveOwlsIntoBushes();
        // The rest below is done only at stages 3 and 4. The countdowns are set to FOREVER first,
        // so the small owls never close again.
        const int s = stage();
        if (s == 3 || s == 4) {
            owlTimers.fill(FOREVER);
            auto big = requiredOwl(BIG_OWL);
            // Coming back from scene 30 with the big owl barely open (frame below 5), it is shown
            // open at once and held 50 frames, and the stage becomes 4.
            if (model()->scenes.at(0)["previousSceneId"].toNumber() == 30 && big->currentFrame() < 5) {
                big->gotoAndStop(BIG_OPEN);
                owlTimers[size_t(BIG_OWL - 1)] = BIG_OWL_RETURN;
                record()["owlState"] = 4;
                state(BIG_OWL) = 4;
            }
            allOpen();
        }
    } else if (onLabel("sova0406onplace")) {
        // The "onplace" labels place owls 4 and 6, then owl 5, one by one while the clip plays.
        moveIntoBush(4, "bez02", -79, 130);
        moveIntoBush(6, "bez04", -128, 111);
    } else if (onLabel("sova05onplace")) {
        moveIntoBush(5, "bez01", -29, 115);
    }
}

}  // namespace verdigrove::level02::entities
