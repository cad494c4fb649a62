/*
 * Runs the card album over the level: it loads a strip movie of thumbnails, shows the thumbnails
 * of the cards found so far in the order they were found, then loads and animates the big card for
 * the chosen thumbnail and loops its sound. Opening goes addCards, fadeInKarty, then a delayed
 * createMini; its load completes into miniCompleteHandler, displayMini,
 * positionMiniCardsAndCompareAchievements and positionCards. Showing a card goes append3,
 * loadKarty, kartaCompleteHandler (initCard, displayCards), then the delayed removeTransition,
 * which starts the sound and the clips. The flag inTransition blocks touches between these steps,
 * and thumbs, cX, nameToIndex and indexToName are kept in step by strip index. removeCards undoes
 * opening: it kills delayed calls and tweens, drops listeners and unloads the loaders.
 */
#include "verdigrove/core/CardsHandler2.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/files/ByteArray.h"
#include "platform/files/FileStream.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/loading/Loader.h"
#include "platform/loading/LoaderInfo.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardTable.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelLoaderIOS.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/core/MenuSoundManager.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SoundManager.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::core {

namespace {

using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

constexpr const char* MINI_PATH = "data/cards/mini.swf";
constexpr const char* MYTOLOGIE_PATH = "data/cards/mytologie.swf";
// A big card's movie is this folder plus its key plus ".swf", so the key "nosal" gives
// "data/cards/nosal.swf".
constexpr const char* CARDS_FOLDER = "data/cards/";
// The one card whose thumbnail and big picture take a still frame from the story flags instead of
// playing clip paths, and whose tap opens the story clip.
constexpr const char* TRESNAK = "tresnak";
// The album frame's frames: open, and the state it is tweened back to on closing.
constexpr int MASKA_OPEN = 6;
constexpr int MASKA_CLOSED = 1;
// Loops that keep a self-looping card sound going for as long as anyone will look at the card.
constexpr int ENDLESS_LOOPS = 100000000;
// Strips shorter than this are static and centred.
constexpr size_t SCROLLING_STRIP = 19;
// Thumbnails stay in the strip's display list only while their x lies between minus the margin and
// this width plus the margin.
constexpr double STAGE_WIDTH = 960;
constexpr double STAGE_CENTRE = 480;
// Finger regions and thresholds, in stage units.
constexpr double CARD_BAND_BOTTOM = 410;
// Compared with MouseManager::mVelX: a drag faster than 30 to either side in the card band pages
// the big card.
constexpr double SWIPE_SPEED = 30;
// A touch counts as a tap only when it ends less than 10 units from where it began, on both axes.
constexpr double TAP_DISTANCE = 10;
// The close button answers only above this y.
constexpr double CLOSE_BAND_BOTTOM = 450;

void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The game-wide record of the world model (undefined when there is none).
const platform::Value& global() {
    // Static, so the reference handed back outlives the call when the model has no levels.
    static const platform::Value none;
    auto model = WorldModel::instance();
    // Entry 0 of the model's levels holds the game-wide flags read below, such as "cardIndex",
    // "currentLevelId" and each card key's discovery number.
    return model->levels.empty() ? none : model->levels[0];
}

bool flagSet(std::string_view key) {
    // Any truthy flag counts here; the thumbnail pictures use this test.
    return global().get(key).toBoolean();
}

bool flagIsOne(std::string_view key) {
    // Loose equality with 1, unlike flagSet, so a flag holding 2 counts for flagSet but not here;
    // the story clip uses this test.
    return global().get(key).looseEquals(platform::Value(1));
}

RootApplication& rootApplication() {
    // Every file path in this file is resolved through this shell, and closeHandler falls back on
    // it when no level is loaded.
    return platform::deref(LevelLoader::instance()->rootApplication, "rootApplication");
}

// The still frame of the "tresnak" pictures (thumbnail and big card) for the parts of its story
// seen; 0 when none is seen and the picture keeps its own frame.
int tresnakFrame(bool seen2, bool seen3, bool seen5) {
    // The checks go from most parts seen to fewest, with part 2 first, so each of the seven
    // non-empty combinations maps to one frame: parts 2 and 5 seen without 3 give frame 4, part 3
    // alone gives 8.
    if (seen2 && seen3 && seen5) return 1;
    if (seen2 && seen3) return 3;
    if (seen2 && seen5) return 4;
    if (seen2) return 9;
    if (seen3 && seen5) return 5;
    if (seen3) return 8;
    if (seen5) return 7;
    return 0;
}

void removeIfChild(platform::DisplayObjectContainer& container,
                   const std::shared_ptr<platform::DisplayObject>& child) {
    // Does nothing for a null child or one already removed, so the closing paths can call it on
    // objects that may have gone.
    if (child && container.contains(child)) container.removeChild(child);
}

}  // namespace

CardsHandler2::CardsHandler2() : Maska() {
    // The loader context passed to every loadBytes call in readInto: no policy file check, code
    // import allowed, the current application domain.
    lc.checkPolicyFile = false;
    lc.allowCodeImport = true;
    lc.applicationDomain = "current";

    // The frame sits at the stage origin and, added first, is drawn below the container of strip
    // and cards.
    maska = Maska.create();
    maska->setX(0);
    maska->setY(0);
    // Without its artwork the frame is a bare clip of one frame: it still carries the touches.
    if (maska->totalFrames() >= MASKA_OPEN) {
        maska->gotoAndStop(MASKA_OPEN);
    } else {
        maska->stop();
    }
    maska->setName("maska");
    cardsContainer = std::make_shared<platform::Sprite>();
    addChild(maska);
    addChild(cardsContainer);

    // Card key to sound period, filled once; a key missing from the list gives no entry, which
    // loopLengthOf turns into -1.
    for (const auto& entry : CardTable::loopList())
        loopLengths[std::string(entry.card)] = entry.loop;
}

CardsHandler2::~CardsHandler2() = default;

// ---- Opening and closing ----

void CardsHandler2::addCards() {
    write("CardsHandler2 addCards");
    // Opened again without being closed: the open album goes first, so nothing of it runs twice.
    if (isOpen_) {
        write("CardsHandler2 addCards: already open");
        removeCards();
    }
    // From here removeCards is needed before another addCards can run without first clearing the
    // album.
    isOpen_ = true;
    // A target name left from the last opening would be read by kartyFadeHandler.
    autoScroll = "";
    // The world sound is turned down while the album is open; removeCards restores it with
    // fadeWorldVolume(1, 1).
    if (auto soundManager = getCurrentSoundManager()) soundManager->fadeWorldVolume(1.5, 0.4);
    // The level's display is taken away while the album is open and given back in removeCards.
    if (auto worker = LevelLoader::instance()->verdigroveLoader) worker->removeLevelDisplay();
    // New loaders each opening: removeCards closed and unloaded the previous ones.
    miniLoader = std::make_shared<platform::Loader>();
    loaderCenter = std::make_shared<platform::Loader>();
    mytologieLoader = std::make_shared<platform::Loader>();
    // A closing frame tween still running would take the frame away again.
    TweenMax::killTweensOf(maska);
    if (maska->totalFrames() >= MASKA_OPEN) {
        maska->gotoAndStop(MASKA_OPEN);
    } else {
        maska->stop();
    }
    fadeInKarty();
}

void CardsHandler2::fadeInKarty() {
    // The strip tables are rebuilt from the save data on every opening, so entries from the last
    // one must not remain.
    thumbs.clear();
    cX.clear();
    kartyCheck.clear();
    nameToIndex.clear();
    indexToName.clear();
    // Touches are ignored until a card rests (removeTransition) or loading gives up (abandonCard
    // or the empty album case).
    inTransition = true;
    // Scheduled with a delay, so a close in the meantime must kill it; cancelPendingSteps does.
    TweenMax::delayedCall(0.1, platform::callback(this, &CardsHandler2::createMini));
    cardWidth = 256;
    // Weak listener; each frame it scrolls the strip and, while the story plays, steers the story
    // clip.
    addEventListener(platform::Event::ENTER_FRAME,
                     platform::listener(this, &CardsHandler2::enterFrameHandler), false, 0, true);
}

void CardsHandler2::close() {
    write("CardsHandler2 close");
    // removeCards leaves the card channel alone; closing fades it here.
    removeCards();
    MenuSoundManager::instance()->fadeOutMusic(0.3, CARD_CHANNEL, true);
}

void CardsHandler2::removeCards() {
    write("CardsHandler2 removeCards");
    isOpen_ = false;
    // The album is closing, so the story goes without restarting the "tresnak" sound.
    if (isPlayingMytologie) removeMytologie(false);
    if (maska->totalFrames() >= MASKA_OPEN) {
        // The frame runs back to its closed frame over 3 frames after a 3-frame delay; addCards
        // kills this tween if the album opens again first.
        TweenMax::to(maska, 3, TweenVars().frame(MASKA_CLOSED).useFrames(true).delay(3));
    }
    // Any delayed step still pending would otherwise run against an album that is already closed.
    cancelPendingSteps();
    if (auto soundManager = getCurrentSoundManager()) soundManager->fadeWorldVolume(1, 1);
    if (auto worker = LevelLoader::instance()->verdigroveLoader) worker->addLevelDisplay();
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &CardsHandler2::enterFrameHandler));
    // The begin, move and end callbacks registered by followTouches and beginTouchHandler are
    // dropped, so touches no longer reach the album.
    auto mouse = MouseManager::instance();
    mouse->rBegin2(platform::callback(this, &CardsHandler2::beginTouchHandler));
    mouse->rMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->rEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    killLoopCardTween();
    kartyCheck.clear();
    for (size_t i = 0; i < thumbs.size(); ++i) {
        thumbs[i] = nullptr;
        removeInteractivityMini(static_cast<int>(i));
    }
    // Both are taken out of the container before the references are dropped.
    removeIfChild(*cardsContainer, cardCenter);
    removeIfChild(*cardsContainer, miniClip);
    cardCenter = nullptr;
    miniClip = nullptr;
    // Loads still under way would bring their movie into a closed album.
    if (miniLoader)
        unwatchLoader(miniLoader, platform::listener(this, &CardsHandler2::miniCompleteHandler),
                      platform::listener(this, &CardsHandler2::miniErrorHandler));
    // The card loader is unloaded without stopping, the strip loader with stopping; the story
    // loader is handled by removeMytologie above.
    if (loaderCenter) {
        unwatchLoader(loaderCenter, platform::listener(this, &CardsHandler2::kartaCompleteHandler),
                      platform::listener(this, &CardsHandler2::kartaErrorHandler));
        loaderCenter->close();
        loaderCenter->unloadAndStop(false);
    }
    if (miniLoader) {
        miniLoader->close();
        miniLoader->unloadAndStop(true);
    }
    // Cleared so that the next addCards starts with touches blocked only by its own steps.
    inTransition = false;
    // No tap can begin before closing and end after it.
    lastPoint.reset();
}

void CardsHandler2::cancelPendingSteps() {
    // Covers every step this file schedules with delayedCall; the restart timer of the card sound
    // is killed separately by killLoopCardTween.
    for (auto step : {&CardsHandler2::displayMini, &CardsHandler2::createMini,
                      &CardsHandler2::kartyFadeHandler, &CardsHandler2::removeTransition}) {
        TweenMax::killDelayedCallsTo(platform::callback(this, step));
    }
    TweenMax::killDelayedCallsTo(platform::callback(this, &CardsHandler2::setThumbVel, 0.0));
    TweenMax::killDelayedCallsTo(
        platform::callback(this, &CardsHandler2::loopCardSound, std::string(), 0, false));
    if (cardCenter) TweenMax::killTweensOf(cardCenter);
    for (const auto& thumb : thumbs) {
        if (thumb) TweenMax::killTweensOf(thumb);
    }
    // Stops any strip drift left from the last drag.
    thumbVelX = 0;
}

void CardsHandler2::killLoopCardTween() {
    // Null after killing, so calling it twice, as several paths do, is harmless.
    if (!loopCardTween) return;
    loopCardTween->kill();
    loopCardTween = nullptr;
}

void CardsHandler2::closeHandler() {
    write("CardsHandler2 closeHandler");
    // Taps during a card change or load are ignored.
    if (inTransition) return;
    // With the story playing, the close button closes only the story and the album stays open.
    if (isPlayingMytologie) {
        removeMytologie();
        return;
    }
    if (auto level = LevelLoader::instance()->content()) {
        // The loaded level is asked to close the album.
        level->closeKarty();
    } else {
        // No level to ask: the album closes itself through the shell.
        write("CardsHandler2 closeHandler: no level");
        rootApplication().removeCards();
    }
}

std::shared_ptr<SoundManager> CardsHandler2::getCurrentSoundManager() const {
    const platform::Value& levelId = global().get("currentLevelId");
    // Scans ids 1 to LEVEL_COUNT for one strictly equal to the stored id; with no match, no
    // registry entry or no factory the result is null, and every caller checks for that.
    for (int id = 1; id <= WorldModel::LEVEL_COUNT; ++id) {
        if (!levelId.strictEquals(platform::Value(id))) continue;
        const LevelRegistry::Entry* entry = LevelRegistry::find(id);
        return entry && entry->soundManager ? entry->soundManager() : nullptr;
    }
    return nullptr;
}

// ---- Loading movies ----

void CardsHandler2::readInto(const std::string& path, const std::shared_ptr<platform::Loader>& loader) {
    // The file is read whole and synchronously, then handed to loadBytes; completion arrives later
    // through the listeners that watchLoader must have set up first.
    fileLoader = platform::File(rootApplication().getFileUrl(path, "both"));
    platform::FileStream stream;
    stream.open(fileLoader, "read");
    platform::ByteArray bytes;
    stream.readBytes(bytes, 0, stream.bytesAvailable());
    platform::deref(loader, "loader").loadBytes(bytes, lc);
    stream.close();
    bytes.clear();
}

void CardsHandler2::watchLoader(const std::shared_ptr<platform::Loader>& loader,
                                const platform::Listener& done, const platform::Listener& failed) {
    // Listens on the loader's content info, which carries the complete and IO error events.
    auto& info = *loader->contentLoaderInfo();
    // Weak: the album holds its loaders, so a strong listener would make the album own itself.
    info.addEventListener(platform::Event::COMPLETE, done, false, 0, true);
    info.addEventListener(platform::IOErrorEvent::IO_ERROR, failed, false, 0, true);
}

void CardsHandler2::unwatchLoader(const std::shared_ptr<platform::Loader>& loader,
                                  const platform::Listener& done, const platform::Listener& failed) {
    auto& info = *loader->contentLoaderInfo();
    // Callers pass the same handler pair they watched with, and each handler removes its pair on
    // arrival, so one load fires one of them at most once.
    info.removeEventListener(platform::Event::COMPLETE, done);
    info.removeEventListener(platform::IOErrorEvent::IO_ERROR, failed);
}

// ---- The strip ----

void CardsHandler2::createMini() {
    // A missing loader or a failed read lands in the outer catch and abandons the strip.
    try {
        write("createMini");
        const auto done = platform::listener(this, &CardsHandler2::miniCompleteHandler);
        const auto failed = platform::listener(this, &CardsHandler2::miniErrorHandler);
        if (!miniLoader) throw platform::NullReferenceError("miniLoader");
        watchLoader(miniLoader, done, failed);
        // The inner catch removes the listeners before rethrowing, so a failed read leaves none
        // behind.
        try {
            readInto(MINI_PATH, miniLoader);
        } catch (...) {
            unwatchLoader(miniLoader, done, failed);
            throw;
        }
    } catch (const std::exception& e) {
        write(cat("createMini EOOR:", platform::errorMessage(e)));
        abandonStrip();
    }
}

void CardsHandler2::miniErrorHandler(platform::Event& event) {
    unwatchLoader(miniLoader, platform::listener(this, &CardsHandler2::miniCompleteHandler),
                  platform::listener(this, &CardsHandler2::miniErrorHandler));
    // The IO error's text when there is one, otherwise the event's string, is written to the log.
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    write(cat("createMini EOOR:", error ? error->text() : event.toString()));
    abandonStrip();
}

void CardsHandler2::abandonStrip() {
    // Without a strip there is no card to show, but the close button must still answer.
    followTouches();
    // abandonCard also clears inTransition, which createMini's failure would otherwise leave set
    // by fadeInKarty.
    abandonCard("no strip");
}

void CardsHandler2::miniCompleteHandler(platform::Event& event) {
    write("miniCompleteHandler");
    unwatchLoader(miniLoader, platform::listener(this, &CardsHandler2::miniCompleteHandler),
                  platform::listener(this, &CardsHandler2::miniErrorHandler));
    // The movie's root must be a MovieClip; it stays hidden until displayMini runs 0.1 s later.
    miniClip = platform::as<platform::MovieClip>(miniLoader->content(), "miniClip");
    miniClip->setVisible(false);
    cardsContainer->addChild(miniClip);
    TweenMax::delayedCall(0.1, platform::callback(this, &CardsHandler2::displayMini));
}

void CardsHandler2::displayMini() {
    write("displayMini");
    followTouches();
    miniClip->setVisible(true);
    for (std::string_view key : CardTable::thumbnailOrder()) {
        // Every thumbnail is hidden first; positionMiniCardsAndCompareAchievements shows only
        // those of found cards.
        if (auto thumb = miniClip->getChildByName(std::string(key))) thumb->setVisible(false);
    }
    const int frame = tresnakFrame(flagSet("tresnak2"), flagSet("tresnak3"), flagSet("tresnak5"));
    // With no story part seen, the thumbnail keeps its own frame.
    if (frame != 0) {
        if (auto tresnak = std::dynamic_pointer_cast<platform::MovieClip>(miniClip->getChildByName(TRESNAK)))
            tresnak->gotoAndStop(frame);
    }
    positionMiniCardsAndCompareAchievements();
    positionCards();
}

void CardsHandler2::followTouches() {
    auto mouse = MouseManager::instance();
    // Once, however often it is asked for.
    mouse->rBegin2(platform::callback(this, &CardsHandler2::beginTouchHandler));
    mouse->aBegin2(platform::callback(this, &CardsHandler2::beginTouchHandler));
}

void CardsHandler2::positionMiniCardsAndCompareAchievements() {
    // The counter comes from the save data: only a whole number from 0 to the number of keys bounds
    // the scan.
    const platform::Value& counter = global().get("cardIndex");
    const double counted = counter.toNumber();
    int numberOfCards = counter.toInt();
    const int most = static_cast<int>(WorldModel::CARD_KEY_COUNT);
    // NaN fails both comparisons and is logged; 7.5 passes the range but differs from its integer
    // 7, is logged and clamps to 7; -3 clamps to 0 and anything above the key count to the key
    // count.
    if (!(counted >= 0 && counted <= most) || counted != numberOfCards) {
        write(cat("positionMiniCards cardIndex invalid:", counter.toString()));
        numberOfCards = counted > most ? most : (counted >= 0 ? static_cast<int>(counted) : 0);
    }
    write(cat("positionMiniCards numberOfCards BT:", numberOfCards));

    const auto& order = CardTable::thumbnailOrder();
    int stripIndex = -1;
    // Each found card's save entry holds the number at which it was found, so the strip runs in
    // discovery order; keys sharing a number are placed in scan order.
    for (int i = 1; i <= numberOfCards; ++i) {
        for (size_t position = 0; position < order.size(); ++position) {
            const std::string key(order[position]);
            if (!global().get(key).looseEquals(platform::Value(i))) continue;
            auto thumb = miniClip->getChildByName(key);
            if (!thumb) {
                // A strip movie without this card's picture: the card is left out, leaving no gap.
                write(cat("positionMiniCards no thumbnail:", key));
                continue;
            }
            // Skipped cards do not advance the index, so strip indices stay contiguous from 0.
            ++stripIndex;
            thumbs.resize(static_cast<size_t>(stripIndex) + 1);
            thumbs[static_cast<size_t>(stripIndex)] = thumb;
            thumb->setScaleY(1.2);
            thumb->setScaleX(1.2);
            addInteractivityMini(stripIndex);
            // One-based scan position; it only selects a log line, positions 85 to 90 picking
            // traces 0 to 5 and those above 90 logging nothing.
            const size_t listed = position + 1;
            if (listed == 12) {
                write(cat("tres i:", i));
            } else if (listed == 16) {
                write(cat("dzin i:", i));
            } else if (listed <= 35) {
                write("1");
            } else if (listed <= 56) {
                write("3");
            } else if (listed <= 84) {
                write("4a");
            } else if (listed <= 90) {
                static const char* const traces[] = {"a", "ba", "bb", "bc", "ca", "cb"};
                write(traces[listed - 85]);
            }
        }
    }

    const size_t n = thumbs.size();
    write(cat("positionMiniCards numberOfCards AT:", static_cast<int>(n)));
    cX.resize(n);
    for (size_t j = 0; j < n; ++j) {
        // The strip is centred on 480 with hSpace between thumbnails: with three, they sit at 480
        // - hSpace, 480 and 480 + hSpace.
        cX[j] = STAGE_CENTRE - static_cast<double>(n - 1) * (hSpace / 2.0) + static_cast<double>(j) * hSpace;
        auto& thumb = *thumbs[j];
        thumb.setX(cX[j]);
        thumb.setY(400);
        // Dimmed; append3 brings the chosen thumbnail up to alpha 1.
        thumb.setAlpha(0.6);
        thumb.setVisible(true);
    }
    miniClip->setY(allYoffset);
}

void CardsHandler2::addInteractivityMini(int index) {
    const auto& thumb = platform::deref(thumbs.at(static_cast<size_t>(index)), "thumbnail");
    // The two maps let a touched object's name find its strip index and an index find its card
    // key.
    nameToIndex[thumb.name()] = index;
    // Grows the list as indices arrive in order from 0.
    if (indexToName.size() <= static_cast<size_t>(index)) indexToName.resize(static_cast<size_t>(index) + 1);
    indexToName[static_cast<size_t>(index)] = thumb.name();
    write(cat("addInteractivityMini index:", index));
    write(cat("addInteractivityMini name:", thumb.name()));
}

void CardsHandler2::kartaMiniHandler() {
    auto found = nameToIndex.find(MouseManager::name);
    // The touched object is no thumbnail; maskaUpHandler sends any name other than the frame or
    // close here.
    if (found == nameToIndex.end()) {
        write("!nameToIndex[MouseManager.name]");
        return;
    }
    const int n = found->second;
    if (thumbs.empty() || inTransition) return;
    // Set before the same-card check, so kartyFadeHandler later reads the tapped card's name.
    autoScroll = MouseManager::name;
    if (n == cardCenterIndex) return;
    // A thumbnail right of the shown one sends the card off to the left, as with a swipe to the
    // next card; the string x is taken as a relative offset, as TweenMax does.
    const bool later = cardCenterIndex < n;
    if (cardCenter) {
        TweenMax::to(cardCenter, 0.2,
                     TweenVars{{"x", later ? "-640" : "640"}}.ease(platform::Cubic::easeOut));
    }
    // Read by displayCards to pick the side the next card enters from.
    lastActionType = later ? "left mini" : "right mini";
    inTransition = true;
    // Runs once the 0.2 s slide-out tween has ended.
    TweenMax::delayedCall(0.2, platform::callback(this, &CardsHandler2::kartyFadeHandler));
    auto mouse = MouseManager::instance();
    // This touch ended the change, so its move and end callbacks go and lastPoint is cleared so no
    // further tap comes of it.
    mouse->rMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->rEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    lastPoint.reset();
    kartyCheck.clear();
}

void CardsHandler2::kartyFadeHandler() {
    write(cat("kartyFadeHandler autoScroll:", autoScroll));
    killLoopCardTween();
    removeIfChild(*cardsContainer, cardCenter);
    auto target = nameToIndex.find(autoScroll);
    // A name not in the strip falls back to index 0.
    positionTo(target == nameToIndex.end() ? 0 : target->second);
}

// ---- The story clip ----

void CardsHandler2::tresnakClickHandler() {
    if (!inTransition && !isPlayingMytologie) addMytologie();
}

void CardsHandler2::mytologieClickHandler() {
    removeMytologie();
}

void CardsHandler2::addMytologie() {
    write("addMytologie");
    // Set before loading, so a second tap is ignored and the frame handler starts steering once
    // the clip arrives; both failure paths clear it.
    isPlayingMytologie = true;
    try {
        const auto done = platform::listener(this, &CardsHandler2::mytologieCompleteHandler);
        const auto failed = platform::listener(this, &CardsHandler2::mytologieErrorHandler);
        if (!mytologieLoader) throw platform::NullReferenceError("mytologieLoader");
        watchLoader(mytologieLoader, done, failed);
        try {
            readInto(MYTOLOGIE_PATH, mytologieLoader);
        } catch (...) {
            unwatchLoader(mytologieLoader, done, failed);
            throw;
        }
    } catch (const std::exception& e) {
        write(cat("addMytologie ERROR:", platform::errorMessage(e)));
        isPlayingMytologie = false;
    }
}

void CardsHandler2::mytologieErrorHandler(platform::Event& event) {
    unwatchLoader(mytologieLoader, platform::listener(this, &CardsHandler2::mytologieCompleteHandler),
                  platform::listener(this, &CardsHandler2::mytologieErrorHandler));
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    write(cat("addMytologie ERROR:", error ? error->text() : event.toString()));
    // Nothing was taken away yet: the card and its sound are still on show.
    isPlayingMytologie = false;
}

void CardsHandler2::mytologieCompleteHandler(platform::Event& event) {
    write("mytologieCompleteHandler");
    unwatchLoader(mytologieLoader, platform::listener(this, &CardsHandler2::mytologieCompleteHandler),
                  platform::listener(this, &CardsHandler2::mytologieErrorHandler));
    // The story fills the stage at the origin; the strip and card are put back by removeMytologie.
    removeIfChild(*cardsContainer, miniClip);
    removeIfChild(*cardsContainer, cardCenter);
    mytologie = platform::as<platform::MovieClip>(mytologieLoader->content(), "mytologie");
    mytologie->setX(0);
    mytologie->setY(0);
    mytologie->setVisible(true);
    mytologie->gotoAndPlay(MYTOLOGIE_START);
    cardsContainer->addChild(mytologie);
    // The card's sound and its restart timer stop for the story's own sounds.
    MenuSoundManager::instance()->fadeOutMusic(0.3, CARD_CHANNEL, true);
    killLoopCardTween();
    if (auto soundManager = getCurrentSoundManager()) soundManager->addMytologie();
}

void CardsHandler2::mytologieFrameHandler() {
    if (!mytologie) return;
    // The story's branches use flagIsOne, unlike the thumbnail frame, which uses flagSet.
    const bool seen2 = flagIsOne("tresnak2");
    const bool seen3 = flagIsOne("tresnak3");
    const bool seen5 = flagIsOne("tresnak5");
    // The first switch steers at branch frames. With only part 3 seen: START jumps to PART3; at
    // PART3_END play goes on; at CLOSING_END the story is removed. With none seen, START still
    // jumps to PART5.
    switch (mytologie->currentFrame()) {
        case MYTOLOGIE_START:
            mytologie->gotoAndPlay(seen2 ? MYTOLOGIE_PART2 : (seen3 ? MYTOLOGIE_PART3 : MYTOLOGIE_PART5));
            break;
        case MYTOLOGIE_PART2_END:
            if (seen3) {
                mytologie->play();
            } else if (seen5) {
                mytologie->gotoAndPlay(MYTOLOGIE_PART5);
            } else {
                removeMytologie();
                // removeMytologie has cleared the clip, which the second switch would read.
                return;
            }
            break;
        case MYTOLOGIE_PART3_END:
            if (seen5) mytologie->gotoAndPlay(MYTOLOGIE_PART5);
            break;
        case MYTOLOGIE_CLOSING_END:
            if (seen5) {
                mytologie->play();
            } else {
                removeMytologie();
                return;
            }
            break;
        default:
            break;
    }

    auto soundManager = getCurrentSoundManager();
    // Read after the jumps above, so a jump to a part starts its two sounds in the same frame;
    // each part plays a main sound on channel A and a second one on channel B with its own last
    // value.
    switch (mytologie->currentFrame()) {
        case MYTOLOGIE_PART2:
            if (soundManager) {
                soundManager->playMytologieSound("mytologie2", STORY_CHANNEL_A, 0, 0);
                soundManager->playMytologieSound("mytologie2b", STORY_CHANNEL_B, 0, 2900);
            }
            break;
        case MYTOLOGIE_PART3:
            if (soundManager) {
                soundManager->playMytologieSound("mytologie3", STORY_CHANNEL_A, 0, 0);
                soundManager->playMytologieSound("mytologie3b", STORY_CHANNEL_B, 0, 3050);
            }
            break;
        case MYTOLOGIE_PART5:
            if (soundManager) {
                soundManager->playMytologieSound("mytologie5", STORY_CHANNEL_A, 0, 0);
                soundManager->playMytologieSound("mytologie5b", STORY_CHANNEL_B, 0, 1700);
            }
            break;
        // The clip's last frame closes the story like a tap on it.
        case MYTOLOGIE_END:
            removeMytologie();
            break;
        default:
            break;
    }
}

void CardsHandler2::removeMytologie(bool restartCardSound) {
    write("removeMytologie");
    isPlayingMytologie = false;
    if (mytologie) {
        mytologie->stop();
        mytologie->setVisible(false);
        removeIfChild(*cardsContainer, mytologie);
        mytologie = nullptr;
    }
    if (auto soundManager = getCurrentSoundManager()) {
        soundManager->removeMytologie();
        soundManager->fadeOutMusic(0.5, STORY_CHANNEL_A, true);
        soundManager->fadeOutMusic(0.5, STORY_CHANNEL_B, true);
    }
    if (mytologieLoader) {
        // A load still under way is dropped: its clip would show without anything driving it.
        unwatchLoader(mytologieLoader, platform::listener(this, &CardsHandler2::mytologieCompleteHandler),
                      platform::listener(this, &CardsHandler2::mytologieErrorHandler));
        // The loader itself is kept, so the story can load again in this opening.
        mytologieLoader->close();
        mytologieLoader->unload();
    }
    // Put back above the frame, where mytologieCompleteHandler took them from.
    if (miniClip) cardsContainer->addChild(miniClip);
    if (cardCenter) cardsContainer->addChild(cardCenter);
    // The story is only opened from the "tresnak" card, so that card's sound is the one restarted.
    if (restartCardSound) loopCardSound(TRESNAK, loopLengthOf(TRESNAK), true);
}

// ---- Big cards ----

void CardsHandler2::positionCards() {
    positionToLastFoundCard();
}

void CardsHandler2::positionToLastFoundCard() {
    // With no thumbnail there is no card to load.
    if (thumbs.empty()) {
        // No card found yet: an empty album that can be closed.
        write("positionToLastFoundCard: no card");
        cardCenterIndex = 0;
        inTransition = false;
        return;
    }
    // The highest strip index is the card found last, which is the one shown first.
    cardCenterIndex = static_cast<int>(thumbs.size()) - 1;
    lastActionType = "positionToLastFoundCard";
    positionToLastThumbCard(false);
    append3(cardCenterIndex);
}

int CardsHandler2::thumbMargin() const {
    // With hSpace 100, 30 thumbnails give a margin of 300 and 20 give 50.
    return thumbs.size() > 24 ? 3 * hSpace : static_cast<int>(hSpace * 0.5);
}

void CardsHandler2::positionToLastThumbCard(bool animate) {
    // Strips shorter than 19 stay centred and do not scroll.
    if (thumbs.size() < SCROLLING_STRIP) return;
    const int margin = thumbMargin();
    const int x0 = static_cast<int>(cX.at(static_cast<size_t>(cardCenterIndex)));
    write(cat("originalX:", x0));
    // The shift brings the current card's thumbnail to the centre: at x0 = 700 it is -220.
    const double shift = STAGE_CENTRE - x0;
    if (animate) {
        thumbVelX = 0;
        // Animated, -220 becomes a velocity of -31 after 0.3 s (truncated in setThumbVel), which
        // thumbHandler then decays.
        TweenMax::delayedCall(0.3, platform::callback(this, &CardsHandler2::setThumbVel, shift / 7));
        return;
    }
    for (size_t i = 0; i < thumbs.size(); ++i) {
        cX[i] += shift;
        // Only thumbnails in the visible band are placed and re-added; the rest keep their shifted
        // cX for thumbHandler.
        if (cX[i] > -margin && cX[i] < STAGE_WIDTH + margin) {
            thumbs[i]->setX(cX[i]);
            miniClip->addChild(thumbs[i]);
        }
    }
}

void CardsHandler2::setThumbVel(double vel) {
    // Truncated toward zero, as thumbHandler keeps whole-unit speeds.
    thumbVelX = static_cast<int>(vel);
}

void CardsHandler2::positionTo(int index) {
    append3(index);
}

void CardsHandler2::append3(int targetIndex) {
    const std::string key = nameAt(targetIndex);
    write(cat("append3 targetIndex:", targetIndex, " / ", key));
    // An index outside the strip has no key and ends the transition without a card.
    if (key.empty()) {
        abandonCard(cat("no card at ", targetIndex));
        return;
    }
    // The thumbnail of the card left behind dims back to the strip's resting alpha.
    if (auto old = cardCenterIndex >= 0 && static_cast<size_t>(cardCenterIndex) < thumbs.size()
                       ? thumbs[static_cast<size_t>(cardCenterIndex)]
                       : nullptr) {
        TweenMax::to(old, 0.3, TweenVars().alpha(0.6));
    }
    cardCenterIndex = targetIndex;
    positionToLastThumbCard(true);
    TweenMax::to(thumbs[static_cast<size_t>(targetIndex)], 0.3, TweenVars().alpha(1));
    try {
        // Any failure resolving or reading the movie ends the transition through abandonCard
        // instead of leaving touches blocked.
        loaderCenterUrl = rootApplication().getFileUrl(cat(CARDS_FOLDER, key, ".swf"), "both");
        loadKarty();
    } catch (const std::exception& e) {
        abandonCard(cat("loadKarty ERROR:", platform::errorMessage(e)));
    }
}

void CardsHandler2::loadKarty() {
    write("loadKarty");
    const auto done = platform::listener(this, &CardsHandler2::kartaCompleteHandler);
    const auto failed = platform::listener(this, &CardsHandler2::kartaErrorHandler);
    // Throws on a missing loader or failed read; append3 catches both.
    if (!loaderCenter) throw platform::NullReferenceError("loaderCenter");
    watchLoader(loaderCenter, done, failed);
    try {
        readInto(loaderCenterUrl, loaderCenter);
    } catch (...) {
        unwatchLoader(loaderCenter, done, failed);
        throw;
    }
}

void CardsHandler2::kartaCompleteHandler(platform::Event& event) {
    write("loadKarty kartaCompleteHandler");
    unwatchLoader(loaderCenter, platform::listener(this, &CardsHandler2::kartaCompleteHandler),
                  platform::listener(this, &CardsHandler2::kartaErrorHandler));
    // The card movie's root must be a MovieClip; initCard freezes its clips before it is shown.
    cardCenter = platform::as<platform::MovieClip>(loaderCenter->content(), "cardCenter");
    initCard(cardCenter, cardCenterIndex);
    displayCards();
}

void CardsHandler2::kartaErrorHandler(platform::Event& event) {
    auto* error = dynamic_cast<platform::IOErrorEvent*>(&event);
    const platform::EventDispatcher* target = event.target();
    // The log names the kind of dispatcher that failed, or null.
    const std::string targetText = dynamic_cast<const platform::LoaderInfo*>(target) ? "[object LoaderInfo]"
                                   : target ? "[object EventDispatcher]"
                                            : "null";
    write(cat("karta error occured with ", targetText, ": ", error ? error->text() : std::string()));
    unwatchLoader(loaderCenter, platform::listener(this, &CardsHandler2::kartaCompleteHandler),
                  platform::listener(this, &CardsHandler2::kartaErrorHandler));
    abandonCard("unreadable card");
}

void CardsHandler2::abandonCard(const std::string& reason) {
    write(cat("CardsHandler2 no card shown: ", reason));
    // The card that was on show is gone; so is its sound.
    killLoopCardTween();
    MenuSoundManager::instance()->fadeOutMusic(0.3, CARD_CHANNEL, true);
    if (cardCenter) removeIfChild(*cardsContainer, cardCenter);
    cardCenter = nullptr;
    // Touches answer again, so another card or the close button can be tried.
    inTransition = false;
}

void CardsHandler2::displayCards() {
    write("displayCards");
    const std::string key = nameAt(cardCenterIndex);
    try {
        // A card whose sound fails to load still shows.
        MenuSoundManager::instance()->loadCard(key);
    } catch (const std::exception& e) {
        // The card shows without its sound.
        write(cat("displayCards loadCard ERROR:", platform::errorMessage(e)));
    }
    auto& card = *cardCenter;
    const double restX = center_offset_x + STAGE_CENTRE;
    const double restY = allYoffset + 100 + center_offset_y;
    // Paging: the card starts off one side and slides 640 toward the centre. With a zero offset,
    // "left mini" goes 1120 to 480 and "right mini" -160 to 480.
    if (lastActionType == "left mini" || lastActionType == "right mini") {
        const bool next = lastActionType == "left mini";
        card.setX(next ? center_offset_x + 1120 : center_offset_x - 160);
        card.setY(restY);
        card.setScaleX(1);
        card.setScaleY(1);
        cardsContainer->addChild(cardCenter);
        TweenMax::to(cardCenter, 0.4,
                     TweenVars{{"x", next ? "-640" : "640"}, {"delay", 0.1}}.ease(platform::Cubic::easeOut));
        // 0.1 s delay plus the 0.4 s slide.
        TweenMax::delayedCall(0.5, platform::callback(this, &CardsHandler2::removeTransition));
    } else {
        card.setX(restX);
        card.setY(restY);
        cardsContainer->addChild(cardCenter);
        card.setAlpha(0);
        // Other entries fade in over 4 frames after 13; touches are allowed again after 0.3 s,
        // before the fade ends.
        TweenMax::to(cardCenter, 4, TweenVars().useFrames(true).alpha(1).delay(13));
        TweenMax::delayedCall(0.3, platform::callback(this, &CardsHandler2::removeTransition));
    }
}

void CardsHandler2::removeTransition() {
    write("removeTransition");
    // The card rests, so touches answer and its sound and clips start.
    inTransition = false;
    const std::string key = nameAt(cardCenterIndex);
    loopCardSound(key, loopLengthOf(key), true);
    playAnimation(cardCenter, key);
}

void CardsHandler2::loopCardSound(const std::string& cardName, int loop, bool fade) {
    // One restart timer at a time, whoever starts the sound again.
    killLoopCardTween();
    auto sounds = MenuSoundManager::instance();
    // A self-looping sound fades in once with a very large loop count and sets no timer.
    if (loop < 0) {
        sounds->fadeInSound(0.5, cardName, CARD_CHANNEL, ENDLESS_LOOPS, false, 1);
        return;
    }
    if (fade) {
        sounds->fadeInSound(0.5, cardName, CARD_CHANNEL, 0, false, 1);
    } else {
        sounds->playSound(cardName, CARD_CHANNEL, 0, 0);
    }
    // The header gives periods in frames; each restart reschedules itself with fade off, so only
    // the first play fades in. A period of 90 replays the sound every 90 frames.
    loopCardTween = TweenMax::delayedCall(
        loop, platform::callback(this, &CardsHandler2::loopCardSound, cardName, loop, false), true);
}

std::shared_ptr<platform::DisplayObject> CardsHandler2::getCard(const std::string& name) const {
    // A card movie's root has no content of its own.
    return nullptr;
}

std::string CardsHandler2::nameAt(int index) const {
    // Out of range gives an empty key, which append3 and clipPaths treat as no card.
    if (index < 0 || static_cast<size_t>(index) >= indexToName.size()) return "";
    return indexToName[static_cast<size_t>(index)];
}

int CardsHandler2::loopLengthOf(const std::string& cardName) const {
    auto it = loopLengths.find(cardName);
    // No period given: the sound keeps going by itself rather than restarting every frame.
    return it == loopLengths.end() || it->second == 0 ? -1 : it->second;
}

// ---- Setting up and animating a big card ----

void CardsHandler2::initCard(const std::shared_ptr<platform::MovieClip>& targetCard, int index) {
    const std::string key = nameAt(index);
    write(cat("initCard:", key));
    write(cat("initCard targetCard:", targetCard ? targetCard->toString() : std::string("null")));
    // The key is logged even when the movie is missing.
    if (!targetCard) return;
    if (key == TRESNAK) {
        // The "tresnak" card has no clip list: "zare" is stopped and its picture gets the same
        // frame as its thumbnail.
        if (auto zare = CardTable::resolve(targetCard, "zare")) zare->stop();
        const int frame = tresnakFrame(flagSet("tresnak2"), flagSet("tresnak3"), flagSet("tresnak5"));
        if (frame != 0) {
            if (auto clip = CardTable::resolve(targetCard, TRESNAK)) clip->gotoAndStop(frame);
        }
        return;
    }
    const auto* paths = CardTable::clipPaths(key);
    if (!paths) return;
    // Each listed clip is frozen while the card comes in; a missing one is logged and skipped.
    for (std::string_view path : *paths) {
        auto clip = CardTable::resolve(targetCard, path);
        if (!clip) {
            write(cat("initCard missing clip:", std::string(path)));
            continue;
        }
        if (key == "nosal") {
            // "nosal" rests on frame 64, where playAnimation later starts it.
            clip->gotoAndStop(64);
        } else {
            clip->stop();
        }
    }
}

void CardsHandler2::playAnimation(const std::shared_ptr<platform::MovieClip>& targetCard,
                                  const std::string& name) {
    write(cat("playAnimation:", name));
    const auto* paths = CardTable::clipPaths(name);
    // A key that is no card is logged even if the movie is missing.
    if (!paths) {
        write(cat("animate no card ERROR name:", name));
        return;
    }
    // The "tresnak" picture stays still, following the story seen.
    if (!targetCard || name == TRESNAK) return;
    for (std::string_view path : *paths) {
        auto clip = CardTable::resolve(targetCard, path);
        if (!clip) {
            write(cat("playAnimation missing clip:", std::string(path)));
            continue;
        }
        if (name == "nosal") {
            // These two cards start from a fixed frame, the others from where initCard stopped
            // them.
            clip->gotoAndPlay(64);
        } else if (name == "krotitel") {
            clip->gotoAndPlay(30);
        } else {
            clip->play();
        }
    }
}

// ---- Touch ----

void CardsHandler2::beginTouchHandler() {
    // No lastPoint is recorded, so a touch begun during a transition cannot become a tap.
    if (inTransition) return;
    auto mouse = MouseManager::instance();
    // A touch that ended unseen (during a card change) left its pair registered; never two of each.
    mouse->rMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->rEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    mouse->aMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->aEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    maskaDownHandler();
}

void CardsHandler2::maskaDownHandler() {
    // The touch-down point that maskaUpHandler tests a tap against.
    lastPoint = platform::Point(MouseManager::mMouseX, MouseManager::mMouseY);
    write(cat("d:", lastPoint->x, " / ", lastPoint->y));
}

void CardsHandler2::moveTouchHandler() {
    // Paging needs a second card to go to.
    if (thumbs.size() <= 1) return;
    // Stored before the checks below.
    scrollSpeed = MouseManager::mVelX;
    // Paging drags only in the card band above y 410; below it thumbHandler scrolls the strip.
    if (!MouseManager::mDown || inTransition || isPlayingMytologie ||
        MouseManager::mMouseY >= CARD_BAND_BOTTOM)
        return;
    const int last = static_cast<int>(thumbs.size()) - 1;
    int target = 0;
    if (scrollSpeed < -SWIPE_SPEED) {
        lastActionType = "left mini";
        // Paging wraps: with 5 thumbnails, a velocity of -40 on index 4 goes to index 0, and +40
        // on index 0 goes to index 4.
        target = cardCenterIndex + 1 > last ? 0 : cardCenterIndex + 1;
    } else if (scrollSpeed > SWIPE_SPEED) {
        lastActionType = "right mini";
        target = cardCenterIndex - 1 < 0 ? last : cardCenterIndex - 1;
    } else {
        return;
    }
    const bool next = lastActionType == "left mini";
    if (cardCenter) {
        TweenMax::to(cardCenter, 0.3, TweenVars{{"x", next ? "-640" : "640"}}.ease(platform::Cubic::easeOut));
    }
    MenuSoundManager::instance()->fadeOutMusic(0.3, CARD_CHANNEL, true);
    killLoopCardTween();
    inTransition = true;
    // kartyFadeHandler turns this name back into the target index after the slide.
    autoScroll = nameAt(target);
    TweenMax::delayedCall(0.35, platform::callback(this, &CardsHandler2::kartyFadeHandler));
    auto mouse = MouseManager::instance();
    mouse->rMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->rEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    lastPoint.reset();
}

void CardsHandler2::endTouchHandler() {
    write("endTouchHandler");
    // A touch ending during a transition keeps its callbacks; beginTouchHandler clears them next
    // time.
    if (inTransition) return;
    auto mouse = MouseManager::instance();
    mouse->rMove2(platform::callback(this, &CardsHandler2::moveTouchHandler));
    mouse->rEnd2(platform::callback(this, &CardsHandler2::endTouchHandler));
    maskaUpHandler();
}

void CardsHandler2::maskaUpHandler() {
    const std::string touched = MouseManager::name;
    write(cat("u:", touched));
    // No down point: the touch began during a transition or paging cleared it.
    if (!lastPoint) return;
    const double x = MouseManager::mMouseX;
    const double y = MouseManager::mMouseY;
    if (!(std::abs(lastPoint->x - x) < TAP_DISTANCE && std::abs(lastPoint->y - y) < TAP_DISTANCE)) return;
    // Names other than the frame and close go to kartaMiniHandler, which ignores those that are no
    // thumbnail.
    if (touched != "maska" && touched != "close") kartaMiniHandler();
    // The box around the big card: a tap there opens the story on "tresnak" and never reaches the
    // close check.
    if (x > 340 && x < 610 && y > 20 && y < 400) {
        if (nameAt(cardCenterIndex) == TRESNAK && !isPlayingMytologie) tresnakClickHandler();
        return;
    }
    if (touched == "close" && y < CLOSE_BAND_BOTTOM) {
        closeHandler();
    } else if (touched == "gameCenterIcon") {
        write("gameCenterIcon clicked!");
    }
}

void CardsHandler2::enterFrameHandler(platform::Event& event) {
    // Truncated to whole units every frame, whether or not a finger is down.
    lastMouseX = static_cast<int>(MouseManager::mMouseX);
    if (isPlayingMytologie) mytologieFrameHandler();
    thumbHandler();
}

void CardsHandler2::thumbHandler() {
    const size_t n = thumbs.size();
    if (n < SCROLLING_STRIP || !miniClip) return;
    const int margin = thumbMargin();
    // A drag in the strip band takes the finger's speed; otherwise the speed falls by a tenth per
    // frame and truncation brings it to 0: 5, 4, 3, 2, 1, 0.
    if (MouseManager::mDown && !inTransition && !isPlayingMytologie &&
        MouseManager::mMouseY >= CARD_BAND_BOTTOM) {
        thumbVelX = static_cast<int>(MouseManager::mVelX);
    } else {
        thumbVelX = static_cast<int>(thumbVelX * 0.9);
    }
    // The strip wraps: a thumbnail leaving one side is moved by n * hSpace to the other side and
    // taken off display.
    const double ring = static_cast<double>(n) * hSpace;
    for (size_t i = 0; i < n; ++i) {
        const auto& thumb = thumbs[i];
        if (!thumb) continue;
        const double x = cX[i] + thumbVelX;
        cX[i] = x;
        if (x < -margin) {
            cX[i] = x + ring;
            removeIfChild(*miniClip, thumb);
        } else if (x > -margin && x < STAGE_WIDTH + margin) {
            if (!miniClip->contains(thumb)) miniClip->addChild(thumb);
            thumb->setX(x);
        } else if (x >= STAGE_WIDTH + margin) {
            cX[i] = x - ring;
            removeIfChild(*miniClip, thumb);
        }
    }
}

}  // namespace verdigrove::core
