/*
 * Runs scene 15: entry, frame-by-frame label reactions, and the party picker that frees the child
 * from the bowl. `enterSceneHandler` sets up the exit, builds the picker record with a listener
 * for each of the five members, places the party, and listens for FRAME_CONSTRUCTED.
 * `partyFrameHandler` then runs `labelReaction` on stepped passes and `kastanWatch` on every pass.
 * A pick goes through `attempt`, which turns off the exit and the picker and plays that member's
 * label. Failed ends return to the crossroads, where `fEnter` re-arms the picker while the child
 * is visible in the bowl; "15-houbaend" records the child as freed.
 */
#include "verdigrove/level03/scenes/Level03Scene15.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"

namespace verdigrove::level03::scenes {

namespace {

// Logs one line to the shared console.
void write15(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// End labels of the four failing attempts; reaching any of them sends the party back to the
// crossroads.
const char* const FAILED_ENDS[] = {"15-pirkoend", "15-makoviceend", "15-vetevend", "15-lampionend"};
// Cue labels that all play the same disappointment sound on the voice channel.
const char* const DISAPPOINTMENTS[] = {"sklamani1", "sklamani2", "sklamani3", "sklamani4"};
// Channels used in this file: the child's sounds (fall, mushroom cue) on 9, the bowl splash on 8,
// and voices on 18.
constexpr int CHILD_CHANNEL = 9;
constexpr int BOWL_CHANNEL = 8;
constexpr int VOICE_CHANNEL = 18;

}  // namespace

void Level03Scene15::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When `moveToNextFrame` is true, the base handler's work is all that runs.
    if (moveToNextFrame) return;
    auto kastan = clip("kastan");
    write15(platform::cat(currentFrame()));
    write15(platform::cat("enter kastan frame:", kastan->currentFrame()));
    disableMouse(clip<platform::Sprite>("foreground"));
    initializeTravelButtons({clip<platform::Sprite>("button13")}, true);

    // The picker's buttons reach the scene weakly: the scene owns this record.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    // Places and scales the picker; the five listeners below are the choices it offers.
    groupSelectObject->x = -100;
    groupSelectObject->y = 0;
    groupSelectObject->scale = 0.33;
    groupSelectObject->lFunction = platform::listener(this, &Level03Scene15::lampionButtonHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Level03Scene15::vetevButtonHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Level03Scene15::houbaButtonHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Level03Scene15::makoviceButtonHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Level03Scene15::pirkoButtonHandler).weakened();

    populateRunArray();
    // The dark background stays shown only while scene 13's `svolavacState` is 2.
    if (sceneRecord(13)["svolavacState"].toInt() != 2) clip("pozadiTmave")->setVisible(false);

    // Coming from scene 15 itself means a restore, so the movie stands at the crossroads without a
    // walk. From 13 the party walks in. Any other previous scene leaves the movie where it is.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 15) {
        movie().gotoAndStop(labelFrame("15-rozcesti01"));
    } else if (previous == 13) {
        walkIn("15-z-13-do-15", "15-rozcesti01");
    }

    auto vevode = clip("kastan.vevode");
    if (!sceneRecord(15)["visited"].toBoolean()) {
        // The first visit: the child falls.
        kastan->play();
        vevode->setVisible(false);
    } else if (childInTheBowl()) {
        kastan->stop();
        vevode->setVisible(true);
    } else {
        kastan->stop();
        kastan->setVisible(false);
    }
    // The picker starts off on every entry and is armed later by `fEnter` or `kastanWatch`.
    removePartyListeners();
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene15::partyFrameHandler);
}

// `kastanState` 0 (never written, as before the fall has landed) and IN_THE_BOWL (4) both count as
// in the bowl. FREED (1) does not, so after "15-houbaend" this returns false.
bool Level03Scene15::childInTheBowl() const {
    const int state = sceneRecord(15)["kastanState"].toInt();
    return state == 0 || state == IN_THE_BOWL;
}

void Level03Scene15::enterMusicHandler() {
    // While the celebration music flag is set, the current music is left alone; otherwise looping
    // is switched off.
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(false);
}

void Level03Scene15::partyFrameHandler(platform::Event& event) {
    // `frameStep` decides whether labels are checked this pass; the child's frames are watched on
    // every pass, and the base frame handler runs last.
    if (_gotoFrameAndStop != 0) write15(platform::cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    if (frameStep()) labelReaction();
    kastanWatch();
    sceneFrameHandler(&event);
}

// Labels are tested in this order and the first match returns, so a frame carries at most one
// reaction.
void Level03Scene15::labelReaction() {
    auto manager = sounds();
    if (atLabel("15-rozcesti01")) {
        fEnter();
        frameCheck = false;
        return;
    }
    for (const char* end : FAILED_ENDS) {
        if (atLabel(end)) {
            // The child is back in sight before the crossroads' arrival arms the party again.
            clip("kastan.vevode")->setVisible(true);
            standAt("15-rozcesti01");
            return;
        }
    }
    if (atLabel("15-houbaend")) {
        // FREED makes `fEnter`, on the crossroads arrival, hide the child and keep the picker off.
        sceneRecord(15)["kastanState"] = FREED;
        standAt("15-rozcesti01");
        return;
    }
    if (atLabel("houbaSound")) {
        manager->playSound("scene15houbicka_vyresi", CHILD_CHANNEL);
        return;
    }
    if (atLabel("juchu")) {
        manager->playSound("juchu4", VOICE_CHANNEL);
        return;
    }
    for (const char* cue : DISAPPOINTMENTS) {
        if (atLabel(cue)) {
            manager->playSound("zklamani", VOICE_CHANNEL);
            return;
        }
    }
    if (atLabel("skok")) manager->playSound("poskoceni", VOICE_CHANNEL);
}

// Watches the child's own clip by frame: 55 plays the fall sound, 64 the splash, and 86 is where
// it comes to rest. Without the clip nothing happens.
void Level03Scene15::kastanWatch() {
    auto kastan = findClip("kastan");
    if (!kastan) return;
    switch (kastan->currentFrame()) {
        case KASTAN_FALLS:
            sounds()->playSound("15kastan_pada", CHILD_CHANNEL);
            break;
        case KASTAN_DROPS:
            sounds()->playSound("scene15dite_spadne_do_misky", BOWL_CHANNEL);
            break;
        case KASTAN_SITS:
            // Recording IN_THE_BOWL lets later visits show the child stopped in the bowl.
            sceneRecord(15)["kastanState"] = IN_THE_BOWL;
            kastan->stop();
            clip("kastan.vevode")->setVisible(true);
            // During the walk-in the crossroads' arrival arms the party; a choice made before it would
            // be cut short by the walk's end.
            if (currentFrame() == labelFrame("15-rozcesti01")) addPartyListeners();
            // Stepping on to frame 87 keeps the KASTAN_SITS case from running again on the next
            // pass.
            kastan->nextFrame();
            break;
        default:
            break;
    }
}

// The crossroads arrival stops the movie and arms the exit back to 13. The picker is armed only if
// the child is in the bowl and its clip is visible; it is hidden while an attempt plays.
void Level03Scene15::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button13", &Level03Scene15::button13ClickHandler, 0);
    aEnd(&Level03Scene15::hideTravelButtons);
    if (childInTheBowl()) {
        if (clip("kastan.vevode")->visible()) {
            addPartyListeners();
        } else {
            removePartyListeners();
        }
    } else {
        auto kastan = clip("kastan");
        kastan->stop();
        kastan->setVisible(false);
        removePartyListeners();
    }
    // `visited` is set only here, so the fall plays again on each entry until the party has once
    // reached the crossroads.
    sceneRecord(15)["visited"] = true;
}

void Level03Scene15::addPartyListeners() {
    aClick("skupinkaSelect", &Level03Scene15::skupinkaSelectHandler);
    aClick("chooserArrowButton", &Level03Scene15::chooserArrowButtonHandler);
}

void Level03Scene15::removePartyListeners() {
    rClick("skupinkaSelect", &Level03Scene15::skupinkaSelectHandler);
    rClick("chooserArrowButton", &Level03Scene15::chooserArrowButtonHandler);
}

// Both the group button and the arrow open the same picker with the scene's record.
void Level03Scene15::skupinkaSelectHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

void Level03Scene15::chooserArrowButtonHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

// Looks up the member's entry in ATTEMPTS; a key not in the table does nothing. For example, 'h'
// plays "15-houba" with "15zmenseni_houby" on channel 10.
void Level03Scene15::attempt(char member) {
    for (const auto& a : ATTEMPTS) {
        if (a.member != member) continue;
        // The exit and picker stay off until the attempt's end label brings the party back to the
        // crossroads.
        setTravelButtonsAllowed(false);
        removePartyListeners();
        movie().gotoAndPlay(labelFrame(a.label));
        sounds()->playSound(a.sound, a.channel);
        clip("kastan.vevode")->setVisible(false);
        return;
    }
}

void Level03Scene15::lampionButtonHandler(platform::Event&) {
    attempt('l');
}

void Level03Scene15::vetevButtonHandler(platform::Event&) {
    attempt('v');
}

void Level03Scene15::houbaButtonHandler(platform::Event&) {
    attempt('h');
}

void Level03Scene15::makoviceButtonHandler(platform::Event&) {
    attempt('m');
}

void Level03Scene15::pirkoButtonHandler(platform::Event&) {
    attempt('p');
}

void Level03Scene15::button13ClickHandler() {
    // Removing its own listener first means further clicks during the walk-out do not start it
    // again.
    rClick("button13", &Level03Scene15::button13ClickHandler);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button13"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene15::hideTravelButtons);
    walkOut("15-z-15-do-13", 13);
}

void Level03Scene15::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene15::partyFrameHandler);
    rClick("button13", &Level03Scene15::button13ClickHandler);
    removePartyListeners();
    rEnd(&Level03Scene15::hideTravelButtons);
    // Drops the scene's reference to the picker record before leaving.
    groupSelectObject = nullptr;
    // Fades out what is left on the child's channel.
    sounds()->fadeOutMusic(0.5, CHILD_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
