// The level class of level 2 on its real HUD and map (data/core/assets) and sound lists: the scene
// factory, the key panel, the map and the desert layers, and what the level's end cancels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Level02TestSupport.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundChannel.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/SceneTable.h"

namespace verdigrove::level02::testing {
namespace {

using platform::MovieClip;
using platform::Value;

// A level with its protected operations opened for tests.
class ProbeLevel02 : public Level02 {
  public:
    using Level::isAnimating;
    using Level::lName;
    using Level02::animateHandler;
    using Level02::closeMapaHandler;
    using Level02::initMap;
    using Level02::mapaHandler;
};

// An id from 1 to 30 that no scene class claims yet, if there is one.
std::optional<int> idWithoutScene() {
    // Scans 1 to 30 upward and gives the lowest id the scene table lacks. It gives nullopt when
    // all thirty are registered, and callers then test only the fixed ids.
    for (int id = 1; id <= 30; ++id)
        if (!Level02::sceneTable().has(id)) return id;
    return std::nullopt;
}

class Level02Test : public Level02WorldTest {
  protected:
    void SetUp() override {
        Level02WorldTest::SetUp();
        // Sound lists 0 and 10 are loaded before the level is built. The same model goes to the
        // level and to the sound manager's init, so both read one set of records.
        loadLevelSounds({0, 10});
        level = std::make_shared<ProbeLevel02>();
        level->model = model = std::make_shared<Level02Model>();
        Level02SoundManager::instance()->init(model);
    }
    void TearDown() override {
        // destroy runs while the level is still alive, so it can cancel its pending work before
        // the pointers drop. The base TearDown runs last.
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level02WorldTest::TearDown();
    }

    std::shared_ptr<MovieClip> panel(const std::string& name) const {
        // The key panel is the child "klice" of the objectives sprite. Keys are keyN and their
        // silhouettes keyNs, for N from 1 to 5.
        auto klice = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            level->objectivesSprite->getChildByName("klice"));
        return platform::as<MovieClip>(klice->getChildByName(name));
    }
    std::shared_ptr<MovieClip> key(int slot) const { return panel(platform::cat("key", slot)); }
    std::shared_ptr<MovieClip> silhouette(int slot) const { return panel(platform::cat("key", slot, "s")); }
    bool panelShown() const { return level->objectivesSprite->getChildByName("klice")->visible(); }
    // Finds the keys of the first `n` key records in the panel's counting order.
    void findKeys(int n) {
        // Sets keyFound to true on the first n of the five KEY_RECORDS and to false on the rest. n
        // = 0 clears all, and n = 2 marks KEY_RECORDS[0] and [1].
        for (int i = 0; i < 5; ++i)
            model->scenes[size_t(Level02Model::KEY_RECORDS[size_t(i)])]["keyFound"] = i < n;
    }
    static std::shared_ptr<Level02SoundManager> sounds() { return Level02SoundManager::instance(); }
    static std::string playingOn(int channel) {
        auto manager = sounds();
        // A free channel reads as the empty string, which is how the tests see that a jingle has
        // stopped.
        if (!manager->hasChannel(channel)) return "";
        return manager->channelsPlaying[channel];
    }
    // What a listener hears of a channel (0 when it is free).
    static double heardOn(int channel) {
        auto it = sounds()->channels.find(channel);
        if (it == sounds()->channels.end() || !it->second) return 0;
        return it->second->soundTransform().volume();
    }
    void openMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        // Calls the map button's handler directly with a CLICK event.
        level->mapaHandler(click);
    }
    std::shared_ptr<MovieClip> mapList() const {
        return platform::as<MovieClip>(level->map->getChildByName("list"));
    }

    std::shared_ptr<ProbeLevel02> level;
    std::shared_ptr<Level02Model> model;
};

TEST_F(Level02Test, RegistrationMakesLevel2WithItsModelSoundManagerAndScenes) {
    // The registry entry makes a fresh level and model, returns the sound manager singleton, and
    // points at the scene table object itself.
    const auto* entry = core::LevelRegistry::find(2);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level02>(entry->level());
    ASSERT_NE(made, nullptr);
    auto madeModel = std::dynamic_pointer_cast<Level02Model>(entry->model());
    ASSERT_NE(madeModel, nullptr);
    EXPECT_EQ(madeModel->scenes.size(), 31u);
    EXPECT_EQ(entry->soundManager(), Level02SoundManager::instance());
    EXPECT_EQ(entry->scenes, &Level02::sceneTable());
    made->destroy();
    // Checks the fixture's own level, whose lName is "2".
    EXPECT_EQ(level->lName, "2");
}

TEST_F(Level02Test, AnIdOutsideTheScenesMakesNoScene) {
    auto kept = std::make_shared<core::LevelScene>();
    // The ids are out of range, a string, a fraction, an empty Value, and an id with no registered
    // class. For each one, loadScene must leave the current scene object in place.
    std::vector<Value> ids = {Value(0), Value(31), Value("4"), Value(4.5), Value()};
    if (auto missing = idWithoutScene()) ids.emplace_back(*missing);
    for (const Value& id : ids) {
        SCOPED_TRACE(id.toString());
        model->scenes[0]["currentSceneId"] = id;
        level->currentScene = kept;
        level->loadScene();
        EXPECT_EQ(level->currentScene, kept);
    }
}

// A save resumed in scene 0, 31 or a scene not built reaches the menu again, the save kept.
TEST_F(Level02Test, AGameResumedInAnUnknownSceneGoesBackToTheMenu) {
    // The fixture's level is dropped, because here the loader builds the level from the world
    // model's saved entry.
    level.reset();
    std::vector<int> ids = {0, 31};
    if (auto missing = idWithoutScene()) ids.push_back(*missing);
    int returns = 0;
    for (int id : ids) {
        SCOPED_TRACE(id);
        Level02Model saved;
        saved.scenes[0]["currentSceneId"] = id;
        auto& entry = core::WorldModel::instance()->levels.at(2);
        entry["visited"] = true;
        Value scenes = Value::array();
        // The saved entry is a full copy of a fresh model's records, with only currentSceneId
        // changed.
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        global()["currentLevelId"] = 2;
        platform::LogCapture log;
        core::LevelLoader::instance()->loadLevel();
        // Ticks up to 400 frames until the root counts one more return to the menu. returns rises
        // by one per id, so each case must bring its own return.
        for (int i = 0; i < 400 && root->menuReturns == returns; ++i)
            tick();
        EXPECT_EQ(root->menuReturns, ++returns);
        // Afterwards the loader holds no content, and the saved scene id is still the same in the
        // world model.
        EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
        EXPECT_EQ(core::WorldModel::instance()->levels.at(2)["scenes"][0]["currentSceneId"], Value(id));
        tick(30);
    }
}

TEST_F(Level02Test, TheKeyPanelIsDrawnFromTheSavedKeys) {
    struct Case {
        const char* objectives;
        int keys;
        bool panel;
        int restingKeys;
        int silhouettes;
    };
    // Each row gives objectives, keys found, whether the panel shows, resting keys, and
    // silhouettes. With k keys, slots 1 to k rest and the other 5 - k show silhouettes, so 2 keys
    // leave 3. Zero keys show no silhouettes, and "none" hides the panel.
    const Case cases[] = {{"keys", 0, true, 0, 0},   {"keys", 1, true, 1, 4}, {"keys", 2, true, 2, 3},
                          {"keys", 3, true, 3, 2},   {"keys", 4, true, 4, 1}, {"keys", 5, true, 5, 0},
                          {"none", 3, false, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cat(c.objectives, " ", c.keys));
        model->scenes[0]["objectives"] = c.objectives;
        findKeys(c.keys);
        level->createObjectives("");
        EXPECT_EQ(panelShown(), c.panel);
        if (c.panel) {
            for (int slot = 1; slot <= 5; ++slot) {
                SCOPED_TRACE(slot);
                const bool resting = slot <= c.restingKeys;
                EXPECT_EQ(key(slot)->visible(), resting);
                EXPECT_FALSE(key(slot)->isPlaying());
                if (resting) {
                    EXPECT_EQ(key(slot)->currentFrame(), Level02::KEY_REST_FRAME);
                }
                EXPECT_EQ(silhouette(slot)->visible(), slot > c.restingKeys && c.silhouettes > 0);
                // Every slot's silhouette alpha is SILHOUETTE_ALPHA, whether hidden or not.
                EXPECT_DOUBLE_EQ(silhouette(slot)->alpha(), Level02::SILHOUETTE_ALPHA);
            }
        }
        // The panel is destroyed between cases so that each createObjectives draws a new one.
        level->destroyObjectives("");
    }
}

// The slot is chosen by the count: the key of scene 30 alone fills slot 1, the key of scene 23 counts
// through record 14.
TEST_F(Level02Test, TheCountNotTheKeyChoosesTheSlot) {
    model->scenes[30]["keyFound"] = true;
    model->scenes[14]["keyFound"] = true;
    // Records 30 and 14 count as 2 keys. Marking record 23 leaves the count at 2, so that record
    // is not counted.
    EXPECT_EQ(level->keysFound(), 2);
    model->scenes[23]["keyFound"] = true;
    EXPECT_EQ(level->keysFound(), 2);
    level->createObjectives("");
    // Slots 1 and 2 fill because two keys were counted, whichever records hold them.
    EXPECT_TRUE(key(1)->visible());
    EXPECT_TRUE(key(2)->visible());
    EXPECT_FALSE(key(3)->visible());
    EXPECT_TRUE(silhouette(3)->visible());
}

TEST_F(Level02Test, TheFirstKeyArrivesWithAllFiveJinglesAndTheEmptySlots) {
    level->createObjectives("");
    model->scenes[30]["keyFound"] = true;
    // The key is marked before the call, and its arrival comes 25 frames later. inventoryOpen
    // takes the third argument.
    level->animateObjectives("key2", 25, 2);
    EXPECT_EQ(level->inventoryOpen, 2);
    tick(24);
    EXPECT_FALSE(key(1)->visible());
    EXPECT_EQ(playingOn(15), "");
    tick();
    // Nothing shows for 24 ticks. On the 25th, slot 1 plays with klic1 on channel 15, and
    // isAnimating is 1 until the key rests.
    EXPECT_TRUE(key(1)->visible());
    EXPECT_TRUE(key(1)->isPlaying());
    EXPECT_EQ(level->isAnimating, 1);
    EXPECT_FALSE(silhouette(1)->visible());
    EXPECT_EQ(playingOn(15), "klic1");
    for (int slot = 2; slot <= 5; ++slot) {
        // The four empty slots are shown at alpha 0 so they can fade in.
        EXPECT_TRUE(silhouette(slot)->visible());
        EXPECT_DOUBLE_EQ(silhouette(slot)->alpha(), 0);
    }
    // Every 0.2 s the next jingle starts and the next empty slot has faded in.
    for (int slot = 2; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        // Every 0.2 s, jingle klicN starts and slot N's silhouette begins to fade in while slot N
        // + 1 is still at 0. Slot 2 starts at 0.2 s and slot 5 at 0.8 s.
        advance(0.2);
        EXPECT_EQ(playingOn(15), platform::cat("klic", slot));
        EXPECT_GT(silhouette(slot)->alpha(), 0);
        if (slot < 5) {
            EXPECT_DOUBLE_EQ(silhouette(slot + 1)->alpha(), 0);
        }
    }
    // At 1.1 s after the key appeared, all four fades have reached SILHOUETTE_ALPHA.
    advance(0.3);
    for (int slot = 2; slot <= 5; ++slot)
        EXPECT_DOUBLE_EQ(silhouette(slot)->alpha(), Level02::SILHOUETTE_ALPHA);
    // The key came to rest on frame 10.
    EXPECT_FALSE(key(1)->isPlaying());
    EXPECT_EQ(key(1)->currentFrame(), Level02::KEY_REST_FRAME);
    EXPECT_EQ(level->isAnimating, 0);
}

TEST_F(Level02Test, ALaterKeyFillsTheNextSlotWithItsJingle) {
    findKeys(2);
    level->createObjectives("");
    // Two keys are drawn at rest before the third is found. Slot 3 plays with klic3 while slot 4
    // keeps its silhouette.
    findKeys(3);
    level->animateObjectives("key3", 25, 2);
    tick(25);
    EXPECT_TRUE(key(3)->visible());
    EXPECT_FALSE(silhouette(3)->visible());
    EXPECT_EQ(playingOn(15), "klic3");
    EXPECT_TRUE(silhouette(4)->visible());
    // 12 frames later, slot 3 rests on KEY_REST_FRAME beside slot 2, which never moved.
    tick(12);
    EXPECT_EQ(key(3)->currentFrame(), Level02::KEY_REST_FRAME);
    EXPECT_FALSE(key(3)->isPlaying());
    EXPECT_EQ(key(2)->currentFrame(), Level02::KEY_REST_FRAME);
}

TEST_F(Level02Test, WithTheLockOpenedTheKeysFadeOutOneAfterTheOther) {
    findKeys(5);
    level->createObjectives("");
    // Objectives "none" with an empty key name makes the animation fade the keys out, with
    // inventoryOpen at 50.
    model->scenes[0]["objectives"] = "none";
    level->animateObjectives("", 25, 50);
    EXPECT_EQ(level->inventoryOpen, 50);
    tick(25);
    // The fades are staggered by 0.2 s. At 0.21 s key 1 is out and key 3 is fully shown. At 0.41 s
    // key 2 is out and key 4 is still shown. By 1.01 s all five are out.
    advance(0.21);
    EXPECT_DOUBLE_EQ(key(1)->alpha(), 0);
    EXPECT_DOUBLE_EQ(key(3)->alpha(), 1);
    advance(0.2);
    EXPECT_DOUBLE_EQ(key(2)->alpha(), 0);
    EXPECT_DOUBLE_EQ(key(4)->alpha(), 1);
    advance(0.6);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_DOUBLE_EQ(key(slot)->alpha(), 0) << slot;
    EXPECT_EQ(playingOn(15), "");
}

// Leaving to the menu within 25 frames of a key, and during the first key's jingles: nothing of the
// level runs late and nothing keeps it alive.
TEST_F(Level02Test, TheLevelsEndCancelsItsPendingKeyMapAndJingles) {
    // Pending work is set up: a jingle sequence is running, a second key arrival is 25 frames
    // away, and the map is 10 frames into opening.
    level->createObjectives("");
    model->scenes[3]["keyFound"] = true;
    level->animateObjectives("key1", 25, 2);
    tick(25);
    advance(0.1);
    EXPECT_EQ(playingOn(15), "klic1");
    model->scenes[30]["keyFound"] = true;
    level->animateObjectives("key2", 25, 2);
    global()["mapFound"] = 2;
    openMap();
    tick(10);

    platform::LogCapture log;
    level->destroy();
    // After destroy and the fixture's pointer are dropped, one tick must free the level, so the
    // weak pointer expires.
    std::weak_ptr<Level02> gone = level;
    level.reset();
    tick();
    EXPECT_TRUE(gone.expired());
    tick(60);
    EXPECT_EQ(playingOn(15), "");
    // Sixty frames later no jingle sounds, and no logged line contains "rror", which covers both
    // Error and error.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

TEST_F(Level02Test, TheMapShowsTheVisitedScenesAndWhereThePartyIs) {
    global()["mapFound"] = 1;
    level->createObjectives("");
    for (int i : {1, 2, 5, 18, 19, 23})
        model->scenes[size_t(i)]["visited"] = true;
    model->scenes[0]["currentSceneId"] = 5;
    // Opening the map with mapFound at 1 raises it to 2 and plays mapa_rozvinuti on channel 17.
    openMap();
    ASSERT_NE(level->map, nullptr);
    EXPECT_EQ(level->opened, "map");
    EXPECT_EQ(global()["mapFound"], Value(2));
    EXPECT_EQ(playingOn(17), "mapa_rozvinuti");
    EXPECT_FALSE(level->map->getChildByName("m1")->visible());
    tick(3);
    // The marks start hidden. After 3 ticks, marks m1 to m18 show exactly the visited scenes among
    // them.
    for (int i = 1; i <= 18; ++i) {
        const bool visited = i == 1 || i == 2 || i == 5 || i == 18;
        EXPECT_EQ(level->map->getChildByName(platform::cat("m", i))->visible(), visited) << i;
    }
    // The location clip stops on frame 6 for scene 5.
    EXPECT_EQ(mapList()->currentFrame(), 6);
    EXPECT_FALSE(mapList()->isPlaying());

    // The map button again while the map is open closes it instead of opening a second map.
    auto shown = level->map;
    // A second open closes the map: opened goes empty and the same map hides its marks. Four ticks
    // later, the map is released.
    openMap();
    EXPECT_EQ(level->opened, "");
    EXPECT_EQ(level->map, shown);
    EXPECT_FALSE(shown->getChildByName("m1")->visible());
    tick(4);
    EXPECT_EQ(level->map, nullptr);
}

TEST_F(Level02Test, TheLocationClipFollowsTheSceneAndExit) {
    struct Case {
        Value scene;
        Value exit;
        int frame;
    };
    // Frames follow scene and exit. Scene 14 gives 15, but 20 through exit 1. Scenes 20, 22 and 23
    // share 15. Scenes 19, 24, 28 and 29, a missing value, and the string "5" all give 21.
    const Case cases[] = {{1, 0, 2},   {7, 0, 8},   {14, 0, 15}, {14, 1, 20},      {18, 0, 19},
                          {19, 0, 21}, {20, 0, 15}, {22, 0, 15}, {23, 0, 15},      {24, 0, 21},
                          {28, 0, 21}, {29, 0, 21}, {30, 0, 8},  {Value(), 0, 21}, {"5", 0, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::cat(c.scene.toString(), " exit ", c.exit.toString()));
        EXPECT_EQ(Level02::mapLocationFrame(c.scene, c.exit), c.frame);
    }
    // And on the map itself: scene 14 entered through exit 1.
    global()["mapFound"] = 2;
    level->createObjectives("");
    model->scenes[0]["currentSceneId"] = 14;
    model->scenes[0]["exitId"] = 1;
    openMap();
    tick(3);
    // On the map, the scene 14, exit 1 case puts the list on frame 20.
    EXPECT_EQ(mapList()->currentFrame(), 20);
}

TEST_F(Level02Test, TheDesertLayersFollowTheTapCounter) {
    // Entering a desert scene starts the five layers silent.
    level->checkClicks(false);
    for (int channel = 4; channel <= 8; ++channel)
        EXPECT_DOUBLE_EQ(heardOn(channel), 0) << channel;
    EXPECT_EQ(playingOn(4), "scene13prvni_klik");
    EXPECT_EQ(playingOn(8), "scene13paty_klik");

    struct Step {
        int count;
        std::vector<int> sounding;
    };
    // Each tap brings the counter's layer up and the one two behind it down: a window of three.
    const Step steps[] = {{1, {4}},       {2, {4, 5}},    {3, {4, 5, 6}}, {4, {5, 6, 7}},
                          {5, {6, 7, 8}}, {1, {7, 8, 4}}, {2, {8, 4, 5}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        level->checkClicks();
        EXPECT_EQ(model->scenes[10]["poustClicks"], Value(step.count));
        // The counter must stay an int after each tap.
        EXPECT_TRUE(model->scenes[10]["poustClicks"].isInt());
        // 3.1 s lets the layer fades finish.
        advance(3.1);
        for (int channel = 4; channel <= 8; ++channel) {
            const bool up =
                std::find(step.sounding.begin(), step.sounding.end(), channel) != step.sounding.end();
            EXPECT_DOUBLE_EQ(heardOn(channel), up ? 1 : 0) << channel;
        }
    }
}

TEST_F(Level02Test, EnteringADesertSceneKeepsPlayingLayersAndReappliesTheCount) {
    level->checkClicks(false);
    level->checkClicks();
    level->checkClicks();
    advance(3.1);
    auto first = sounds()->channels.at(4);
    // Scene 10 put the counter back to 0 on its entry: every layer goes down, none restarts.
    model->scenes[10]["poustClicks"] = 0;
    level->checkClicks(false);
    // The same channel object on 4 after re-entry shows that the playing layers were kept, not
    // restarted.
    EXPECT_EQ(sounds()->channels.at(4), first);
    advance(3.1);
    for (int channel = 4; channel <= 8; ++channel)
        EXPECT_DOUBLE_EQ(heardOn(channel), 0) << channel;

    // A counter that is no whole number from 0 to 5 changes nothing; one that is no number starts over.
    model->scenes[10]["poustClicks"] = 2.5;
    level->checkClicks(false);
    advance(3.1);
    // 2.5 is not applied, so channel 5 stays silent.
    EXPECT_DOUBLE_EQ(heardOn(5), 0);
    model->scenes[10]["poustClicks"] = "x";
    level->checkClicks();
    // "x" counts as a fresh start, so the next tap gives 1.
    EXPECT_EQ(model->scenes[10]["poustClicks"], Value(1));
}

}  // namespace
}  // namespace verdigrove::level02::testing
