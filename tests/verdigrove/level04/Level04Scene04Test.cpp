// House 4 on its movie: the stand's six small trees (the growth sounds' channels, a tree tapped once),
// the sixth starting the stand's animation with the door shut until the bees, the cards "ulBonsai" and
// "zahradnik", later visits with grown trees, a finished stand or one left half-way, and the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/entities/Scene04Bonzai.h"
#include "verdigrove/level04/entities/Scene04Bonzaie.h"
#include "verdigrove/level04/entities/Scene04Lampion.h"
#include "verdigrove/level04/entities/Scene04Plodnice.h"
#include "verdigrove/level04/entities/Scene04Rachejtle.h"
#include "verdigrove/level04/entities/Scene04Vcely.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene04Bonzaie;
using scenes::Level04Scene04;

class Level04Scene04Test : public Level04SceneTest {
  protected:
    static std::string tree(int n) { return platform::cat("bonzaie.bonzai", n); }
    // Trees `grown` (1-6) have been tapped; the stand has reached the bees when `finished`.
    static Prepare trees(std::vector<int> grown, bool finished = false) {
        return [grown, finished](Records& r) {
            for (int n : grown)
                r[4][platform::cat("bonzai", n)] = 1;
            r[4]["bonzaie"] = finished ? 1 : 0;
        };
    }
    std::shared_ptr<Level04Scene04> house() const { return scene<Level04Scene04>(); }
    std::shared_ptr<Scene04Bonzaie> stand() const { return house()->stand(); }
    std::shared_ptr<platform::MovieClip> standClip() const { return clip("bonzaie"); }
    bool doorOpen() const { return house()->travelButtonsAllowed() && child("dvereButton")->visible(); }
    bool atStandLabel(const std::string& label) const {
        return stand()->labels()->frame(label) == standClip()->currentFrame();
    }
    int propsMade() const {
        auto s = stand();
        return !!s->vcelyProp() + !!s->rachejtleProp() + !!s->rachejtle2Prop() + !!s->bonzaiProp() +
               !!s->plodniceProp() + !!s->lampionProp();
    }
    void standAt4(const Prepare& prepare = {}) {
        resume(4, prepare);
        ASSERT_NE(house(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 10));
    }
    static void quietGrowth() {
        for (int channel = Scene04Bonzaie::FIRST_GROWTH_CHANNEL;
             channel <= Scene04Bonzaie::LAST_GROWTH_CHANNEL; ++channel)
            sounds()->stopChannel(channel);
    }
    // The growth channel that plays now, or 0.
    static int growthChannel() {
        for (int channel = Scene04Bonzaie::FIRST_GROWTH_CHANNEL;
             channel <= Scene04Bonzaie::LAST_GROWTH_CHANNEL; ++channel)
            if (playing(channel) == "04roste_bonsai") return channel;
        return 0;
    }
};

TEST_F(Level04Scene04Test, ResumedTheStandWaitsWithItsSmallTreesAndTheDoorOpen) {
    standAt4();
    EXPECT_EQ(movie()->currentFrame(), frameOf("D04"));
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "04podklad");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_TRUE(record(4)["visited"].toBoolean());
    tick(3);
    EXPECT_EQ(standClip()->currentFrame(), 1);
    EXPECT_FALSE(standClip()->isPlaying());
    for (int n = 1; n <= Scene04Bonzaie::TREES; ++n) {
        EXPECT_EQ(clip(tree(n))->currentFrame(), 1) << n;
        EXPECT_FALSE(clip(tree(n))->isPlaying()) << n;
    }
    EXPECT_EQ(propsMade(), 0);
}

TEST_F(Level04Scene04Test, TheSixTreesInAnyOrderStartTheStandAndTheDoorIsShutUntilTheBees) {
    standAt4();
    const int index = global()["cardIndex"].toInt();
    const std::vector<int> order = {4, 1, 6, 2, 5, 3};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_TRUE(doorOpen());
        EXPECT_EQ(standClip()->currentFrame(), 1);
        quietGrowth();
        tapOn(tree(order[i]));
        // Channels 10, 11, 12, 10, 11, 12, at half volume.
        const int channel = Scene04Bonzaie::FIRST_GROWTH_CHANNEL + int(i % 3);
        EXPECT_EQ(growthChannel(), channel);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(channel), 0.5);
        EXPECT_EQ(record(4)[platform::cat("bonzai", order[i])].toInt(), 1);
        EXPECT_TRUE(clip(tree(order[i]))->isPlaying());
    }
    // The sixth tap started the stand and shut the door.
    EXPECT_TRUE(standClip()->isPlaying());
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(child("dvereButton")->visible());
    level()->holdChanges = true;
    tapOn("dvereButton");
    // A grown tree takes no second tap.
    quietGrowth();
    tapOn(tree(1));
    EXPECT_EQ(growthChannel(), 0);
    EXPECT_EQ(record(4)["bonzaie"].toInt(), 0);

    // The bees: the door opens, the stand is remembered, "ulBonsai" is won.
    ASSERT_TRUE(tickUntil([&] { return record(4)["bonzaie"].toInt() == 1; }, 40));
    EXPECT_TRUE(atStandLabel("vcely"));
    EXPECT_NE(stand()->vcelyProp(), nullptr);
    EXPECT_EQ(card("ulBonsai").toInt(), index + 1);
    EXPECT_TRUE(doorOpen());
    // The props come into view one by one, and at "end" the card "zahradnik".
    ASSERT_TRUE(tickUntil([&] { return atStandLabel("end"); }, 100));
    EXPECT_EQ(propsMade(), 6);
    EXPECT_EQ(card("zahradnik").toInt(), index + 2);
    EXPECT_EQ(global()["lastCard"].toString(), "zahradnik");
    tick(3);
    EXPECT_TRUE(atStandLabel("end"));
    EXPECT_FALSE(standClip()->isPlaying());
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(level()->heldChanges.empty());
    // A grown tree stays at its last growth frame.
    ASSERT_TRUE(
        tickUntil([&] { return clip(tree(3))->currentFrame() == Scene04Bonzaie::TREE_GROWN_FRAME; }, 120));
    tick(3);
    EXPECT_EQ(clip(tree(3))->currentFrame(), Scene04Bonzaie::TREE_GROWN_FRAME);
}

TEST_F(Level04Scene04Test, TreesTappedOnAnEarlierVisitStandGrownWithoutATap) {
    standAt4(trees({2, 5}));
    for (int n = 1; n <= Scene04Bonzaie::TREES; ++n) {
        const bool grown = n == 2 || n == 5;
        EXPECT_EQ(clip(tree(n))->currentFrame(), grown ? Scene04Bonzaie::TREE_GROWN_FRAME : 1) << n;
        quietGrowth();
        tapOn(tree(n));
        EXPECT_EQ(growthChannel() != 0, !grown) << n;
    }
    // The rotation began at channel 10 again on this visit; the four taps started the stand.
    EXPECT_TRUE(standClip()->isPlaying());
}

TEST_F(Level04Scene04Test, AFinishedStandStandsAtItsEndWithItsPropsAndTheCardIsCountedOnce) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won);
        TearDown();
        SetUp();
        if (won) {
            card("zahradnik") = 1;
            card("ulBonsai") = 2;
            global()["cardIndex"] = 2;
        }
        const int index = global()["cardIndex"].toInt();
        // Left between the bees and "end" on the earlier visit (or after it).
        standAt4(trees({1, 2, 3, 4, 5, 6}, true));
        EXPECT_TRUE(atStandLabel("end"));
        EXPECT_EQ(propsMade(), 6);
        EXPECT_EQ(global()["cardIndex"].toInt(), won ? index : index + 2);
        // "zahradnik" first, then the bees' "ulBonsai" as the props are made.
        EXPECT_EQ(card("zahradnik").toInt(), won ? 1 : index + 1);
        EXPECT_EQ(card("ulBonsai").toInt(), won ? 2 : index + 2);
        tick(5);
        EXPECT_EQ(global()["cardIndex"].toInt(), won ? index : index + 2);
        EXPECT_TRUE(doorOpen());
    }
}

TEST_F(Level04Scene04Test, AllGrownButLeftBeforeTheBeesTheStandStartsAgainWithoutAGrowthSound) {
    resume(4, trees({1, 2, 3, 4, 5, 6}));
    ASSERT_NE(house(), nullptr);
    EXPECT_TRUE(standClip()->isPlaying());
    EXPECT_EQ(growthChannel(), 0);
    // Past the stand's frame 5 the door is shut, although the party rests.
    ASSERT_TRUE(tickUntil([&] { return standClip()->currentFrame() > Scene04Bonzaie::DOOR_SHUT_FRAME; }, 10));
    EXPECT_EQ(movie()->currentFrame(), frameOf("D04"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return record(4)["bonzaie"].toInt() == 1; }, 40));
    EXPECT_TRUE(doorOpen());
}

TEST_F(Level04Scene04Test, TheWalkInFromTheSquareEndsWithTheDoorOpenAndLeavingGoesToTheSquare) {
    arrive(4, 22, 0);
    ASSERT_NE(house(), nullptr);
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "04prichod_a_odchod");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("D04"));
    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "04prichod_a_odchod");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 4}}));
    EXPECT_EQ(playing(Level04SoundManager::TOWN_MUSIC_CHANNEL), "podklad_mesto");
}

TEST_F(Level04Scene04Test, LeavingFadesTheGrowthAndBeeChannelsAndStopsTheBed) {
    standAt4();
    for (int channel = Scene04Bonzaie::FIRST_GROWTH_CHANNEL; channel <= Scene04Bonzaie::ARRIVAL_CHANNEL;
         ++channel)
        sounds()->playSound("04roste_bonsai", channel, Level04SoundManager::ENDLESS, 0);
    auto stand = house()->stand();
    house()->removeListeners();
    EXPECT_FALSE(stand->movieFrameExecute);
    EXPECT_EQ(house()->stand(), nullptr);
    EXPECT_FALSE(sounds()->hasChannel(Level04SoundManager::HOUSE_MUSIC_CHANNEL));
    EXPECT_TRUE(sounds()->hasChannel(Scene04Bonzaie::ARRIVAL_CHANNEL));
    advance(0.35);
    for (int channel = Scene04Bonzaie::FIRST_GROWTH_CHANNEL; channel <= Scene04Bonzaie::ARRIVAL_CHANNEL;
         ++channel)
        EXPECT_FALSE(sounds()->hasChannel(channel)) << channel;
}

}  // namespace
}  // namespace verdigrove::level04::testing
