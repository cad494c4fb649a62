#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/assets/LoadingAnimationClass.h"
#include "verdigrove/core/assets/MyButtonClass.h"
#include "verdigrove/core/assets/UvodClass.h"

namespace platform {
class MovieClip;
class NetConnection;
class NetStream;
class StageVideo;
class Video;
}  // namespace platform

namespace verdigrove::core {

class CardsHandler2;
class LevelLoader;

// The main application object: scales the 960 x 600 game to the screen by one fixed factor, builds
// the game, menu and console containers, plays the intro clip, opens the save data and creates the
// menu and the card album, plays the story films and continues the story after them, shows the
// loading animation and the colour cover, and offers the hooks that levels, scenes and the menu
// call back. Created once by the document object; lives as long as the application.
//
// Display tree after beginRatio, back to front: the display-list film while one plays without a
// hardware surface; gameContainer (levelLoader, levelDisplay, the touch-input manager, then what the
// level and the loading aids append); menuContainer (the album while shown, the menu, the level's
// click blocker); consoleContainer (console, debug buttons); the intro clip while it plays.
class PomelinIOS : public RootApplication {
  public:
    PomelinIOS();
    ~PomelinIOS() override;

    // The story films, played from "data/video/<name>.mp4".
    static constexpr const char* INTRO = "intro";
    static constexpr const char* INTRO_B = "introB";
    static constexpr const char* HOUBY = "houby";
    static constexpr const char* VIDEO45 = "video45";
    static constexpr const char* STRAZCE = "strazce";
    static constexpr const char* OUTRO = "outro";

    int scwidth = 0;
    int scheight = 0;
    int gw = 0;
    int gh = 0;
    double factor = std::numeric_limits<double>::quiet_NaN();
    // Aspect class of the screen, 1 to 5; only the menu's border pieces depend on it.
    int ratioSwitch = 0;
    // Developer switch: not 0 schedules the debug menu (built from 2 on); 3 also takes the screen size
    // from the stage. The shipped start-up sets 0.
    int debugEnabled = 0;
    std::shared_ptr<LevelLoader> levelLoader;
    std::shared_ptr<CardsHandler2> cards;
    std::shared_ptr<platform::Sprite> loadingAnimation;
    std::shared_ptr<platform::MovieClip> uvod;
    std::shared_ptr<platform::Sprite> videoFade;
    std::shared_ptr<platform::StageVideo> stageVideo;
    std::shared_ptr<platform::Video> video;
    bool useStageVideo = false;
    std::shared_ptr<platform::Sprite> consoleContainer;
    std::vector<std::shared_ptr<platform::Sprite>> buttons;

    std::string getFileUrl(const std::string& path, const std::string& obb = "both") override;
    bool menuOnOff() const;
    void setMenuOnOff(bool value);
    bool allowMenu() const override;
    void setAllowMenu(bool value) override;
    // Achievements are not reported anywhere.
    virtual void setAchievements(const std::string& achName) {}
    void beginRatio();
    void scaleWindowRatio(double targetFactor, double ratio);
    // An older fixed layout; nothing calls it.
    void begin();
    void loadSettingsData();
    void createGameMask(int width, int height);
    void addCards() override;
    void removeCards() override;
    void loadSlot(bool autoSlot = false);
    void createVideoFade(uint32_t color = 0xFFFFFF);
    void showLoadingAnimation() override;
    void hideLoadingAnimation() override;
    void fadeOutVideoFade(double fadeTime = 2);
    void playIntro();
    void playIntroB();
    void playHouby();
    void playOutro();
    void playVideo45();
    void playVideoStrazce();
    void backToMenu() override;
    void skipHandler();
    void exitHandler();
    // Settings loaded: the menu and the card album are made here.
    virtual void settingsDataLoadedHandler();
    void hidePanels();
    void enableMenuHandler();
    void disableMenuHandler(bool fromAllowMenu);
    // The older layout's scaling; nothing calls it.
    void scaleWindow(double targetFactor);
    bool skipButtonVisible() const;
    void setSkipButtonVisible(bool value);
    // The saved images are "loaded" (there are none): the menu loads its movie.
    virtual void imageDataLoadedHandler();
    // A slot was copied into the world model: the level it names is loaded.
    virtual void worldModelLoadedHandler();
    void checkCardAchievements() override;

    // The film being played ("" when none) and its stream, for diagnostics and tests.
    const std::string& currentVideo() const { return videoPlaying; }
    const std::shared_ptr<platform::NetStream>& videoStream() const { return videoNetStream; }

    std::string className() const override { return "PomelinIOS"; }

  private:
    assets::LoadingAnimationClass LoadingAnimationClass;
    assets::UvodClass UvodClass;
    assets::MyButtonClass MyButtonClass;
    std::string videoPlaying;
    std::shared_ptr<platform::NetConnection> videoNetConnection;
    std::shared_ptr<platform::NetStream> videoNetStream;
    bool _allowMenu = true;

    void playUvod();
    void skipUvodHandler(platform::Event& event);
    void dataInit();
    void createVerdigroveMenu();
    // The steps shared by the six play operations.
    void startVideo(const char* consoleLine, const char* name);
    // What follows the end (or the skip) of the film playing.
    void videoEnded();
    void removeVideo();
    void stageVideoStateHandler(platform::Event& event);
    void playIntroDozvuk();
    void stageVideoStateChangeHandler(platform::Event& event);
    void videoStateChangeHandler(platform::Event& event) {}
    void videoStatusHandler(platform::Event& event);
    void cuePointHandler(const platform::Value& infoObject) {}
    void metaDataHandler(const platform::Value& infoObject);
    // The end of a cover's fade-out: whatever cover is there now goes.
    void removeVideoFade();
    // beginRatio and begin: everything from the tween plugins to the console container.
    void buildContainers();
    // beginRatio and begin: the debug menu's schedule, the intro clip and the last line.
    void finishStart();
    void createDebugMenu();
    // The level buttons of the debug menu.
    void startDebugLevel(const char* consoleLine, int levelId, bool mapFound);
    void buttons0clickHandler(platform::Event& event);
    void buttons1clickHandler(platform::Event& event);
    void buttons2clickHandler(platform::Event& event);
    void buttons3clickHandler(platform::Event& event);
    void buttons4clickHandler(platform::Event& event);
    void buttons5clickHandler(platform::Event& event);
    void buttons6clickHandler(platform::Event& event);
    void buttons7clickHandler(platform::Event& event) {}
    void buttons8clickHandler(platform::Event& event) {}
};

}  // namespace verdigrove::core
