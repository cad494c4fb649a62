/*
 * Runs scene 7, where every walk, arrival and departure alike, plays on the scene's own timeline
 * and the frame handler changes the scene at each walk's "…end" label. Entry creates the
 * trampoline creature only for exit id 0 and registers the frame handler. It then starts the
 * arrival walk that fits the previous scene, or restores the launch or a standing place. On each
 * frame the handler first lets the creature run its own frame code, then reacts to the label
 * reached. It arms the exits of the first or second standing place, plays cues, awards the card
 * and drops the creature when the launch begins. removeListeners releases the creature and fades
 * the nature channel only when the next scene is 6 or 8.
 */
#include "verdigrove/level03/scenes/Level03Scene07.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level03/entities/Scene07Trampolin.h"

namespace verdigrove::level03::scenes {

using platform::Sprite;

namespace {

// Frames after an arrival's start at which its footsteps fade.
constexpr int S07_STEPS_FROM_SIDE = 15;
constexpr int S07_STEPS_FROM_9 = 13;
// This is the fade that removeListeners uses for the nature channel.
constexpr double S07_NATURE_FADE = 0.5;

}  // namespace

void Level03Scene07::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    auto manager = sounds();
    manager->playFirstPartMusic(7);
    manager->setLoopedMusic(false);
    // The two branch clips take no mouse input.
    disableMouse(clip<Sprite>("vetev01"));
    disableMouse(clip<Sprite>("vetev02"));
    initializeTravelButtons({clip<Sprite>("button6"), clip<Sprite>("button8"), clip<Sprite>("button9"),
                             clip<Sprite>("buttonTrampolin")},
                            true);
    auto& record = sceneRecord();
    const int exitId = record["exitId"].toInt();
    // With exitId 1 no creature exists, so every `trampolin_` check below skips it. Its buttons
    // stay off until fEnter turns them on.
    if (exitId == 0) {
        trampolin_ = createEntity<entities::Scene07Trampolin>();
        trampolin_->disableButtons();
    }
    // The frame handler comes before the entry: a restore's jump to the launch shows its first frame
    // to the handler, which drops the creature there.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene07::partyFrameHandler);
    switch (record["previousSceneId"].toInt()) {
        case 6:
            gotoF("07-z-06-do-07", true);
            manager->chozeni(3, S07_STEPS_FROM_SIDE);
            break;
        case 7:
            // The launch is replayed only when the record says the dandelion was used and the
            // party stood at the first place; any other restore just stops on a standing place.
            if (sceneRecord(7)["pampeliskaUsed"].toBoolean() && exitId == 0) {
                // Restored after the dandelion was given: the launch again.
                gotoF("trampolin01", true);
                playVoice("scene07klik_seminko");
            } else {
                movie().gotoAndStop(labelFrame(exitId == 0 ? "07-rozcesti01" : "07-rozcesti02"));
            }
            break;
        case 8:
            gotoF("07-z-08-do-07", true);
            manager->chozeni(3, S07_STEPS_FROM_SIDE);
            break;
        case 9:
            gotoF("07-z-09-do-07", true);
            manager->chozeni(3, S07_STEPS_FROM_9);
            break;
        default:
            break;
    }
    sceneRecord(7)["visited"] = true;
}

void Level03Scene07::playVoice(const std::string& sound) {
    auto manager = sounds();
    manager->playSound(sound, VOICE_CHANNEL, 0, 0);
    // The volume is set after the sound starts, raising VOICE_CHANNEL to VOICE_VOLUME (2.5).
    manager->setVolume(VOICE_CHANNEL, VOICE_VOLUME);
}

void Level03Scene07::partyFrameHandler(platform::Event& event) {
    // The step is read first; the creature's frame code below runs on every frame, moved or not.
    // The local copy of the pointer keeps the creature alive through its call.
    const bool moved = frameStep();
    if (auto creature = trampolin_) creature->movieFrameExecutor();
    if (moved) {
        auto manager = sounds();
        if (atLabel("07-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("07-z-08-do-07end") || atLabel("07-z-06-do-07end")) {
            standAt("07-rozcesti01");
        } else if (atLabel("07-rozcesti02")) {
            fEnterFrom9();
            frameCheck = false;
        } else if (atLabel("07-z-09-do-07end")) {
            standAt("07-rozcesti02");
        } else if (atLabel("trampolin01")) {
            // At the launch's first frame the creature leaves and the pointer is cleared, so
            // fEnter and removeListeners find no creature after this.
            if (auto creature = trampolin_) creature->exitSceneHandler();
            trampolin_ = nullptr;
        } else if (atLabel("trampolinCard")) {
            awardCard("trampolin");
        } else if (atLabel("zmensiSound")) {
            manager->playSound("seminko_zavola_a_zmensi_se", VOICE_CHANNEL, 0, 0);
        } else if (atLabel("zvetsiSound")) {
            manager->playSound("kdyz_se_zvetsi", VOICE_CHANNEL, 0, 0);
        } else if (atLabel("skujek")) {
            manager->playSound("skujek_horska_draha", SKUJEK_CHANNEL, 0, 0);
        } else if (atLabel("chuze")) {
            manager->chozeni(0, 0);
        } else if (atLabel("07-z-07-do-06end")) {
            levelAs()->changeScene(6, 0);
        } else if (atLabel("07-z-07-do-08end")) {
            levelAs()->changeScene(8, 0);
        } else if (atLabel("trampolin01end") || atLabel("07-z-07-do-09Bend")) {
            // Both the launch and the walk back from the second place end in scene 9.
            levelAs()->changeScene(9, 0);
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene07::fEnter() {
    movie().stop();
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival()) {
        initializeTravelButtons(
            {clip<Sprite>("button6"), clip<Sprite>("button8"), clip<Sprite>("buttonTrampolin")}, true);
    }
    setTravelButtonsAllowed(true);
    aClick("button6", &Level03Scene07::button6ClickHandler);
    aClick("button8", &Level03Scene07::button8ClickHandler);
    // Every road to this place comes with the creature (exit id 0).
    if (trampolin_) trampolin_->enableButtons();
    aEnd(&Level03Scene07::hideTravelButtons);
}

void Level03Scene07::fEnterFrom9() {
    movie().stop();
    if (newArrival()) initializeTravelButtons({clip<Sprite>("button9")}, true);
    setTravelButtonsAllowed(true);
    aClick("button9", &Level03Scene07::button9ClickHandler);
    aEnd(&Level03Scene07::hideTravelButtons);
}

// The walk plays on this scene's timeline rather than through walkOut. The scene changes only when
// partyFrameHandler reaches that walk's "…end" label.
void Level03Scene07::leaveBy(const std::string& button, const std::string& walk) {
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene07::hideTravelButtons);
    gotoF(walk, true);
    sounds()->chozeni(0, 0);
}

void Level03Scene07::button6ClickHandler() {
    // The creature's buttons go off together with both exits before the walk starts.
    if (trampolin_) trampolin_->disableButtons();
    rClick("button6");
    rClick("button8");
    leaveBy("button6", "07-z-07-do-06");
}

void Level03Scene07::button8ClickHandler() {
    if (trampolin_) trampolin_->disableButtons();
    rClick("button6");
    rClick("button8");
    leaveBy("button8", "07-z-07-do-08");
}

void Level03Scene07::button9ClickHandler() {
    rClick("button9");
    leaveBy("button9", "07-z-07-do-09B");
}

void Level03Scene07::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene07::partyFrameHandler);
    rEnd(&Level03Scene07::hideTravelButtons);
    rClick("button6");
    rClick("button8");
    // This is the same release as at the launch, so a creature that is still present is let go
    // exactly once.
    if (auto creature = trampolin_) creature->exitSceneHandler();
    trampolin_ = nullptr;
    // Towards scene 9 the nature bed plays on.
    const int next = sceneRecord()["currentSceneId"].toInt();
    // For example, leaving by button6 gives 6 and fades with 0.5; the launch or button9 gives 9,
    // and the channel keeps playing.
    if (next == 6 || next == 8)
        sounds()->fadeOutMusic(S07_NATURE_FADE, Level03SoundManager::NATURE_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
