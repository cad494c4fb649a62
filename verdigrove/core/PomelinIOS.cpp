/*
 * Drives the app's start-up, its screen scaling, its story films and its loading aids. beginRatio
 * classifies the screen's aspect, scales the game to a fixed size and builds the container tree.
 * finishStart then plays the intro clip, which leads on a timer (or a click) to opening the save
 * data and creating the menu. The six play operations share startVideo, which waits for the
 * stage-video availability report before choosing a hardware surface or a display-list Video;
 * videoEnded then continues the story from the film's name. The shared state is videoPlaying:
 * empty means no film, and every film handler checks it.
 */
#include "verdigrove/core/PomelinIOS.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/files/File.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/Capabilities.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/media/NetStreamClient.h"
#include "platform/media/StageVideo.h"
#include "platform/media/StageVideoAvailabilityEvent.h"
#include "platform/media/StageVideoEvent.h"
#include "platform/media/Video.h"
#include "platform/media/VideoService.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/BezierPlugin.h"
#include "platform/tween/BezierThroughPlugin.h"
#include "platform/tween/ColorTransformPlugin.h"
#include "platform/tween/FramePlugin.h"
#include "platform/tween/SoundTransformPlugin.h"
#include "platform/tween/TintPlugin.h"
#include "platform/tween/TransformMatrixPlugin.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/VolumePlugin.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAchievements.h"
#include "verdigrove/core/CardsHandler2.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

namespace {

using platform::cat;
using platform::deref;

// All diagnostics go to the console singleton, whose display lives in consoleContainer once
// buildContainers has run.
void pomelinLog(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The status code that marks a stream's natural end; videoStatusHandler reacts to no other code.
constexpr const char* PLAY_STOP = "NetStream.Play.Stop";
// Worked values: 960 * 1.065625 = 1023 and 600 * 1.065625 = 639.375, which truncates to gh = 639
// in scaleWindowRatio.
constexpr double FIXED_FACTOR = 1.065625;
// The screen the game is laid out for, whatever the device reports.
constexpr int FIXED_WIDTH = 1092;
constexpr int FIXED_HEIGHT = 682;

// True only for the six film names; the empty string that marks no film gives false, which the
// skip and end handlers rely on.
bool isFilm(std::string_view name) {
    for (const char* film : {PomelinIOS::INTRO, PomelinIOS::INTRO_B, PomelinIOS::HOUBY, PomelinIOS::VIDEO45,
                             PomelinIOS::STRAZCE, PomelinIOS::OUTRO}) {
        if (name == film) return true;
    }
    return false;
}

// Callers expect a level to be loaded: the loader's content is the running Level.
Level& pomelinRunningLevel() {
    return deref(LevelLoader::instance()->content(), "level");
}

}  // namespace

PomelinIOS::PomelinIOS() = default;

PomelinIOS::~PomelinIOS() = default;

// The path is resolved against the application directory; the obb argument plays no part here.
std::string PomelinIOS::getFileUrl(const std::string& path, const std::string& obb) {
    return platform::File::applicationDirectory().resolvePath(path).url();
}

// The flag lives on the menu handler, so it can only be read or set after createVerdigroveMenu has
// run.
bool PomelinIOS::menuOnOff() const {
    return deref(menuHandler, "menuHandler").menuOnOff;
}

void PomelinIOS::setMenuOnOff(bool value) {
    deref(menuHandler, "menuHandler").menuOnOff = value;
}

bool PomelinIOS::allowMenu() const {
    return _allowMenu;
}

void PomelinIOS::setAllowMenu(bool value) {
    // Only a real change reaches the menu, so repeated calls with the same value do nothing.
    if (value == _allowMenu) return;
    _allowMenu = value;
    if (value) {
        enableMenuHandler();
    } else {
        // Passing true only disables the menu; open map or card panels of the level stay as they
        // are.
        disableMenuHandler(true);
    }
}

// ---- Scaling and containers ----

void PomelinIOS::beginRatio() {
    // The device may report either orientation; the max/min below makes the wider side scwidth
    // whatever the order.
    int b = platform::Capabilities::screenResolutionX;
    int e = platform::Capabilities::screenResolutionY;
    // Debug mode 3 measures the stage instead of the device, so a desktop window can stand in for
    // a screen.
    if (debugEnabled == 3) {
        auto& stage = deref(stageShared(), "stage");
        b = static_cast<int>(stage.width());
        e = static_cast<int>(stage.height());
    }
    scwidth = std::max(b, e);
    scheight = std::min(b, e);
    pomelinLog(cat(":scwidth:", scwidth, " / scheight:", scheight));

    ratioSwitch = 0;
    // Examples: 2048 x 1536 gives exactly 4/3 (class 1), 1920 x 1080 gives 16/9 (class 2), 2560 x
    // 1600 gives 1.6 (class 3), 2732 x 2048 gives about 1.334, which is not exact, so class 4, and
    // 2436 x 1125 gives about 2.165 (class 5).
    const double x = static_cast<double>(scwidth) / static_cast<double>(scheight);
    // Exact comparisons: the classes are the device families' exact ratios.
    if (x == 4.0 / 3.0) {
        ratioSwitch = 1;
        pomelinLog("ratio == 4 / 3 /// 1");
    } else if (x == 16.0 / 9.0) {
        ratioSwitch = 2;
        pomelinLog("ratio == 16 / 9 /// 2");
    } else if (x == 1.6) {
        ratioSwitch = 3;
        pomelinLog("ratio == 16 / 10 or other /// 3");
    } else if (x < 1.6) {
        ratioSwitch = 4;
        pomelinLog("ratio > other /// 4");
    } else {
        ratioSwitch = 5;
        pomelinLog("ratio > other /// 5");
    }

    // The measured size only fed ratioSwitch and x; from here on the layout uses the fixed size
    // and factor, whatever the device.
    scwidth = FIXED_WIDTH;
    scheight = FIXED_HEIGHT;
    factor = FIXED_FACTOR;
    buildContainers();
    // The containers must exist before scaling, and the raw ratio x reaches the touch-input
    // manager through this call.
    scaleWindowRatio(factor, x);
    finishStart();
}

void PomelinIOS::begin() {
    pomelinLog("pomelin begin start");
    // Only the logged label depends on the resolution; an exact 0.75 height-to-width ratio is
    // reported as 4:3 and anything else as 16:9.
    const double y = static_cast<double>(platform::Capabilities::screenResolutionY);
    const double x = static_cast<double>(platform::Capabilities::screenResolutionX);
    pomelinLog(y / x == 0.75 ? "pomelin CAP 4:3" : "pomelin CAP 16:9");
    // These presets are recomputed by scaleWindow from the factor.
    gw = 1024;
    gh = 640;
    factor = 1.0666666666666667;
    buildContainers();
    // Set before scaleWindow, so the touch offset dy it copies is 64.
    gameContainer->setY(64);
    scaleWindow(factor);
    finishStart();
}

void PomelinIOS::buildContainers() {
    platform::TweenPlugin::activate<platform::FramePlugin, platform::BezierPlugin,
                                    platform::BezierThroughPlugin, platform::SoundTransformPlugin,
                                    platform::VolumePlugin, platform::TintPlugin,
                                    platform::ColorTransformPlugin, platform::TransformMatrixPlugin>();
    // One shared pointer to this object is handed to the loader, the world model and later the
    // menu, so they can call back.
    auto self = sharedAs<PomelinIOS>();

    // The order of addChild sets the stacking: game behind menu, menu behind console.
    gameContainer = std::make_shared<platform::Sprite>();
    gameContainer->setFocusRect(false);
    addChild(gameContainer);
    menuContainer = std::make_shared<platform::Sprite>();
    menuContainer->setFocusRect(false);
    addChild(menuContainer);

    levelLoader = LevelLoader::instance();
    // levelLoader goes in first, so levelDisplay and the touch-input manager are drawn above it.
    gameContainer->addChild(levelLoader);
    levelLoader->rootApplication = self;
    levelDisplay = std::make_shared<platform::Sprite>();
    gameContainer->addChild(levelDisplay);
    WorldModel::instance()->rootApplication = self;
    gameContainer->addChild(MouseManager::instance());

    consoleContainer = std::make_shared<platform::Sprite>();
    // The console container's children take no mouse input of their own.
    consoleContainer->setMouseChildren(false);
    addChild(consoleContainer);
    pellvar::utils::Console::getInstance()->setContainer(consoleContainer);
}

void PomelinIOS::finishStart() {
    // Debug level 1 schedules the call, but createDebugMenu builds buttons only from level 2
    // upward.
    if (debugEnabled != 0)
        platform::TweenMax::delayedCall(0.5, platform::callback(this, &PomelinIOS::createDebugMenu));
    playUvod();
    pomelinLog("pomelin begin end");
}

void PomelinIOS::scaleWindowRatio(double targetFactor, double ratio) {
    pomelinLog(cat("scaleWindow targetFactor:", targetFactor, " / ratio:", ratio));
    // Both containers start at the top edge and share one scale, so menu and game stay aligned.
    menuContainer->setY(0);
    gameContainer->setY(0);
    factor = targetFactor;
    gameContainer->setScaleY(factor);
    gameContainer->setScaleX(factor);
    menuContainer->setScaleY(factor);
    menuContainer->setScaleX(factor);
    // The mask is given in unscaled game units, because it is applied inside the scaled game
    // container.
    createGameMask(960, 600);
    gw = static_cast<int>(factor * 960);
    gh = static_cast<int>(factor * 600);
    // The touch-input manager converts screen touches to game units with these statics. dx and dy
    // are read after the reset above, so they are the offsets in force now. With the fixed factor,
    // factor60 = 639 / 600 = 1.065 and factorInv = 600 / 639, about 0.939.
    MouseManager::ratio = ratio;
    MouseManager::factor = factor;
    MouseManager::gw = gw;
    MouseManager::gh = gh;
    MouseManager::dx = gameContainer->x();
    MouseManager::dy = gameContainer->y();
    MouseManager::factor60 = gh / 600.0;
    MouseManager::factorInv = 600.0 / gh;
    pomelinLog(cat("gameContainer.factor:", factor));
}

void PomelinIOS::scaleWindow(double targetFactor) {
    factor = targetFactor;
    pomelinLog(cat("POMELIN scaleWindow:", factor));
    // Unlike scaleWindowRatio, this scales only the game container and leaves the menu container
    // at its own scale and position.
    gameContainer->setScaleY(factor);
    gameContainer->setScaleX(factor);
    createGameMask(960, 600);
    gw = static_cast<int>(factor * 960);
    gh = static_cast<int>(factor * 600);
    pomelinLog(cat("POMELIN gw:", gw, " / gh:", gh));
    MouseManager::factor = factor;
    MouseManager::gw = gw;
    MouseManager::gh = gh;
    MouseManager::dx = gameContainer->x();
    MouseManager::dy = gameContainer->y();
    MouseManager::factor60 = gh / 600.0;
    MouseManager::factorInv = 600.0 / gh;
}

void PomelinIOS::createGameMask(int width, int height) {
    pomelinLog(cat("-creategamemask width:", width, " / height:", height));
    // A scroll rectangle clips each display to 960 x 600 in its own coordinates, so level art
    // outside the play area is not shown.
    const platform::Rectangle rect(0, 0, width, height);
    deref(levelLoader, "levelLoader").setScrollRect(rect);
    deref(levelDisplay, "levelDisplay").setScrollRect(rect);
}

// ---- Start sequence ----

void PomelinIOS::playUvod() {
    pomelinLog("playUvod");
    // The clip is added to the root last, so it covers the game, the menu and the console while it
    // plays.
    uvod = UvodClass.create();
    uvod->setX(512);
    uvod->setY(320);
    addChild(uvod);
    // The clip is ours; its listener must not keep us alive.
    uvod->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                           platform::listener(this, &PomelinIOS::skipUvodHandler), false, 0, true);
    uvod->gotoAndPlay(1);
    // After 6.5 seconds the start goes on without a click; a click goes through skipUvodHandler
    // instead.
    platform::TweenMax::delayedCall(6.5, platform::callback(this, &PomelinIOS::loadSettingsData));
}

void PomelinIOS::skipUvodHandler(platform::Event&) {
    // Cancelling the pending call first makes sure loadSettingsData runs only once, whichever
    // comes first.
    platform::TweenMax::killDelayedCallsTo(platform::callback(this, &PomelinIOS::loadSettingsData));
    loadSettingsData();
}

void PomelinIOS::loadSettingsData() {
    auto& clip = deref(uvod, "uvod");
    // Removing the listener keeps a late click from starting the chain a second time.
    clip.removeEventListener(platform::MouseEvent::MOUSE_DOWN,
                             platform::listener(this, &PomelinIOS::skipUvodHandler));
    clip.stop();
    removeChild(uvod);
    uvod = nullptr;
    // The data start is delayed again, with the delay 5 and the flag set; by then the intro clip
    // is gone.
    platform::TweenMax::delayedCall(5, platform::callback(this, &PomelinIOS::dataInit), true);
}

void PomelinIOS::dataInit() {
    auto saver = DataSaver::instance();
    // The save key picks this app's stored data. This object is handed over so the saver can
    // report back through the loaded handlers below.
    saver->init("verdigroveIOS", sharedAs<PomelinIOS>());
    saver->loadSettingsData();
    saver->returnSlots();
}

void PomelinIOS::settingsDataLoadedHandler() {
    createVerdigroveMenu();
}

void PomelinIOS::createVerdigroveMenu() {
    // rootApplication is set before begin, so the menu can reach this object while it starts. The
    // album is created here but is only shown by addCards.
    menuHandler = std::make_shared<MenuHandler>();
    deref(menuContainer, "menuContainer").addChild(menuHandler);
    menuHandler->rootApplication = sharedAs<PomelinIOS>();
    menuHandler->begin();
    cards = std::make_shared<CardsHandler2>();
}

void PomelinIOS::imageDataLoadedHandler() {
    deref(menuHandler, "menuHandler").imageDataLoadedHandler();
}

void PomelinIOS::loadSlot(bool autoSlot) {
    // The flag is passed straight to the world model; once the model is loaded,
    // worldModelLoadedHandler loads the level it names.
    WorldModel::instance()->loadModel(autoSlot);
}

void PomelinIOS::worldModelLoadedHandler() {
    LevelLoader::instance()->loadLevel();
}

void PomelinIOS::addCards() {
    deref(cards, "cards").addCards();
    // Index 0 puts the album behind the menu inside the menu container.
    deref(menuContainer, "menuContainer").addChildAt(cards, 0);
}

void PomelinIOS::removeCards() {
    // Does nothing unless the album is actually shown, so a second call closes nothing.
    if (!cards || !menuContainer || !menuContainer->contains(cards)) return;
    cards->close();
    menuContainer->removeChild(cards);
}

void PomelinIOS::backToMenu() {
    pomelinLog("Pomelin backToMenu");
    auto loader = LevelLoader::instance();
    // A level is unloaded only if one is loaded; from the intro screen there is nothing to unload.
    if (loader->content()) {
        pomelinLog("Pomelin has content");
        deref(loader->verdigroveLoader, "verdigroveLoader").unloadLevel();
    }
    // This enables the menu only if it was disallowed before; see setAllowMenu.
    setAllowMenu(true);
    auto& menu = deref(menuHandler, "menuHandler");
    menu.isInIntroScreen = true;
    menu.initIntroScreen();
    menu.addIntroScreen();
}

void PomelinIOS::exitHandler() {
    pomelinLog("pomelin exitHandler");
}

void PomelinIOS::enableMenuHandler() {
    // While the skip button is showing (a film or cut-scene plays), the menu stays disabled.
    if (!skipButtonVisible()) deref(menuHandler, "menuHandler").enableMenuHandler(true);
}

void PomelinIOS::disableMenuHandler(bool fromAllowMenu) {
    deref(menuHandler, "menuHandler").disableMenuHandler(true);
    // Calls from the allow flag or the loading animation stop here; other callers also close the
    // level's open map or card panel.
    if (fromAllowMenu) return;
    if (auto level = LevelLoader::instance()->content()) {
        if (level->opened == "map") level->closeMap();
        if (level->opened == "cards") level->closeKarty();
    }
}

void PomelinIOS::hidePanels() {
    deref(menuHandler, "menuHandler").hidePanels(false, false);
}

bool PomelinIOS::skipButtonVisible() const {
    // The visibility of the menu's skip button stands for "a film or cut-scene is running".
    auto& content = deref(deref(menuHandler, "menuHandler").menuContent, "menuContent");
    return deref(content.getChildByName("skipButton"), "skipButton").visible();
}

void PomelinIOS::setSkipButtonVisible(bool value) {
    auto& menu = deref(menuHandler, "menuHandler");
    if (value) {
        menu.displaySkipButton();
    } else {
        menu.hideSkipButton();
    }
}

void PomelinIOS::checkCardAchievements() {
    // Each achievement the checker reports is passed to setAchievements, which does nothing in
    // this class.
    CardAchievements::checkCardAchievements([this](const std::string& id) { setAchievements(id); });
}

// ---- Films ----

void PomelinIOS::playIntro() {
    startVideo("playIntro", INTRO);
}

void PomelinIOS::playIntroB() {
    // This logs the same line as playIntro; only the film name differs.
    startVideo("playIntro", INTRO_B);
}

void PomelinIOS::playHouby() {
    startVideo("playHouby", HOUBY);
}

void PomelinIOS::playVideo45() {
    startVideo("playVideo45", VIDEO45);
}

void PomelinIOS::playVideoStrazce() {
    startVideo("playVideoStrazce", STRAZCE);
}

void PomelinIOS::playOutro() {
    startVideo("playOutro", OUTRO);
}

void PomelinIOS::startVideo(const char* consoleLine, const char* name) {
    pomelinLog(consoleLine);
    // The name is set before anything else, so the end, skip and availability handlers all see
    // which film runs.
    videoPlaying = name;
    // The stream is ours: neither its client nor its listener may keep us alive.
    platform::NetStreamClient client;
    // Weakened handlers keep the stream's client from holding this object alive.
    client.onCuePoint =
        platform::Function<void(const platform::Value&)>::bind(this, &PomelinIOS::cuePointHandler).weakened();
    client.onMetaData =
        platform::Function<void(const platform::Value&)>::bind(this, &PomelinIOS::metaDataHandler).weakened();
    // The stage listener is what starts playback: nothing is played until the availability report
    // arrives.
    deref(stageShared(), "stage")
        .addEventListener(platform::StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY,
                          platform::listener(this, &PomelinIOS::stageVideoStateHandler));
    videoNetConnection = std::make_shared<platform::NetConnection>();
    // Connecting to null makes the connection serve local files for progressive playback.
    videoNetConnection->connect(nullptr);
    videoNetStream = std::make_shared<platform::NetStream>(videoNetConnection);
    videoNetStream->setClient(std::move(client));
    videoNetStream->addEventListener(platform::NetStatusEvent::NET_STATUS,
                                     platform::listener(this, &PomelinIOS::videoStatusHandler), false, 0,
                                     true);
    // The skip button is shown at once, which also keeps enableMenuHandler from turning the menu
    // back on during the film.
    deref(menuHandler, "menuHandler").displaySkipButton();
}

void PomelinIOS::stageVideoStateHandler(platform::Event& event) {
    if (auto stage = stageShared()) {
        // The listener removes itself, so the report is handled once per startVideo.
        stage->removeEventListener(platform::StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY,
                                   platform::listener(this, &PomelinIOS::stageVideoStateHandler));
    }
    auto* report = dynamic_cast<platform::StageVideoAvailabilityEvent*>(&event);
    // An event without an availability report counts as unavailable.
    const std::string availability =
        report ? report->availability() : platform::StageVideoAvailabilityEvent::UNAVAILABLE;
    pomelinLog("AV:" + availability);
    // The film was skipped before the surface was reported: its stream is closed, nothing to play.
    if (videoPlaying.empty()) return;
    // Once a surface has been reported available, nothing in this file clears useStageVideo, so
    // later films use the hardware path too.
    if (availability == platform::StageVideoAvailabilityEvent::AVAILABLE) useStageVideo = true;
    if (useStageVideo) {
        auto surfaces = platform::VideoService::instance().stageVideos();
        // This throws a RangeError when the surface list is empty, even though availability was
        // reported.
        if (surfaces.empty()) throw platform::RangeError("Error #1125: The index 0 is out of range 0.", 1125);
        stageVideo = surfaces.front();
        stageVideo->addEventListener(platform::StageVideoEvent::RENDER_STATE,
                                     platform::listener(this, &PomelinIOS::stageVideoStateChangeHandler),
                                     false, 0, true);
        stageVideo->attachNetStream(videoNetStream);
        // The hardware viewport is 1024 x 640 at the screen origin, while the display-list Video
        // is placed 64 down and inserted behind every container.
        stageVideo->setViewPort(platform::Rectangle(0, 0, 1024, 640));
    } else {
        video = std::make_shared<platform::Video>(1024, 640);
        video->setX(0);
        video->setY(64);
        addChildAt(video, 0);
        video->attachNetStream(videoNetStream);
    }
    // For example, HOUBY plays "data/video/houby.mp4".
    deref(videoNetStream, "videoNetStream").play("data/video/" + videoPlaying + ".mp4");
    if (videoPlaying != OUTRO) {
        // Every film but the outro starts under a black cover that fades over 0.1 s after half a
        // second.
        createVideoFade(0);
        platform::TweenMax::delayedCall(0.5, platform::callback(this, &PomelinIOS::fadeOutVideoFade, 0.1));
    }
    if (videoPlaying == INTRO_B) {
        // The intro-B follow-up sound starts 49.2 s into the film; videoEnded cancels it if the
        // film ends or is skipped earlier.
        platform::TweenMax::delayedCall(49.2, platform::callback(this, &PomelinIOS::playIntroDozvuk));
    }
}

void PomelinIOS::stageVideoStateChangeHandler(platform::Event& event) {
    // Also a one-shot listener: it only logs the first render-state change of the surface.
    if (auto* surface = dynamic_cast<platform::EventDispatcher*>(event.currentTarget())) {
        surface->removeEventListener(platform::StageVideoEvent::RENDER_STATE,
                                     platform::listener(this, &PomelinIOS::stageVideoStateChangeHandler));
    }
    auto* state = dynamic_cast<platform::StageVideoEvent*>(&event);
    pomelinLog("stageVideoStateChangeHandler:" + (state ? state->status() : std::string()));
}

void PomelinIOS::playIntroDozvuk() {
    const LevelRegistry::Entry* level1 = LevelRegistry::find(1);
    // The registry entry may lack a sound-manager factory, or the factory may return null; either
    // way only a log line results.
    auto sounds = level1 && level1->soundManager ? level1->soundManager() : nullptr;
    if (!sounds) {
        pomelinLog("playIntroDozvuk: level 1 has no sound manager");
        return;
    }
    sounds->fadeInSound(0.8, "Intro-B-dozvuk", 5, 0, false, 1.5);
}

void PomelinIOS::videoStatusHandler(platform::Event& event) {
    try {
        // A reference dynamic_cast throws std::bad_cast for any other event type, which the catch
        // below logs.
        auto& status = dynamic_cast<platform::NetStatusEvent&>(event);
        const std::string code = status.info()["code"].toString();
        pomelinLog("videoStatusHandler:" + code);
        // Only the natural end of the stream continues the story; other status codes are just
        // logged.
        if (code == PLAY_STOP) videoEnded();
    } catch (const std::exception& e) {
        pomelinLog("houby skip:" + platform::errorMessage(e));
    }
}

void PomelinIOS::metaDataHandler(const platform::Value&) {
    pomelinLog("metaDataHandler");
}

void PomelinIOS::skipHandler() {
    pomelinLog("ROOTAPP skipHandler");
    deref(menuHandler, "menuHandler").hideSkipButton();
    // During a story film the skip jumps to the film's end handling.
    if (isFilm(videoPlaying)) {
        videoEnded();
        return;
    }
    // The skip button of a scene's own cut-scene.
    deref(pomelinRunningLevel().currentScene, "currentScene").skipButtonHandler();
}

void PomelinIOS::videoEnded() {
    // removeVideo clears videoPlaying, so a Play.Stop arriving after a skip, or a second skip,
    // returns here and does nothing.
    if (!isFilm(videoPlaying)) return;
    // A copy is taken, because removeVideo clears the member the branches below test.
    const std::string name = videoPlaying;
    setSkipButtonVisible(false);
    removeVideo();
    auto world = WorldModel::instance();
    if (name == INTRO) {
        // A white cover hides the level load; hideLoadingAnimation later fades it out over 1 s.
        createVideoFade(0xFFFFFF);
        world->reset();
        // The world is reset and then level 1 is made current, so the intro always starts a fresh
        // game.
        world->levels.at(0)["currentLevelId"] = 1;
        LevelLoader::instance()->loadLevel();
    } else if (name == INTRO_B) {
        // This cancels the follow-up sound if the film ended before its 49.2 s mark.
        platform::TweenMax::killDelayedCallsTo(platform::callback(this, &PomelinIOS::playIntroDozvuk));
        pomelinRunningLevel().changeScene(6);
    } else if (name == HOUBY) {
        pomelinRunningLevel().changeScene(1);
    } else if (name == VIDEO45) {
        world->levels.at(0)["currentLevelId"] = 5;
        LevelLoader::instance()->loadLevel();
    } else if (name == STRAZCE) {
        world->levels.at(0)["currentLevelId"] = 6;
        LevelLoader::instance()->loadLevel();
    } else if (name == OUTRO) {
        pomelinRunningLevel().changeScene(10);
    }
}

void PomelinIOS::removeVideo() {
    pomelinLog(cat("Pomelin removeVideo useStageVideo:", useStageVideo));
    // Closing the stream and the connection stops decoding on either path.
    if (videoNetStream) videoNetStream->close();
    if (videoNetConnection) videoNetConnection->close();
    if (useStageVideo) {
        stageVideo = nullptr;
    } else {
        // Nothing is on the display yet when the film ends before its surface was reported.
        if (video && contains(video)) removeChild(video);
        video = nullptr;
    }
    // Clearing the name marks "no film" for isFilm and the availability handler.
    videoPlaying.clear();
}

// ---- Colour cover and loading animation ----

void PomelinIOS::createVideoFade(uint32_t color) {
    auto& container = deref(gameContainer, "gameContainer");
    // Any earlier cover is replaced, so at most one cover exists at a time.
    if (videoFade) {
        if (container.contains(videoFade)) container.removeChild(videoFade);
        videoFade = nullptr;
    }
    // The cover is drawn at 960 x 600 in game units inside the scaled game container and added
    // last, so it sits above the level. It is mouse-transparent, so clicks pass through it.
    videoFade = std::make_shared<platform::Sprite>();
    auto& g = videoFade->graphics();
    g.lineStyle(0, color, 1);
    g.beginFill(color, 1);
    g.moveTo(0, 0);
    g.lineTo(960, 0);
    g.lineTo(960, 600);
    g.lineTo(0, 600);
    g.lineTo(0, 0);
    g.endFill();
    container.addChild(videoFade);
    videoFade->setMouseChildren(false);
    videoFade->setMouseEnabled(false);
}

void PomelinIOS::fadeOutVideoFade(double fadeTime) {
    if (!videoFade) return;
    // A time of 0 removes the cover at once; otherwise the alpha tween removes it when it
    // completes.
    if (fadeTime != 0) {
        platform::TweenMax::to(videoFade, fadeTime,
                               platform::TweenVars().alpha(0).onComplete(
                                   platform::callback(this, &PomelinIOS::removeVideoFade)));
    } else {
        removeVideoFade();
    }
}

void PomelinIOS::removeVideoFade() {
    // Removal tolerates a cover that is already detached or a missing container.
    if (videoFade && gameContainer && gameContainer->contains(videoFade))
        gameContainer->removeChild(videoFade);
    videoFade = nullptr;
}

void PomelinIOS::showLoadingAnimation() {
    // The menu is disabled even when the animation is already showing.
    disableMenuHandler(true);
    // Only one animation exists at a time; repeated calls add nothing.
    if (loadingAnimation) return;
    loadingAnimation = LoadingAnimationClass.create();
    // 480, 300 is the centre of the 960 x 600 game area, in the container's unscaled units.
    loadingAnimation->setX(480);
    loadingAnimation->setY(300);
    loadingAnimation->setScaleX(0.5);
    loadingAnimation->setScaleY(0.5);
    deref(gameContainer, "gameContainer").addChild(loadingAnimation);
}

void PomelinIOS::hideLoadingAnimation() {
    pomelinLog("hideLoadingAnimation");
    // Re-enabling is skipped while the skip button shows.
    enableMenuHandler();
    if (loadingAnimation) {
        if (gameContainer && gameContainer->contains(loadingAnimation))
            gameContainer->removeChild(loadingAnimation);
        loadingAnimation = nullptr;
    }
    // The cover left by a load, such as the white one from the intro, fades over 1 s.
    fadeOutVideoFade(1);
}

// ---- Debug menu ----

void PomelinIOS::createDebugMenu() {
    // The table order is the button index that the loops below and buttons6clickHandler rely on.
    if (debugEnabled < 2) return;
    struct ButtonSpec {
        const char* label;
        double x;
        void (PomelinIOS::*handler)(platform::Event&);
    };
    static constexpr std::array<ButtonSpec, 9> specs{{
        {"level 2", 300, &PomelinIOS::buttons0clickHandler},
        {"level 3", 400, &PomelinIOS::buttons1clickHandler},
        {"level 4", 500, &PomelinIOS::buttons2clickHandler},
        {"console", 800, &PomelinIOS::buttons3clickHandler},
        {"level 5", 600, &PomelinIOS::buttons4clickHandler},
        {"level 6", 700, &PomelinIOS::buttons5clickHandler},
        {"open", 900, &PomelinIOS::buttons6clickHandler},
        {"reset A", 0, &PomelinIOS::buttons7clickHandler},
        {"show A", 100, &PomelinIOS::buttons8clickHandler},
    }};
    auto& container = deref(consoleContainer, "consoleContainer");
    for (size_t i = 0; i < specs.size(); ++i) {
        auto button = MyButtonClass.create();
        buttons.push_back(button);
        if (auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("textField")))
            label->setText(specs[i].label);
        container.addChild(button);
        button->setX(specs[i].x);
        button->setY(550);
        // The buttons are ours; their listeners must not keep us alive.
        button->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::listener(this, specs[i].handler),
                                 false, 0, true);
        // Indexes 0 to 5 are the five level buttons and the console button.
        if (i <= 5) {
            button->setMouseEnabled(true);
            button->setMouseChildren(true);
        }
        // Button 6 ("open") is widened and made fully transparent below: it stays clickable while
        // invisible and toggles the other six.
        if (i == 6) button->setWidth(124);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setAlpha(i == 6 ? 0 : 0.3);
    for (size_t i = 0; i <= 5; ++i)
        buttons[i]->setVisible(true);
}

void PomelinIOS::startDebugLevel(const char* consoleLine, int levelId, bool mapFound) {
    if (consoleLine) pomelinLog(consoleLine);
    // The intro screen is removed first, so the level loads without the menu's start screen over
    // it.
    deref(menuHandler, "menuHandler").removeIntroScreen(1);
    auto world = WorldModel::instance();
    world->reset();
    // Debug starts of level 3 and later mark the map as found (value 2); level 2 leaves the flag
    // as the reset sets it.
    if (mapFound) world->levels.at(0)["mapFound"] = 2;
    world->levels.at(0)["currentLevelId"] = levelId;
    deref(levelLoader, "levelLoader").loadLevel();
}

void PomelinIOS::buttons0clickHandler(platform::Event&) {
    startDebugLevel("buttons0clickHandler", 2, false);
}

void PomelinIOS::buttons1clickHandler(platform::Event&) {
    startDebugLevel(nullptr, 3, true);
}

void PomelinIOS::buttons2clickHandler(platform::Event&) {
    startDebugLevel("buttons2clickHandler", 4, true);
}

void PomelinIOS::buttons3clickHandler(platform::Event&) {
    pellvar::utils::Console::getInstance()->showToggle();
}

void PomelinIOS::buttons4clickHandler(platform::Event&) {
    startDebugLevel(nullptr, 5, true);
}

void PomelinIOS::buttons5clickHandler(platform::Event&) {
    startDebugLevel(nullptr, 6, true);
}

void PomelinIOS::buttons6clickHandler(platform::Event&) {
    // Button 0's visibility decides the direction, so one press shows all six buttons and the next
    // hides them.
    const bool shown = deref(buttons.at(0), "buttons[0]").visible();
    for (size_t i = 0; i <= 5; ++i)
        buttons.at(i)->setVisible(!shown);
}

}  // namespace verdigrove::core
