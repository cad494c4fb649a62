/*
 * Drives the five singing mushrooms from one group clip. A tap reaches sing, which disarms every
 * mushroom and the scene exits, plays the mushroom's own clip, jumps the group clip to its song
 * label and plays its sound. movieFrameHandler watches the group clip for a song-end label, where
 * songEnded stores the key in record 14, runs checkNosal and tries to re-arm. Separately, it
 * rewinds any mushroom clip that reaches its rest frame and tries again. Arming happens only with
 * the group clip on frame 1 and left_ false.
 */
#include "verdigrove/level05/entities/Scene14Tykve.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene14.h"

namespace verdigrove::level05::entities {

namespace {

constexpr size_t kTykveRecord = 14;

}  // namespace

const std::vector<Scene14Tykve::Mushroom>& Scene14Tykve::mushrooms() {
    // Fields in order are clip, song label, song-end label, record key, sound and rest frame. The
    // fourth mushroom's clip rests at frame 250, the others at 300. Row n - 1 belongs to mushroom
    // n.
    static const std::vector<Mushroom> table{
        {"tykev1", "tykvev01", "tykvev01end", "tykvev1", "14houba_uplne_vlevo", 300},
        {"tykev2", "tykvev02", "tykvev02end", "tykvev2", "14houba_druha_zleva", 300},
        {"tykev3", "tykvev03", "tykvev03end", "tykvev3", "14houba_treti_zleva", 300},
        {"tykev4", "tykvev04", "tykvev04end", "tykvev4", "14houba_napravo_od_stredu", 250},
        {"tykev5", "tykvev05", "tykvev05end", "tykvev5", "14houba_uplne_vpravo", 300}};
    return table;
}

Scene14Tykve::Scene14Tykve() = default;

Scene14Tykve::~Scene14Tykve() = default;

Scene14Tykve::Handler Scene14Tykve::handlerOf(int n) {
    static const Handler handlers[MUSHROOMS] = {&Scene14Tykve::tykev1Handler, &Scene14Tykve::tykev2Handler,
                                                &Scene14Tykve::tykev3Handler, &Scene14Tykve::tykev4Handler,
                                                &Scene14Tykve::tykev5Handler};
    // n is 1-based, as in the loops over 1 … MUSHROOMS, so handler n sings mushroom n.
    return handlers[n - 1];
}

platform::Value& Scene14Tykve::record() const {
    return platform::deref(model(), "model").scenes.at(kTykveRecord);
}

std::shared_ptr<platform::MovieClip> Scene14Tykve::mushroomClip(const Mushroom& mushroom) const {
    return clip(mushroom.clip);
}

void Scene14Tykve::enterSceneHandler() {
    setMovie(sceneClip("tykve"));
}

void Scene14Tykve::movieSetHandler() {
    movie()->stop();
    for (const auto& mushroom : mushrooms())
        mushroomClip(mushroom)->stop();
    movieFrameExecute = true;
}

void Scene14Tykve::addTykevListeners() {
    // The walk-out has begun: a song or a mushroom ending now must not show the exits again.
    if (left_) return;
    // A song keeps the group clip off frame 1. So a mushroom reaching rest mid-song cannot re-arm
    // the others or the exits early.
    if (movie()->currentFrame() != 1) return;
    sceneAs()->setTravelButtonsAllowed(true);
    for (int n = 1; n <= MUSHROOMS; ++n) {
        const auto& mushroom = mushrooms()[n - 1];
        // Only mushrooms back on frame 1 of their own clip are armed. One still playing is armed
        // later, when its rest frame rewinds it.
        if (mushroomClip(mushroom)->currentFrame() == 1) aClick(mushroom.clip, handlerOf(n), 1);
    }
}

void Scene14Tykve::removeTykevListeners(bool travel) {
    // Removal covers all five, whichever were armed.
    for (int n = 1; n <= MUSHROOMS; ++n)
        rClick(mushrooms()[n - 1].clip, handlerOf(n), false);
    // partyLeaves passes false, leaving the travel buttons as they are.
    if (travel) sceneAs()->setTravelButtonsAllowed(false);
}

void Scene14Tykve::partyLeaves() {
    left_ = true;
    removeTykevListeners(false);
}

void Scene14Tykve::tykev1Handler() {
    sing(1);
}

void Scene14Tykve::tykev2Handler() {
    sing(2);
}

void Scene14Tykve::tykev3Handler() {
    sing(3);
}

void Scene14Tykve::tykev4Handler() {
    sing(4);
}

void Scene14Tykve::tykev5Handler() {
    sing(5);
}

void Scene14Tykve::sing(int n) {
    const auto& mushroom = mushrooms()[n - 1];
    // Disarming first keeps a second tap from starting another song over this one.
    removeTykevListeners(true);
    mushroomClip(mushroom)->gotoAndPlay(1);
    // The group clip plays from the song label until the song-end label, where movieFrameHandler
    // calls songEnded.
    movie()->gotoAndPlay(labelFrame(mushroom.song));
    Level05SoundManager::instance()->playSound(mushroom.sound, CHANNEL, 0, 0);
}

void Scene14Tykve::songEnded(const Mushroom& mushroom) {
    standAt(1);
    // Singing the same mushroom again writes 1 again; nothing here sets the key back to 0.
    record()[mushroom.key] = 1;
    sceneAs<scenes::Level05Scene14>()->checkNosal();
    // addTykevListeners arms anything only if the group clip now stands on frame 1.
    addTykevListeners();
}

void Scene14Tykve::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Frame 1 is the idle frame, and stopping there holds the group clip between songs.
        if (currentFrame() == 1) {
            movie()->stop();
        } else {
            for (const auto& mushroom : mushrooms()) {
                if (!atLabel(mushroom.songEnd)) continue;
                songEnded(mushroom);
                // At most one song-end label is handled per frame.
                break;
            }
        }
    }
    // This runs on every frame, not only on a frame step. A mushroom clip that reaches its rest
    // frame (300, or 250 for the fourth) is rewound to frame 1 and arming is tried again, which
    // does nothing while a song plays.
    for (const auto& mushroom : mushrooms()) {
        auto own = mushroomClip(mushroom);
        if (own->currentFrame() != mushroom.restFrame) continue;
        own->gotoAndStop(1);
        addTykevListeners();
    }
    Entity::movieFrameHandler(event);
}

void Scene14Tykve::exitSceneHandler() {
    movieFrameExecute = false;
    // Setting left_ blocks any addTykevListeners call reached during teardown.
    left_ = true;
    // Listeners are removed only when a clip is bound.
    if (movie()) removeTykevListeners(true);
    Level05SoundManager::instance()->fadeOutMusic(LEAVE_FADE, CHANNEL, true);
}

}  // namespace verdigrove::level05::entities
