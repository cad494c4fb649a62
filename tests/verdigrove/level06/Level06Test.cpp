// Level 6's level object: its registration, the menu's border, the scene ids it has no scene for, the
// map's opening (and a map closed before its sheet is stopped), its cards, its teardown, and the frames
// that leave a scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/events/MouseEvent.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level06/scenes/Level06Scene01.h"
#include "verdigrove/level06/scenes/Level06Scene02.h"
#include "verdigrove/level06/scenes/Level06Scene03.h"
#include "verdigrove/level06/scenes/Level06Scene06.h"
#include "verdigrove/level06/scenes/Level06Scene07.h"

namespace verdigrove::level06::testing {
namespace {

using platform::MovieClip;
using platform::Value;

// A level with its protected operations opened for tests.
class ProbeLevel06 : public Level06 {
  public:
    using Level06::closeMapaHandler;
    using Level06::mapaHandler;
};

class Level06Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        level = std::make_shared<ProbeLevel06>();
        level->model = model = std::make_shared<Level06Model>();
    }
    void TearDown() override {
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level06SceneTest::TearDown();
    }
    void openMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->mapaHandler(click);
    }
    void closeMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        level->closeMapaHandler(click);
    }
    std::shared_ptr<MovieClip> sheet() const {
        return std::dynamic_pointer_cast<MovieClip>(level->map->getChildByName("list"));
    }

    std::shared_ptr<ProbeLevel06> level;
    std::shared_ptr<Level06Model> model;
};

TEST_F(Level06Test, RegistrationMakesLevel6WithItsModelSoundManagerAndScenes) {
    const auto* entry = core::LevelRegistry::find(6);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level06>(entry->level());
    ASSERT_NE(made, nullptr);
    auto madeModel = std::dynamic_pointer_cast<Level06Model>(entry->model());
    ASSERT_NE(madeModel, nullptr);
    EXPECT_EQ(madeModel->scenes.size(), 11u);
    EXPECT_EQ(entry->soundManager(), Level06SoundManager::instance());
    EXPECT_EQ(entry->scenes, &Level06::sceneTable());
    EXPECT_EQ(made->buttonBlockSprite->name(), "blockButtonSprite6");
    made->destroy();
}

// Every scene sets the border 5; an id without a scene class leaves the scene as it was.
TEST_F(Level06Test, TheMenuBorderAndTheIdsWithoutAScene) {
    auto* menu = &root->menu();
    for (const Value& id :
         {Value(1), Value(2), Value(3), Value(7), Value(10), Value(0), Value(11), Value("2")}) {
        SCOPED_TRACE(id.toString());
        menu->borders.clear();
        auto kept = std::make_shared<core::LevelScene>();
        level->currentScene = kept;
        model->scenes[0]["currentSceneId"] = id;
        level->loadScene();
        EXPECT_EQ(menu->borders, std::vector<int>{5});
        if (Level06::sceneTable().has(id)) {
            EXPECT_NE(level->currentScene, kept);
        } else {
            EXPECT_EQ(level->currentScene, kept);
        }
    }
}

// A save resumed in a scene id the level does not have reaches the menu again, the save kept.
TEST_F(Level06Test, AGameResumedInAnUnknownSceneGoesBackToTheMenu) {
    int returns = 0;
    for (const Value& id : {Value(0), Value(11), Value("jedna"), Value(10)}) {
        SCOPED_TRACE(id.toString());
        if (Level06::sceneTable().has(id)) continue;
        Level06Model saved;
        saved.scenes[0]["currentSceneId"] = id;
        saved.scenes[4]["h3"] = 1;
        auto& entry = core::WorldModel::instance()->levels.at(6);
        entry["visited"] = true;
        Value scenes = Value::array();
        for (const auto& record : saved.scenes)
            scenes.push(record);
        entry["scenes"] = scenes;
        global()["currentLevelId"] = 6;
        core::LevelLoader::instance()->loadLevel();
        for (int i = 0; i < 3000 && root->menuReturns == returns; ++i)
            tick();
        EXPECT_EQ(root->menuReturns, ++returns);
        EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
        const auto& kept = core::WorldModel::instance()->levels.at(6)["scenes"];
        EXPECT_EQ(kept[0]["currentSceneId"], id);
        EXPECT_EQ(kept[4]["h3"], Value(1));
        tick(30);
    }
    EXPECT_GT(returns, 0);
}

TEST_F(Level06Test, TheMapUnrollsForThreeFramesWithItsSound) {
    loadLevelSounds({0});
    Level06SoundManager::instance()->init(model);
    level->createObjectives("");
    openMap();
    auto first = level->map;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), 480);
    EXPECT_EQ(first->y(), 300);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(playing(Level06SoundManager::MAP_CHANNEL), "mapa_rozvinuti");
    // The packaged sheet rests on its first frame; here it unrolls.
    sheet()->gotoAndPlay(2);
    tick(2);
    EXPECT_TRUE(sheet()->isPlaying());
    tick();
    EXPECT_FALSE(sheet()->isPlaying());

    // Each opening makes a fresh map.
    closeMap();
    tick(10);
    openMap();
    EXPECT_NE(level->map, first);
}

// The map closed before its sheet is stopped rolls up as closing plays it: the late stop does nothing.
TEST_F(Level06Test, AMapClosedBeforeItsSheetStopsRollsUpUndisturbed) {
    loadLevelSounds({0});
    level->createObjectives("");
    openMap();
    auto opened = level->map;
    auto list = sheet();
    tick();
    closeMap();
    EXPECT_TRUE(list->isPlaying());
    tick(2);
    EXPECT_TRUE(list->isPlaying()) << "the opening's stop reached the closing map";
    tick(2);
    EXPECT_EQ(level->map, nullptr);
    // Called with no map at all, it does nothing either.
    level->initMap();
}

TEST_F(Level06Test, TheTeardownFadesEverySoundOutAndEndsTheIdleTimer) {
    loadLevelSounds({0});
    auto sm = Level06SoundManager::instance();
    sm->init(model);
    sm->playSound("ulek2", 18, 0, 0);
    level->createObjectives("");
    level->timerWakeUp(true, 10000);
    ASSERT_NE(level->idleTimer, nullptr);
    auto timer = level->idleTimer;
    platform::LogCapture log;
    level->destroy();
    EXPECT_EQ(countPrefix(log, "Level06 destroy"), 1u);
    EXPECT_FALSE(timer->active());
    tick(int(0.5 * 25) + 2);
    EXPECT_FALSE(sm->hasChannel(18));
    // A level without an idle timer ends the same way.
    level = std::make_shared<ProbeLevel06>();
    level->model = model;
    level->destroy();
    level.reset();
}

// The HUD's teardown takes the HUD away and unwires its map button whatever target it is given: the
// level passes none on.
TEST_F(Level06Test, TheHudsTeardownIgnoresItsTarget) {
    for (const char* target : {"", "karty"}) {
        SCOPED_TRACE(target);
        level->createObjectives("");
        auto hud = level->objectivesSprite;
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->parent(), nullptr);
        auto mapa = hud->getChildByName("mapa");
        ASSERT_NE(mapa, nullptr);
        level->destroyObjectives(target);
        EXPECT_EQ(level->objectivesSprite, nullptr);
        EXPECT_EQ(hud->parent(), nullptr);
        mapa->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        EXPECT_EQ(level->map, nullptr) << "the map button is unwired";
    }
}

// The five cards of the level are the album's: awarded once each, at the next place.
TEST_F(Level06Test, TheLevelsCardsAreAwardedOnce) {
    level->createObjectives("");
    int place = 0;
    for (const char* card : {"strazce6", "krab6", "hadak6", "had6", "chlupatice6"}) {
        EXPECT_TRUE(core::CardAward::award(*level, card)) << card;
        EXPECT_EQ(global()[card], Value(++place)) << card;
        EXPECT_FALSE(core::CardAward::award(*level, card)) << card;
    }
}

// ---- Frames that leave the scene ----

// A scene of the level with the frame its handler last recorded in reach.
class RecordedFrame {
  public:
    virtual ~RecordedFrame() = default;
    virtual int recorded() const = 0;
};

template <class S>
class RecordingProbe : public S, public RecordedFrame {
  public:
    int recorded() const override { return this->_prevFrame; }
};

class Level06SceneChangeTest : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            switch (id) {
                case 1:
                    return std::make_shared<RecordingProbe<scenes::Level06Scene01>>();
                case 2:
                    return std::make_shared<RecordingProbe<scenes::Level06Scene02>>();
                case 3:
                    return std::make_shared<RecordingProbe<scenes::Level06Scene03>>();
                case 6:
                    return std::make_shared<RecordingProbe<scenes::Level06Scene06>>();
                case 7:
                    return std::make_shared<RecordingProbe<scenes::Level06Scene07>>();
                default:
                    return nullptr;
            }
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
};

// The frame whose label sends the party on is recorded like every other: the handler records the
// frame it saw in every case, and the frame is answered once.
TEST_F(Level06SceneChangeTest, TheFrameThatLeavesTheSceneIsRecorded) {
    struct Case {
        int scene;
        const char* label;
        int to;
    };
    const std::vector<Case> cases = {{1, "vchod-do-pusa01end", 2},
                                     {2, "S01-roz01-odchodend", 1},
                                     {3, "S02-odchodend", 1},
                                     {6, "05-odchodend", 1},
                                     {7, "end", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resume(c.scene, [](Records& r) { hubVisited(r); });
        ASSERT_NE(level(), nullptr);
        level()->holdChanges = true;
        tick();
        auto* scene = dynamic_cast<RecordedFrame*>(level()->currentScene.get());
        ASSERT_NE(scene, nullptr);
        const int frame = frameOf(c.label);
        ASSERT_GT(frame, 0);
        // The jump shows the frame to the handler inside it.
        movie()->gotoAndStop(frame);
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.to, 0}}));
        EXPECT_EQ(scene->recorded(), frame);
        tick(3);
        EXPECT_EQ(level()->heldChanges.size(), 1u);
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

}  // namespace
}  // namespace verdigrove::level06::testing
