/*
 * Runs scene 8, a crossing with exits to scene 10, scene 7, scene 4 (by two ways) and scene 6. On
 * entry it picks a walk-in from WALK_INS, then restores two twigs, the soukac and two leaf clips
 * from scene 8's record, and creates two entities. partyFrameHandler is listened to only when the
 * party arrives traveling. It drives the entities, jumps to "08-start" after any walk-in (where
 * the exits get registered), and changes scene at each walk-out's end label. sceneFrameHandler
 * holds clips at their rest frames and starts sounds by frame number. Taps raise saved counters or
 * states, so progress carries over between visits.
 */
#include "verdigrove/level01/scenes/Level01Scene08.h"
#include "verdigrove/level01/Level01.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level01/entities/Scene08Jezek.h"
#include "verdigrove/level01/entities/Scene08Muska.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

namespace {

// Walk-ins by the scene the party came from (and, from scene 4, by the exit it took), with the
// frames after which the footsteps fade.
struct WalkIn {
    int previous;
    int exitId;  // -1: any
    const char* label;
    int footstepFrames;
};
// The first matching entry wins. From scene 4, exit 0 or exit 1 picks the plain or the B walk-in.
// Any other previous scene gets no walk-in here.
constexpr WalkIn WALK_INS[] = {{6, -1, "08-z-06-do-08", 46},
                               {10, -1, "08-z-10-do-08", 55},
                               {7, -1, "08-z-07-do-08", 69},
                               {4, 0, "08-z-04-do-08", 43},
                               {4, 1, "08-z-04-B-do-08", 20}};

// Closing labels of the walk-outs other than the one to scene 10, with their target and exit id.
struct WalkOutEnd {
    const char* label;
    int scene;
    int exitId;
};
// The walk-out to scene 10 ends at "08-z-08-do-10end", which partyFrameHandler handles on its own.
constexpr WalkOutEnd WALK_OUT_ENDS[] = {{"08-z-08-do-07end", 7, 0},
                                        {"08-z-08-do-04end", 4, 0},
                                        {"08-z-08-do-04-Bend", 4, 1},
                                        {"08-z-08-do-06end", 6, 0}};

const char* const EXITS[] = {"button10", "button7", "button4", "button4b", "button6"};

// A twig's frames: it rests on 1, then on `firstStop` after one bend and `lastStop` after two; the
// second bend plays from `secondFrom`.
struct Twig {
    const char* clip;
    const char* button;
    const char* key;
    int firstStop;
    int secondFrom;
    int lastStop;
};
// For example, vetev01 rests at 1, then at 9 after one bend, and at 30 after two, with the second
// bend playing from 10.
constexpr Twig TWIGS[] = {{"vetev01", "vetev01Button", "vetev01StateId", 9, 10, 30},
                          {"vetev02", "vetev02Button", "vetev02StateId", 12, 13, 36}};

// A saved counter plus one, kept an int like the defaults.
platform::Value raised(const platform::Value& value) {
    // For example, a saved 1 becomes the int 2, while a saved 1.5 would stay a double, 2.5.
    const double next = value.toNumber() + 1;
    if (next == static_cast<int>(next)) return static_cast<int>(next);
    return next;
}

}  // namespace

Level01Scene08::Level01Scene08() = default;

void Level01Scene08::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<MovieClip>> leaves;
    for (int i = 1; i <= 12; ++i)
        leaves.push_back(clip(cat(i < 10 ? "leaf0" : "leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    ChloupkyManager::instance()->destroy();
    disableMouse(clip<platform::Sprite>("vetev"));
    enterMusicHandler();

    auto sounds = Level01SoundManager::instance();
    const auto& record = sceneRecord();
    if (record["partyTraveling"].toBoolean()) {
        const int previous = record["previousSceneId"].toInt();
        const int exitId = record["exitId"].toInt();
        for (const auto& walk : WALK_INS) {
            // Skips entries whose previous scene differs, and, unless the entry takes any exit
            // (-1), entries whose exit differs.
            if (walk.previous != previous || (walk.exitId >= 0 && walk.exitId != exitId)) continue;
            gotoF(walk.label, true);
            sounds->chozeni(3, walk.footstepFrames);
            break;
        }
        sounds->loopMusic(false);
        // Without travel the handler is not listened to, so neither the entities' frame executors
        // nor the exit registration run from it.
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene08::partyFrameHandler);
    }

    auto& state = sceneRecord(8);
    for (size_t i = 0; i < 2; ++i) {
        const auto& twig = TWIGS[i];
        auto handler =
            i == 0 ? &Level01Scene08::vetev01ButtonClickHandler : &Level01Scene08::vetev02ButtonClickHandler;
        // 0 bends: tappable at frame 1. 1 bend: tappable with its tap area cut to height 50,
        // resting at firstStop. 2 or more: no tap area, resting at lastStop.
        const double bends = state[twig.key].toNumber();
        if (bends == 0) {
            aClick(twig.button, handler);
            clip(twig.clip)->gotoAndStop(1);
        } else if (bends == 1) {
            aClick(twig.button, handler);
            clip<platform::Sprite>(twig.button)->setHeight(50);
            clip(twig.clip)->gotoAndStop(twig.firstStop);
        } else {
            clip(twig.clip)->gotoAndStop(twig.lastStop);
        }
    }

    auto soukac = clip("soukac");
    const std::string soukacState = state["soukacStateId"].toString();
    // The soukac goes "default" to "leaf" to "justFell" through taps, and back to "default" on the
    // next entry. Any other string sets up nothing.
    if (soukacState == "default") {
        soukac->gotoAndStop(1);
        aClick("soukacButton", &Level01Scene08::soukacButtonClickHandler);
    } else if (soukacState == "leaf") {
        // Frame 55 is its rest with the leaf. The tap area sits at y 160 here, while the tap that
        // reaches this state moves it to y 190.
        soukac->gotoAndStop(55);
        aClick("soukacButton", &Level01Scene08::soukacButtonClickHandler);
        auto button = clip<platform::Sprite>("soukacButton");
        button->setX(280);
        button->setY(160);
    } else if (soukacState == "justFell") {
        // It gets back up on the visit after its fall, and that is when its card is given.
        soukac->gotoAndPlay(334);
        state["soukacStateId"] = "default";
        awardCard("soukac");
    }

    // Each leaf clip takes one tap. Once saved as tapped, it shows its last frame with button mode
    // off and gets no handler.
    if (state["listClipClicked"].toBoolean()) {
        clip("listClip")->gotoAndStop(122);
        clip<platform::Sprite>("listClipButton")->setButtonMode(false);
    } else {
        clip("listClip")->gotoAndStop(1);
        aClick("listClipButton", &Level01Scene08::listClipButtonHandler);
    }
    if (state["listClip2Clicked"].toBoolean()) {
        clip("listClip2")->gotoAndStop(50);
        clip<platform::Sprite>("listClip2Button")->setButtonMode(false);
    } else {
        clip("listClip2")->gotoAndStop(1);
        aClick("listClip2Button", &Level01Scene08::listClip2ButtonHandler);
    }

    // removeListeners calls each entity's exitSceneHandler and drops it.
    muska = createEntity<entities::Scene08Muska>();
    jezek = createEntity<entities::Scene08Jezek>();
}

void Level01Scene08::enterMusicHandler() {
    auto sounds = Level01SoundManager::instance();
    if (!sounds->oslavaMusic) sounds->loopMusic(false);
}

void Level01Scene08::partyFrameHandler(platform::Event& event) {
    // frameStep is read before the entities run, so they advance on every frame, while the label
    // handling below runs only when it moved.
    const bool moved = frameStep();
    if (muska) muska->movieFrameExecutor();
    if (jezek) jezek->movieFrameExecutor();
    if (!moved) {
        sceneFrameHandler(&event);
        return;
    }
    auto sounds = Level01SoundManager::instance();
    if (atLabel("08-z-06-do-08end") || atLabel("08-z-10-do-08end") || atLabel("08-z-07-do-08end") ||
        atLabel("08-z-04-do-08end") || atLabel("08-z-04-B-do-08end")) {
        // Every walk-in ends by jumping to "08-start", and the branch for that label is what
        // registers the exits.
        _gotoFrameAndStop = labelFrame("08-start");
    } else if (atLabel("08-start")) {
        addSceneButtonListeners();
    } else if (atLabel("hopaSound1") || atLabel("hopaSound2")) {
        sounds->playSound("skujek_hopsnou", 18, 0, 0);
    } else if (atLabel("chuze1")) {
        sounds->chozeni(0, 0);
    } else if (atLabel("chuze2")) {
        sounds->chozeni(0, 0);
        sounds->chozeni(3, 15);
    } else if (atLabel("08-z-08-do-10end")) {
        // Returning skips sceneFrameHandler for the frame the scene is changed on.
        levelAs()->changeScene(10, 0, true, true, 10000);
        return;
    }
    for (const auto& end : WALK_OUT_ENDS) {
        if (atLabel(end.label)) {
            levelAs()->changeScene(end.scene, end.exitId, true, true, 10000);
            return;
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene08::sceneFrameHandler(platform::Event* event) {
    for (const auto& twig : TWIGS) {
        auto clip = this->clip(twig.clip);
        // Twigs are stopped at their rest frames here, and bend restarts them with gotoAndPlay.
        if (clip->currentFrame() == twig.firstStop || clip->currentFrame() == twig.lastStop) clip->stop();
    }
    // Each twig's ".kvitek" clip fades the loop in or out on its own channel (12 or 13). For
    // example, vetev01's flower fades in at frame 15 and out at 85.
    flowerSounds("vetev01", 12, {15, 120, 235}, {85, 210, 320});
    flowerSounds("vetev02", 13, {30, 110, 205}, {100, 165, 285});

    auto sounds = Level01SoundManager::instance();
    auto soukac = clip("soukac");
    // 55 and 333 are rest frames. 489 ends the routine back at frame 1 and registers the tap
    // again, since the fall removed it. 77, 94 and 136 play one-shots on channel 14 at volume 2.
    switch (soukac->currentFrame()) {
        case 55:
        case 333:
            soukac->stop();
            break;
        case 489:
            soukac->gotoAndStop(1);
            aClick("soukacButton", &Level01Scene08::soukacButtonClickHandler);
            break;
        case 77:
            sounds->playSound("scene08utrhne_listek", 14, 0, 0);
            sounds->setVolume(14, 2);
            break;
        case 94:
            sounds->playSound("scene08zblajzne_listek", 14, 0, 0);
            sounds->setVolume(14, 2);
            break;
        case 136:
            sounds->playSound("scene08spadne", 14, 0, 0);
            sounds->setVolume(14, 2);
            break;
        case 340:
            sounds->playSound("scene08pohyb", 14, 8, 0);
            break;
        default:
            break;
    }

    auto listClip = clip("listClip");
    if (listClip->currentFrame() == 122) listClip->stop();
    auto listClip2 = clip("listClip2");
    if (listClip2->currentFrame() == 50) listClip2->stop();
    LevelScene::sceneFrameHandler(event);
}

void Level01Scene08::flowerSounds(const std::string& twig, int channel, std::initializer_list<int> fadeIn,
                                  std::initializer_list<int> fadeOut) {
    auto flower = findClip(twig + ".kvitek");
    // If the twig has no flower clip, no sound changes.
    if (!flower) return;
    const int frame = flower->currentFrame();
    auto sounds = Level01SoundManager::instance();
    for (int f : fadeIn) {
        if (frame == f) sounds->fadeInSound(0.7, "scene09vetev_loop_vetvicka", channel, 1000, true, 1);
    }
    for (int f : fadeOut) {
        if (frame == f) sounds->fadeOutMusic(0.7, channel, false);
    }
}

void Level01Scene08::addSceneButtonListeners() {
    // Called when "08-start" is reached, so the exits are only live once a walk-in is over.
    levelAs()->setPartyFastTraveling(0);
    ExitList exits;
    for (const char* exit : EXITS)
        exits.push_back(clip<platform::Sprite>(exit));
    initializeTravelButtons(exits, true);
    setTravelButtonsAllowed(true);
    aClick("button10", &Level01Scene08::button10ClickHandler, 0);
    aClick("button7", &Level01Scene08::button7ClickHandler, 0);
    aClick("button4", &Level01Scene08::button4ClickHandler, 0);
    aClick("button4b", &Level01Scene08::button4bClickHandler, 0);
    aClick("button6", &Level01Scene08::button6ClickHandler, 0);
    aEnd(&Level01Scene08::hideTravelButtons);
}

void Level01Scene08::removeSceneButtonListeners() {
    rClick("button10", &Level01Scene08::button10ClickHandler, true);
    rClick("button7", &Level01Scene08::button7ClickHandler, true);
    rClick("button4", &Level01Scene08::button4ClickHandler, true);
    rClick("button4b", &Level01Scene08::button4bClickHandler, true);
    rClick("button6", &Level01Scene08::button6ClickHandler, true);
    rEnd(&Level01Scene08::hideTravelButtons);
}

void Level01Scene08::button10ClickHandler() {
    leaveBy("button10", "08-z-08-do-10");
}
void Level01Scene08::button7ClickHandler() {
    leaveBy("button7", "08-z-08-do-07");
}
void Level01Scene08::button4ClickHandler() {
    leaveBy("button4", "08-z-08-do-04");
}
void Level01Scene08::button4bClickHandler() {
    leaveBy("button4b", "08-z-08-do-04-B");
    // Runs after leaveBy's own chozeni(0, 0), so this way gets footsteps started again.
    Level01SoundManager::instance()->chozeni(3, 22);
}
void Level01Scene08::button6ClickHandler() {
    leaveBy("button6", "08-z-08-do-06");
}

void Level01Scene08::leaveBy(const std::string& button, const std::string& walk) {
    // All exit taps are removed first, so a second tap cannot start another walk-out. The end
    // label of the walk then changes the scene in partyFrameHandler.
    removeSceneButtonListeners();
    gotoF(walk, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    Level01SoundManager::instance()->chozeni(0, 0);
}

void Level01Scene08::vetev01ButtonClickHandler() {
    bend(0);
}
void Level01Scene08::vetev02ButtonClickHandler() {
    bend(1);
}

void Level01Scene08::bend(int index) {
    const auto& twig = TWIGS[index];
    auto clip = this->clip(twig.clip);
    // A tap is ignored while the twig is mid-bend; it counts only at frame 1 or firstStop.
    if (clip->currentFrame() != 1 && clip->currentFrame() != twig.firstStop) return;
    auto& value = sceneRecord(8)[twig.key];
    // The counter is raised before it is tested. At 1 the twig plays from 2, its tap area shrinks
    // and channel 10 plays. At 2 its tap area goes, the second bend plays and channel 11 plays.
    // vetevCheck runs after either.
    value = raised(value);
    auto sounds = Level01SoundManager::instance();
    if (value.toNumber() == 1) {
        clip->gotoAndPlay(2);
        this->clip<platform::Sprite>(twig.button)->setHeight(50);
        sounds->playSound("scene09vetev_cinkani", 10, 0, 0);
    } else if (value.toNumber() == 2) {
        rClick(twig.button, platform::Callback{}, true);
        clip->gotoAndPlay(twig.secondFrom);
        sounds->playSound("scene09vetev_cinkani", 11, 0, 0);
    }
    vetevCheck();
}

void Level01Scene08::vetevCheck() {
    levelAs<Level01>()->vetevCheck();
}

void Level01Scene08::soukacButtonClickHandler() {
    auto soukac = clip("soukac");
    // Taps count only while the soukac rests at frame 1 or 55.
    if (soukac->currentFrame() != 1 && soukac->currentFrame() != 55) return;
    auto& state = sceneRecord(8)["soukacStateId"];
    const std::string current = state.toString();
    if (current == "default") {
        soukac->gotoAndPlay(2);
        state = "leaf";
        auto button = clip<platform::Sprite>("soukacButton");
        button->setX(280);
        button->setY(190);
        Level01SoundManager::instance()->playSound("scene08pohyb", 8, 3, 0);
    } else if (current == "leaf") {
        // It falls from frame 56 and its tap area goes; the card waits for the next entry, which
        // sees "justFell".
        soukac->gotoAndPlay(56);
        rClick("soukacButton", &Level01Scene08::soukacButtonClickHandler, true);
        state = "justFell";
    }
}

void Level01Scene08::listClipButtonHandler() {
    rClick("listClipButton", &Level01Scene08::listClipButtonHandler, true);
    // The tap is saved before the clip plays, so the next entry shows the end frame.
    sceneRecord(8)["listClipClicked"] = true;
    clip("listClip")->gotoAndPlay(2);
}

void Level01Scene08::listClip2ButtonHandler() {
    rClick("listClip2Button", &Level01Scene08::listClip2ButtonHandler, true);
    sceneRecord(8)["listClip2Clicked"] = true;
    clip("listClip2")->gotoAndPlay(2);
}

void Level01Scene08::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene08::partyFrameHandler);
    removeSceneButtonListeners();
    if (muska) {
        muska->exitSceneHandler();
        muska = nullptr;
    }
    if (jezek) {
        jezek->exitSceneHandler();
        jezek = nullptr;
    }
    auto sounds = Level01SoundManager::instance();
    // The twig, flower and "hopa" channels are stopped. Channel 14 is not in this list.
    for (int channel : {10, 11, 12, 13, 15})
        sounds->stopChannel(channel);
}

}  // namespace verdigrove::level01::scenes
