#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/BarItemDrag.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/core/assets/KartaRoh.h"
#include "verdigrove/core/assets/SkupinkaVyber.h"

namespace platform {
class BitmapData;
class MovieClip;
class Tween;
}  // namespace platform

namespace verdigrove::core {

class LevelModel;
class LevelScene;
class RootApplication;
class SceneTable;

// Base of the six level classes. Owns the scene being shown (and, during a change, the one being
// left), moves the party from scene to scene through the level loader, writes the auto slot on every
// change, keeps the idle timer, the click blocker, the HUD (objectives bar, card corner, map) and the
// party picker. Its own display list stays empty: its layers live in the shell's containers.
//
// Level classes pass their number as text ("1" … "6") to the constructor, hand their scene table to
// `setSceneTable` (the base's `loadScene` makes the scene of `currentSceneId` from it; an id without a
// scene is reported and the game goes back to the menu) and override the hooks loadScene, destroy (base
// last), createObjectives (bar first, then the base), initObjectives, destroyObjectives, animateObjectives,
// animateHandler, mapaHandler, closeMapaHandler, timerWakeUp (base first) and timerhandler.
class Level : public platform::Sprite {
  public:
    explicit Level(std::string lName = "");
    ~Level() override;

    // Class names of the embedded picker and card-corner symbols.
    static constexpr const char* SKUPINKA_VYBER_SYMBOL = assets::SkupinkaVyber::CLASS_NAME;
    static constexpr const char* KARTA_ROH_SYMBOL = assets::KartaRoh::CLASS_NAME;

    std::shared_ptr<platform::Sprite> skupinkaVyber;
    std::shared_ptr<platform::MovieClip> kartaRoh;
    std::shared_ptr<platform::BitmapData> bitmapData;
    std::shared_ptr<LevelScene> currentScene;
    std::shared_ptr<LevelScene> previousScene;
    std::shared_ptr<LevelModel> model;
    // The objectives bar, made by the level class from its own inventory symbol.
    std::shared_ptr<platform::Sprite> objectivesSprite;
    std::shared_ptr<platform::Sprite> levelSprite;
    std::shared_ptr<platform::Sprite> buttonBlockSprite;
    std::shared_ptr<platform::Sprite> mapSprite;
    std::shared_ptr<platform::Sprite> cardSprite;
    std::shared_ptr<platform::Sprite> inventorySprite;
    std::shared_ptr<platform::Sprite> groupSelectSprite;
    std::shared_ptr<GroupSelectObject> lastSelectObject;
    // "" none, "cards" the card album, "map" the map.
    std::string opened;
    std::shared_ptr<platform::MovieClip> map;
    int inventoryOpen = 0;
    // When a dragged bar item's icon notes the home a miss sends it back to; set by each level class.
    BarItemDrag::Home barItemHome = BarItemDrag::Home::FirstDrag;
    int inventoryGameOpened = 0;
    bool inventoryEnabled = true;
    int defaultWakeDelay = 10000;
    std::shared_ptr<platform::Tween> idleTimer;
    bool sceneCreated = false;
    bool sceneTransition = false;
    bool inGame = false;

    // Party picker.
    virtual int partyFastTraveling() const;
    virtual void setPartyFastTraveling(int value);
    virtual void displayGroupSelect(const std::shared_ptr<GroupSelectObject>& groupSelectObject);
    virtual void hideGroupSelect();

    // Scenes and input blocking.
    virtual void blockButtons();
    virtual void unblockButtons();
    virtual void showLoadingScreens();
    virtual void hideLoadingScreens();
    virtual void createScene(int sceneId);
    virtual void destroyScene(bool listeners = false, bool destroyAll = false);
    virtual void changeScene(int sceneId, int exitId = 0, bool timerWake = true, bool wakeHard = true,
                             int idleDelay = 10000);
    virtual void loadNextScene();
    virtual void sceneLoadedHandler();
    virtual void destroy();
    // Makes `currentScene` from the scene table for `currentSceneId` (a level without a table makes a
    // plain LevelScene); an id the table lacks leaves `currentScene` as it is.
    virtual void loadScene();
    // A scene change has been asked for and its movie is not in yet.
    bool sceneChangePending() const { return changePending_; }
    // The loader gave up on the movie of the scene being entered; the change is over.
    void sceneLoadFailed() { changePending_ = false; }

    // HUD.
    virtual void createObjectives(const std::string& target = "");
    virtual void initObjectives(const std::string& target = "");
    virtual void destroyObjectives(const std::string& target = "");
    virtual void animateObjectives(const std::string& target = "", int delay = 25, int open = 2);
    virtual void highlightCards();
    virtual void unlightCards();
    virtual void highlightMap();
    virtual void unlightMap();
    virtual void enableMenuHandler();
    virtual void disableMenuHandler();

    // Idle timer and snapshot.
    virtual void timerWakeUp(bool hard = true, int delay = 10000);
    virtual void getImage();
    virtual void removeBitmapData();

    virtual void closeKarty();
    virtual void closeMap();

    std::string className() const override { return "Level"; }

  protected:
    virtual void timerhandler();
    virtual void inventoryShowHandler(platform::Event& event);
    virtual void animateHandler(platform::Event& event);
    virtual void invCloseDelayHandler();
    virtual void invEnterFrameHandler();
    virtual void menusymbolHandler(platform::Event& event);
    virtual void kartyHandler(platform::Event& event);
    virtual void mapaHandler(platform::Event& event);
    virtual void closeMapaHandler(platform::Event& event);

    // The shell, through the level loader.
    static std::shared_ptr<RootApplication> rootApplication();
    // The level's scenes by id; the table must outlive the level (a static of the level class).
    void setSceneTable(const SceneTable& table) { sceneTable_ = &table; }
    // The scene id `loadScene` makes the scene of: `currentSceneId` as the model holds it. A level that
    // reads saved ids its own way says so here, and its scene and its own choices follow the same id.
    virtual platform::Value savedSceneId() const;
    // The bar's buttons; null without a bar or without that child.
    std::shared_ptr<platform::MovieClip> barButton(const std::string& name) const;
    // A clip of the bar by dotted path ("kurata.cisla"); a missing bar or clip is a null-reference
    // error naming the level and the path.
    std::shared_ptr<platform::MovieClip> barClip(const std::string& path) const;

    int isAnimating = 0;
    int _partyFastTraveling = 0;
    std::string lName;
    bool isAnimatingFirstHighlight = false;

  private:
    virtual void backGroupSelectHandler(platform::Event& event);
    virtual void changeScenePart2(bool timerWake, bool wakeHard, int idleDelay);
    virtual void exitPrevSceneHandler();
    virtual void resetKartaRoh();
    virtual void resetKartaRohAtOnce();
    virtual void animateCardsHighlight();
    virtual void animateMapHighlight();
    void addMapStageListener();
    void removeClosedMap(std::shared_ptr<platform::MovieClip> closing);
    void removePicker();
    static std::string groupSelectEventType();
    // `loadScene` made a new scene; otherwise the id is reported and the game goes back to the menu.
    bool madeScene(const std::shared_ptr<LevelScene>& before);

    assets::SkupinkaVyber SkupinkaVyber;
    assets::KartaRoh KartaRoh;
    bool changePending_ = false;
    const SceneTable* sceneTable_ = nullptr;
};

}  // namespace verdigrove::core
