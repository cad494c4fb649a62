/*
 * Runs house 4's bonsai stand and owns the six props that appear during the stand's animation.
 * When the stand clip is set, each tree and the stand itself are restored from house 4's record,
 * and taps are armed on trees that have not grown. Each tap records its tree and calls
 * bonzaiCheck; once all six are recorded, the stand plays from frame 1. Every frame, the stand
 * first drives each existing prop's frame executor and then reacts to its own labels, creating
 * props as their labels pass. Leaving the house ends and drops every prop, so a later visit
 * creates fresh ones from the record.
 */
#include "verdigrove/level04/entities/Scene04Bonzaie.h"

#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene04Bonzai.h"
#include "verdigrove/level04/entities/Scene04Lampion.h"
#include "verdigrove/level04/entities/Scene04Plodnice.h"
#include "verdigrove/level04/entities/Scene04Rachejtle.h"
#include "verdigrove/level04/entities/Scene04Vcely.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"

namespace verdigrove::level04::entities {

using platform::cat;

namespace {

constexpr double GROWTH_VOLUME = 0.5;
constexpr double ARRIVAL_FADE_IN = 1;
constexpr double BONZAIE_FADE = 0.3;

// Gives the shared record key and child clip name of a tree (1-6), for example "bonzai3" for tree
// 3.
std::string treeName(int tree) {
    return cat("bonzai", tree);
}

}  // namespace

Scene04Bonzaie::Scene04Bonzaie() = default;
Scene04Bonzaie::~Scene04Bonzaie() = default;

platform::Value& Scene04Bonzaie::record() const {
    return model()->scenes.at(4);
}

void Scene04Bonzaie::allowDvere() {
    sceneAs<scenes::Level04Scene04>()->allowDvere();
}

void Scene04Bonzaie::disallowDvere() {
    sceneAs<scenes::Level04Scene04>()->disallowDvere();
}

void Scene04Bonzaie::enterSceneHandler() {
    setMovie(sceneClip("bonzaie"));
}

void Scene04Bonzaie::movieSetHandler() {
    // The growth-sound rotation restarts at channel 10 on every visit.
    bonzaiChannel = FIRST_GROWTH_CHANNEL;
    // Tree n's tap handler sits at index n - 1.
    void (Scene04Bonzaie::*const handlers[TREES])() = {
        &Scene04Bonzaie::bonzai1Handler, &Scene04Bonzaie::bonzai2Handler, &Scene04Bonzaie::bonzai3Handler,
        &Scene04Bonzaie::bonzai4Handler, &Scene04Bonzaie::bonzai5Handler, &Scene04Bonzaie::bonzai6Handler};
    for (int tree = 1; tree <= TREES; ++tree) {
        const auto name = treeName(tree);
        // A tree recorded as 0 has not been tapped, so it is held still with its tap armed; any
        // other value shows it grown at frame 100.
        if (record()[name].toInt() == 0) {
            clip(name)->stop();
            aClick(name, handlers[tree - 1]);
        } else {
            clip(name)->gotoAndStop(TREE_GROWN_FRAME);
        }
    }
    const int stand = record()["bonzaie"].toInt();
    if (stand == 0) {
        clipRef().stop();
        // With all six trees recorded but the stand still at 0, this starts the stand without a
        // sound. The sound is skipped because no tree was tapped on this visit.
        bonzaiCheck(false);
    } else if (stand == 1) {
        // The "end" row runs on the first frame: the props, and the card if it was not won yet.
        clipRef().gotoAndStop(labelFrame("end"));
    }
    movieFrameExecute = true;
}

void Scene04Bonzaie::bonzai1Handler() {
    treeTapped(1);
}
void Scene04Bonzaie::bonzai2Handler() {
    treeTapped(2);
}
void Scene04Bonzaie::bonzai3Handler() {
    treeTapped(3);
}
void Scene04Bonzaie::bonzai4Handler() {
    treeTapped(4);
}
void Scene04Bonzaie::bonzai5Handler() {
    treeTapped(5);
}
void Scene04Bonzaie::bonzai6Handler() {
    treeTapped(6);
}

// The tap is removed first so the tree cannot be tapped twice. The record is written before
// bonzaiCheck so the check sees this tree as grown.
void Scene04Bonzaie::treeTapped(int tree) {
    const auto name = treeName(tree);
    rClick(name, platform::Callback{}, false);
    clip(name)->play();
    record()[name] = 1;
    bonzaiCheck(true);
}

void Scene04Bonzaie::bonzaiCheck(bool playSound) {
    if (playSound) {
        auto sounds = Level04SoundManager::instance();
        sounds->playSound("04roste_bonsai", bonzaiChannel, 0, 0);
        sounds->setVolume(bonzaiChannel, GROWTH_VOLUME);
        // Growth sounds rotate over channels 10, 11 and 12. The fourth tap plays on 10 again, so
        // up to three sounds overlap.
        if (++bonzaiChannel > LAST_GROWTH_CHANNEL) bonzaiChannel = FIRST_GROWTH_CHANNEL;
    }
    for (int tree = 1; tree <= TREES; ++tree) {
        if (record()[treeName(tree)].toInt() == 0) return;
    }
    // The stand starts only from its first frame. Once it has left frame 1, later calls neither
    // restart it nor shut the door again.
    if (currentFrame() != 1) return;
    clipRef().play();
    disallowDvere();
}

void Scene04Bonzaie::movieFrameHandler(platform::Event* event) {
    // Props are null until their label has passed, and each is driven before the stand's own
    // labels on the same frame.
    if (vcely) vcely->movieFrameExecutor();
    if (rachejtle) rachejtle->movieFrameExecutor();
    if (rachejtle2) rachejtle2->movieFrameExecutor();
    if (bonzai) bonzai->movieFrameExecutor();
    if (plodnice) plodnice->movieFrameExecutor();
    if (lampion) lampion->movieFrameExecutor();
    if (frameStep()) reactToLabel();
    // A tree's timeline would run past its grown frame, so it is stopped there.
    for (int tree = 1; tree <= TREES; ++tree) {
        auto clip = findClip(treeName(tree));
        if (clip && clip->currentFrame() == TREE_GROWN_FRAME) clip->stop();
    }
    Entity::movieFrameHandler(event);
}

void Scene04Bonzaie::reactToLabel() {
    // "end" is reached both at the close of the animation and straight away on restore when
    // `bonzaie` is 1, so createMissing also rebuilds every prop on a later visit.
    if (atLabel("end")) {
        clipRef().stop();
        allowDvere();
        awardCard("zahradnik");
        createMissing();
    } else if (atLabel("vcelySound")) {
        Level04SoundManager::instance()->fadeInSound(ARRIVAL_FADE_IN, "04vcely_priletej", ARRIVAL_CHANNEL, 0,
                                                     false, 1);
    } else if (atLabel("vcely")) {
        create(vcely, "vcely", "vcely");
        allowDvere();
        // From here on the house restores the stand at "end", even if it is left before the rest
        // of the animation plays.
        record()["bonzaie"] = 1;
    } else if (atLabel("lampion")) {
        create(lampion, "lampion", "lampion");
    } else if (atLabel("rachejtle")) {
        create(rachejtle, "rachejtle", "rachejtle");
    } else if (atLabel("rachejtle2")) {
        create(rachejtle2, "rachejtle2", "rachejtle2");
    } else if (atLabel("bonzai")) {
        // The bonsai prop keeps its state under "bonzaiRust", because the record's "bonzai" key
        // holds the lantern's hat.
        create(bonzai, "bonzaiRust", "bonzai");
    } else if (atLabel("plodnice")) {
        create(plodnice, "plodnice", "plodnice");
    } else if (currentFrame() == DOOR_SHUT_FRAME) {
        disallowDvere();
    }
}

void Scene04Bonzaie::createMissing() {
    // create skips props that already exist, so the ones made during the animation keep their
    // objects.
    create(vcely, "vcely", "vcely");
    create(rachejtle, "rachejtle", "rachejtle");
    create(rachejtle2, "rachejtle2", "rachejtle2");
    create(bonzai, "bonzaiRust", "bonzai");
    create(plodnice, "plodnice", "plodnice");
    create(lampion, "lampion", "lampion");
}

template <class P>
void Scene04Bonzaie::create(std::shared_ptr<P>& field, const std::string& key, const std::string& clipName) {
    // A second call for the same field does nothing.
    if (field) return;
    auto prop = std::make_shared<P>();
    field = prop;
    prop->setScene(sceneAs<core::LevelScene>());
    // `name` must be set before setMovie, because setting the clip restores the prop at once from
    // the state stored under `name`.
    prop->name = key;
    prop->setMovie(clip(clipName));
}

void Scene04Bonzaie::exitSceneHandler() {
    movieFrameExecute = false;
    auto sounds = Level04SoundManager::instance();
    // Fades the three growth channels (10-12) and the bees' arrival channel (13).
    for (int channel = FIRST_GROWTH_CHANNEL; channel <= ARRIVAL_CHANNEL; ++channel)
        sounds->fadeOutMusic(BONZAIE_FADE, channel, true);
    if (vcely) vcely->exitSceneHandler();
    // Each prop ends its taps and sounds before its pointer is dropped.
    vcely = nullptr;
    if (rachejtle) rachejtle->exitSceneHandler();
    rachejtle = nullptr;
    if (rachejtle2) rachejtle2->exitSceneHandler();
    rachejtle2 = nullptr;
    if (bonzai) bonzai->exitSceneHandler();
    bonzai = nullptr;
    if (plodnice) plodnice->exitSceneHandler();
    plodnice = nullptr;
    if (lampion) lampion->exitSceneHandler();
    lampion = nullptr;
}

}  // namespace verdigrove::level04::entities
