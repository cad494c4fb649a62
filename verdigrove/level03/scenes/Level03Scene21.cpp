/*
 * Runs the scene with the `Scene21Prasnitec` herd, two spots (A and B), four exits, a jump from
 * the branch and the celebration. `setUp` builds the scene, and the frame handler advances the
 * timeline and the herd before reacting to labels. Spot A arms exits 20, 21b and 25 through
 * `fEnter`. Spot B arms exits 20, 21a and 25 through `fEnterB`, plus the branch once the herd
 * rests at "prase01". `kastanState` goes from 0 to 1 on the first stand at A and to 2 at the end
 * of "21-skok01". The celebration silences the first five channels and sets `oslavaMusic`, which
 * the scenes' music handlers check.
 */
#include "verdigrove/level03/scenes/Level03Scene21.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/entities/Scene21Prasnitec.h"

namespace verdigrove::level03::scenes {

using platform::cat;
using platform::Sprite;

namespace {

constexpr const char* SPOT_A21 = "21-rozcesti01";
constexpr const char* SPOT_B21 = "21-rozcesti02";
// The beds that the celebration silences (the first part's music, nature, background, the two layers).
constexpr int SILENCED_CHANNELS21 = 5;
constexpr double FADE21 = 0.5;
constexpr double BED_FADE21 = 3;

// Writes to the shared console, for errors and the herd's frame trace.
void write21(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene21::Level03Scene21() = default;
Level03Scene21::~Level03Scene21() = default;

void Level03Scene21::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    // A set-up that fails leaves the scene as far as it got.
    try {
        setUp();
    } catch (const std::exception& e) {
        write21(cat("Level03Scene21 enterSceneHandler ERROR:", e.what()));
    }
}

void Level03Scene21::setUp() {
    disableGraphics({findChild("bunkycon.bunky")});
    disableMouse(clip<Sprite>("foreground"));
    disableMouse(clip<Sprite>("vetev"));
    initializeTravelButtons({clip<Sprite>("button20"), clip<Sprite>("button21a"), clip<Sprite>("button21b"),
                             clip<Sprite>("button25")},
                            true);
    // The herd is created before the run array and the walk-in, so the frame handler finds it from
    // the first frame; the listener is added last.
    prasnitec = createEntity<entities::Scene21Prasnitec>();
    populateRunArray();
    chooseWalkIn();
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene21::partyFrameHandler);
}

void Level03Scene21::chooseWalkIn() {
    // `visited` is set only in `fEnter`, so this branch repeats until the party first stands at
    // spot A.
    if (!sceneRecord(21)["visited"].toBoolean()) {
        // The first arrival plays on the scene's own timeline, then goes on as a walk.
        movie().play();
        footsteps(3);
        return;
    }
    // A resume (21) stops at A when `exitId` is 0 and at B otherwise. Arrivals from 20 and 25 both
    // walk to A, and any other scene does nothing.
    switch (sceneRecord()["previousSceneId"].toInt()) {
        case 21:
            movie().gotoAndStop(labelFrame(sceneRecord()["exitId"].toInt() == 0 ? SPOT_A21 : SPOT_B21));
            break;
        case 20:
            walkIn("21-z-20-do-21", SPOT_A21, 1);
            break;
        case 25:
            walkIn("21-z-25-do-21", SPOT_A21, 1);
            break;
        default:
            break;
    }
}

void Level03Scene21::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    manager->setLoopedMusic(false);
    manager->fadeInMusic(BED_FADE21, "scene21podklad", BED_CHANNEL, Level03SoundManager::BED_LOOPS, false, 0,
                         1);
    // The second bed starts at volume 0, running silently alongside the main bed.
    manager->playMusic("scene21podklad_kdyz_sosaji_zaludy", SUCKING_BED_CHANNEL,
                       Level03SoundManager::BED_LOOPS);
    manager->setVolume(SUCKING_BED_CHANNEL, 0);
}

void Level03Scene21::partyFrameHandler(platform::Event& event) {
    // Sampled before `frameStep` runs, so fast travel is turned off on the frame where a pending
    // goto-and-stop was set.
    const bool stopping = _gotoFrameAndStop != 0;
    const bool moved = frameStep();
    if (stopping) levelAs()->setPartyFastTraveling(0);
    if (auto herd = prasnitec) herd->movieFrameExecutor();
    if (moved) reactToLabel();
    sceneFrameHandler(&event);
}

void Level03Scene21::reactToLabel() {
    if (atLabel(SPOT_A21)) {
        fEnter();
        frameCheck = false;
    } else if (atLabel(SPOT_B21)) {
        fEnterB();
        frameCheck = false;
    } else if (atLabel("21-z-20-do-21bend")) {
        // The end of the "b" walk continues as the "21-z-20-do-21" walk, whose callback stops at
        // spot A.
        gotoRun("21-z-20-do-21", platform::callback(this, &LevelScene::gotoFrameStop, labelFrame(SPOT_A21)),
                "run", 0);
    } else if (atLabel("21-rozcest102-skokend")) {
        stopAtSecondSpot();
    } else if (atLabel("21-rozcest102-doskok")) {
        // The herd's own movie resumes at the landing of the jump.
        if (auto herd = prasnitec) herd->movie()->play();
    } else if (atLabel("21-skok01end")) {
        // The rescue jump ends: `kastanState` 2, the herd's jump check runs, the objectives
        // animate and the party stands at B.
        sceneRecord(21)["kastanState"] = 2;
        if (auto herd = prasnitec) herd->inJumpCheck();
        levelAs<Level03>()->animateObjectives("kastan", 25, 2);
        stopAtSecondSpot();
    } else if (atLabel("vylezeSound")) {
        sounds()->playSound("21dite_vyleze_z_prasete", CHILD_CHANNEL);
    } else if (atLabel("oslavna")) {
        celebrate();
    } else if (atLabel("juchuSound")) {
        sounds()->playSound("jo", CHEER_CHANNEL);
    }
}

void Level03Scene21::stopAtSecondSpot() {
    standAt(SPOT_B21);
}

void Level03Scene21::celebrate() {
    auto manager = sounds();
    // Channels 0 to 4 fade out, as listed in the comment on SILENCED_CHANNELS21.
    for (int channel = 0; channel < SILENCED_CHANNELS21; ++channel)
        manager->fadeOutMusic(FADE21, channel, true);
    // With this flag set, the `enterMusicHandler` of scenes 19, 20 and 21 skips its bed.
    manager->oslavaMusic = true;
    manager->playMusic("oslavna1", CELEBRATION_CHANNEL);
    manager->playSound("21dite_se_zaraduje", CHILD_CHANNEL);
    // On the level: the music must come back also when the party has left the scene by then.
    levelAs<Level03>()->scheduleKillDelayedSounds(CELEBRATION_SECONDS);
    awardCard("prasnitec");
}

void Level03Scene21::armVetev() {
    aClick("vetevButton", &Level03Scene21::vetevButtonHandler, 1);
}

void Level03Scene21::disarm(std::initializer_list<const char*> names) {
    // Each named tap is removed with the flag true, as every exit removal in these scenes does.
    for (const char* name : names)
        rClick(name, platform::Callback{}, true);
}

void Level03Scene21::fEnter() {
    movie().stop();
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival()) {
        // At A, button21a is left out because it leads to A itself.
        initializeTravelButtons(
            {clip<Sprite>("button20"), clip<Sprite>("button21b"), clip<Sprite>("button25")}, true);
    }
    setTravelButtonsAllowed(true);
    aClick("button20", &Level03Scene21::button20ClickHandler, 0);
    aClick("button21b", &Level03Scene21::button21bClickHandler, 0);
    aClick("button25", &Level03Scene21::button25ClickHandler, 0);
    // After the exit list, whose set-up drops the touch-end handler.
    aEnd(&Level03Scene21::hideTravelButtons);
    sceneRecord(21)["visited"] = true;
    // Raised only from 0, so a later stand at A never lowers 2 back to 1.
    if (sceneRecord(21)["kastanState"].toInt() == 0) sceneRecord(21)["kastanState"] = 1;
    // `exitId` 0 lets a resume stop at A again.
    sceneRecord()["exitId"] = 0;
    if (newArrival()) footsteps(3);
}

void Level03Scene21::fEnterB() {
    movie().stop();
    // At B the mirror set is used: button21b is removed and button21a armed, and the herd's button
    // is enabled.
    if (newArrival()) {
        initializeTravelButtons(
            {clip<Sprite>("button20"), clip<Sprite>("button21a"), clip<Sprite>("button25")}, true);
    }
    setTravelButtonsAllowed(true);
    if (auto herd = prasnitec) herd->enableButton();
    rClick("button21b", platform::Callback{}, true);
    aClick("button20", &Level03Scene21::button20ClickHandler, 0);
    aClick("button21a", &Level03Scene21::button21aClickHandler, 0);
    aClick("button25", &Level03Scene21::button25ClickHandler, 0);
    aEnd(&Level03Scene21::hideTravelButtons);
    sceneRecord()["exitId"] = 1;
    if (auto herd = prasnitec) {
        const int rest = herd->labels()->frame("prase01");
        write21(cat("fEnterB:", herd->movie()->currentFrame(), " / ", rest));
        // The branch is armed only while the herd's movie rests on "prase01"; otherwise
        // `allowVetevButton` can arm it later, but only while the scene stands at B.
        if (herd->movie()->currentFrame() == rest) armVetev();
    }
    if (newArrival()) footsteps(3);
}

void Level03Scene21::allowVetevButton() {
    if (currentFrame() == labelFrame(SPOT_B21)) armVetev();
}

void Level03Scene21::playRescue() {
    // Plays the rescue jump; its end label "21-skok01end" sets `kastanState` 2 and returns to B.
    movie().gotoAndPlay(labelFrame("21-skok01"));
}

bool Level03Scene21::atFirstSpot() const {
    return currentFrame() == labelFrame(SPOT_A21);
}

void Level03Scene21::vetevButtonHandler() {
    // Every tap that could interrupt is removed; the jump's end label "21-rozcest102-skokend"
    // stands the party at B, which re-arms through `fEnterB`.
    disarm({"button20", "button21a", "button25", "vetevButton"});
    movie().gotoAndPlay(labelFrame("21-rozcest102-skok"));
    sounds()->playSound("21vyskoci_na_vetvi", BRANCH_CHANNEL);
}

void Level03Scene21::startWalk(const std::string& button) {
    // Unlike `button20ClickHandler`, this does not block the level's buttons.
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(button));
    rEnd(&Level03Scene21::hideTravelButtons);
}

void Level03Scene21::button25ClickHandler() {
    if (auto herd = prasnitec) herd->disableButton();
    const bool first = atFirstSpot();
    disarm({"button20", "button21a", "button21b", "button25", "vetevButton"});
    startWalk("button25");
    // The walk to 25 is chosen by the spot the party starts from.
    walkOut(first ? "21-z-21A-do-25" : "21-z-21B-do25", 25);
}

void Level03Scene21::button21aClickHandler() {
    if (auto herd = prasnitec) herd->disableButton();
    disarm({"button20", "button21a", "button25", "vetevButton"});
    startWalk("button21a");
    // This walk stays in the scene and ends on the A label, which re-arms through `fEnter`.
    walkIn("21-z-21B-do-21A", SPOT_A21, 0);
}

void Level03Scene21::button21bClickHandler() {
    if (auto herd = prasnitec) herd->disableButton();
    disarm({"button20", "button25", "vetevButton", "button21b"});
    startWalk("button21b");
    // This walk stays in the scene and ends on the B label, which re-arms through `fEnterB`.
    walkIn("21-z-21A-do-21B", SPOT_B21, 0);
}

void Level03Scene21::button20ClickHandler() {
    const bool first = atFirstSpot();
    disarm({"button21b", "button25", "vetevButton"});
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>("button20"));
    levelAs()->blockButtons();
    rEnd(&Level03Scene21::hideTravelButtons);
    walkOut(first ? "21-z-21-do-20A" : "21-z-21-do-20B", 20);
    // After the walk starts, scene 20 is cached when the loader instance has a `verdigroveLoader`.
    if (auto loader = core::LevelLoader::instance()->verdigroveLoader) loader->cacheLevel03(20);
}

void Level03Scene21::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene21::partyFrameHandler);
    rEnd(&Level03Scene21::hideTravelButtons);
    disarm({"button20", "button21a", "button21b", "button25", "vetevButton"});
    if (auto herd = prasnitec) herd->exitSceneHandler();
    prasnitec = nullptr;
    auto manager = sounds();
    // Both beds fade out on leaving, while the celebration channel is left as it is.
    manager->fadeOutMusic(FADE21, BED_CHANNEL, true);
    manager->fadeOutMusic(FADE21, SUCKING_BED_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
