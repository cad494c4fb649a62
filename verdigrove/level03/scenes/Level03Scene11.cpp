/*
 * Runs scene 11 of level 3 as a chain of timeline labels and saved flags. A tap on "rybarButton"
 * plays "11-rybar01". A worm dropped on that button sets zizalaUsed_, and the next frame event at
 * the crossroads starts "11-rybar02", whose end writes the records and changes to scene 24. Coming
 * back from scene 24, or re-entering with scene 24's rybarAnimation set, plays "11-rybar03", whose
 * "rakFished" label arms the tap on "rak". The worm drag goes through drag_ and MouseManager end
 * and move handlers, which zizalaUseHandler and removeListeners take off again.
 */
#include "verdigrove/level03/scenes/Level03Scene11.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03.h"

namespace verdigrove::level03::scenes {

using platform::cat;

namespace {

constexpr const char* CROSSROADS11 = "11-rozcesti01";
// Fade times for the bed: in on entry, out in removeListeners.
constexpr double BED_FADE_IN11 = 3;
constexpr double BED_FADE_OUT11 = 2;
// Duration of the tween that takes "rak" to alpha 0 after its tap.
constexpr double CRAB_FADE11 = 0.3;
// The crab's arrival in the bar: frames later, and the HUD's slide.
constexpr int RAK_IN_DELAY11 = 25;
constexpr int RAK_IN_OPEN11 = 75;

// The fisherman's cues: the label and the sound it plays on its channel.
struct Cue11 {
    const char* label;
    const char* sound;
    int channel;
};
// reactToLabel plays the first cue whose label is reached, on that cue's channel; only
// "stahneSound" uses channel 10, the rest use 9.
constexpr Cue11 CUES11[] = {{"rybarSound1", "scene11vypravi_ze_potrebuje_zizalu", 9},
                            {"nahodiSound", "scene11nahodi", 9},
                            {"pcheSound", "11pche", 9},
                            {"rybkaSound", "11pripluje_rybka", 9},
                            {"cloumaSound", "11ryba_clouma_prutem", 9},
                            {"stahneSound", "11ryba_stahne_rybare", 10},
                            {"priplujeSound", "11pripluje_na_rybe", 9},
                            {"podekujeSound", "11podekuje", 9}};

void write11(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene11::Level03Scene11() = default;
Level03Scene11::~Level03Scene11() = default;

void Level03Scene11::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    disableGraphics({findClip<platform::DisplayObject>("vetev.bunky")});
    disableMouse(clip<platform::Sprite>("vetev"));
    initializeTravelButtons({clip<platform::Sprite>("button10"), clip<platform::Sprite>("button12")}, true);
    populateRunArray();
    auto& record = sceneRecord(11);
    const bool fished = record["rakFished"].toBoolean();
    // For example, fished and not taken shows "rak"; fished and taken hides it; not fished hides
    // it as well.
    clip<platform::DisplayObject>("rak")->setVisible(fished && !record["rakTaken"].toBoolean());
    if (fished) {
        // He is gone, and so is the place to tap him.
        clip<platform::DisplayObject>("rybar")->setVisible(false);
        clip<platform::DisplayObject>("rybarButton")->setVisible(false);
    }
    // The arrival comes before the music and the visited flag, and the frame listener is added
    // last.
    arrive();
    enterMusicHandler();
    record["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene11::partyFrameHandler);
}

void Level03Scene11::arrive() {
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // Any previous id other than 10, 12, 24 and 11 leaves the movie untouched here.
    if (previous == 10) {
        walkIn("11-z-10-do-11", CROSSROADS11);
    } else if (previous == 12) {
        walkIn("11-z-12-do-11", CROSSROADS11);
    } else if (previous == 24) {
        pullInCrab();
    } else if (previous == 11) {
        // Restored after the catch: the return plays again, with the menu left as it is.
        if (sceneRecord(24)["rybarAnimation"].toBoolean()) {
            pullInCrab();
        } else {
            gotoFrameStop(labelFrame(CROSSROADS11));
        }
    }
}

void Level03Scene11::pullInCrab() {
    gotoF("11-rybar03", true);
    // The pull-in sound starts together with the timeline on VOICE_CHANNEL, and the standing
    // "rybar" clip is hidden.
    sounds()->playSound("11pritahne_raka", VOICE_CHANNEL, 0, 0);
    clip<platform::DisplayObject>("rybar")->setVisible(false);
}

void Level03Scene11::enterMusicHandler() {
    auto manager = sounds();
    if (manager->oslavaMusic) return;
    // Music looping is switched off for this scene; removeListeners switches it back on.
    manager->setLoopedMusic(false);
    manager->fadeInSound(BED_FADE_IN11, "scene11podklad_rybar", BED_CHANNEL, Level03SoundManager::BED_LOOPS,
                         false, 1);
}

void Level03Scene11::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) write11(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // Labels are handled only when the frame changed; the pending-cast check below runs on every
    // event.
    if (frameStep()) reactToLabel();
    // The cast starts as soon as the party stands at the crossroads after a counted drop.
    if (zizalaUsed_ && currentFrame() == labelFrame(CROSSROADS11)) {
        write11("zizalaUsed");
        // Cleared before the jump, so the cast starts once per counted drop.
        zizalaUsed_ = false;
        gotoF("11-rybar02", true);
        clip<platform::DisplayObject>("rybar")->setVisible(false);
        sounds()->playSound("11objevi_se_zizala", WORM_CHANNEL, 0, 0);
    }
    sceneFrameHandler(&event);
}

void Level03Scene11::reactToLabel() {
    // Each branch returns or ends the chain, so only one label acts per step.
    if (atLabel(CROSSROADS11)) {
        fEnter();
        frameCheck = false;
        return;
    }
    if (atLabel("11-rybar01end")) {
        // At the end of the story the standing clip comes back and the party waits at the
        // crossroads.
        clip<platform::DisplayObject>("rybar")->setVisible(true);
        standAt(CROSSROADS11);
        return;
    }
    for (const auto& cue : CUES11) {
        if (!atLabel(cue.label)) continue;
        sounds()->playSound(cue.sound, cue.channel, 0, 0);
        return;
    }
    if (atLabel("rakFished")) {
        sceneRecord(11)["rakFished"] = true;
        // With rybarAnimation cleared, a later arrival with previous id 11 stops at the crossroads
        // instead of pulling in the crab again.
        sceneRecord(24)["rybarAnimation"] = false;
        armRak();
    } else if (atLabel("kartaRybar")) {
        awardCard("rybar");
    } else if (atLabel("11-rybar03end")) {
        standAt(CROSSROADS11);
    } else if (atLabel("11-rybar02end")) {
        sceneRecord(11)["zizalaUsed"] = true;
        // Set before changeScene; while rybarAnimation is true, arrive() with previous id 11
        // replays "11-rybar03".
        sceneRecord(24)["rybarAnimation"] = true;
        levelAs()->changeScene(24, 0);
    }
}

void Level03Scene11::armRak() {
    clip<platform::DisplayObject>("rak")->setVisible(true);
    aClick("rak", &Level03Scene11::rakClickHandler, 1);
}

void Level03Scene11::fEnter() {
    // Nothing while a counted drop waits: the cast starts in this frame event.
    if (zizalaUsed_) return;
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button10", &Level03Scene11::button10ClickHandler, 0);
    aClick("button12", &Level03Scene11::button12ClickHandler, 0);
    aEnd(&Level03Scene11::hideTravelButtons);
    auto& record = sceneRecord(11);
    // After the catch the exits stay, the fisherman and his button are hidden, and "rak" is armed
    // only until it is taken; no fisherman tap or worm is offered.
    if (record["rakFished"].toBoolean()) {
        clip<platform::DisplayObject>("rybar")->setVisible(false);
        clip<platform::DisplayObject>("rybarButton")->setVisible(false);
        if (!record["rakTaken"].toBoolean()) armRak();
        return;
    }
    aClick("rybarButton", &Level03Scene11::rybarButtonHandler, 1);
    // The worm is offered while held; while it is held or on its way home it is not.
    if (!record["zizalaUsed"].toBoolean() && sceneRecord(14)["zizalaTaken"].toBoolean() && !wormAway_)
        aObjectivesClick("zizala", &Level03Scene11::zizalaDragStartHandler);
}

void Level03Scene11::rybarButtonHandler() {
    // The exits and the fisherman tap go before the story plays, and travel stays off until fEnter
    // at the story's end.
    removeSceneTaps();
    setTravelButtonsAllowed(false);
    gotoF("11-rybar01", true);
    clip<platform::DisplayObject>("rybar")->setVisible(false);
}

void Level03Scene11::removeSceneTaps() {
    rClick("button10", platform::Callback{}, true);
    rClick("button12", platform::Callback{}, true);
    rClick("rybarButton", platform::Callback{}, true);
}

void Level03Scene11::zizalaDragStartHandler() {
    write11("zizalaDragStartHandler");
    // The worm's bar tap is removed for the drag; wormAway_ keeps fEnter from adding it back
    // before the icon is home.
    rObjectivesClick("zizala", platform::Callback{});
    wormAway_ = true;
    auto mouse = core::MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Level03Scene11::zizalaUseHandler));
    mouse->aMove(platform::callback(this, &Level03Scene11::inventoryMoveHandler));
    setTravelButtonsAllowed(false);
    // drag_ takes the icon "zizala" from the level, and inventoryMoveHandler keeps it following
    // the pointer.
    drag_.start(levelAs(), "zizala");
}

void Level03Scene11::inventoryMoveHandler() {
    drag_.follow();
}

void Level03Scene11::zizalaUseHandler() {
    write11("zizalaUseHandler");
    auto mouse = core::MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Level03Scene11::zizalaUseHandler));
    mouse->rMove(platform::callback(this, &Level03Scene11::inventoryMoveHandler));
    // Both handlers come off before the drop test, so one touch end decides the drop. A hit on
    // "rybarButton" counts the drop. A miss tweens the icon home over HOME_TIME, and only the
    // tween's completion gives back the tap and the exits.
    if (drag_.drop(findClip<platform::DisplayObject>("rybarButton"))) {
        write11("zizalaUseHandler OK");
        rybarZizalaHandler();
    } else {
        write11("zizalaUseHandler BACK");
        if (auto icon = drag_.icon()) {
            tweenTo(
                icon, core::BarItemDrag::HOME_TIME,
                drag_.homeVars().onComplete(platform::callback(this, &Level03Scene11::zizalaBackHandler)));
        }
    }
    // Set whatever the drop's outcome.
    levelAs()->inventoryOpen = Level03::OPEN_AND_CLOSE;
}

void Level03Scene11::zizalaBackHandler() {
    wormAway_ = false;
    aObjectivesClick("zizala", &Level03Scene11::zizalaDragStartHandler);
    setTravelButtonsAllowed(true);
}

void Level03Scene11::rybarZizalaHandler() {
    // wormAway_ stays true, so the worm is not offered again; the cast waits for partyFrameHandler
    // to see the crossroads frame.
    zizalaUsed_ = true;
    levelAs<Level03>()->animateObjectives("zizala out", 0, 0);
    removeSceneTaps();
    levelAs()->blockButtons();
    setTravelButtonsAllowed(false);
}

void Level03Scene11::rakClickHandler() {
    // The tap goes first, so a second tap cannot award the card twice.
    rClick("rak", platform::Callback{}, false);
    sceneRecord(11)["rakTaken"] = true;
    // Slides "rak" into the bar, with RAK_IN_DELAY11 and RAK_IN_OPEN11 as the two timing values.
    levelAs<Level03>()->animateObjectives("rak in", RAK_IN_DELAY11, RAK_IN_OPEN11);
    tweenTo(clip<platform::DisplayObject>("rak"), CRAB_FADE11, platform::TweenVars().alpha(0));
    sounds()->playSound("scene11kliknuti_na_kraba", CRAB_CHANNEL, 0, 0);
    awardCard("rakInv");
}

void Level03Scene11::button10ClickHandler() {
    leave("button10", "11-z-11-do-10", 10);
}

void Level03Scene11::button12ClickHandler() {
    leave("button12", "11-z-11-do-12", 12);
}

void Level03Scene11::leave(const std::string& button, const std::string& walk, int sceneId) {
    removeSceneTaps();
    // The worm cannot be given on the way out.
    rObjectivesClick("zizala", platform::Callback{});
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene11::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level03Scene11::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene11::partyFrameHandler);
    auto mouse = core::MouseManager::instance();
    // Removed here as well, for a scene that ends while a drag still holds them.
    mouse->rMove(platform::callback(this, &Level03Scene11::inventoryMoveHandler));
    mouse->rEnd(platform::callback(this, &Level03Scene11::zizalaUseHandler));
    rEnd(&Level03Scene11::hideTravelButtons);
    removeSceneTaps();
    rClick("rak", platform::Callback{}, false);
    rObjectivesClick("zizala", platform::Callback{});
    auto manager = sounds();
    // Turns looping back on after enterMusicHandler switched it off.
    manager->setLoopedMusic(true);
    manager->fadeOutMusic(BED_FADE_OUT11, BED_CHANNEL, true);
    // The icon home whenever a drag began in this visit, wherever it was left.
    drag_.restore();
}

}  // namespace verdigrove::level03::scenes
