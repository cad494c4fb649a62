// Level 3's level object on its real HUD and map (data/core/assets) and sound lists: the objectives
// bar's restore, layout and animations, the map halves, the idle music, the end of a celebration and
// what the level's end cancels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level03TestSupport.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundChannel.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::level03::testing {
namespace {

using platform::MovieClip;
using platform::Value;

// A level with its protected operations opened for tests.
class ProbeLevel03 : public Level03 {
  public:
    using Level::isAnimating;
    using Level03::animateHandler;
    using Level03::closeMapaHandler;
    using Level03::mapaHandler;
    using Level03::rakOutHandler;
    using Level03::rakOverHandler;
    using Level03::timerhandler;
};

// A scene that counts its music hook.
class MusicProbeScene : public core::LevelScene {
  public:
    // The tests compare this count between the scene that scheduled the celebration's end and the
    // scene current when it fires.
    void enterMusicHandler() override { ++musicCalls; }
    int musicCalls = 0;
};

class Level03BarTest : public Level03SceneTest {
  protected:
    // The model is attached to the level before the sound manager is initialised with it, so both
    // read the same records.
    void SetUp() override {
        Level03SceneTest::SetUp();
        loadLevelSounds({0});
        level = std::make_shared<ProbeLevel03>();
        level->model = model = std::make_shared<Level03Model>();
        Level03SoundManager::instance()->init(model);
    }
    // Some tests destroy and reset the level themselves to watch it expire, so the level is
    // checked for null here.
    void TearDown() override {
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level03SceneTest::TearDown();
    }

    // Walks a dotted path from objectivesSprite one child at a time. For example, "kastan.k2"
    // takes the child "kastan" and then that child's "k2". The test fails and null is returned
    // when the end is not a MovieClip.
    std::shared_ptr<MovieClip> bar(const std::string& path) const {
        std::shared_ptr<platform::DisplayObject> object = level->objectivesSprite;
        size_t start = 0;
        while (object) {
            auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
            const size_t dot = path.find('.', start);
            object =
                container->getChildByName(path.substr(start, dot == std::string::npos ? dot : dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        auto clip = std::dynamic_pointer_cast<MovieClip>(object);
        if (!clip) ADD_FAILURE() << "no bar clip " << path;
        return clip;
    }
    // Marks items as held.
    void take(const std::vector<std::string>& items) {
        // Each item's taken flag is in a different record: pampeliska 4, zizala 14, rak 11,
        // plasicka 22. Names not listed here are ignored.
        for (const auto& item : items) {
            if (item == "pampeliska") model->scenes[4]["pampeliskaTaken"] = true;
            if (item == "zizala") model->scenes[14]["zizalaTaken"] = true;
            if (item == "rak") model->scenes[11]["rakTaken"] = true;
            if (item == "plasicka") model->scenes[22]["plasickaTaken"] = true;
        }
    }
    // Marks the first n children found, using the one kastanState value each record counts: 3 in
    // record 15, 1 in 19, 2 in 21. For example, n = 2 writes 3, 1 and 0.
    void findChildren(int n) {
        model->scenes[15]["kastanState"] = n >= 1 ? 3 : 0;
        model->scenes[19]["kastanState"] = n >= 2 ? 1 : 0;
        model->scenes[21]["kastanState"] = n >= 3 ? 2 : 0;
    }
    // Returns "" for a channel never used, so the tests can compare what channel 17 plays without
    // checking for the channel first.
    static std::string playingOn(int channel) {
        auto manager = sounds();
        if (!manager->hasChannel(channel)) return "";
        return manager->channelsPlaying[channel];
    }
    // Drives the map button's click handler directly. While the map is open, the same call closes
    // it.
    void openMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->mapaHandler(click);
    }
    // Only meaningful for a marker in the half currently built. The other half's "m" children do
    // not exist.
    bool marker(int n) const { return level->map->getChildByName(platform::cat("m", n))->visible(); }

    std::shared_ptr<ProbeLevel03> level;
    std::shared_ptr<Level03Model> model;
};

// For each n from 0 to 3, slots 1..n rest on SLOT_REST and the others stay on frame 1, with none
// playing. destroyObjectives runs between rounds so each createObjectives rebuilds the bar from
// the records.
TEST_F(Level03BarTest, TheCounterIsRestoredFromTheChildrenFound) {
    for (int n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        model->scenes[0]["objectives"] = "kastan";
        findChildren(n);
        level->createObjectives("");
        EXPECT_TRUE(bar("kastan")->visible());
        EXPECT_EQ(bar("kastan.kastanIn")->currentFrame(), Level03::KASTAN_IN_REST);
        for (int slot = 1; slot <= 3; ++slot) {
            EXPECT_TRUE(bar(platform::cat("kastan.k", slot))->visible());
            EXPECT_EQ(bar(platform::cat("kastan.k", slot))->currentFrame(),
                      slot <= n ? Level03::SLOT_REST : 1)
                << slot;
            EXPECT_FALSE(bar(platform::cat("kastan.k", slot))->isPlaying());
        }
        level->destroyObjectives("");
    }
    model->scenes[0]["objectives"] = "none";
    level->createObjectives("");
    EXPECT_FALSE(bar("kastan")->visible());
    EXPECT_EQ(bar("kastan.k1")->currentFrame(), 1);
}

// The row is centred on 480 with 80 px between icons: 480 for one icon, 440/520 for two,
// 400/480/560 for three. The order is always zizala, rak, plasicka, whatever order the items were
// taken in. pampeliska is not in the row and is shown on its pampeliskaIn frame 10.
TEST_F(Level03BarTest, HeldItemsAreRestoredAtRestAndLaidOutAroundTheCentre) {
    struct Case {
        std::vector<std::string> held;
        std::vector<std::pair<std::string, double>> placed;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"plasicka"}, {{"plasicka", 480}}},
        {{"zizala", "plasicka"}, {{"zizala", 440}, {"plasicka", 520}}},
        {{"plasicka", "rak", "zizala", "pampeliska"}, {{"zizala", 400}, {"rak", 480}, {"plasicka", 560}}},
    };
    // These are the frames each held icon rests on after a restore. Icons not held stay hidden on
    // frame 1.
    const struct {
        const char* name;
        int rest;
    } icons[] = {{"zizala", 18}, {"rak", 44}, {"plasicka", 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.size());
        // The records are reset for every case so earlier takes do not carry over.
        model->reset();
        take(c.held);
        level->createObjectives("");
        for (const auto& icon : icons) {
            const bool held = model->holds(icon.name);
            EXPECT_EQ(bar(icon.name)->visible(), held) << icon.name;
            EXPECT_EQ(bar(icon.name)->currentFrame(), held ? icon.rest : 1) << icon.name;
            EXPECT_EQ(bar(platform::cat(icon.name, ".body"))->currentFrame(), 1);
        }
        for (const auto& [name, x] : c.placed)
            EXPECT_DOUBLE_EQ(bar(name)->x(), x) << name;
        const bool dandelion = model->holds("pampeliska");
        EXPECT_EQ(bar("pampeliska")->visible(), dandelion);
        EXPECT_EQ(bar("pampeliska.pampeliskaIn")->currentFrame(), dandelion ? 10 : 1);
        EXPECT_FALSE(bar("pampeliska.pampeliskaOut")->visible());
        level->destroyObjectives("");
    }
    // Used items are gone from the bar.
    model->reset();
    take({"rak", "zizala"});
    // A used flag removes rak even though it is taken, so zizala is left alone at the centre, 480.
    model->scenes[18]["rakUsed"] = true;
    level->createObjectives("");
    EXPECT_FALSE(bar("rak")->visible());
    EXPECT_DOUBLE_EQ(bar("zizala")->x(), 480);
}

// The 25 is a frame delay: after 24 ticks k2 is still idle, and on the 25th it plays. Only the
// slot of the child just found plays, with its sound named by the slot (pink2 for k2). k1 stays at
// rest and k3 on frame 1.
TEST_F(Level03BarTest, TheNextChildFillsItsOwnSlotWithItsSound) {
    model->scenes[0]["objectives"] = "kastan";
    findChildren(1);
    level->createObjectives("");
    findChildren(2);
    level->animateObjectives("kastan", 25, 2);
    EXPECT_EQ(level->inventoryOpen, 2);
    tick(24);
    EXPECT_FALSE(bar("kastan.k2")->isPlaying());
    tick();
    EXPECT_TRUE(bar("kastan.k2")->isPlaying());
    EXPECT_FALSE(bar("kastan.k3")->isPlaying());
    // Here isAnimating is 1 for a slot fill, unlike the 10 and 20 seen for icon arrivals and
    // departures below.
    EXPECT_EQ(level->isAnimating, 1);
    EXPECT_EQ(playingOn(17), "pink2");
    tickUntil([&] { return level->isAnimating == 0; }, 30);
    EXPECT_EQ(bar("kastan.k2")->currentFrame(), Level03::SLOT_REST);
    EXPECT_FALSE(bar("kastan.k2")->isPlaying());
    EXPECT_EQ(bar("kastan.k1")->currentFrame(), Level03::SLOT_REST);
    EXPECT_EQ(bar("kastan.k3")->currentFrame(), 1);
}

// The counter's entry plays pink1, pink2 and pink3 on channel 17, four frames apart.
TEST_F(Level03BarTest, TheCounterEntersWithThreeSounds) {
    level->createObjectives("");
    model->scenes[0]["objectives"] = "kastan";
    level->animateObjectives("kastanIn");
    EXPECT_TRUE(bar("kastan")->visible());
    EXPECT_EQ(playingOn(17), "pink1");
    tick(4);
    EXPECT_EQ(playingOn(17), "pink2");
    tick(4);
    EXPECT_EQ(playingOn(17), "pink3");
    tickUntil([&] { return level->isAnimating == 0; }, 60);
    EXPECT_EQ(bar("kastan.kastanIn")->currentFrame(), Level03::KASTAN_IN_REST);
}

// The arriving icon is placed at its final x (440) at once, with its body hidden. Within 0.25 s,
// rak has moved from 480, where it sat alone, to 520. The icon then rests on frame 19 with its
// body shown again.
TEST_F(Level03BarTest, AnArrivingIconJoinsTheRowAndComesToRest) {
    take({"rak"});
    level->createObjectives("");
    take({"zizala"});
    level->animateObjectives("zizala in", 0, 2);
    EXPECT_DOUBLE_EQ(bar("zizala")->x(), 440);
    EXPECT_TRUE(bar("zizala")->visible());
    EXPECT_FALSE(bar("zizala.body")->visible());
    EXPECT_EQ(level->isAnimating, 10);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("zizala")->x(), 440);
    EXPECT_DOUBLE_EQ(bar("rak")->x(), 520);
    tickUntil([&] { return level->isAnimating == 0; }, 40);
    EXPECT_EQ(bar("zizala")->currentFrame(), 19);
    EXPECT_FALSE(bar("zizala")->isPlaying());
    EXPECT_TRUE(bar("zizala.body")->visible());
}

// The three icons start at 400/480/560. rak hides at once while isAnimating is 20. After 0.25 s
// the other two are at the two-icon places 440 and 520, and rak ends hidden on frame 63.
TEST_F(Level03BarTest, ALeavingIconHidesAtOnceAndTheOthersCloseTheGapAtItsEnd) {
    take({"zizala", "rak", "plasicka"});
    level->createObjectives("");
    model->scenes[18]["rakUsed"] = true;
    level->animateObjectives("rak out", 0, 2);
    EXPECT_FALSE(bar("rak")->visible());
    EXPECT_EQ(level->isAnimating, 20);
    advance(0.25);
    EXPECT_DOUBLE_EQ(bar("zizala")->x(), 440);
    EXPECT_DOUBLE_EQ(bar("plasicka")->x(), 520);
    tickUntil([&] { return level->isAnimating == 0; }, 40);
    EXPECT_EQ(bar("rak")->currentFrame(), 63);
    EXPECT_FALSE(bar("rak")->visible());
    // The leaving icon lets the bar close soon instead of holding it for 100 frames.
    tick(10);
    EXPECT_DOUBLE_EQ(level->objectivesSprite->y(), 0);
    EXPECT_EQ(level->inventoryOpen, 0);
}

// Open modes the HUD does not know (the crab's 75, the worm's 50) slide the bar as 2, so the arrival
// is seen and the bar closes again.
TEST_F(Level03BarTest, AnUnknownOpenModeSlidesTheBarAsTwo) {
    struct Case {
        int open;
        int expected;
    };
    // Every open mode other than 0, 2 and 4 becomes 2, including negative ones. 0 stays 0, so
    // nothing slides.
    for (const auto& c :
         {Case{75, 2}, Case{50, 2}, Case{7, 2}, Case{-2, 2}, Case{0, 0}, Case{4, 4}, Case{2, 2}}) {
        SCOPED_TRACE(c.open);
        level->animateObjectives("other", 0, c.open);
        EXPECT_EQ(level->inventoryOpen, c.expected);
    }
    level->createObjectives("");
    take({"zizala"});
    // With mode 50, the bar has moved down after 3 ticks and is closed again within 120 ticks.
    level->animateObjectives("zizala in", 0, 50);
    tick(3);
    EXPECT_GT(level->objectivesSprite->y(), 0);
    tick(120);
    EXPECT_EQ(level->inventoryOpen, 0);
    EXPECT_DOUBLE_EQ(level->objectivesSprite->y(), 0);
}

// Leaving mid-loop sets isAnimatingRak to 1 while the loop finishes, then the body stops on frame
// 1 and the flag returns to 0. Hovering again without leaving keeps isAnimatingRak at 2 and the
// body playing past 12 ticks.
TEST_F(Level03BarTest, AWiggleLeftMidwayFinishesItsLoopThenStops) {
    take({"rak"});
    level->createObjectives("");
    level->rakOverHandler();
    tick(4);
    auto body = bar("rak.body");
    EXPECT_TRUE(body->isPlaying());
    level->rakOutHandler();
    EXPECT_EQ(level->isAnimatingRak, 1);
    tickUntil([&] { return level->isAnimatingRak == 0; }, 20);
    EXPECT_EQ(body->currentFrame(), 1);
    EXPECT_FALSE(body->isPlaying());
    // Over again: the loop plays on past its end.
    level->rakOverHandler();
    tick(12);
    EXPECT_EQ(level->isAnimatingRak, 2);
    EXPECT_TRUE(body->isPlaying());
}

// With scene 9 not visited, the first half is built (m1..m8, no m9) and opens with mapa_rozvinuti
// on channel 17. Markers stay hidden for the first ticks; after 3 ticks only the visited 1, 2 and
// 4 show, while 12 and 20 belong to the other half.
TEST_F(Level03BarTest, TheMapHalfFollowsScene9AndShowsOnlyVisitedMarkers) {
    global()["mapFound"] = 2;
    level->createObjectives("");
    for (int i : {1, 2, 4, 12, 20})
        model->scenes[size_t(i)]["visited"] = true;
    model->scenes[0]["currentSceneId"] = 4;
    openMap();
    ASSERT_NE(level->map, nullptr);
    EXPECT_NE(level->map->getChildByName("m8"), nullptr);
    EXPECT_EQ(level->map->getChildByName("m9"), nullptr);
    EXPECT_EQ(playingOn(17), "mapa_rozvinuti");
    EXPECT_FALSE(marker(1));
    tick(3);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(marker(i), i == 1 || i == 2 || i == 4) << i;
    // The map clip's frame follows the current scene: 5 here in scene 4, and 4 later in scene 3 on
    // the second half.
    EXPECT_EQ(level->map->currentFrame(), 5);

    // The map button again closes it, markers first.
    auto shown = level->map;
    openMap();
    EXPECT_EQ(level->opened, "");
    EXPECT_FALSE(shown->getChildByName("m1")->visible());
    // The closing is left to run out before the map is opened again.
    tick(15);

    // Scene 9 visited: the second half, also back in scene 3.
    model->scenes[9]["visited"] = true;
    model->scenes[0]["currentSceneId"] = 3;
    openMap();
    ASSERT_NE(level->map, nullptr);
    EXPECT_NE(level->map->getChildByName("m25"), nullptr);
    EXPECT_EQ(level->map->getChildByName("m1"), nullptr);
    tick(3);
    for (int i = 9; i <= 25; ++i)
        EXPECT_EQ(marker(i), i == 9 || i == 12 || i == 20) << i;
    EXPECT_EQ(level->map->currentFrame(), 4);
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // closeMapaHandler hides the markers at once, before any closing frames run.
    level->closeMapaHandler(click);
    EXPECT_FALSE(marker(9));
}

// After 20 s idle on a 20000 ms timer, channel 2 fades out over 10 s. A wake-up with false raises
// it only when it is silent; one with true restores full volume from 0.5.
TEST_F(Level03BarTest, TheBackgroundMusicDiesAwayWhenIdleAndComesBackOnWaking) {
    auto manager = sounds();
    manager->setLoopedMusic(true);
    advance(2.5);
    level->timerWakeUp(true, 20000);
    advance(20);
    // Fired: fading over 10 s.
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 0);
    advance(10.5);
    EXPECT_TRUE(manager->hasChannelVolume(2, 0));
    // A soft wake-up finds it silent and brings it back.
    level->timerWakeUp(false, 20000);
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 1);

    // Soft, at full volume: no fade, only the timer.
    advance(10.5);
    // The fade leaves channel 2 at 0.5, neither silent nor full, which separates the soft wake-up
    // from the full one.
    manager->fadeTo(0.1, 2, 0.5, 0);
    advance(0.2);
    level->timerWakeUp(false, 20000);
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 0.5);
    level->timerWakeUp(true, 20000);
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 1);

    // Scenes with their own beds: neither the idle fade nor the wake-up touches channel 2.
    manager->setLoopedMusic(false);
    advance(6);
    manager->setVolume(2, 0.3);
    level->timerhandler();
    level->timerWakeUp(true, 20000);
    EXPECT_DOUBLE_EQ(manager->getVolume(2), 0.3);
}

// The celebration's end is the level's: it outlives the scene that started it and dies with the level.
TEST_F(Level03BarTest, TheCelebrationEndsOnTheLevelAndTheLevelsEndCancelsIt) {
    // The 17 is in seconds: at 16.9 the flag is still set, and at 17.1 it is cleared. The hook
    // goes to whichever scene is current when the time runs out, not the one current when it was
    // scheduled.
    auto scene = std::make_shared<MusicProbeScene>();
    level->currentScene = scene;
    sounds()->oslavaMusic = true;
    level->scheduleKillDelayedSounds(17);
    advance(16.9);
    EXPECT_TRUE(sounds()->oslavaMusic);
    // The scene is left: the next one hears the hook.
    auto next = std::make_shared<MusicProbeScene>();
    level->currentScene = next;
    advance(0.2);
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_EQ(scene->musicCalls, 0);
    EXPECT_EQ(next->musicCalls, 1);

    // No scene at that moment: only the flag.
    sounds()->oslavaMusic = true;
    // With no current scene, only the oslavaMusic flag is cleared.
    level->currentScene = nullptr;
    level->scheduleKillDelayedSounds(1);
    advance(1.1);
    EXPECT_FALSE(sounds()->oslavaMusic);

    // The level ends first: nothing runs late, nothing keeps the level alive.
    sounds()->oslavaMusic = true;
    level->currentScene = next;
    level->scheduleKillDelayedSounds(19);
    // destroy cancels the pending end. Twenty seconds later the flag is still set and next's count
    // is still 1. The weak pointer expiring after one tick shows that the scheduled call does not
    // keep the level alive.
    level->destroy();
    std::weak_ptr<ProbeLevel03> gone = level;
    level.reset();
    tick();
    EXPECT_TRUE(gone.expired());
    advance(20);
    EXPECT_TRUE(sounds()->oslavaMusic);
    EXPECT_EQ(next->musicCalls, 1);
}

// Schedules a delayed slot fill, the counter's entry sounds, pampeliska's departure and the map
// opening, then destroys the level. The test then checks that the level expires and that 40 more
// ticks log nothing containing "rror", which matches both "Error" and "error".
TEST_F(Level03BarTest, TheLevelsEndCancelsWhatTheBarAndTheMapScheduled) {
    global()["mapFound"] = 2;
    level->createObjectives("");
    model->scenes[0]["objectives"] = "kastan";
    findChildren(1);
    level->animateObjectives("kastan", 25, 2);
    level->animateObjectives("kastanIn");
    take({"pampeliska"});
    model->scenes[7]["pampeliskaUsed"] = true;
    level->animateObjectives("pampeliska out", 0, 0);
    openMap();
    platform::LogCapture log;
    level->destroy();
    std::weak_ptr<ProbeLevel03> gone = level;
    level.reset();
    tick();
    EXPECT_TRUE(gone.expired());
    tick(40);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

TEST_F(Level03BarTest, TheMenuBorderFollowsTheMapHalf) {
    auto* menu = &root->menu();
    struct Case {
        Value id;
        std::vector<int> borders;
    };
    // Ids 1..8 give border 2 and 9..25 give border 3. Out-of-range numbers (26, 0), a string "3"
    // and a fractional 4.5 give no border call.
    const std::vector<Case> cases = {{Value(1), {2}}, {Value(8), {2}}, {Value(9), {3}},  {Value(25), {3}},
                                     {Value(26), {}}, {Value(0), {}},  {Value("3"), {}}, {Value(4.5), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toString());
        // The list is cleared for each case, so it holds only the calls of this loadScene.
        menu->borders.clear();
        auto kept = std::make_shared<core::LevelScene>();
        level->currentScene = kept;
        model->scenes[0]["currentSceneId"] = c.id;
        level->loadScene();
        EXPECT_EQ(menu->borders, c.borders);
        // No class for the id (or none built yet): the scene stays as it was.
        if (!Level03::sceneTable().has(c.id)) {
            EXPECT_EQ(level->currentScene, kept);
        }
    }
}

}  // namespace
}  // namespace verdigrove::level03::testing
