/*
 * Runs the puzzle of freeing the planets stuck to scene 10's growth. movieSetHandler restores
 * which planets are stuck and which have landed from scene record 10, and arms a press handler on
 * each stuck one. press() starts a drag, and enterFrameHandler advances it frame by frame while
 * the finger stays far enough out and inside the planet's direction window. A pull ends when the
 * clip reaches PULLED and plays its release, or when upHandler sees the finger lifted.
 * movieFrameHandler then catches each landing frame, records it, shakes the growth and lets
 * planetkyCheck open the growth after the sixth landing. The menu and the signs are off for the
 * length of a drag.
 */
#include "verdigrove/level05/entities/Scene10Vesmir1.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {

namespace {

// Index of scene 10's record in the level model's scenes, read and written through record().
constexpr size_t kVesmir1Record = 10;
constexpr double kVesmir1Fade = 2;
constexpr double kVesmir1SoundFade = 0.1;

// Menu switching is skipped when the loader has no root application.
void vesmir1AllowMenu(bool value) {
    if (auto app = core::LevelLoader::instance()->rootApplication) app->setAllowMenu(value);
}

// The growth's shake: delay and length in frames, rotation and relative x.
struct Vesmir1Shake {
    double delay;
    double rotation;
    const char* x;
};

// The stuck planets' press handlers, 1 … 6.
using Vesmir1Handler = platform::Callback (*)(Scene10Vesmir1*);
// Entry k - 1 binds the press handler of vyprosteni k, so movieSetHandler can arm each planet by
// its number inside one loop.
const std::vector<Vesmir1Handler>& vesmir1Handlers() {
    static const std::vector<Vesmir1Handler> handlers{
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni1Handler); },
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni2Handler); },
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni3Handler); },
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni4Handler); },
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni5Handler); },
        [](Scene10Vesmir1* v) { return platform::callback(v, &Scene10Vesmir1::vyprosteni6Handler); }};
    return handlers;
}

}  // namespace

void Scene10Vesmir1::vyprosteni1Handler() {
    press(1);
}

void Scene10Vesmir1::vyprosteni2Handler() {
    press(2);
}

void Scene10Vesmir1::vyprosteni3Handler() {
    press(3);
}

void Scene10Vesmir1::vyprosteni4Handler() {
    press(4);
}

void Scene10Vesmir1::vyprosteni5Handler() {
    press(5);
}

void Scene10Vesmir1::vyprosteni6Handler() {
    press(6);
}

// Indexed by planet number minus one. Planet 1 holds angles strictly between -45 and 40. Planet 5
// wraps, so it holds anything below -145 or above 140.
const std::vector<Scene10Vesmir1::Window>& Scene10Vesmir1::windows() {
    static const std::vector<Window> table{{-45, 40, false}, {-15, 60, false},  {30, 150, false},
                                           {30, 150, false}, {-145, 140, true}, {-120, 160, true}};
    return table;
}

Scene10Vesmir1::Scene10Vesmir1() = default;

Scene10Vesmir1::~Scene10Vesmir1() = default;

platform::Value& Scene10Vesmir1::record() const {
    return platform::deref(model(), "model").scenes.at(kVesmir1Record);
}

// Does nothing when the owning scene is gone, is not a Level05Scene, or has no signs.
void Scene10Vesmir1::setSigns(bool enabled) {
    auto scene = std::dynamic_pointer_cast<scenes::Level05Scene>(_scene.lock());
    if (!scene || !scene->znacky) return;
    if (enabled)
        scene->znacky->enable();
    else
        scene->znacky->disable();
}

void Scene10Vesmir1::enterSceneHandler() {
    setMovie(sceneClip("vesmir1"));
}

void Scene10Vesmir1::movieSetHandler() {
    clipRef().stop();
    auto nador = clip("nador");
    nador->stop();
    // A nonzero "nador" means the growth has already burst, so the whole clip stays hidden and no
    // planet is armed.
    if (record()["nador"].toNumber() > 0) {
        clipRef().setVisible(false);
        for (int k = 1; k <= 6; ++k)
            clip(platform::cat("vyprosteni", k))->stop();
        return;
    }
    // c starts at 1 and counts the landed planets on top, which gives the growth's frame. With
    // planets 2 and 5 already landed, c ends at 3 and the growth stands at frame 3.
    int c = 1;
    for (int k = 1; k <= 6; ++k) {
        clip(platform::cat("vyprosteni", k))->stop();
        if (record()[platform::cat("nadorPlanetka", k)].toNumber() == 0) {
            clip(platform::cat("nador.p", k))->setVisible(false);
            aDown(platform::cat("vyprosteni", k), vesmir1Handlers()[size_t(k - 1)](this));
        } else {
            clip(platform::cat("vyprosteni", k))->setVisible(false);
            ++c;
        }
    }
    // The melody fades in only once at least one planet has landed.
    if (c > 1) Level05SoundManager::instance()->fadeTo(kVesmir1Fade, MELODY_CHANNEL, 1);
    nador->gotoAndStop(c);
    movieFrameExecute = true;
}

// Registering upHandler with the mouse manager's end lets a lift end the drag. isDragging holds
// the pressed planet's number, 1 … 6, and the signs stay off until the drag ends.
void Scene10Vesmir1::press(int index) {
    core::MouseManager::instance()->aEnd(platform::callback(this, &Scene10Vesmir1::upHandler));
    isDragging = index;
    vyprosteniHandler(index);
    setSigns(false);
}

void Scene10Vesmir1::vyprosteniHandler(int) {
    enterFrameExecute = true;
    vesmir1AllowMenu(false);
}

void Scene10Vesmir1::enterFrameHandler(platform::Event*) {
    // Zero, or any value outside 1 … 6, means no drag, and the frame pass does nothing.
    if (isDragging < 1 || isDragging > 6) return;
    const int k = isDragging;
    auto planet = clip(platform::cat("vyprosteni", k));
    const double a = core::MouseManager::getRotationFromTarget(planet, PIVOT_X, PIVOT_Y);
    const double d = core::MouseManager::getDistanceFromTarget(planet, PIVOT_X, PIVOT_Y, false);
    auto sounds = Level05SoundManager::instance();
    // Within REACH of the pivot nothing is pulled; only a playing pull sound is faded out.
    if (d > REACH) {
        // Outside the planet's window the frame neither steps the clip nor touches the sound.
        if (windows()[size_t(k - 1)].holds(a)) {
            // The clip moves one step per qualifying frame. From frame 1, twenty-nine such frames
            // bring it to PULLED (30), and the next one releases it.
            if (planet->currentFrame() < PULLED) {
                planet->gotoAndStop(planet->currentFrame() + 1);
                if (!isDraggingSound) {
                    isDraggingSound = true;
                    // The sound restarts each time a pull resumes. Its last argument is frame ×
                    // SOUND_STEP_MS, so frame 10 gives 450.
                    sounds->playSound("10pritahnou_kouli", PULL_CHANNEL, 0,
                                      planet->currentFrame() * SOUND_STEP_MS);
                }
            } else {
                // The planet is loose. Its release plays on by itself, and the press handler comes
                // off so it cannot be pulled again. isDragging 0 runs the cleanup below in this
                // same frame.
                planet->gotoAndPlay(RELEASE);
                rDown(platform::cat("vyprosteni", k));
                isDragging = 0;
            }
        }
    } else if (isDraggingSound) {
        isDraggingSound = false;
        sounds->fadeOutMusic(kVesmir1SoundFade, PULL_CHANNEL, false);
    }
    // Reached only through a release in this pass, since entry needs isDragging 1 … 6. The pull
    // sound is replayed from LOOSE_MS, and the menu and signs come back.
    if (isDragging == 0) {
        enterFrameExecute = false;
        core::MouseManager::instance()->rEnd(platform::callback(this, &Scene10Vesmir1::upHandler));
        isDraggingSound = false;
        vesmir1AllowMenu(true);
        sounds->playSound("10pritahnou_kouli", PULL_CHANNEL, 0, LOOSE_MS);
        setSigns(true);
    }
}

// A lift before the planet is loose ends the drag with the clip left at the frame it reached, so a
// later press resumes the pull from there.
void Scene10Vesmir1::upHandler() {
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene10Vesmir1::upHandler));
    enterFrameExecute = false;
    isDragging = 0;
    isDraggingSound = false;
    vesmir1AllowMenu(true);
    Level05SoundManager::instance()->fadeOutMusic(kVesmir1SoundFade, PULL_CHANNEL, false);
    setSigns(true);
}

void Scene10Vesmir1::movieFrameHandler(platform::Event* event) {
    for (int k = 1; k <= 6; ++k) {
        auto planet = clip(platform::cat("vyprosteni", k));
        // The release runs from RELEASE (31) to LANDED (40). Stopping at RESTING (41) right away
        // makes each landing count only once.
        if (planet->currentFrame() != LANDED) continue;
        planet->gotoAndStop(RESTING);
        clip(platform::cat("nador.p", k))->setVisible(true);
        record()[platform::cat("nadorPlanetka", k)] = 1;
        traseni();
        planetkyCheck();
    }
    Entity::movieFrameHandler(event);
}

void Scene10Vesmir1::traseni() {
    auto nador = clip("nador");
    // The four two-frame tweens start at frames 0, 2, 4 and 6. The rotations end at 0 and the x
    // shifts sum to 0, so the growth comes to rest where it began.
    const Vesmir1Shake shakes[] = {{0, -1, "-3"}, {2, 1, "3"}, {4, -0.5, "-2"}, {6, 0, "2"}};
    for (const auto& s : shakes)
        tweenTo(nador, 2,
                platform::TweenVars{
                    {"x", s.x}, {"rotation", s.rotation}, {"delay", s.delay}, {"useFrames", true}});
    Level05SoundManager::instance()->playSound("10spadnou_zpet", LAND_CHANNEL, 0, 0);
}

void Scene10Vesmir1::planetkyCheck() {
    pellvar::utils::Console::getInstance()->write("planetkyCheck");
    bool allFree = true;
    // The loop stops at the first planet not yet landed.
    for (int k = 1; k <= 6 && allFree; ++k)
        allFree = record()[platform::cat("nadorPlanetka", k)].toNumber() != 0;
    if (allFree) {
        // After the sixth landing, nadorHit moves from STUCK_HIT (-10) to OPEN_HIT (3), but only
        // if it is still -10. The growth's frame is not advanced for this last landing.
        if (record()["nadorHit"].toNumber() == STUCK_HIT) record()["nadorHit"] = OPEN_HIT;
        return;
    }
    auto nador = clip("nador");
    // Each earlier landing moves the growth one frame on, which matches the count movieSetHandler
    // restores.
    nador->gotoAndStop(nador->currentFrame() + 1);
    Level05SoundManager::instance()->fadeTo(kVesmir1Fade, MELODY_CHANNEL, 1);
}

// Stops the landing watch and a drag's lift listener, then stops and hides the growth.
void Scene10Vesmir1::hide() {
    movieFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene10Vesmir1::upHandler));
    clipRef().stop();
    clipRef().setVisible(false);
}

// The flags and the lift listener are cleared before the movie check, so they reset even when no
// movie was set. Press handlers are removed from all six planets, landed or not.
void Scene10Vesmir1::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene10Vesmir1::upHandler));
    if (!movie()) return;
    for (int k = 1; k <= 6; ++k)
        rDown(platform::cat("vyprosteni", k));
    endScheduled();
}

}  // namespace verdigrove::level05::entities
