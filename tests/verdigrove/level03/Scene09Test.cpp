// Scene 9 on its movie: the found children (0-3) beside the mother and what a tap on her does; the
// first arrival with its chapter slot and the story that brings the children counter into the bar;
// the story replayed from its repeat label; the finale that names level 4 and loads it at its end;
// the walk clip resting on a walk's first frame, which must not restart the children's loop; the
// exits; and the movie's clip class.
#include <gtest/gtest.h>

#include <vector>

#include "Level03TestSupport.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/DataSaverSO.h"
#include "verdigrove/level03/scenes/Kastan11_maly_list_naraz_124.h"
#include "verdigrove/level03/scenes/Level03Scene09.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene09;

// Scene 9 whose frame passes are recorded (the frame each pass ends on).
class Scene09Probe : public Level03Scene09 {
  public:
    std::vector<int> framesSeen;

  protected:
    void sceneFrameHandler(platform::Event* event = nullptr) override {
        framesSeen.push_back(scene()->currentFrame());
        Level03Scene09::sceneFrameHandler(event);
    }
};

class Scene09Test : public Level03SceneTest {
  protected:
    // A game resumed in scene 9 with the first `found` children found.
    void standWithChildren(int found, bool visited = true) {
        resume(9, [&](Records& r) {
            r[9]["visited"] = visited;
            r[0]["objectives"] = "kastan";
            r[15]["kastanState"] = found >= 1 ? 3 : 0;
            r[19]["kastanState"] = found >= 2 ? 1 : 0;
            r[21]["kastanState"] = found >= 3 ? 2 : 0;
        });
        if (visited) {
            ASSERT_TRUE(tickUntil([&] { return scene9()->travelButtonsAllowed(); }, 5));
        }
    }
    std::shared_ptr<Level03Scene09> scene9() const { return scene<Level03Scene09>(); }
};

struct Scene09Count {
    int found;
    const char* loop;
    bool storyTap;
    bool finaleTap;
};

TEST_F(Scene09Test, TheFoundChildrenStandBesideTheMother) {
    const Scene09Count cases[] = {{0, "09plac", true, false},
                                  {1, "scene09poskakuji_deti", false, false},
                                  {2, "scene09poskakuji_deti", false, false},
                                  {3, "scene09poskakuji_deti", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        standWithChildren(c.found);
        EXPECT_EQ(clip("mama")->currentFrame(), c.found + 1);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(child(platform::cat("kastan0", i))->visible(), i <= c.found) << i;
        EXPECT_EQ(playing(Level03Scene09::CHILDREN_CHANNEL), c.loop);
        tapOn("matkaButton");
        // The story plays at once; the finale half a second later.
        EXPECT_EQ(movie()->currentFrame() != frameOf("09-rozcesti01"), c.storyTap);
        EXPECT_EQ(global()["currentLevelId"].toInt() == 4, c.finaleTap);
        root->backToMenu();
        level_.reset();
        global()["currentLevelId"] = 3;
        tick();
    }
}

TEST_F(Scene09Test, TheFirstArrivalSavesChapter4AndTheStoryBringsTheCounter) {
    resume(9, [](Records& r) { r[9]["visited"] = false; });
    const auto& slot = core::DataSaver::instance()->dataSaver->slots()[Level03Scene09::CHAPTER_SLOT];
    EXPECT_FALSE(slot["levels"][3]["scenes"][9]["visited"].toBoolean());
    EXPECT_TRUE(record(9)["visited"].toBoolean());
    EXPECT_EQ(playing(Level03Scene09::CHILDREN_CHANNEL), "09plac");
    ASSERT_TRUE(tickUntil([&] { return playing(Level03Scene09::STORY_CHANNEL) == "09animace_maminka"; }, 40));
    ASSERT_TRUE(tickUntil([&] { return scene9()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(record(0)["objectives"].toString(), "kastan");
    EXPECT_EQ(movie()->currentFrame(), frameOf("09-rozcesti01"));
    EXPECT_EQ(clip("mama")->currentFrame(), 1);
}

TEST_F(Scene09Test, TheStoryReplaysFromItsRepeatLabel) {
    Level::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 9 ? std::make_shared<Scene09Probe>() : nullptr;
    };
    standWithChildren(0);
    auto probe = std::dynamic_pointer_cast<Scene09Probe>(level()->currentScene);
    ASSERT_TRUE(probe);
    tapOn("matkaButton");
    // The tap's jump shows the repeat label's frame to the frame handler.
    EXPECT_NE(
        std::find(probe->framesSeen.begin(), probe->framesSeen.end(), frameOf("09-kastan-pribehRepeat")),
        probe->framesSeen.end());
    EXPECT_FALSE(scene9()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return scene9()->travelButtonsAllowed(); }, 60));
    EXPECT_EQ(record(0)["objectives"].toString(), "kastan");
}

TEST_F(Scene09Test, TheFinaleNamesLevel4AndLoadsItAtItsEnd) {
    standWithChildren(3);
    platform::LogCapture log;
    tapOn("matkaButton");
    EXPECT_EQ(global()["currentLevelId"].toInt(), 4);
    EXPECT_NE(card("kastany").toInt(), 0);
    EXPECT_EQ(playing(Level03Scene09::FINALE_CHANNEL), "09finale");
    EXPECT_FALSE(scene9()->travelButtonsAllowed());
    advance(0.6);
    ASSERT_TRUE(tickUntil([&] { return record(0)["levelDone"].toBoolean(); }, 80));
    EXPECT_EQ(countPrefix(log, "LIOS loadLevel"), 1u);
}

TEST_F(Scene09Test, LeavingBeforeTheFinaleStartsEndsItsDelayedCall) {
    standWithChildren(3);
    tapOn("matkaButton");
    root->backToMenu();
    level_.reset();
    advance(1);
    EXPECT_EQ(global()["currentLevelId"].toInt(), 4);
}

TEST_F(Scene09Test, AWalkClipRestingOnAWalksFirstFrameDoesNotRestartTheLoop) {
    standWithChildren(1);
    ASSERT_EQ(clip("run")->currentFrame(), 1);
    sounds()->stopChannel(Level03Scene09::CHILDREN_CHANNEL);
    tick(5);
    EXPECT_EQ(playing(Level03Scene09::CHILDREN_CHANNEL), "");
}

TEST_F(Scene09Test, ExitsWalkToScenes7And10) {
    const std::pair<const char*, std::pair<int, int>> cases[] = {{"button7", {7, 1}}, {"button10", {10, 0}}};
    for (const auto& [button, change] : cases) {
        SCOPED_TRACE(button);
        standWithChildren(1);
        level()->holdChanges = true;
        tapOn(button);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], change);
        root->backToMenu();
        level_.reset();
        tick();
    }
}

TEST_F(Scene09Test, TheArrivalFromScene7ShowsTheChildrenAtOnce) {
    standWithChildren(2);
    arrive(9, 7);
    EXPECT_EQ(clip("mama")->currentFrame(), 3);
    EXPECT_EQ(playing(Level03Scene09::CHILDREN_CHANNEL), "scene09poskakuji_deti");
    ASSERT_TRUE(tickUntil([&] { return scene9()->travelButtonsAllowed(); }, 40));
}

TEST_F(Scene09Test, TheFallingLeafIsTheMoviesClipClassAndHoldsOnFrame6) {
    standWithChildren(0);
    auto leaf = std::dynamic_pointer_cast<scenes::Kastan11_maly_list_naraz_124>(child("padajiciList"));
    ASSERT_TRUE(leaf);
    tick(12);
    EXPECT_EQ(leaf->currentFrame(), 6);
}

}  // namespace
}  // namespace verdigrove::level03::testing
