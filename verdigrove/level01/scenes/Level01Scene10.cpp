/*
 * Runs scene 10, the hub with the twigs. Entry gives the leaves to their manager, creates the
 * spider entity, plays the walk-in matching the scene arrived from, and restores each twig from
 * scene 10's record, arming its tap unless the lantern call from scene 3 is on. While the party
 * travels, partyFrameHandler drives the walk-in, arms the three exits at label 10-start, changes
 * scene at each walk-out end and times the flower and bee sounds. A twig tap raises a saved
 * counter, plays the bend under a scene watcher that stops it, and calls the level's vetevCheck.
 */
#include "verdigrove/level01/scenes/Level01Scene10.h"
#include "verdigrove/level01/Level01.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/SceneWatcher.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level01/entities/Scene10Pavouk.h"

namespace verdigrove::level01::scenes {

using core::events::SceneWatcherEvent;
using platform::cat;
using platform::MovieClip;

namespace {

// Logs the name of the exit handler that leaveBy runs for.
void scene10Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Twig names follow one pattern. For example, twig 2 is clip vetev02, button vetev02Button and
// record key vetev02StateId.
std::string twigName(int twig) {
    return cat("vetev0", twig);
}
std::string twigButton(int twig) {
    return cat("vetev0", twig, "Button");
}
std::string twigKey(int twig) {
    return cat("vetev0", twig, "StateId");
}

// The channel of each twig's bend sound (twig 3: the first bend; the second takes 14).
int bendChannel(int twig) {
    switch (twig) {
        case 1:
            return 11;
        case 2:
            return 12;
        case 3:
            return 13;
        default:
            return 15;
    }
}

// A saved counter plus one, kept an int like the defaults.
platform::Value scene10Raised(const platform::Value& value) {
    // For example, 2 becomes the int 3, while 1.5 becomes 2.5 and stays a double.
    const double next = value.toNumber() + 1;
    if (next == static_cast<int>(next)) return static_cast<int>(next);
    return next;
}

}  // namespace

Level01Scene10::Level01Scene10() = default;

void Level01Scene10::enterSceneHandler(bool moveToNextFrame) {
    // Nothing below is redone when the base handler only steps to the next frame.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev.bunky")});
    std::vector<std::shared_ptr<MovieClip>> leaves;
    // Collects clips leaf01 to leaf05, the five leaves this scene hands to the leaf manager.
    for (int i = 1; i <= 5; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableMouse(clip<platform::Sprite>("vetev"));
    // The spider is fed each frame by partyFrameHandler and taken down in leaveBy and
    // removeListeners.
    pavouk = createEntity<entities::Scene10Pavouk>();

    const auto& record = sceneRecord();
    if (record["partyTraveling"].toBoolean()) {
        auto sounds = Level01SoundManager::instance();
        // Each arrival plays its walk-in with a footstep sound on channel 3. Arriving from 10
        // itself jumps to an end label, so the frame handler moves on to 10-start at once. Any
        // other previous scene leaves the timeline as it is.
        switch (record["previousSceneId"].toInt()) {
            case 8:
                gotoF("10-z-08-do-10", true);
                sounds->chozeni(3, 38);
                break;
            case 11:
                gotoF("10-z-11-do-10", true);
                sounds->chozeni(3, 34);
                break;
            case 9:
                gotoF("10-z-09-do-10", true);
                sounds->chozeni(3, 43);
                break;
            case 10:
                gotoF("10-z-09-do-10end", true);
                break;
            default:
                break;
        }
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene10::partyFrameHandler);
    }

    // While the lantern call is on, twigs are restored but none can be tapped.
    const bool armed = !sceneRecord(3)["panLampionCalling"].toBoolean();
    const auto& state = sceneRecord(10);
    struct Restore {
        int twig;
        int bent;  // where a bent twig stands
        void (Level01Scene10::*handler)();
    };
    const Restore restores[] = {{1, 24, &Level01Scene10::vetev01ButtonClickHandler},
                                {2, 20, &Level01Scene10::vetev02ButtonClickHandler},
                                {4, 56, &Level01Scene10::vetev04ButtonClickHandler}};
    // Twigs 1, 2 and 4 bend once. A counter of 0 arms the tap, and any other value parks the twig
    // bent; for example, twig 4 rests on frame 56.
    for (const auto& r : restores) {
        auto twig = clip(twigName(r.twig));
        if (state[twigKey(r.twig)].toNumber() == 0) {
            if (armed) aClick(twigButton(r.twig), r.handler);
            // Twigs 1 and 2 stay on whatever frame they show; twig 4 rests on its first.
            if (r.twig == 4) {
                twig->gotoAndStop(1);
            } else {
                twig->stop();
            }
        } else {
            twig->gotoAndStop(r.bent);
        }
    }
    auto twig3 = clip("vetev03");
    const double bends3 = state["vetev03StateId"].toNumber();
    // Twig 3 bends twice. After one bend it rests on frame 8 and stays tappable, with its button
    // 370 high; after two or more it rests on frame 29 with no tap.
    if (bends3 == 0) {
        if (armed) aClick("vetev03Button", &Level01Scene10::vetev03ButtonClickHandler);
        twig3->gotoAndStop(1);
    } else if (bends3 == 1) {
        if (armed) aClick("vetev03Button", &Level01Scene10::vetev03ButtonClickHandler);
        clip<platform::Sprite>("vetev03Button")->setHeight(370);
        twig3->gotoAndStop(8);
    } else {
        twig3->gotoAndStop(29);
    }
    enterMusicHandler();
}

void Level01Scene10::enterMusicHandler() {
    auto sounds = Level01SoundManager::instance();
    if (sounds->oslavaMusic) return;
    // The lantern-call tracks start only on channels 4 and 5 that are free.
    if (sceneRecord(3)["panLampionCalling"].toBoolean()) {
        if (!sounds->hasChannel(4)) sounds->playMusic("scene03podklad", 4, 1000, 0);
        if (!sounds->hasChannel(5)) sounds->playMusic("scene03kytaranaprichod", 5, 0, 0);
    } else if (sceneRecord()["partyTraveling"].toBoolean()) {
        if (sceneRecord()["previousSceneId"].toInt() == 9) {
            // The mayflies' voices from scene 9 go on quietly here.
            sounds->fadeTo(2.0, 9, 0.3, 0);
            sounds->setLoopedMusic(true);
        }
        sounds->loopMusic(false);
    }
}

void Level01Scene10::partyFrameHandler(platform::Event& event) {
    // The spider runs on every frame, but label checks run only on frames where the movie moved. A
    // walk-in end sets the frame to stop on at 10-start, and reaching 10-start arms the exits.
    const bool moved = frameStep();
    if (pavouk) pavouk->movieFrameExecutor();
    if (moved) {
        if (atLabel("10-z-08-do-10end") || atLabel("10-z-11-do-10end") || atLabel("10-z-09-do-10end")) {
            _gotoFrameAndStop = labelFrame("10-start");
        } else if (atLabel("10-start")) {
            fEnter();
        }
        // Each walk-out end changes to its target scene and returns before any sound or frame
        // handling.
        const std::pair<const char*, int> walkOuts[] = {
            {"10-z-10-do-08end", 8}, {"10-z-10-do-09end", 9}, {"10-z-10-do-11end", 11}};
        for (const auto& [label, target] : walkOuts) {
            if (atLabel(label)) {
                levelAs()->changeScene(target, 0, true, true, 10000);
                return;
            }
        }
    }
    auto sounds = Level01SoundManager::instance();
    // The footstep sound on channel 3 is cut once its position passes 23.
    if (sounds->getPosition(3) > 23) sounds->stopChannel(3);
    // For example, twig 2's flower fades its loop in on channel 9 at frames 30 and 205 and out at
    // 165 and 285.
    flowerSounds(1, 8, {30}, {235});
    flowerSounds(2, 9, {30, 205}, {165, 285});
    flowerSounds(3, 10, {30}, {315});
    flowerSounds(4, 11, {20, 200}, {110, 280});
    // The bee plays one buzz at frame 270 and the other at 610.
    if (auto bee = findClip("vcela03")) {
        const int frame = bee->currentFrame();
        if (frame == 270 || frame == 610) {
            sounds->playSound(frame == 270 ? "cmelak1" : "cmelak2", 7, 0, 0);
            // Channel 15, as the scene has always done (twig 4's bend sound), not the buzz's 7.
            sounds->setVolume(15, 0.5);
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene10::flowerSounds(int twig, int channel, std::initializer_list<int> fadeIn,
                                  std::initializer_list<int> fadeOut) {
    // A twig without a kvitek child has no flower sound. A fade-in is skipped while channel 3
    // still plays the footsteps.
    auto flower = findClip(twigName(twig) + ".kvitek");
    if (!flower) return;
    const int frame = flower->currentFrame();
    auto sounds = Level01SoundManager::instance();
    for (int f : fadeIn) {
        if (frame == f && !sounds->hasChannel(3))
            sounds->fadeInSound(0.7, "scene09vetev_loop_vetvicka", channel, 1000, true, 0.5);
    }
    for (int f : fadeOut) {
        if (frame == f) sounds->fadeOutMusic(0.7, channel, false);
    }
}

void Level01Scene10::fEnter() {
    // Arms the three exits; each click goes through leaveBy.
    initializeTravelButtons({clip<platform::Sprite>("button11"), clip<platform::Sprite>("button8"),
                             clip<platform::Sprite>("button9")},
                            true);
    setTravelButtonsAllowed(true);
    aClick("button11", &Level01Scene10::button11ClickHandler, 0);
    aClick("button8", &Level01Scene10::button8ClickHandler, 0);
    aClick("button9", &Level01Scene10::button9ClickHandler, 0);
    aEnd(&Level01Scene10::hideTravelButtons);
}

void Level01Scene10::button8ClickHandler() {
    leaveBy("button8ClickHandler", "button8", "10-z-10-do-08");
}
void Level01Scene10::button9ClickHandler() {
    leaveBy("button9ClickHandler", "button9", "10-z-10-do-09");
}
void Level01Scene10::button11ClickHandler() {
    leaveBy("button11ClickHandler", "button11", "10-z-10-do-11");
}

void Level01Scene10::leaveBy(const std::string& handler, const std::string& button, const std::string& walk) {
    scene10Log(handler);
    // All three exit listeners come off first, so only one walk-out runs. The level's buttons are
    // then blocked, its timer woken, and the spider's buttons removed.
    rClick("button11", &Level01Scene10::button11ClickHandler, true);
    rClick("button8", &Level01Scene10::button8ClickHandler, true);
    rClick("button9", &Level01Scene10::button9ClickHandler, true);
    rEnd(&Level01Scene10::hideTravelButtons);
    gotoF(walk, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    auto level = levelAs();
    level->blockButtons();
    level->timerWakeUp(true, 10000);
    Level01SoundManager::instance()->chozeni(0, 0);
    if (pavouk) pavouk->removeButtons();
}

void Level01Scene10::vetev01ButtonClickHandler() {
    bendOnce(1);
}
void Level01Scene10::vetev02ButtonClickHandler() {
    bendOnce(2);
}
void Level01Scene10::vetev04ButtonClickHandler() {
    bendOnce(4);
}

// The counter goes from 0 to 1, and the twig plays its bend from frame 2 until the watcher sees
// the clip end. The clink plays on the twig's own channel before the level's check runs.
void Level01Scene10::bendOnce(int twig) {
    rClick(twigButton(twig), platform::Callback{}, true);
    auto& value = sceneRecord(10)[twigKey(twig)];
    value = scene10Raised(value);
    clip(twigName(twig))->gotoAndPlay(2);
    watchBend(twigName(twig), false);
    Level01SoundManager::instance()->playSound("scene09vetev_cinkani", bendChannel(twig), 0, 0);
    vetevCheck();
}

void Level01Scene10::vetev03ButtonClickHandler() {
    auto twig = clip("vetev03");
    const int frame = twig->currentFrame();
    // Taps are taken only while twig 3 rests on frame 1 or 8, so a tap during a bend does nothing.
    if (frame != 1 && frame != 8) return;
    auto& value = sceneRecord(10)["vetev03StateId"];
    value = scene10Raised(value);
    auto sounds = Level01SoundManager::instance();
    // The first bend plays from frame 2 and shrinks the button to 70 high; the second removes the
    // tap and plays from frame 9.
    if (frame == 1) {
        twig->gotoAndPlay(2);
        clip<platform::Sprite>("vetev03Button")->setHeight(70);
        sounds->playSound("scene09vetev_cinkani", 13, 0, 0);
    } else {
        rClick("vetev03Button", &Level01Scene10::vetev03ButtonClickHandler, true);
        twig->gotoAndPlay(9);
        sounds->playSound("scene09vetev_cinkani", 14, 0, 0);
    }
    watchBend("vetev03", true);
    vetevCheck();
}

void Level01Scene10::watchBend(const std::string& twig, bool atLabel) {
    // The scene's own watcher: it ends with the scene, so a bend still running then stops nothing.
    auto watcher = watch(clip(twig));
    auto stop = platform::listener(this, &Level01Scene10::swVetevStopHandler);
    listen(watcher, SceneWatcherEvent::END_REACHED, stop);
    // With atLabel true the stop also fires on a label, not only at the clip's end.
    if (atLabel) listen(watcher, SceneWatcherEvent::LABEL_REACHED, stop);
}

void Level01Scene10::swVetevStopHandler(SceneWatcherEvent& event) {
    // Stops the watched clip and destroys its watcher, so each bend is stopped once; an event
    // without a watcher is ignored.
    const auto& watcher = event.sceneWatcher();
    if (!watcher) return;
    if (watcher->timeline) watcher->timeline->stop();
    watcher->destroy();
}

void Level01Scene10::vetevCheck() {
    // Forwards to the level object, cast to Level01.
    levelAs<Level01>()->vetevCheck();
}

void Level01Scene10::removeListeners() {
    // Every twig and exit tap comes off whether or not it was armed. Channels 7 to 15, covering
    // the buzz, the flower loops and the bend sounds, fade out over 0.3. The spider then leaves
    // and its pointer is cleared.
    LevelScene::removeListeners();
    rClick("vetev01Button", &Level01Scene10::vetev01ButtonClickHandler, true);
    rClick("vetev02Button", &Level01Scene10::vetev02ButtonClickHandler, true);
    rClick("vetev03Button", &Level01Scene10::vetev03ButtonClickHandler, true);
    rClick("vetev04Button", &Level01Scene10::vetev04ButtonClickHandler, true);
    rClick("button11", &Level01Scene10::button11ClickHandler, true);
    rClick("button8", &Level01Scene10::button8ClickHandler, true);
    rClick("button9", &Level01Scene10::button9ClickHandler, true);
    auto sounds = Level01SoundManager::instance();
    for (int channel = 7; channel <= 15; ++channel)
        sounds->fadeOutMusic(0.3, channel, true);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene10::partyFrameHandler);
    if (pavouk) {
        pavouk->exitSceneHandler();
        pavouk = nullptr;
    }
}

}  // namespace verdigrove::level01::scenes
