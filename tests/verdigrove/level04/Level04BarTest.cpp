// Level 4's objectives bar and map on their real art (data/core/assets): the bar rebuilt from the
// model and its row, the animations the scenes ask for one frame later, the coins, the icons' hover
// loop, the chicken counter, and the map's markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/events/MouseEvent.h"

namespace verdigrove::level04::testing {
namespace {

using platform::MovieClip;

// A level with its protected operations opened for tests.
class ProbeLevel04 : public Level04 {
  public:
    using Level::barClip;
    using Level::isAnimating;
    using Level04::animateHandler;
    using Level04::closeMapaHandler;
    using Level04::mapaHandler;
    using Level04::vejceOutHandler;
    using Level04::vejceOverHandler;
};

class Level04BarTest : public Level04SceneTest {
  protected:
    void SetUp() override {
        Level04SceneTest::SetUp();
        loadLevelSounds({0});
        level = std::make_shared<ProbeLevel04>();
        level->model = model = std::make_shared<Level04Model>();
        Level04SoundManager::instance()->init(model);
    }
    void TearDown() override {
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level04SceneTest::TearDown();
    }

    std::shared_ptr<MovieClip> bar(const std::string& path) const { return level->barClip(path); }
    std::vector<std::string> shownIcons() const {
        std::vector<std::string> shown;
        for (const auto& item : Level04::items())
            if (bar(item.name)->visible()) shown.push_back(item.name);
        if (bar("mince")->visible()) shown.push_back("mince");
        return shown;
    }
    void build(const std::function<void(Records&)>& prepare) {
        prepare(model->scenes);
        level->createObjectives("");
    }
    void openMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->mapaHandler(click);
    }
    void closeMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->closeMapaHandler(click);
    }
    bool marker(int n) const { return level->map->getChildByName(platform::cat("m", n))->visible(); }

    std::shared_ptr<ProbeLevel04> level;
    std::shared_ptr<Level04Model> model;
};

TEST_F(Level04BarTest, ANewLevelShowsNothingAndLaysNothingOut) {
    level->createObjectives("");
    EXPECT_FALSE(bar("kurata")->visible());
    EXPECT_EQ(bar("kurata.cisla")->currentFrame(), 1);
    EXPECT_TRUE(shownIcons().empty());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(bar(platform::cat("mince.mince0", n))->visible());
    // The art's own places are kept.
    auto fresh = core::assets::Inventory04().create();
    for (const auto& item : Level04::items())
        EXPECT_DOUBLE_EQ(bar(item.name)->x(), fresh->getChildByName(item.name)->x()) << item.name;
}

TEST_F(Level04BarTest, TheHeldItemsAndTheCoinsStandInARowAroundTheCentre) {
    struct Case {
        std::function<void(Records&)> prepare;
        std::vector<std::pair<std::string, double>> placed;
    };
    const std::vector<Case> cases = {
        {[](Records& r) {
             hold(r, "banka");
             hold(r, "vejce");
             hold(r, "modla");
             holdCoins(r, 2);
         },
         {{"banka", 390}, {"vejce", 450}, {"modla", 510}, {"mince", 570}}},
        {[](Records& r) { hold(r, "dyne"); }, {{"dyne", 480}}},
        {[](Records& r) {
             hold(r, "penizek");
             holdCoins(r, 1);
         },
         {{"penizek", 450}, {"mince", 510}}},
    };
    for (const auto& c : cases) {
        model->reset();
        build(c.prepare);
        std::vector<std::string> shown;
        for (const auto& [name, x] : c.placed) {
            shown.push_back(name);
            EXPECT_DOUBLE_EQ(bar(name)->x(), x) << name;
        }
        EXPECT_EQ(shownIcons(), shown);
        level->destroyObjectives("");
    }
    // A spent item (20) is not shown; two coins show two coin icons.
    model->reset();
    build([](Records& r) {
        r.at(3)["vejce"] = 20;
        holdCoins(r, 2);
    });
    EXPECT_EQ(shownIcons(), std::vector<std::string>{"mince"});
    EXPECT_TRUE(bar("mince.mince01")->visible());
    EXPECT_TRUE(bar("mince.mince02")->visible());
    EXPECT_FALSE(bar("mince.mince03")->visible());
}

TEST_F(Level04BarTest, AnItemArrivesOneFrameLaterAndTheRowGlidesToItsPlaces) {
    build([](Records& r) { hold(r, "banka"); });
    EXPECT_DOUBLE_EQ(bar("banka")->x(), 480);
    model->scenes[3]["vejce"] = 10;
    level->inventoryOpen = 0;
    level->animateObjectives("vejce in");
    // In the calling frame only the slide state changes.
    EXPECT_EQ(level->inventoryOpen, 2);
    EXPECT_FALSE(bar("vejce")->visible());
    tick();
    EXPECT_TRUE(bar("vejce")->visible());
    EXPECT_LT(bar("vejce")->alpha(), 1);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("vejce")->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar("banka")->x(), 450);
    EXPECT_DOUBLE_EQ(bar("vejce")->x(), 510);
}

// Two scenes' requests in one frame: both are shown on the next, in order (not only the later one).
TEST_F(Level04BarTest, EveryRequestOfAFrameIsShownOnTheNextInOrder) {
    build([](Records&) {});
    model->scenes[3]["vejce"] = 10;
    model->scenes[12]["banka"] = 10;
    platform::LogCapture log;
    level->animateObjectives("vejce in", 25, 2);
    level->animateObjectives("banka in", 12, 75);
    EXPECT_EQ(level->inventoryOpen, 75);
    tick();
    EXPECT_EQ(countPrefix(log, "delayAnimateHandler"), 1u);
    EXPECT_TRUE(bar("vejce")->visible());
    EXPECT_TRUE(bar("banka")->visible());
    EXPECT_EQ(level->inventoryOpen, 2);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("banka")->x(), 450);
    EXPECT_DOUBLE_EQ(bar("vejce")->x(), 510);
    // Nothing more waits.
    log.clear();
    tick(3);
    EXPECT_EQ(countPrefix(log, "delayAnimateHandler"), 0u);
}

TEST_F(Level04BarTest, AnItemLeavesAndTheBarSlidesUpTwoFramesLater) {
    build([](Records& r) {
        hold(r, "vejce");
        hold(r, "dyne");
    });
    level->vejceOverHandler();
    // The bar is down, as after the item's arrival.
    level->objectivesSprite->setY(60);
    model->scenes[3]["vejce"] = 20;
    level->animateObjectives("vejce out", 0, 0);
    EXPECT_FALSE(bar("vejce")->visible());
    EXPECT_EQ(level->inventoryOpen, 0);
    tick();
    EXPECT_EQ(level->inventoryOpen, 0);
    tick();
    EXPECT_EQ(level->inventoryOpen, -1);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("dyne")->x(), 480);
}

TEST_F(Level04BarTest, CoinsArriveAndLeaveOneIconAtATime) {
    build([](Records& r) { holdCoins(r, 1); });
    const double groupX = bar("mince")->x();
    EXPECT_DOUBLE_EQ(groupX, 480);
    // A second coin: its icon shows, the group keeps its place.
    holdCoins(model->scenes, 2);
    level->animateObjectives("mince in", 0, 2);
    EXPECT_TRUE(bar("mince.mince02")->visible());
    EXPECT_FALSE(bar("mince.mince03")->visible());
    EXPECT_DOUBLE_EQ(bar("mince")->x(), groupX);
    // One spent: only its icon goes, the group stays.
    holdCoins(model->scenes, 1);
    level->animateObjectives("mince02 out", 0, 0);
    EXPECT_FALSE(bar("mince.mince02")->visible());
    EXPECT_TRUE(bar("mince.mince01")->visible());
    EXPECT_TRUE(bar("mince")->visible());
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("mince")->alpha(), 1);
    // The last spent: the group fades out and the row closes without it; the bar slides up.
    holdCoins(model->scenes, 0);
    level->inventoryOpen = 0;
    level->objectivesSprite->setY(60);
    level->animateObjectives("mince01 out", 0, 0);
    tick(2);
    EXPECT_EQ(level->inventoryOpen, -1);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("mince")->alpha(), 0);
}

// Once every coin was spent, the group stayed transparent: a new coin could be neither seen nor
// dragged. Its arrival brings the group back.
TEST_F(Level04BarTest, ACoinTakenAfterEveryCoinWasSpentIsSeen) {
    build([](Records& r) { holdCoins(r, 1); });
    holdCoins(model->scenes, 0);
    level->animateObjectives("mince01 out", 0, 0);
    advance(0.3);
    ASSERT_DOUBLE_EQ(bar("mince")->alpha(), 0);
    model->scenes[13]["mince"] = 10;
    level->animateObjectives("mince in");
    tick();
    advance(0.3);
    EXPECT_TRUE(bar("mince")->visible());
    EXPECT_DOUBLE_EQ(bar("mince")->alpha(), 1);
    EXPECT_TRUE(bar("mince.mince01")->visible());
    EXPECT_DOUBLE_EQ(bar("mince.mince01")->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar("mince")->x(), 480);
}

TEST_F(Level04BarTest, AnUnknownTargetOnlySlidesAndLaysTheRowOutInPlace) {
    build([](Records& r) {
        hold(r, "banka");
        hold(r, "modla");
    });
    level->inventoryOpen = 0;
    level->animateObjectives("nic", 0, 1);
    EXPECT_EQ(level->inventoryOpen, 1);
    advance(0.25);
    EXPECT_EQ(shownIcons(), (std::vector<std::string>{"banka", "modla"}));
    EXPECT_DOUBLE_EQ(bar("banka")->x(), 450);
    EXPECT_DOUBLE_EQ(bar("modla")->x(), 510);
}

TEST_F(Level04BarTest, AnIconLoopsWhileTheFingerRestsOnItAndFinishesItsLoop) {
    build([](Records& r) { hold(r, "vejce"); });
    auto body = bar("vejce.body");
    level->vejceOverHandler();
    std::vector<int> frames;
    for (int i = 0; i < 40; ++i) {
        tick();
        frames.push_back(body->currentFrame());
    }
    // The level sends it back to 1 in the frame it reaches its last frame, 16.
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), 15);
    int loops = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i - 1] == 15 && frames[i] == 1) ++loops;
    EXPECT_GE(loops, 2);
    level->vejceOutHandler();
    EXPECT_EQ(level->isAnimatingVejce, 1);
    ASSERT_TRUE(tickUntil([&] { return level->isAnimatingVejce == 0; }, 20));
    EXPECT_EQ(body->currentFrame(), 1);
    EXPECT_FALSE(body->isPlaying());
    tick(5);
    EXPECT_EQ(body->currentFrame(), 1);
}

TEST_F(Level04BarTest, TheChickenCounterEntersCountsAndRests) {
    build([](Records&) {});
    model->scenes[0]["objectives"] = "kure";
    level->animateObjectives("kureEnter", 25, 75);
    tick();
    EXPECT_TRUE(bar("kurata")->visible());
    EXPECT_TRUE(bar("kurata")->isPlaying());
    EXPECT_EQ(level->isAnimating, 1);
    ASSERT_TRUE(tickUntil([&] { return level->isAnimating == 0; }, 60));
    EXPECT_EQ(bar("kurata")->currentFrame(), 1);
    EXPECT_FALSE(bar("kurata")->isPlaying());

    chickensHome(model->scenes, 14);
    level->animateObjectives("kure");
    tick();
    EXPECT_EQ(bar("kurata.cisla")->currentFrame(), 15);
    EXPECT_TRUE(bar("kurata")->isPlaying());
    level->destroyObjectives("");
    // Rebuilt from a save: the count shown, the counter at rest.
    chickensHome(model->scenes, 5);
    level->createObjectives("");
    EXPECT_TRUE(bar("kurata")->visible());
    EXPECT_EQ(bar("kurata.cisla")->currentFrame(), 6);
    EXPECT_EQ(bar("kurata")->currentFrame(), 1);
    level->destroyObjectives("");
    // Any other state leaves the counter as the art has it.
    model->scenes[0]["objectives"] = "jine";
    level->createObjectives("");
    EXPECT_TRUE(bar("kurata")->visible());
}

TEST_F(Level04BarTest, TheMapShowsTheVisitedPlacesThreeFramesAfterItOpens) {
    level->createObjectives("");
    for (int n : {1, 3, 21, 22})
        model->scenes[size_t(n)]["visited"] = true;
    model->scenes[0]["currentSceneId"] = 22;
    openMap();
    ASSERT_NE(level->map, nullptr);
    EXPECT_EQ(playing(17), "mapa_rozvinuti");
    for (int frame = 0; frame < 2; ++frame) {
        for (int n = 1; n <= 20; ++n)
            EXPECT_FALSE(marker(n)) << n;
        tick();
    }
    tick();
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(marker(n), n == 1 || n == 3) << n;
    EXPECT_EQ(level->map->currentFrame(), 23);
    auto list = std::dynamic_pointer_cast<MovieClip>(level->map->getChildByName("list"));
    EXPECT_FALSE(list->isPlaying());

    closeMap();
    EXPECT_FALSE(marker(1));
    EXPECT_TRUE(list->isPlaying());

    // In the tunnel the map shows its frame 22.
    tick(10);
    model->scenes[0]["currentSceneId"] = 21;
    openMap();
    tick(3);
    EXPECT_EQ(level->map->currentFrame(), 22);
}

}  // namespace
}  // namespace verdigrove::level04::testing
