#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/files/File.h"
#include "platform/geom/Point.h"
#include "platform/loading/LoaderContext.h"
#include "platform/values/Value.h"
#include "verdigrove/core/assets/Maska.h"

namespace platform {
class DisplayObject;
class IOErrorEvent;
class Loader;
class MovieClip;
class Tween;
}  // namespace platform

namespace verdigrove::core {

class SoundManager;

// The card album: the cards found so far as a strip of thumbnails in the order they were found, one
// big animated card at a time with its own repeating sound, paged by a swipe or a thumbnail tap, and
// the story clip of the card "tresnak". The shell makes one at start-up and shows it over the running
// level while the level's card button has it open; the level closes it.
//
// Display: `maska` (the album frame with its close button "close", the surface touches land on),
// then `cardsContainer` (the strip movie's root clip, the big card, the story clip).
//
// Everything the album schedules (its delayed steps, tweens of its cards and thumbnails, the card
// sound's restart, pending movie loads) belongs to the open album: closing cancels it, so nothing of
// it runs on a closed album. An unreadable movie is reported on the console and leaves the album
// usable.
//
// The album's own steps are protected rather than private so that tests can drive them one by one.
class CardsHandler2 : public platform::Sprite {
  public:
    CardsHandler2();
    ~CardsHandler2() override;

    // Prepares and starts the opening; the shell inserts the album into its menu container right after.
    virtual void addCards();
    // Closes the album; the shell removes it from its menu container right after.
    virtual void close();
    // The closing work, called by `close`.
    void removeCards();

    std::string className() const override { return "CardsHandler2"; }

    assets::Maska Maska;
    std::shared_ptr<platform::Sprite> cardsContainer;
    std::shared_ptr<platform::MovieClip> maska;
    int center_offset_x = -126;
    int center_offset_y = -177;
    platform::File fileLoader;
    std::shared_ptr<platform::MovieClip> mytologie;
    std::shared_ptr<platform::Loader> mytologieLoader;
    platform::LoaderContext lc;
    std::shared_ptr<platform::Loader> miniLoader;
    std::shared_ptr<platform::MovieClip> miniClip;
    std::shared_ptr<platform::Loader> loaderCenter;
    std::string loaderCenterUrl;
    std::shared_ptr<platform::MovieClip> cardCenter;
    int cardCenterIndex = 0;
    // Thumbnail clips in album order; released (null) when the album closes.
    std::vector<std::shared_ptr<platform::DisplayObject>> thumbs;
    std::vector<double> cX;
    int hSpace = 54;
    int vSpace = 60;
    std::map<std::string, int> nameToIndex;
    std::vector<std::string> indexToName;
    // Card key to its sound period in frames (-1: the sound loops by itself).
    std::map<std::string, int> loopLengths;
    std::string lastActionType;
    bool inTransition = false;
    std::vector<platform::Value> kartyCheck;
    int cardWidth = 256;
    int thumbVelX = 0;
    int velX = 0;
    int lastMouseX = 0;
    std::string autoScroll;
    double scrollSpeed = std::nan("");
    bool isPlayingMytologie = false;
    std::optional<platform::Point> cardsScrollPoint;
    std::optional<platform::Point> lastPoint;
    std::shared_ptr<platform::Tween> loopCardTween;
    int allYoffset = 120;

    // The story movie's frame plan.
    static constexpr int MYTOLOGIE_START = 2;
    static constexpr int MYTOLOGIE_PART2 = 3;
    static constexpr int MYTOLOGIE_PART2_END = 447;
    static constexpr int MYTOLOGIE_PART3 = 448;
    static constexpr int MYTOLOGIE_PART3_END = 967;
    static constexpr int MYTOLOGIE_CLOSING_END = 1019;
    static constexpr int MYTOLOGIE_PART5 = 1020;
    static constexpr int MYTOLOGIE_END = 1466;
    // The menu sound manager's channel of the big card's sound; the level's channels of the story.
    static constexpr int CARD_CHANNEL = 12;
    static constexpr int STORY_CHANNEL_A = 19;
    static constexpr int STORY_CHANNEL_B = 20;

  protected:
    void fadeInKarty();

    // The strip.
    void createMini();
    void miniCompleteHandler(platform::Event& event);
    void miniErrorHandler(platform::Event& event);
    void displayMini();
    void positionMiniCardsAndCompareAchievements();
    void addInteractivityMini(int index);
    void removeInteractivityMini(int index) {}
    void kartaMiniHandler();

    // The story clip.
    void tresnakClickHandler();
    void mytologieClickHandler();
    void mytologieFrameHandler();
    void addMytologie();
    void mytologieCompleteHandler(platform::Event& event);
    void mytologieErrorHandler(platform::Event& event);
    // `restartCardSound` false when the album is closing: the card's sound is not started again.
    void removeMytologie(bool restartCardSound = true);

    void kartyFadeHandler();

    // Big cards.
    void positionCards();
    void positionToLastFoundCard();
    void positionToLastThumbCard(bool animate = false);
    void setThumbVel(double vel);
    void positionTo(int index);
    void append3(int targetIndex);
    void loadKarty();
    void kartaCompleteHandler(platform::Event& event);
    void kartaErrorHandler(platform::Event& event);
    void displayCards();
    void removeTransition();
    void loopCardSound(const std::string& cardName, int loop, bool fade = true);
    std::shared_ptr<platform::DisplayObject> getCard(const std::string& name) const;

    // Touch.
    void beginTouchHandler();
    void endTouchHandler();
    void moveTouchHandler();
    void maskaDownHandler();
    void maskaUpHandler();
    void enterFrameHandler(platform::Event& event);
    void thumbHandler();

    void closeHandler();
    std::shared_ptr<SoundManager> getCurrentSoundManager() const;

    void playAnimation(const std::shared_ptr<platform::MovieClip>& targetCard, const std::string& name);
    void initCard(const std::shared_ptr<platform::MovieClip>& targetCard, int index);

    // The card key at an album index; empty outside the album.
    std::string nameAt(int index) const;
    // The sound period of a card; a card without one loops its sound by itself.
    int loopLengthOf(const std::string& cardName) const;

  private:
    // Reads a packaged movie whole and hands its bytes to `loader`; throws what the file layer throws.
    void readInto(const std::string& path, const std::shared_ptr<platform::Loader>& loader);
    // Both load listeners of a loader, on or off.
    static void watchLoader(const std::shared_ptr<platform::Loader>& loader, const platform::Listener& done,
                            const platform::Listener& failed);
    static void unwatchLoader(const std::shared_ptr<platform::Loader>& loader, const platform::Listener& done,
                              const platform::Listener& failed);
    // A card change that cannot bring its card up ends without one.
    void abandonCard(const std::string& reason);
    // The strip movie could not be read: an album without cards.
    void abandonStrip();
    // The album's touch handling, registered once.
    void followTouches();
    // Margin beyond the stage within which thumbnails stay on the strip.
    int thumbMargin() const;
    // Every pending step of the open album: delayed calls, tweens of its clips, the card sound's restart.
    void cancelPendingSteps();
    void killLoopCardTween();

    // Between addCards and removeCards.
    bool isOpen_ = false;
};

}  // namespace verdigrove::core
