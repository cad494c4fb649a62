/*
 * Drives scene 30 by reacting to timeline labels. labelReaction plays sounds, stops the film at
 * waiting frames and arms the clicks for the next stage, while tugOfWarWatch counts the pull clips
 * on the tug frame. The owl button, the party picker (a GroupSelectObject whose weak callbacks
 * start one member's attempt), the four pull buttons and the key button have their clicks removed
 * once used, before the film moves on. The key pickup writes "keyFound" to the scene record, and
 * the "klicReleasedend" label takes the party to scene 7.
 */
#include "verdigrove/level02/scenes/Level02Scene30.h"

#include <iterator>

#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/Level.h"

namespace verdigrove::level02::scenes {

namespace {

// Each attempt's label, paired with the sound it starts on channel 8 when the timeline reaches it.
const char* const PARTY_LABELS[][2] = {{"07sovy-klic-lampion", "scene30lampion"},
                                       {"07sovy-klic-houba", "scene30houba"},
                                       {"07sovy-klic-vetev", "scene30vetvicka"},
                                       {"07sovy-klic-pirko", "scene30pirko"},
                                       {"07sovy-klic-makovice", "scene30tykev"}};
const char* const SPIT_CUES[] = {"flusSound", "flusSound2", "flusSound3", "flusSound4", "flusSound5"};
// The ends of the four failed attempts; the poppy head's end is handled on its own, because it
// leads on to the tug-of-war.
const char* const FAILED_ENDS[] = {"07sovy-klic-lampionend", "07sovy-klic-houbaend", "07sovy-klic-vetevend",
                                   "07sovy-klic-pirkoend"};
// The channels the scene's sounds use; all fade out when the scene is left.
const int SCENE_CHANNELS[] = {3, 8, 9, 10, 11, 12, 13};

}  // namespace

void Level02Scene30::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    movie().play();
    // Clears the party's clicks, so none is armed before the timeline reaches "07sovy-klic".
    removePartyListeners();

    // The picker's buttons reach the scene weakly: the scene owns this object.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    groupSelectObject->x = -100;
    groupSelectObject->y = 150;
    groupSelectObject->scale = 0.5;
    groupSelectObject->lFunction = platform::listener(this, &Level02Scene30::lampionButtonHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Level02Scene30::vetevButtonHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Level02Scene30::houbaButtonHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Level02Scene30::makoviceButtonHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Level02Scene30::pirkoButtonHandler).weakened();

    sceneRecord(30)["visited"] = true;
    sounds()->fadeInMusic(5.0, "scene30podklad_ptacek_hlava", 3, 10000, false, 0, 2);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene30::partyFrameHandler);
}

void Level02Scene30::partyFrameHandler(platform::Event& event) {
    // Label reactions run once per new frame; if one of them leaves the scene, the tug watch and
    // the frame handler are skipped.
    if (frameStep() && !labelReaction()) return;
    tugOfWarWatch();
    sceneFrameHandler(&event);
}

// Labels are checked in order and the first match ends the check; every outcome except the scene
// change, no match included, returns true.
bool Level02Scene30::labelReaction() {
    auto manager = sounds();
    if (atLabel("07sova-01end")) {
        movie().stop();
        aClick("sovaButton", &Level02Scene30::sovaButtonHandler);
        return true;
    }
    if (atLabel("07sovy-klic")) {
        fEnter();
        return true;
    }
    if (atLabel("prichodSound")) {
        manager->playSound("scene30prichod", 8);
        return true;
    }
    for (const char* cue : SPIT_CUES) {
        if (atLabel(cue)) {
            manager->playSound("scene30vyflusnuti_klice", 8);
            return true;
        }
    }
    for (const auto& [label, sound] : PARTY_LABELS) {
        if (atLabel(label)) {
            manager->playSound(sound, 8);
            return true;
        }
    }
    if (atLabel("tahaniSound")) {
        manager->playSound("scene30tahnou", 8);
        manager->playSound("scene30pretahovani_tykev", 9, 1000000);
        return true;
    }
    if (atLabel("tahaniFinalSound")) {
        manager->playSound("scene30tahnou_a_pretahnou", 8);
        return true;
    }
    for (const char* end : FAILED_ENDS) {
        if (atLabel(end)) {
            // Back to the waiting frame on the next frame, whose own reaction re-arms the party.
            _gotoFrameAndStop = labelFrame("07sovy-klic");
            return true;
        }
    }
    if (atLabel("07sovy-klic-makoviceend")) {
        // frameCheck keeps tugOfWarWatch idle on the jump to "07sovy-02" until that frame's own
        // reaction clears it and arms the pulls.
        frameCheck = true;
        movie().gotoAndStop(labelFrame("07sovy-02"));
        return true;
    }
    if (atLabel("07sovy-02")) {
        frameCheck = false;
        fPull();
        return true;
    }
    if (atLabel("klicReleased")) {
        movie().stop();
        aClick("keyButton", &Level02Scene30::keyPickupButtonHandler);
        return true;
    }
    if (atLabel("juchu")) {
        manager->playSound("juchu", 8);
        manager->playSound("splnen_ukol_s_klicem", 13);
        return true;
    }
    if (atLabel("odchodSound")) {
        manager->playSound("scene30odchod", 8);
        return true;
    }
    if (atLabel("tahaniEnd")) {
        // Channels 9 to 13 hold the poppy head's tug loop and the four pull loops, which were
        // started with a very large repeat count.
        for (int channel = 9; channel <= 13; ++channel)
            manager->fadeOutMusic(0.2, channel, true);
        return true;
    }
    if (atLabel("klicReleasedend")) {
        levelAs()->changeScene(7, 0);
        return false;
    }
    return true;
}

void Level02Scene30::tugOfWarWatch() {
    // Runs only on the tug frame and only once frameCheck is clear. A pull clip on its loop frame
    // starts its loop; a clip on its hold frame is stopped there and counted.
    if (currentFrame() != labelFrame("07sovy-02") || frameCheck) return;
    auto manager = sounds();
    for (const auto& pull : PULLS) {
        if (clip(pull.clip)->currentFrame() == pull.loopFrame)
            manager->playSound(pull.loop, pull.channel, 1000000);
    }
    int holding = 0;
    for (const auto& pull : PULLS) {
        auto member = clip(pull.clip);
        if (member->currentFrame() != pull.holdFrame) continue;
        member->stop();
        ++holding;
    }
    // Held clips stay stopped on their hold frames and are counted again on each pass, so the
    // finale starts on the pass where the fourth one arrives, e.g. lampion on 14, houba on 17,
    // pirko on 22 and vetev on 14.
    if (holding == static_cast<int>(std::size(PULLS))) movie().gotoAndPlay(labelFrame("07-sova-final"));
}

// ---- The owl and the party ----

void Level02Scene30::sovaButtonHandler() {
    rClick("sovaButton", &Level02Scene30::sovaButtonHandler);
    movie().play();
}

void Level02Scene30::fEnter() {
    // The film waits on the key frame; from here both the party and the key button open the
    // picker.
    movie().stop();
    addPartyListeners();
}

void Level02Scene30::addPartyListeners() {
    aClick("skupinkaSelect", &Level02Scene30::skupinkaSelectHandler);
    aClick("keyButton", &Level02Scene30::keyButtonHandler);
}

void Level02Scene30::removePartyListeners() {
    rClick("skupinkaSelect", &Level02Scene30::skupinkaSelectHandler);
    rClick("keyButton", &Level02Scene30::keyButtonHandler);
}

void Level02Scene30::skupinkaSelectHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

void Level02Scene30::keyButtonHandler() {
    skupinkaSelectHandler();
}

void Level02Scene30::attempt(const char* label) {
    // Disarms the party first, so the picker cannot be reopened during an attempt; a failed
    // attempt returns to "07sovy-klic", whose reaction arms the party again.
    removePartyListeners();
    movie().gotoAndPlay(labelFrame(label));
}

void Level02Scene30::lampionButtonHandler(platform::Event&) {
    attempt("07sovy-klic-lampion");
}

void Level02Scene30::vetevButtonHandler(platform::Event&) {
    attempt("07sovy-klic-vetev");
}

void Level02Scene30::houbaButtonHandler(platform::Event&) {
    attempt("07sovy-klic-houba");
}

void Level02Scene30::makoviceButtonHandler(platform::Event&) {
    attempt("07sovy-klic-makovice");
}

void Level02Scene30::pirkoButtonHandler(platform::Event&) {
    attempt("07sovy-klic-pirko");
}

// ---- The tug-of-war and the key ----

void Level02Scene30::fPull() {
    // The film waits for the pulls; each pull clip stays stopped until its member's tap sets it
    // playing.
    movie().stop();
    aClick("lampionPullButton", &Level02Scene30::lampionPullButtonHandler);
    aClick("houbaPullButton", &Level02Scene30::houbaPullButtonHandler);
    aClick("pirkoPullButton", &Level02Scene30::pirkoPullButtonHandler);
    aClick("vetevPullButton", &Level02Scene30::vetevPullButtonHandler);
    for (const auto& pull : PULLS)
        clip(pull.clip)->stop();
}

void Level02Scene30::pull(const char* clipName) {
    // Each member joins once: its clip stays in sight but no longer answers.
    rClick(clipName, platform::Callback(), false);
    // As the clip plays on, it reaches the loop and hold frames that tugOfWarWatch watches.
    clip(clipName)->play();
}

void Level02Scene30::lampionPullButtonHandler() {
    pull("lampionPullButton");
}

void Level02Scene30::houbaPullButtonHandler() {
    pull("houbaPullButton");
}

void Level02Scene30::pirkoPullButtonHandler() {
    pull("pirkoPullButton");
}

void Level02Scene30::vetevPullButtonHandler() {
    pull("vetevPullButton");
}

void Level02Scene30::keyPickupButtonHandler() {
    rClick("keyButton", &Level02Scene30::keyPickupButtonHandler);
    auto& record = sceneRecord(30);
    // A key held already is not announced again (every visit replays the whole sequence).
    const bool isNew = !record["keyFound"].toBoolean();
    record["keyFound"] = true;
    if (isNew) levelAs()->animateObjectives("key2", 25, 2);
    sounds()->playSound("ziskaji_klic_tesne_pred_juchu", 12);
    // After the pause the film resumes towards "klicReleasedend", whose reaction changes the scene
    // to 7.
    delayedCall(KEY_PAUSE, &Level02Scene30::resumeTimeline);
}

void Level02Scene30::resumeTimeline() {
    movie().play();
}

void Level02Scene30::removeListeners() {
    // Disarms every click that any stage may have armed, drops the scene's share of the picker
    // object and fades out each channel in SCENE_CHANNELS.
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene30::partyFrameHandler);
    removePartyListeners();
    rClick("sovaButton", &Level02Scene30::sovaButtonHandler);
    rClick("keyButton", &Level02Scene30::keyPickupButtonHandler);
    for (const auto& pull : PULLS)
        rClick(pull.clip);
    groupSelectObject = nullptr;
    auto manager = sounds();
    for (int channel : SCENE_CHANNELS)
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level02::scenes
