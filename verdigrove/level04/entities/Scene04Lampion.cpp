/*
 * Runs the lantern prop and the dwarf it brings, using two records from house 4: the lantern's own
 * state under `name` and the hat under "bonzai". When the clip is set, states 0 and 1 go through
 * the shared "button" restore, state 2 stands at "trpaslik", and any other state stands at "end".
 * The lantern's tap branches three ways depending on the frame and on the large bonsai's
 * "bonzaiRust". The dwarf's tap first offers the hat, and his frame 21 then arms the taking tap.
 * Each frame, the dwarf and the three lantern variants are stopped at their fixed frames before
 * the lantern's labels are handled.
 */
#include "verdigrove/level04/entities/Scene04Lampion.h"

#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"

namespace verdigrove::level04::entities {

using platform::cat;

namespace {

constexpr double LAMPION_FADE = 0.3;
constexpr const char* DWARF = "trpaslik";
constexpr const char* DWARF_BUTTON = "trpaslik.button";

}  // namespace

platform::Value& Scene04Lampion::hat() const {
    // The hat has a separate key from the lantern state: 0 not offered, 1 offered, 10 held.
    return model()->scenes.at(4)["bonzai"];
}

void Scene04Lampion::allowDvere() {
    sceneAs<scenes::Level04Scene04>()->allowDvere();
}

void Scene04Lampion::disallowDvere() {
    sceneAs<scenes::Level04Scene04>()->disallowDvere();
}

void Scene04Lampion::movieSetHandler() {
    movieFrameExecute = true;
    lampionIndex = 1;
    // All three variants start hidden. chooseLampion shows one at a time, starting again from
    // variant 1 on each visit.
    for (int variant = 1; variant <= VARIANTS; ++variant)
        clip(cat("l", variant))->setVisible(false);
    if (playOrStandAtButton()) return;
    // State 2 means the dwarf is waiting to fly; state 3 and higher go to "end".
    clipRef().gotoAndStop(labelFrame(state().toInt() == DWARF_WAITING ? "trpaslik" : "end"));
}

void Scene04Lampion::movieFrameHandler(platform::Event* event) {
    if (auto dwarf = findClip(DWARF)) {
        // Frame 21 arms the taking tap and freezes the dwarf one frame on, at 22. This way the tap
        // is armed once, not on every frame he stays there.
        if (dwarf->currentFrame() == DWARF_OFFER_FRAME) {
            armDwarf(&Scene04Lampion::takeBonzaiHandler);
            dwarf->gotoAndStop(DWARF_WAIT_FRAME);
        } else if (dwarf->currentFrame() == DWARF_LAST_FRAME) {
            dwarf->stop();
        }
    }
    for (int variant = 1; variant <= VARIANTS; ++variant) {
        auto lantern = findClip(cat("l", variant));
        if (lantern && lantern->currentFrame() == VARIANT_LAST_FRAME) lantern->stop();
    }
    if (frameStep()) reactToLabel();
    Entity::movieFrameHandler(event);
}

void Scene04Lampion::reactToLabel() {
    if (atLabel("button")) {
        armAtButton(&Scene04Lampion::buttonHandler);
        // On a restore at "button", this row is the one that arms the tap.
        frameCheck = false;
    } else if (atLabel("trpaslik")) {
        // The lantern's tap is armed here too. At this frame buttonHandler sends the dwarf flying
        // instead of the lantern.
        armLantern();
        clipRef().stop();
        if (state().toInt() == WAITING) state() = DWARF_WAITING;
        allowDvere();
    } else if (atLabel("prvni-odletend")) {
        // After the lost first flight the lantern returns to "button", ready for another try.
        standAt("button");
    } else if (atLabel("chooseLampion")) {
        delayedCall(1, &Scene04Lampion::chooseLampion, true);
    } else if (atLabel("trpaslikBonzai")) {
        clip(DWARF)->stop();
        // The state moves from 2 to 3 only, so a restored state 3 is kept.
        if (state().toInt() == DWARF_WAITING) state() = DWARF_BACK;
        allowDvere();
        armDwarf(&Scene04Lampion::trpaslikButtonHandler);
    } else if (atLabel("end")) {
        clipRef().stop();
        const int offered = hat().toInt();
        // On restore at "end", the hat decides the dwarf's pose. At 0 his offer tap is armed; at 1
        // he replays from frame 21, which arms the taking tap again; at any other value he is held
        // in his last pose at 71.
        if (offered == HAT_NOT_OFFERED) {
            clip(DWARF)->stop();
            armDwarf(&Scene04Lampion::trpaslikButtonHandler);
        } else if (offered == HAT_OFFERED) {
            clip(DWARF)->stop();
            delayedCall(1, platform::callback(this, &Scene04Lampion::dwarfPlayFrom, DWARF_OFFER_FRAME), true);
        } else {
            delayedCall(1, platform::callback(this, &Scene04Lampion::dwarfStopAt, DWARF_LAST_FRAME), true);
        }
    }
}

void Scene04Lampion::armLantern() {
    aClick("button", &Scene04Lampion::buttonHandler);
}

void Scene04Lampion::armDwarf(void (Scene04Lampion::*handler)()) {
    aClick(DWARF_BUTTON, handler);
}

void Scene04Lampion::dwarfPlayFrom(int frame) {
    if (auto dwarf = findClip(DWARF)) dwarf->gotoAndPlay(frame);
}

void Scene04Lampion::dwarfStopAt(int frame) {
    if (auto dwarf = findClip(DWARF)) dwarf->gotoAndStop(frame);
}

void Scene04Lampion::dwarfPlay() {
    if (auto dwarf = findClip(DWARF)) dwarf->play();
}

void Scene04Lampion::buttonHandler() {
    rClick("button", platform::Callback{}, false);
    auto sounds = Level04SoundManager::instance();
    // The dwarf's flight is chosen by frame rather than by state, so the check matches only while
    // the clip is stopped at "trpaslik".
    if (currentFrame() == labelFrame("trpaslik")) {
        clipRef().play();
        disallowDvere();
        sounds->playSound("04trpaslik_leti", DWARF_CHANNEL, 0, 0);
    } else if (model()->scenes.at(4)["bonzaiRust"].toInt() == 2) {
        clipRef().gotoAndPlay(labelFrame("druhy-odlet"));
        disallowDvere();
        sounds->playSound("04balon_spravne", LANTERN_CHANNEL, 0, 0);
    } else {
        clipRef().gotoAndPlay(labelFrame("prvni-odlet"));
        sounds->playSound("04balon_ztracena", LANTERN_CHANNEL, 0, 0);
    }
}

void Scene04Lampion::chooseLampion() {
    auto lantern = clip(cat("l", lampionIndex));
    lantern->gotoAndPlay(1);
    lantern->setVisible(true);
    // Variants cycle 1, 2, 3, 1, so every pass over "chooseLampion" shows the next one.
    if (++lampionIndex > VARIANTS) lampionIndex = 1;
}

void Scene04Lampion::trpaslikButtonHandler() {
    rClick(DWARF_BUTTON, platform::Callback{}, false);
    // The hat counts as offered as soon as he plays. If the house is left before frame 21, the
    // restore at "end" replays him from 21.
    hat() = HAT_OFFERED;
    clip(DWARF)->play();
    Level04SoundManager::instance()->playSound("04cepice", LANTERN_CHANNEL, 0, 0);
}

void Scene04Lampion::takeBonzaiHandler() {
    rClick(DWARF_BUTTON, platform::Callback{}, false);
    // Once the hat is recorded as held, any later restore stands the dwarf at frame 71.
    hat() = HAT_HELD;
    sceneAs<core::LevelScene>()->level()->animateObjectives("bonzai in", 25, 2);
    delayedCall(DWARF_LEAVE_DELAY, &Scene04Lampion::dwarfPlay);
    Level04SoundManager::instance()->playSound("04ziskame_cepici", LANTERN_CHANNEL, 0, 0);
}

void Scene04Lampion::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", platform::Callback{}, false);
    // Both taps are removed, whichever of them is armed when the house is left.
    rClick(DWARF_BUTTON, platform::Callback{}, false);
    auto sounds = Level04SoundManager::instance();
    sounds->fadeOutMusic(LAMPION_FADE, DWARF_CHANNEL, true);
    sounds->fadeOutMusic(LAMPION_FADE, LANTERN_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
