// Scene 7 on its movie: the two standing places and what each offers, the restore at the place of
// the exit id (the launch replayed once the dandelion was given), the card of the launch given once,
// and the nature bed that stays only towards scene 9.
#include <gtest/gtest.h>

#include "Level03TestSupport.h"
#include "verdigrove/level03/entities/Scene07Trampolin.h"
#include "verdigrove/level03/scenes/Level03Scene07.h"

namespace verdigrove::level03::testing {
namespace {

using scenes::Level03Scene07;

class Scene07Test : public Level03SceneTest {
  protected:
    // May return null while another scene is current; standsAt checks this before reading the
    // travel state.
    std::shared_ptr<Level03Scene07> scene7() const { return scene<Level03Scene07>(); }
    bool standsAt(const std::string& label) const {
        return scene7() && scene7()->travelButtonsAllowed() && movie()->currentFrame() == frameOf(label);
    }
    // Looks the child up twice, and a missing path counts as not shown.
    bool shown(const std::string& path) const { return child(path) && child(path)->visible(); }
    // From the place that leads to `target`, through its exit, until the next scene is in.
    void leaveSevenFor(int target) {
        // Arrives from the target scene itself, with exitId 1 for scene 9 and 0 otherwise, so the
        // scene stands at the place that offers that exit.
        arrive(7, target, target == 9 ? 1 : 0);
        ASSERT_TRUE(tickUntil([&] { return scene7()->travelButtonsAllowed(); }, 60));
        tapOn(target == 9 ? "button9" : "button8");
        // Waits up to 120 ticks for the class name to change; the extra 0.7 s then lets the nature
        // bed either fade out or stay before the callers check it.
        ASSERT_TRUE(tickUntil([&] { return level()->currentScene->className() != "Level03Scene07"; }, 120));
        advance(0.7);
    }
};

// creature says whether the trampoline entity and its buttons should exist at that place.
struct Scene07Arrival {
    int from;
    int exitId;
    const char* place;
    bool creature;
};

TEST_F(Scene07Test, EachArrivalStandsAtItsPlaceWithItsExits) {
    const Scene07Arrival cases[] = {
        {6, 0, "07-rozcesti01", true}, {8, 0, "07-rozcesti01", true}, {9, 1, "07-rozcesti02", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The cases run one after another in the same level without a reset, so each arrival must
        // set the place itself.
        arrive(7, c.from, c.exitId);
        ASSERT_TRUE(tickUntil([&] { return standsAt(c.place); }, 60));
        EXPECT_EQ(scene7()->trampolin() != nullptr, c.creature);
        EXPECT_EQ(shown("buttonTrampolin"), c.creature);
        if (c.creature) {
            EXPECT_TRUE(shown("trampolin.button"));
        }
        EXPECT_TRUE(record(7)["visited"].toBoolean());
        EXPECT_FALSE(sounds()->loopedMusic());
        EXPECT_EQ(playing(Level03SoundManager::NATURE_CHANNEL), "priroda_samotna");
        EXPECT_EQ(playing(Level03SoundManager::FIRST_PART_CHANNEL), "temnota_novy_podklad");
    }
}

TEST_F(Scene07Test, ARestoreStopsAtThePlaceOfTheExitId) {
    for (int exitId : {0, 1}) {
        SCOPED_TRACE(exitId);
        resume(7, [&](Records& r) { r[0]["exitId"] = exitId; });
        tick();
        EXPECT_TRUE(standsAt(exitId == 0 ? "07-rozcesti01" : "07-rozcesti02"));
        EXPECT_EQ(scene7()->trampolin() != nullptr, exitId == 0);
        // Back to the menu, the level dropped and one tick run, so the next resume starts from a
        // fresh level.
        root->backToMenu();
        level_.reset();
        tick();
    }
}

struct Scene07Exit {
    int from;
    int exitId;
    const char* button;
    int target;
};

TEST_F(Scene07Test, ExitsWalkOnTheTimelineToTheirScene) {
    // Place 01 offers button6 and button8, and place 02 offers button9.
    const Scene07Exit cases[] = {{6, 0, "button6", 6}, {6, 0, "button8", 8}, {9, 1, "button9", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        arrive(7, c.from, c.exitId);
        ASSERT_TRUE(tickUntil([&] { return scene7()->travelButtonsAllowed(); }, 60));
        level()->holdChanges = true;
        tapOn(c.button);
        // The tap must disarm the exits at once, before any tick.
        EXPECT_FALSE(scene7()->travelButtonsAllowed());
        EXPECT_EQ(playing(Level03SoundManager::FOOTSTEPS_CHANNEL), "chozeni");
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges[0], std::make_pair(c.target, 0));
        // Cleared so that the next case reads its own change at index 0.
        level()->heldChanges.clear();
    }
}

TEST_F(Scene07Test, ARestoreAfterTheGiftReplaysTheLaunchAndGivesTheCardOnce) {
    resume(7, [](Records& r) {
        // With the dandelion both taken and used, the restore replays the launch instead of
        // standing.
        r[4]["pampeliskaTaken"] = true;
        r[7]["pampeliskaUsed"] = true;
    });
    level()->holdChanges = true;
    // The launch's first frame drops the creature.
    EXPECT_EQ(scene7()->trampolin(), nullptr);
    EXPECT_EQ(playing(Level03Scene07::VOICE_CHANNEL), "scene07klik_seminko");
    ASSERT_TRUE(tickUntil([&] { return card("trampolin").toInt() != 0; }, 60));
    // The card's stored value is kept so the second launch can be compared against it.
    const int place = card("trampolin").toInt();
    EXPECT_EQ(global()["lastCard"].toString(), "trampolin");
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(9, 0));

    // The launch again: the card stays where it was.
    level()->holdChanges = false;
    arrive(7, 7, 0);
    ASSERT_TRUE(tickUntil([&] { return level()->currentScene->className() == "Level03Scene09"; }, 120));
    // An unchanged value shows the second launch did not give the card again.
    EXPECT_EQ(card("trampolin").toInt(), place);
}

TEST_F(Scene07Test, LeavingForScene8FadesTheNatureBed) {
    leaveSevenFor(8);
    EXPECT_EQ(playing(Level03SoundManager::NATURE_CHANNEL), "");
}

TEST_F(Scene07Test, LeavingForScene9KeepsTheNatureBed) {
    leaveSevenFor(9);
    EXPECT_EQ(playing(Level03SoundManager::NATURE_CHANNEL), "priroda_samotna");
}

}  // namespace
}  // namespace verdigrove::level03::testing
