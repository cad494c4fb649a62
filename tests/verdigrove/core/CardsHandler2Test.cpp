/*
 * Tests CardsHandler2, the card album, through the AlbumTest fixture, which advances frames with
 * tick and sends touches, taps and swipes. Opening builds a strip of thumbnails from the global
 * discovery numbers up to cardIndex and shows the last card found, which fades in, then starts its
 * sound on menu channel 12 and its clips. Paging by swipe or thumbnail tap wraps round, and a long
 * strip scrolls as a ring. A tap on tresnak plays the mytologie story for the parts seen. Closing
 * at any step must cancel what the album scheduled. cardMovie and tableClips load card movies and
 * resolve the clips CardTable lists for a key. UnreadableTest deletes or overwrites movie files to
 * check the error paths.
 */
#include "verdigrove/core/CardsHandler2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AlbumTestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/files/FileStream.h"
#include "platform/loading/Loader.h"
#include "platform/media/SoundChannel.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/MovieReader.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"
#include "verdigrove/core/CardTable.h"

namespace verdigrove::core::testing {
namespace {

using platform::LogCapture;
using platform::MovieClip;
using platform::Value;

// The big card's rest position; once a page settles, cardCenter is compared against these.
constexpr double CARD_X = 354;
constexpr double CARD_Y = 43;
// Touch points: inside the big card, below it in the card band, and the close button.
constexpr double CARD_TAP_X = 480;
constexpr double CARD_TAP_Y = 300;
// The close button's point: it closes the album, or only the story while the story plays.
constexpr double CLOSE_X = 920;
constexpr double CLOSE_Y = 40;
// Thumbnails stand at y 400 in the strip, which stands at y 120.
constexpr double STRIP_Y = 520;

// A card movie from the packaged data, as the album's loader would make it.
std::shared_ptr<MovieClip> cardMovie(const std::string& key) {
    platform::FileStream stream;
    stream.open(platform::File::applicationDirectory().resolvePath("data/cards/" + key + ".swf"), "read");
    // All available bytes are read as one string, decoded under the card's key and instantiated as
    // a root clip.
    const std::string bytes = stream.readUTFBytes(stream.bytesAvailable());
    return platform::SymbolLibrary::instance().instantiateRoot(platform::MovieReader::decode(bytes, key));
}

std::vector<std::shared_ptr<MovieClip>> tableClips(const std::shared_ptr<MovieClip>& card,
                                                   const std::string& key) {
    std::vector<std::shared_ptr<MovieClip>> clips;
    // clipPaths is dereferenced, so a key passed here must have a table entry; the clips keep the
    // table's order, which callers index with [0].
    for (auto path : *CardTable::clipPaths(key))
        clips.push_back(CardTable::resolve(card, path));
    return clips;
}

class CardsHandler2Test : public AlbumTest {};

// ---- Construction and the card list ----

TEST_F(CardsHandler2Test, ConstructionBuildsTheFrameTheContainerAndTheCardList) {
    // A new album holds exactly two children, the frame maska below the cards container, and is
    // not yet on the stage.
    ASSERT_EQ(album->numChildren(), 2);
    EXPECT_EQ(album->getChildAt(0), album->maska);
    EXPECT_EQ(album->getChildAt(1), album->cardsContainer);
    EXPECT_EQ(album->maska->name(), "maska");
    // The frame waits stopped on frame 6; after a close it is back on frame 1, and an opening
    // brings it to 6 again.
    EXPECT_EQ(album->maska->currentFrame(), 6);
    EXPECT_FALSE(album->maska->isPlaying());
    EXPECT_NE(album->maska->getChildByName("close"), nullptr);
    EXPECT_EQ(album->cardsContainer->numChildren(), 0);
    EXPECT_EQ(album->parent(), nullptr);

    EXPECT_EQ(album->loopLengths.size(), 121u);
    // parazit's entry is itself -1, the same value loopLengthOf answers for a card with no entry.
    const std::map<std::string, int> some = {{"hrusky", 174}, {"tresnak", 40},   {"parazit", -1},
                                             {"sberac", 4},   {"makovice", 300}, {"strazce6", 47}};
    for (const auto& [card, loop] : some)
        EXPECT_EQ(album->loopLengths.at(card), loop) << card;
    // Two cards have no period: their sounds loop by themselves instead of restarting every frame.
    for (const char* card : {"lampa", "zlo05"}) {
        EXPECT_EQ(album->loopLengths.count(card), 0u);
        EXPECT_EQ(album->loopLengthOf(card), -1);
    }
    // hSpace 54 is the gap between thumbnails, as in 426, 480, 534, and allYoffset 120 is the
    // strip's y.
    EXPECT_EQ(album->center_offset_x, -126);
    EXPECT_EQ(album->center_offset_y, -177);
    EXPECT_EQ(album->hSpace, 54);
    EXPECT_EQ(album->allYoffset, 120);
    // scrollSpeed starts as NaN, not zero.
    EXPECT_TRUE(std::isnan(album->scrollSpeed));
    EXPECT_TRUE(album->lc.allowCodeImport);
    EXPECT_EQ(album->lc.applicationDomain, "current");
}

TEST_F(CardsHandler2Test, TheCurrentSoundManagerIsTheRunningLevelsOnlyForIdsOneToSix) {
    EXPECT_EQ(album->getCurrentSoundManager(), levelSounds);
    // The fixture's starting id gives levelSounds; each id here gives nullptr, 4 included, and the
    // text "3" is not taken as a number. i labels the failing case.
    const Value others[] = {Value(0), Value(7), Value("3"), Value(4), Value(), Value::null()};
    int i = 0;
    for (const Value& id : others) {
        global()["currentLevelId"] = id;
        EXPECT_EQ(album->getCurrentSoundManager(), nullptr) << i++;
    }
    // Without a sound manager the album still opens and closes.
    found({"vtak"});
    // The album opens and shows its card with no sound manager to dim.
    EXPECT_TRUE(openAndSettle());
    EXPECT_EQ(cardOnShow(), "vtak");
    root->removeCards();
    EXPECT_EQ(album->parent(), nullptr);
}

// ---- Opening: the strip and the first card ----

TEST_F(CardsHandler2Test, OpeningShowsTheFoundCardsInDiscoveryOrderAndTheLastFoundBig) {
    // found numbers the cards 1, 2, 3 in this order and sets cardIndex to match, so jepice is the
    // last card found.
    found({"hrusky", "vtak", "jepice"});
    levelSounds->playSound("svet", 3);
    LogCapture log;
    open();
    EXPECT_EQ(album->parent(), root->menuContainer);
    // The album goes in at index 0 of menuContainer, below anything already there.
    EXPECT_EQ(root->menuContainer->getChildIndex(album), 0);
    EXPECT_TRUE(album->inTransition);
    // Opening dims the level's world sound to 0.4 at once; closing sets it back to 1.
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);

    ASSERT_TRUE(tickUntil([&] { return album->cardCenter != nullptr; }));
    EXPECT_EQ(thumbNames(), (std::vector<std::string>{"hrusky", "vtak", "jepice"}));
    // Three thumbnails hSpace apart and centred on 480: 480 − 54 = 426 and 480 + 54 = 534.
    EXPECT_EQ(album->cX, (std::vector<double>{426, 480, 534}));
    EXPECT_EQ(album->miniClip->y(), 120);
    EXPECT_TRUE(album->miniClip->visible());
    for (size_t j = 0; j < 3; ++j) {
        const auto& t = *album->thumbs[j];
        EXPECT_EQ(t.x(), album->cX[j]);
        EXPECT_EQ(t.y(), 400);
        EXPECT_EQ(t.scaleX(), 1.2);
        EXPECT_EQ(t.scaleY(), 1.2);
        EXPECT_TRUE(t.visible());
        // nameToIndex maps each thumbnail's name back to its place in the strip; indexToName is
        // the reverse list.
        EXPECT_EQ(album->nameToIndex.at(t.name()), static_cast<int>(j));
    }
    // The strip holds an ulita clip although ulita was not found; it is hidden.
    EXPECT_FALSE(album->miniClip->getChildByName("ulita")->visible());
    EXPECT_EQ(album->indexToName, (std::vector<std::string>{"hrusky", "vtak", "jepice"}));
    // positionMiniCards logs the card count before and after it lays out the strip; both are 3
    // here.
    EXPECT_TRUE(hasLine(log, "positionMiniCards numberOfCards BT:3"));
    EXPECT_TRUE(hasLine(log, "positionMiniCards numberOfCards AT:3"));

    // The last card found comes up at its rest position, fading in after 13 frames.
    EXPECT_EQ(album->cardCenterIndex, 2);
    EXPECT_EQ(album->lastActionType, "positionToLastFoundCard");
    EXPECT_EQ(cardOnShow(), "jepice");
    EXPECT_EQ(album->cardCenter->x(), CARD_X);
    EXPECT_EQ(album->cardCenter->y(), CARD_Y);
    EXPECT_EQ(album->cardCenter->alpha(), 0);
    EXPECT_EQ(album->cardCenter->parent(), album->cardsContainer);
    EXPECT_TRUE(album->inTransition);
    // While the card comes in, its first table clip already exists but is stopped.
    EXPECT_TRUE(tableClips(album->cardCenter, "jepice")[0] &&
                !tableClips(album->cardCenter, "jepice")[0]->isPlaying());
    // alpha stays 0 for 12 ticks, rises on the 13th and is 1 three ticks later.
    tick(12);
    EXPECT_EQ(album->cardCenter->alpha(), 0);
    tick(1);
    EXPECT_GT(album->cardCenter->alpha(), 0);
    tick(3);
    EXPECT_EQ(album->cardCenter->alpha(), 1);
    EXPECT_EQ(album->thumbs[2]->alpha(), 1);
    // The thumbnail of the card on show is at full alpha; the others are dimmed to 0.6.
    EXPECT_EQ(album->thumbs[0]->alpha(), 0.6);

    // 0.3 s after it showed, the card rests: its sound starts and its clips play.
    EXPECT_FALSE(album->inTransition);
    // The sound is requested by the path data/sound/cards/<key>.mp3 and plays on menu channel 12
    // under the card's key.
    EXPECT_EQ(cardSoundRequests(), std::vector<std::string>{"data/sound/cards/jepice.mp3"});
    auto menuSounds = MenuSoundManager::instance();
    EXPECT_EQ(menuSounds->channelsPlaying[12], "jepice");
    for (const auto& clip : tableClips(album->cardCenter, "jepice"))
        EXPECT_TRUE(clip->isPlaying());
    // loopCardTween restarts the sound after the card's period while the card rests.
    ASSERT_NE(album->loopCardTween, nullptr);
    EXPECT_TRUE(album->loopCardTween->alive());
}

TEST_F(CardsHandler2Test, TheStripOrderFollowsDiscoveryNumbersNotTheKeyList) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Value>> values;
        Value cardIndex;
        std::vector<std::string> strip;
    };
    // Each case sets numbers, opens, reads the strip and closes. A number shared by two cards
    // keeps list order. tresnak2 is a story flag, not a card, so its number leaves no hole. mura's
    // 5 is above the counter 2. The text "1" counts as 1. A counter of 2.5 is cut to 2, hiding
    // mura's 3. A counter of 1e9 is bounded so that zlo05's 126 shows but cerv's 200 does not. A
    // negative or non-number counter shows nothing.
    const Case cases[] = {
        {"two keys share a number: list order",
         {{"jepice", 1}, {"vtak", 2}, {"hrusky", 2}},
         2,
         {"jepice", "vtak", "hrusky"}},
        {"a number only a flag holds leaves no gap",
         {{"vtak", 1}, {"tresnak2", 2}, {"cerv", 3}},
         3,
         {"vtak", "cerv"}},
        {"a number above the counter is not shown",
         {{"vtak", 1}, {"cerv", 2}, {"mura", 5}},
         2,
         {"vtak", "cerv"}},
        {"a text number counts", {{"vtak", "1"}, {"cerv", 2}}, 2, {"vtak", "cerv"}},
        {"a fractional counter is cut", {{"vtak", 1}, {"cerv", 2}, {"mura", 3}}, 2.5, {"vtak", "cerv"}},
        {"an oversized counter is bounded",
         {{"vtak", 1}, {"zlo05", 126}, {"cerv", 200}},
         1e9,
         {"vtak", "zlo05"}},
        {"a negative counter shows nothing", {{"vtak", 1}}, -4, {}},
        {"a counter that is no number shows nothing", {{"vtak", 1}}, "many", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [key, value] : c.values)
            global()[key] = value;
        global()["cardIndex"] = c.cardIndex;
        openAndSettle();
        EXPECT_EQ(thumbNames(), c.strip);
        root->removeCards();
        // Setting the keys back to 0 marks them not found, so one case's cards never appear in the
        // next; cardIndex is overwritten by each case anyway.
        for (const auto& [key, value] : c.values)
            global()[key] = 0;
    }
}

TEST_F(CardsHandler2Test, AnAlbumWithoutCardsOpensEmptyAndStillCloses) {
    global()["cardIndex"] = 0;
    LogCapture log;
    ASSERT_TRUE(openAndSettle());
    EXPECT_TRUE(album->thumbs.empty());
    EXPECT_TRUE(album->cX.empty());
    EXPECT_EQ(album->miniClip->y(), 120);
    EXPECT_EQ(album->cardCenter, nullptr);
    // With no card cardCenterIndex stays 0, and nothing is loaded: neither append3 nor File
    // missing is logged.
    EXPECT_EQ(album->cardCenterIndex, 0);
    EXPECT_TRUE(hasLine(log, "positionMiniCards numberOfCards BT:0"));
    EXPECT_TRUE(hasLine(log, "positionMiniCards numberOfCards AT:0"));
    EXPECT_EQ(countPrefix(log, "append3"), 0u);
    EXPECT_EQ(countPrefix(log, "File missing"), 0u);
    EXPECT_TRUE(cardSoundRequests().empty());

    // Swipes and taps find nothing to page to; the close button closes.
    swipe(600, 200, -40);
    // A tap in the strip band finds no thumbnail, so no card load starts.
    tap(480, STRIP_Y);
    EXPECT_EQ(countPrefix(log, "append3"), 0u);
    tap(CLOSE_X, CLOSE_Y);
    // cardsRemoved counts calls of root->removeCards, the path the close button takes; the level's
    // opened mark is cleared too.
    EXPECT_EQ(root->cardsRemoved, 1);
    EXPECT_EQ(album->parent(), nullptr);
    EXPECT_EQ(level->opened, "");
}

TEST_F(CardsHandler2Test, TheTresnakThumbnailShowsWhichPartsOfItsStoryWereSeen) {
    struct Case {
        int t2, t3, t5, frame;
    };
    // The frame shows which of tresnak2, tresnak3 and tresnak5 are set; none set and all three set
    // both show frame 1.
    const Case cases[] = {{1, 0, 0, 9}, {0, 1, 0, 8}, {0, 0, 1, 7}, {1, 1, 0, 3},
                          {1, 0, 1, 4}, {0, 1, 1, 5}, {1, 1, 1, 1}, {0, 0, 0, 1}};
    found({"vtak"});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t2 << c.t3 << c.t5);
        global()["tresnak2"] = c.t2;
        // tresnak3 is written as true, so a flag that is true counts as seen like 1.
        global()["tresnak3"] = c.t3 ? Value(true) : Value(0);
        global()["tresnak5"] = c.t5;
        openAndSettle();
        auto thumb = platform::as<MovieClip>(album->miniClip->getChildByName("tresnak"));
        EXPECT_EQ(thumb->currentFrame(), c.frame);
        // The thumbnail holds its frame rather than playing.
        EXPECT_FALSE(thumb->isPlaying());
        root->removeCards();
    }
}

// ---- Big cards: still while coming in, animated at rest ----

TEST_F(CardsHandler2Test, EveryCardMovieHoldsItsClipsAndTheyStopAndPlayByTheTable) {
    LogCapture log;
    // initCard must stop every clip the table lists for the card and playAnimation must start
    // them; one initCard: line per card is logged, CARD_COUNT in all.
    for (std::string_view view : CardTable::thumbnailOrder()) {
        const std::string key(view);
        SCOPED_TRACE(key);
        auto card = cardMovie(key);
        // initCard takes the card's key from indexToName at the index it is given, so each key is
        // put at index 0 first.
        album->indexToName = {key};
        album->initCard(card, 0);
        const auto clips = tableClips(card, key);
        for (const auto& clip : clips) {
            ASSERT_NE(clip, nullptr);
            EXPECT_FALSE(clip->isPlaying());
        }
        album->playAnimation(card, key);
        for (const auto& clip : clips)
            EXPECT_TRUE(clip->isPlaying());
    }
    EXPECT_EQ(countPrefix(log, "initCard missing clip"), 0u);
    EXPECT_EQ(countPrefix(log, "animate no card ERROR"), 0u);
    EXPECT_EQ(countPrefix(log, "initCard:"), CardTable::CARD_COUNT);
}

TEST_F(CardsHandler2Test, SpecialCardsHoldTheirOwnFrames) {
    // nosal rests on frame 64 and plays on from there; krotitel plays on from frame 30.
    auto nosal = cardMovie("nosal");
    album->indexToName = {"nosal"};
    album->initCard(nosal, 0);
    auto clip = CardTable::resolve(nosal, "nosal");
    // nosal's clip is held on frame 64 and keeps that frame when it starts playing.
    EXPECT_EQ(clip->currentFrame(), 64);
    EXPECT_FALSE(clip->isPlaying());
    album->playAnimation(nosal, "nosal");
    EXPECT_EQ(clip->currentFrame(), 64);
    EXPECT_TRUE(clip->isPlaying());

    auto krotitel = cardMovie("krotitel");
    album->indexToName = {"krotitel"};
    album->initCard(krotitel, 0);
    album->playAnimation(krotitel, "krotitel");
    // krotitel's clip plays on from frame 30.
    EXPECT_EQ(CardTable::resolve(krotitel, "krotitel")->currentFrame(), 30);

    // pavouk's own timeline is its animation.
    auto pavouk = cardMovie("pavouk");
    album->indexToName = {"pavouk"};
    album->initCard(pavouk, 0);
    // For pavouk initCard stops the root movie itself and playAnimation starts it.
    EXPECT_FALSE(pavouk->isPlaying());
    album->playAnimation(pavouk, "pavouk");
    EXPECT_TRUE(pavouk->isPlaying());

    // A name that is no card: two lines and nothing else.
    LogCapture log;
    album->playAnimation(pavouk, "");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"playAnimation:", "animate no card ERROR name:"}));
}

TEST_F(CardsHandler2Test, TheTresnakCardStandsOnTheFrameOfTheStorySeen) {
    struct Case {
        int t2, t3, t5, frame;
    };
    // Same flags as the thumbnail, but with no part seen the frame is 0, meaning the picture is
    // left playing.
    const Case cases[] = {{1, 1, 1, 1}, {1, 1, 0, 3}, {1, 0, 1, 4}, {1, 0, 0, 9},
                          {0, 1, 1, 5}, {0, 1, 0, 8}, {0, 0, 1, 7}, {0, 0, 0, 0}};
    album->indexToName = {"tresnak"};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t2 << c.t3 << c.t5);
        global()["tresnak2"] = c.t2;
        global()["tresnak3"] = c.t3;
        global()["tresnak5"] = c.t5;
        auto card = cardMovie("tresnak");
        auto picture = CardTable::resolve(card, "tresnak");
        album->initCard(card, 0);
        // The zare clip stays stopped after initCard and after playAnimation.
        EXPECT_FALSE(CardTable::resolve(card, "zare")->isPlaying());
        if (c.frame == 0) {
            EXPECT_TRUE(picture->isPlaying());
        } else {
            EXPECT_EQ(picture->currentFrame(), c.frame);
            EXPECT_FALSE(picture->isPlaying());
        }
        // At rest nothing starts: the picture keeps its frame.
        album->playAnimation(card, "tresnak");
        EXPECT_FALSE(CardTable::resolve(card, "zare")->isPlaying());
        // playAnimation neither starts a held picture nor stops one left playing.
        EXPECT_EQ(picture->isPlaying(), c.frame == 0);
    }
}

// ---- The card's sound ----

TEST_F(CardsHandler2Test, ACardsSoundRestartsByItsPeriodOrLoopsByItself) {
    struct Case {
        const char* card;
        bool restarts;
    };
    // vtak has a period, so its sound is restarted; bunky and lampa get no loopCardTween and keep
    // one channel.
    for (const Case& c : {Case{"vtak", true}, Case{"bunky", false}, Case{"lampa", false}}) {
        SCOPED_TRACE(c.card);
        found({c.card});
        ASSERT_TRUE(openAndSettle());
        tick(2);  // the sound is in
        auto menuSounds = MenuSoundManager::instance();
        ASSERT_TRUE(menuSounds->hasChannel(12));
        const auto first = menuSounds->channels[12];
        if (c.restarts) {
            ASSERT_NE(album->loopCardTween, nullptr);
            // Within 60 frames vtak's period has passed, so channel 12 holds a new channel playing
            // vtak.
            tick(60);
            EXPECT_NE(menuSounds->channels[12], first);
            EXPECT_EQ(menuSounds->channelsPlaying[12], "vtak");
            // Restarted without a fade, and set to restart again.
            EXPECT_DOUBLE_EQ(menuSounds->getVolume(12), 1);
            EXPECT_TRUE(album->loopCardTween->alive());
        } else {
            // With no period no tween is made, and after 100 frames the first channel is still the
            // one playing.
            EXPECT_EQ(album->loopCardTween, nullptr);
            tick(100);
            EXPECT_EQ(menuSounds->channels[12], first);
        }
        root->removeCards();
        // Closing fades channel 12 out within 10 frames.
        tick(10);
        EXPECT_FALSE(menuSounds->hasChannel(12));
        global()[c.card] = 0;
    }
}

// ---- Paging ----

TEST_F(CardsHandler2Test, SwipesPageWithWrapAroundAndOneAtATime) {
    found({"hrusky", "vtak", "jepice"});
    ASSERT_TRUE(openAndSettle());
    ASSERT_EQ(cardOnShow(), "jepice");
    auto old = album->cardCenter;

    // Left from the last card: the first comes in from the right.
    touchBegin(600, 200);
    // The first move of 40 already pages; the second, made during the transition, changes nothing.
    touchMove(560, 200);
    touchMove(520, 200);
    EXPECT_TRUE(album->inTransition);
    // left mini: the card on show leaves to the left and the next comes in from the right,
    // wrapping from the last card to the first.
    EXPECT_EQ(album->lastActionType, "left mini");
    EXPECT_EQ(album->autoScroll, "hrusky");
    // Paging drops loopCardTween at once, so the old card's sound is not restarted.
    EXPECT_EQ(album->loopCardTween, nullptr);
    // A second swipe meanwhile is ignored.
    touchMove(480, 200);
    touchEnd(480, 200);
    swipe(600, 200, -40);
    // The old card is taken away only when the new one is added.
    ASSERT_TRUE(tickUntil([&] { return album->cardCenter != old; }));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(cardOnShow(), "hrusky");
    // The new card starts at 994, which is CARD_X + 640, beyond the right edge.
    EXPECT_EQ(album->cardCenter->x(), 994);
    ASSERT_TRUE(settle());
    EXPECT_EQ(album->cardCenter->x(), CARD_X);
    EXPECT_EQ(album->cardCenter->y(), CARD_Y);
    EXPECT_EQ(album->cardCenterIndex, 0);
    EXPECT_EQ(album->thumbs[0]->alpha(), 1);
    EXPECT_EQ(album->thumbs[2]->alpha(), 0.6);
    EXPECT_EQ(MenuSoundManager::instance()->channelsPlaying[12], "hrusky");

    // Right from the first card: the last comes in from the left.
    old = album->cardCenter;
    swipe(400, 200, 40);
    EXPECT_EQ(album->lastActionType, "right mini");
    ASSERT_TRUE(tickUntil([&] { return album->cardCenter != old; }));
    // Coming from the left it starts at −286, CARD_X − 640.
    EXPECT_EQ(album->cardCenter->x(), -286);
    ASSERT_TRUE(settle());
    EXPECT_EQ(cardOnShow(), "jepice");
    EXPECT_EQ(album->cardCenter->x(), CARD_X);
}

TEST_F(CardsHandler2Test, ASwipeNeedsMoreThanThirtyUnitsAFrameInTheCardBand) {
    struct Case {
        double dx, y;
        bool pages;
    };
    found({"hrusky", "vtak"});
    for (const Case& c :
         {Case{-30, 200, false}, Case{30, 200, false}, Case{-40, 410, false}, Case{-31, 200, true}}) {
        SCOPED_TRACE(::testing::Message() << c.dx << " at " << c.y);
        ASSERT_TRUE(openAndSettle());
        swipe(600, c.y, c.dx);
        EXPECT_EQ(album->inTransition, c.pages);
        root->removeCards();
    }
    // One card: nothing to page to.
    global()["hrusky"] = 0;
    found({"vtak"});
    ASSERT_TRUE(openAndSettle());
    swipe(600, 200, -40);
    EXPECT_FALSE(album->inTransition);
}

TEST_F(CardsHandler2Test, ThumbnailTapsPageFromTheSideOfTheTappedCard) {
    found({"hrusky", "vtak", "jepice"});
    ASSERT_TRUE(openAndSettle());
    LogCapture log;

    // The card on show: only remembered.
    tap(534, STRIP_Y);
    // Tapping the card on show only stores its key in autoScroll; no page starts.
    EXPECT_EQ(album->autoScroll, "jepice");
    EXPECT_FALSE(album->inTransition);

    // An earlier card slides the card on show to the right; the new one comes from the left.
    tap(426, STRIP_Y);
    EXPECT_EQ(album->autoScroll, "hrusky");
    // hrusky lies left of the card on show, so the card on show slides right and hrusky enters
    // from the left.
    EXPECT_EQ(album->lastActionType, "right mini");
    EXPECT_TRUE(album->inTransition);
    EXPECT_FALSE(album->lastPoint.has_value());
    // Another tap during the slide is ignored.
    tap(480, STRIP_Y);
    EXPECT_EQ(album->autoScroll, "hrusky");
    ASSERT_TRUE(settle());
    EXPECT_EQ(cardOnShow(), "hrusky");

    // A later card: from the right.
    tap(480, STRIP_Y);
    EXPECT_EQ(album->lastActionType, "left mini");
    ASSERT_TRUE(settle());
    EXPECT_EQ(cardOnShow(), "vtak");

    // A clip that is no thumbnail of a found card.
    const size_t before = countPrefix(log, "append3");
    tap(CARD_TAP_X, CARD_TAP_Y);
    // The big card's clip is looked up in nameToIndex by name, the miss is logged and no card
    // loads.
    EXPECT_TRUE(hasLine(log, "!nameToIndex[MouseManager.name]"));
    EXPECT_EQ(countPrefix(log, "append3"), before);
}

TEST_F(CardsHandler2Test, ATapIsATouchThatMovesLessThanTenUnits) {
    found({"hrusky", "vtak", "jepice"});
    for (double moved : {9.0, 10.0}) {
        SCOPED_TRACE(moved);
        ASSERT_TRUE(openAndSettle());
        touchBegin(426, STRIP_Y);
        touchMove(426, STRIP_Y - moved);
        touchEnd(426, STRIP_Y - moved);
        // Moving 9 still counts as a tap and pages; moving 10 does not.
        EXPECT_EQ(album->inTransition, moved < 10);
        root->removeCards();
    }
}

TEST_F(CardsHandler2Test, TheCloseButtonClosesThroughTheLevelUnlessACardChangeRuns) {
    found({"hrusky", "vtak"});
    open();
    // The level's opened mark is set as its card button would set it, so closing can clear it.
    level->opened = "cards";
    tick(4);
    // Still opening.
    album->closeHandler();
    EXPECT_EQ(root->cardsRemoved, 0);
    ASSERT_TRUE(settle());
    tap(CLOSE_X, CLOSE_Y);
    EXPECT_EQ(root->cardsRemoved, 1);
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(album->parent(), nullptr);
    EXPECT_TRUE(MouseManager::enabled);
}

// ---- The strip as a ring ----

TEST_F(CardsHandler2Test, AShortStripStaysStillAndCentred) {
    foundFirst(18);
    ASSERT_TRUE(openAndSettle());
    // 18 thumbnails spread 17 × 54 = 918 around 480: the first at 480 − 459 = 21, the last at 939.
    EXPECT_EQ(album->cX.front(), 21);
    EXPECT_EQ(album->cX.back(), 939);
    const auto before = album->cX;
    // Neither a velocity nor a drag moves a strip this short.
    album->thumbVelX = 20;
    touchBegin(480, STRIP_Y);
    touchMove(400, STRIP_Y);
    tick(3);
    EXPECT_EQ(album->cX, before);
    touchEnd(400, STRIP_Y);
}

TEST_F(CardsHandler2Test, ALongStripOpensOnTheLastCardAndCoastsAsARing) {
    foundFirst(19);
    ASSERT_TRUE(openAndSettle());
    // The last card's thumbnail was brought to the middle; the others wrapped round to its right.
    EXPECT_EQ(album->cX[18], 480);
    // Card 0 would be 18 gaps left of 480, at 480 − 972 = −492; past the left edge it moves a ring
    // length of 19 × 54 = 1026 right, to 534.
    EXPECT_EQ(album->cX[0], -492 + 19 * 54);
    for (size_t i = 0; i < 19; ++i) {
        const double x = album->cX[i];
        // Only thumbnails within half a gap (27) beyond the screen edges 0 and 960 are children of
        // the strip.
        EXPECT_EQ(album->miniClip->contains(album->thumbs[i]), x > -27 && x < 987) << i;
    }

    // A fling coasts with friction and stops.
    album->thumbVelX = 20;
    std::vector<double> steps;
    for (int i = 0; i < 16; ++i) {
        const double x = album->cX[18];
        tick();
        steps.push_back(album->cX[18] - x);
    }
    // From 20 the step shrinks by 2 each tick down to 10, then by 1 down to 0, and stays there.
    EXPECT_EQ(steps, (std::vector<double>{18, 16, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));

    // One step of the ring: a thumbnail pushed past the edge comes back a ring length away.
    album->thumbVelX = -10;
    const auto before = album->cX;
    tick();
    for (size_t i = 0; i < 19; ++i) {
        // A velocity of −10 moves the strip 9 after friction; a thumbnail pushed below −27 wraps
        // 1026 to the right.
        double expected = before[i] - 9;
        if (expected < -27) expected += 19 * 54;
        EXPECT_EQ(album->cX[i], expected) << i;
    }

    // A finger in the thumbnail band drags the strip.
    const double x = album->cX[18];
    touchBegin(300, STRIP_Y);
    touchMove(280, STRIP_Y);
    // The drag follows the finger exactly: 20 after the first move, then 30 more.
    EXPECT_EQ(album->cX[18], x - 20);
    touchMove(250, STRIP_Y);
    EXPECT_EQ(album->cX[18], x - 50);
    touchEnd(250, STRIP_Y);
    // Dragging in the thumbnail band never pages.
    EXPECT_FALSE(album->inTransition);
}

TEST_F(CardsHandler2Test, PagingPushesTheStripTowardsTheNewCard) {
    foundFirst(19);
    ASSERT_TRUE(openAndSettle());
    ASSERT_EQ(album->cX[0], 534);
    // To the first card, a thumbnail 54 to the right: a push of -54 / 7, spent by friction.
    swipe(600, 200, -40);
    ASSERT_TRUE(settle());
    tick(20);
    EXPECT_EQ(cardOnShow(), "vtak");
    // The push −54 / 7 ≈ −7.7 is worn down by the same friction, moving thumbnail 0 21 left in
    // all.
    EXPECT_EQ(album->cX[0], 534 - (6 + 5 + 4 + 3 + 2 + 1));
}

TEST_F(CardsHandler2Test, OpeningWithThirtyCardsShiftsTheWholeRing) {
    foundFirst(30);
    ASSERT_TRUE(openAndSettle());
    // Margin 162: every thumbnail within reach of the screen is on the strip.
    EXPECT_EQ(album->cX[29], 480);
    EXPECT_EQ(album->thumbs[29]->x(), 480);
    EXPECT_EQ(album->thumbVelX, 0);
    for (size_t i = 0; i < 30; ++i) {
        const double x = album->cX[i];
        EXPECT_EQ(album->miniClip->contains(album->thumbs[i]), x > -162 && x < 1122) << i;
    }
}

// ---- The story clip ----

class StoryTest : public CardsHandler2Test {
  protected:
    // Opens the album on the card tresnak with the story parts given as seen.
    void openOnTresnak(int t2, int t3, int t5) {
        global()["tresnak2"] = t2;
        global()["tresnak3"] = t3;
        global()["tresnak5"] = t5;
        found({"vtak", "tresnak"});
        ASSERT_TRUE(openAndSettle());
        ASSERT_EQ(cardOnShow(), "tresnak");
    }
    // Taps the big card and plays the story to its end; answers the frames shown, one per frame.
    std::vector<int> playStory() {
        tap(CARD_TAP_X, CARD_TAP_Y);
        // The tap sets isPlayingMytologie before the story clip exists; the clip appears some
        // frames later.
        EXPECT_TRUE(album->isPlayingMytologie);
        std::vector<int> frames;
        tickUntil([&] { return album->mytologie != nullptr; });
        // The 2000 limit ends the loop if the story never removes itself.
        while (album->mytologie && frames.size() < 2000) {
            frames.push_back(album->mytologie->currentFrame());
            tick();
        }
        return frames;
    }
    // Runs of consecutive frames: {first, last} each.
    static std::vector<std::pair<int, int>> runs(const std::vector<int>& frames) {
        std::vector<std::pair<int, int>> out;
        for (int f : frames) {
            // A frame one past the run's last extends it; any jump starts a new run, so skipped
            // parts show up as gaps.
            if (!out.empty() && out.back().second + 1 == f) {
                out.back().second = f;
            } else {
                out.emplace_back(f, f);
            }
        }
        return out;
    }
};

TEST_F(StoryTest, OnlyThePartsSeenArePlayed) {
    struct Case {
        int t2, t3, t5;
        std::vector<std::pair<int, int>> runs;
    };
    // Part 2 alone plays frames 3 to 446, with part 3 too the run goes on to 1018, and part 5
    // plays 1020 to 1465; parts not seen are jumped over.
    const Case cases[] = {
        {0, 0, 1, {{1020, 1465}}},
        {1, 0, 1, {{3, 446}, {1020, 1465}}},
        {1, 1, 0, {{3, 1018}}},
        {1, 0, 0, {{3, 446}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t2 << c.t3 << c.t5);
        openOnTresnak(c.t2, c.t3, c.t5);
        EXPECT_EQ(runs(playStory()), c.runs);
        EXPECT_FALSE(album->isPlayingMytologie);
        root->removeCards();
    }
}

TEST_F(StoryTest, TheStorySilencesTheWorldPlaysItsSoundsAndGivesTheAlbumBack) {
    openOnTresnak(0, 0, 1);
    levelSounds->playSound("svet", 3);
    auto strip = album->miniClip;
    auto card = album->cardCenter;
    tap(CARD_TAP_X, CARD_TAP_Y);
    ASSERT_TRUE(tickUntil([&] { return album->mytologie != nullptr; }));
    // The story is the only child of cardsContainer while it plays; the strip and card go back
    // afterwards.
    EXPECT_EQ(album->cardsContainer->numChildren(), 1);
    EXPECT_EQ(album->mytologie->parent(), album->cardsContainer);
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0);
    EXPECT_EQ(album->loopCardTween, nullptr);
    // Straight to the part of level 5 and its two sounds.
    EXPECT_EQ(album->mytologie->currentFrame(), 1020);
    ASSERT_TRUE(levelSounds->hasChannel(19));
    ASSERT_TRUE(levelSounds->hasChannel(20));
    EXPECT_DOUBLE_EQ(levelSounds->channels[20]->position(), 1700);
    EXPECT_DOUBLE_EQ(levelSounds->channels[19]->position(), 0);
    tick(2);
    // 22 frames are enough for the card sound on channel 12 to fade out.
    tick(20);  // the card's sound has faded out
    EXPECT_FALSE(MenuSoundManager::instance()->hasChannel(12));

    // A second tap while it plays starts nothing.
    LogCapture log;
    tap(CARD_TAP_X, CARD_TAP_Y);
    EXPECT_EQ(countPrefix(log, "addMytologie"), 0u);

    // The close button ends only the story.
    tap(CLOSE_X, CLOSE_Y);
    EXPECT_FALSE(album->isPlayingMytologie);
    EXPECT_EQ(album->mytologie, nullptr);
    EXPECT_EQ(root->cardsRemoved, 0);
    EXPECT_EQ(strip->parent(), album->cardsContainer);
    EXPECT_EQ(card->parent(), album->cardsContainer);
    // Ending the story restores the album's dimmed 0.4, not the full level volume.
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);
    tick(15);
    // The story's channels stop within 15 frames, and the card's sound starts again with its
    // restart tween.
    EXPECT_FALSE(levelSounds->hasChannel(19));
    EXPECT_FALSE(levelSounds->hasChannel(20));
    EXPECT_EQ(MenuSoundManager::instance()->channelsPlaying[12], "tresnak");
    ASSERT_NE(album->loopCardTween, nullptr);
    EXPECT_TRUE(album->loopCardTween->alive());
}

TEST_F(StoryTest, OnlyATapOnTheTresnakCardAtRestStartsTheStory) {
    found({"tresnak", "vtak"});
    global()["tresnak2"] = 1;
    ASSERT_TRUE(openAndSettle());
    LogCapture log;
    // vtak is on show, as the last card found, so tapping the big card starts nothing.
    tap(CARD_TAP_X, CARD_TAP_Y);
    EXPECT_FALSE(album->isPlayingMytologie);
    // During a card change back to tresnak.
    swipe(600, 200, -40);
    // The swipe wraps round to tresnak, but a tap during the transition is ignored.
    tap(CARD_TAP_X, CARD_TAP_Y);
    EXPECT_FALSE(album->isPlayingMytologie);
    ASSERT_TRUE(settle());
    ASSERT_EQ(cardOnShow(), "tresnak");
    tap(CARD_TAP_X, CARD_TAP_Y);
    EXPECT_TRUE(album->isPlayingMytologie);
    // Swipes are ignored while it plays.
    tick(3);
    swipe(600, 200, -40);
    EXPECT_FALSE(album->inTransition);
    // The story was started once in all.
    EXPECT_EQ(countPrefix(log, "addMytologie"), 1u);
}

TEST_F(StoryTest, ClosingTheAlbumDuringTheStoryLeavesNoSoundBehind) {
    openOnTresnak(1, 1, 1);
    tap(CARD_TAP_X, CARD_TAP_Y);
    ASSERT_TRUE(tickUntil([&] { return album->mytologie != nullptr; }));
    tick(5);
    // Closing through the level during the story restores the world sound to 1 and leaves no
    // story, card or tween behind.
    level->closeKarty();
    EXPECT_EQ(root->cardsRemoved, 1);
    EXPECT_FALSE(album->isPlayingMytologie);
    EXPECT_EQ(album->mytologie, nullptr);
    EXPECT_EQ(album->cardsContainer->numChildren(), 0);
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 1);
    tick(200);
    auto menuSounds = MenuSoundManager::instance();
    EXPECT_FALSE(menuSounds->hasChannel(12));
    EXPECT_FALSE(levelSounds->hasChannel(19));
    EXPECT_FALSE(levelSounds->hasChannel(20));
    EXPECT_EQ(album->loopCardTween, nullptr);
}

// ---- Closing cancels what the open album had scheduled ----

TEST_F(CardsHandler2Test, ClosingAtEveryStepOfTheOpeningLeavesNothingRunning) {
    found({"hrusky", "vtak"});
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        LogCapture log;
        open();
        // Before the strip is read, before it shows, while the card loads, while it comes in.
        switch (step) {
            case 0:
                tick(1);
                break;
            case 1:
                ASSERT_TRUE(tickUntil([&] { return album->miniClip != nullptr; }));
                EXPECT_FALSE(album->miniClip->visible());
                break;
            case 2:
                ASSERT_TRUE(tickUntil([&] { return hasLine(log, "loadKarty"); }));
                break;
            default:
                ASSERT_TRUE(tickUntil([&] { return album->cardCenter != nullptr; }));
                break;
        }
        root->removeCards();
        EXPECT_EQ(album->parent(), nullptr);
        EXPECT_EQ(album->cardsContainer->numChildren(), 0);
        EXPECT_FALSE(album->inTransition);
        const size_t lines = log.lines().size();
        tick(100);
        // Nothing of the album ran after it closed (a card sound still arriving aside).
        for (size_t i = lines; i < log.lines().size(); ++i)
            EXPECT_EQ(log.lines()[i].rfind("MENU", 0), 0u) << log.lines()[i];
        if (step == 0) {
            EXPECT_EQ(countPrefix(log, "createMini"), 0u);
        }
        if (step == 1) {
            EXPECT_EQ(countPrefix(log, "displayMini"), 0u);
        }
        EXPECT_FALSE(MenuSoundManager::instance()->hasChannel(12));
        // Closing puts the frame back on frame 1.
        EXPECT_EQ(album->maska->currentFrame(), 1);
        EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 1);
    }
}

TEST_F(CardsHandler2Test, ClosingDuringAPageCancelsTheSlideAndTheNextCard) {
    found({"hrusky", "vtak", "jepice"});
    // 2 frames closes early in the slide and 12 later; either way neither the next card nor the
    // end of the slide runs afterwards.
    for (int wait : {2, 12}) {
        SCOPED_TRACE(wait);
        ASSERT_TRUE(openAndSettle());
        tap(426, STRIP_Y);
        tick(wait);
        LogCapture log;
        root->removeCards();
        tick(60);
        EXPECT_EQ(countPrefix(log, "append3"), 0u);
        EXPECT_EQ(countPrefix(log, "removeTransition"), 0u);
        EXPECT_FALSE(MenuSoundManager::instance()->hasChannel(12));
    }
}

TEST_F(CardsHandler2Test, OpeningAgainStartsAfreshWithOneSetOfHandlers) {
    found({"hrusky", "vtak"});
    ASSERT_TRUE(openAndSettle());
    root->removeCards();
    tick(2);
    // Within the frame's closing tween: it is cancelled and the frame shows the open album.
    open();
    EXPECT_TRUE(album->thumbs.empty());
    EXPECT_TRUE(album->nameToIndex.empty());
    tick(8);
    EXPECT_EQ(album->maska->currentFrame(), 6);
    ASSERT_TRUE(settle());
    EXPECT_EQ(thumbNames(), (std::vector<std::string>{"hrusky", "vtak"}));

    // Opened twice without closing: still one handler per touch.
    open();
    ASSERT_TRUE(settle());
    LogCapture log;
    touchBegin(100, 200);
    touchEnd(100, 200);
    // One d: and one endTouchHandler line for a single touch show that the touch handlers are
    // registered once.
    EXPECT_EQ(countPrefix(log, "d:"), 1u);
    EXPECT_EQ(countPrefix(log, "endTouchHandler"), 1u);
    EXPECT_EQ(album->cardsContainer->numChildren(), 2);
}

// ---- Movies that cannot be read ----

class UnreadableTest : public CardsHandler2Test {
  protected:
    void spoil(const std::string& file, bool remove) {
        // The files sit under the test's own directory, so changing them leaves the source data as
        // it is.
        const auto path = dir_ / "data" / "cards" / (file + ".movie.json");
        if (remove) {
            std::filesystem::remove(path);
        } else {
            // The replacement is a short movie document whose frames field is the string x.
            std::ofstream(path)
                << R"({"format": "verdigrove-movie", "version": 1, "timeline": {"frames": "x"}})";
        }
    }
};

TEST_F(UnreadableTest, AnUnreadableBigCardLeavesTheAlbumUsable) {
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "missing" : "malformed");
        found({"hrusky", "vtak", "jepice"});
        spoil("vtak", remove);
        ASSERT_TRUE(openAndSettle());
        LogCapture log;
        tap(480, STRIP_Y);
        ASSERT_TRUE(settle());
        // A missing file is reported by loadKarty; a malformed one by the loader's error line.
        EXPECT_TRUE(remove ? countPrefix(log, "CardsHandler2 no card shown: loadKarty ERROR:") == 1
                           : countPrefix(log, "karta error occured with [object LoaderInfo]: ") == 1)
            << log.lines().back();
        EXPECT_EQ(album->cardCenter, nullptr);
        // cardCenterIndex still moves to vtak's index 1, although no card is shown.
        EXPECT_EQ(album->cardCenterIndex, 1);
        EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);
        tick(20);
        EXPECT_FALSE(MenuSoundManager::instance()->hasChannel(12));
        // Paging on and closing still work.
        swipe(600, 200, -40);
        ASSERT_TRUE(settle());
        EXPECT_EQ(cardOnShow(), "jepice");
        tap(CLOSE_X, CLOSE_Y);
        EXPECT_EQ(album->parent(), nullptr);
        EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 1);
        // The source copy of vtak's movie is put back so the next round starts with a readable
        // file.
        std::filesystem::copy_file(std::filesystem::path(VG_SOURCE_DIR) / "data/cards/vtak.movie.json",
                                   dir_ / "data/cards/vtak.movie.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(UnreadableTest, AnUnreadableStripLeavesAnEmptyAlbumThatCloses) {
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "missing" : "malformed");
        found({"hrusky"});
        // mini is the strip's movie.
        spoil("mini", remove);
        LogCapture log;
        ASSERT_TRUE(openAndSettle());
        // A broken strip is logged once and leaves neither strip nor big card.
        EXPECT_EQ(countPrefix(log, "createMini EOOR:"), 1u);
        EXPECT_EQ(album->miniClip, nullptr);
        EXPECT_EQ(album->cardCenter, nullptr);
        tap(CLOSE_X, CLOSE_Y);
        EXPECT_EQ(album->parent(), nullptr);
    }
}

TEST_F(UnreadableTest, AnUnreadableStoryLeavesTheCardAndTheWorldAsTheyWere) {
    global()["tresnak2"] = 1;
    found({"tresnak"});
    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "missing" : "malformed");
        spoil("mytologie", remove);
        ASSERT_TRUE(openAndSettle());
        LogCapture log;
        tap(CARD_TAP_X, CARD_TAP_Y);
        tick(3);
        EXPECT_EQ(countPrefix(log, "addMytologie ERROR:"), 1u);
        EXPECT_FALSE(album->isPlayingMytologie);
        // The strip and card stay in place, the world stays at 0.4, and the card's sound and its
        // restart tween go on.
        EXPECT_EQ(album->cardsContainer->numChildren(), 2);
        EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);
        EXPECT_EQ(MenuSoundManager::instance()->channelsPlaying[12], "tresnak");
        EXPECT_TRUE(album->loopCardTween && album->loopCardTween->alive());
        // It may be tried again; the close button closes the album.
        tap(CARD_TAP_X, CARD_TAP_Y);
        // A second tap tries the story again, so addMytologie is logged twice.
        EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "addMytologie"), 2);
        tick(3);
        tap(CLOSE_X, CLOSE_Y);
        EXPECT_EQ(album->parent(), nullptr);
    }
}

}  // namespace
}  // namespace verdigrove::core::testing
