// Scene 14 of level 2 on its movie: the two places and the walks between them, the chase from R3
// (card "zloun"), the bee to scene 23 and the way back (card "vcela"), and the lock that five keys
// open on the way to scene 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Level02TestSupport.h"
#include "verdigrove/level02/scenes/Level02Scene14.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene14;

// Marks records 3, 13, 14, 17 and 30 as having their key found. The four-key test below sets the
// same list without 14, so the lock stays hidden there and shows with this full set.
void giveFiveKeys(std::vector<platform::Value>& r) {
    for (int index : {3, 13, 14, 17, 30})
        r[static_cast<size_t>(index)]["keyFound"] = true;
}

class Scene14Test : public Level02SceneTest {
  protected:
    std::shared_ptr<Level02Scene14> s14() const { return scene<Level02Scene14>(); }
    int frame() const { return movie()->currentFrame(); }
    // waitAt also checks this flag, so passing the label's frame in the middle of a walk does not
    // count as having arrived at a place.
    bool allowed() const { return s14()->travelButtonsAllowed(); }
    // Writes exitId into record 0 before the scene resumes. Exit 0 brings the scene up at
    // "14-rozcesti01" and exit 1 at "14-rozcesti02". The optional prepare runs after that write,
    // so it can change any record, including exitId itself. From then on the level records
    // requested scene changes in heldChanges, as pairs such as {23, 0}, which changes() returns.
    void resumeAt(int exitId, const Prepare& prepare = {}) {
        resume(14, [&](Records& r) {
            r[0]["exitId"] = exitId;
            if (prepare) prepare(r);
        });
        level()->holdChanges = true;
    }
    void waitAt(const char* label) {
        // Ticks at most 300 times. The label is added to the failure message so it is clear which
        // place was never reached.
        ASSERT_TRUE(tickUntil([&] { return frame() == frameOf(label) && allowed(); }, 300)) << label;
    }
    // Arming shows a hot spot and every removal hides it.
    bool armed(const std::string& name) const {
        // child can return null for a name that is not on the stage. In that case armed reports
        // false instead of dereferencing it.
        auto target = child(name);
        return target && target->visible();
    }
    // Returns a copy, so later ticks cannot alter a vector that a test is still comparing.
    std::vector<std::pair<int, int>> changes() const { return level()->heldChanges; }
};

TEST_F(Scene14Test, AtR1TheExitsAndTheKeyAreArmedButNotTheLockWithFourKeys) {
    resumeAt(0, [](Records& r) {
        for (int index : {3, 13, 17, 30})
            r[static_cast<size_t>(index)]["keyFound"] = true;
    });
    waitAt("14-rozcesti01");
    // Entering the scene sets its record's visited flag.
    EXPECT_TRUE(record(14)["visited"].toBoolean());
    for (const char* name : {"button14", "buttonR2b", "buttonR3", "klicButton"})
        EXPECT_TRUE(armed(name)) << name;
    // The hot spot for the place the party is standing at stays hidden. Only the other place's
    // button is armed.
    EXPECT_FALSE(armed("buttonR1"));
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    EXPECT_FALSE(armed("zamokButton"));

    tapOn("buttonR2b");
    // Travel is refused as soon as the tap lands, before any tick has moved the walk on.
    EXPECT_FALSE(allowed());
    waitAt("14-rozcesti02");
    // exitId follows the current place: 0 at R1 and 1 at R2. A later resume therefore returns to
    // the place the party left from.
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
    for (const char* name : {"button14", "buttonR1", "buttonR3"})
        EXPECT_TRUE(armed(name)) << name;
    // The klic hot spot is armed only at R1.
    EXPECT_FALSE(armed("klicButton"));
    EXPECT_FALSE(armed("zamokButton"));

    tapOn("buttonR1");
    waitAt("14-rozcesti01");
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
}

TEST_F(Scene14Test, TheChaseFromR3EndsAtR1WithTheCardOnce) {
    resumeAt(0);
    waitAt("14-rozcesti01");
    // The card is expected to take the value of cardIndex after one increment, so the starting
    // index is read before the tap.
    const int index = global()["cardIndex"].toInt();
    tapOn("buttonR3");
    // At the "pribihajiSound" frame, channel 13 plays the chase sound and channel 18 plays
    // "skujek_obr".
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("pribihajiSound"); }, 100));
    EXPECT_EQ(playing(13), "scene14pribihaji");
    EXPECT_EQ(playing(18), "skujek_obr");
    waitAt("14-rozcesti01");
    EXPECT_EQ(card("zloun").toInt(), index + 1);

    // From R2 the walk runs on into the chase; the card is not given twice.
    tapOn("buttonR2b");
    // Starting from R2, the tap on buttonR3 passes through the "14-zahnani" frame and still ends
    // at R1.
    waitAt("14-rozcesti02");
    tapOn("buttonR3");
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("14-zahnani"); }, 100));
    waitAt("14-rozcesti01");
    EXPECT_EQ(card("zloun").toInt(), index + 1);
    // Neither the card nor the running index moves on the second chase.
    EXPECT_EQ(global()["cardIndex"].toInt(), index + 1);
}

TEST_F(Scene14Test, TheKeyCallsTheBeeToScene23) {
    resumeAt(0);
    waitAt("14-rozcesti01");
    tapOn("klicButton");
    EXPECT_FALSE(allowed());
    // At the moment of the tap, before any tick, the menu is locked, the looped music is off and
    // channel 2 plays "scene23prilet".
    EXPECT_FALSE(root->allowMenu());
    EXPECT_FALSE(sounds()->loopedMusic());
    EXPECT_EQ(playing(2), "scene23prilet");
    EXPECT_FALSE(armed("button14"));
    ASSERT_TRUE(tickUntil([&] { return frame() == frameOf("14-vcela01klic"); }, 100));
    // The klic clip is hidden only one tick after the "14-vcela01klic" frame.
    tick();
    EXPECT_FALSE(clip("klic")->visible());
    ASSERT_TRUE(tickUntil([&] { return !changes().empty(); }, 100));
    // The five extra ticks after the first change show that no second scene change follows it.
    tick(5);
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{23, 0}}));
}

TEST_F(Scene14Test, TheWayBackFrom23GivesTheBeeCardOnceAndEndsAtR1) {
    resumeAt(0);
    waitAt("14-rozcesti01");
    const int index = global()["cardIndex"].toInt();
    // The arrival from scene 23 must actually take place, so holding is switched off around arrive
    // and switched back on after it.
    level()->holdChanges = false;
    // Music is turned off first, so that the check at 123 shows the arrival itself restarts the
    // loop.
    sounds()->setLoopedMusic(false);
    // Record 14's keyFound flag is set during the arrival. The key clip and its hot spot then stay
    // hidden at R1.
    arrive(14, 23, 0, [](Records& r) { r[14]["keyFound"] = true; });
    level()->holdChanges = true;
    EXPECT_EQ(card("vcela").toInt(), index + 1);
    EXPECT_EQ(playing(9), "scene23odlet_navrat_na_strom");
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_FALSE(clip("klic")->visible());
    waitAt("14-rozcesti01");
    EXPECT_FALSE(armed("klicButton"));

    level()->holdChanges = false;
    arrive(14, 23);
    // A second arrival from 23 leaves the card at the value the first arrival gave it.
    EXPECT_EQ(card("vcela").toInt(), index + 1);
}

TEST_F(Scene14Test, WithFiveKeysTheLockTappedAtR1OpensAtR2AndLeadsTo24) {
    resumeAt(0, giveFiveKeys);
    waitAt("14-rozcesti01");
    EXPECT_FALSE(armed("klicButton"));
    EXPECT_FALSE(clip("klic")->visible());
    ASSERT_TRUE(armed("zamokButton"));
    tapOn("zamokButton");
    // The arrival at R2 opens the lock at once: its first label's jingle plays inside the jump.
    ASSERT_TRUE(tickUntil([&] { return frame() >= frameOf("14-final01"); }, 100));
    EXPECT_EQ(playing(8), "klic1");
    // By the time "14-final01" is reached, objectives reads "none", finalAnim is 1 and exitId
    // points at R2.
    EXPECT_EQ(record(0)["objectives"].toString(), "none");
    EXPECT_EQ(record(14)["finalAnim"].toInt(), 1);
    EXPECT_EQ(record(0)["exitId"].toInt(), 1);
    std::vector<std::string> jingles;
    // Ticks up to 60 times, stopping at the first held change. Names on channels 9 to 12 are
    // collected in the order they are first heard. A sound that lasts several ticks is counted
    // once, so the list shows the order of the jingles "klic2" to "klic5" after "klic1" on channel
    // 8.
    for (int i = 0; i < 60 && changes().empty(); ++i) {
        tick();
        for (int channel = 9; channel <= 12; ++channel) {
            const std::string name = playing(channel);
            if (!name.empty() && (jingles.empty() || jingles.back() != name) &&
                std::find(jingles.begin(), jingles.end(), name) == jingles.end())
                jingles.push_back(name);
        }
    }
    EXPECT_EQ(jingles, (std::vector<std::string>{"klic2", "klic3", "klic4", "klic5"}));
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{24, 0}}));
}

TEST_F(Scene14Test, WithFiveKeysTheLockTappedAtR2OpensAndTheKeysFadeOut) {
    resumeAt(1, giveFiveKeys);
    waitAt("14-rozcesti02");
    ASSERT_TRUE(armed("zamokButton"));
    tapOn("zamokButton");
    EXPECT_EQ(playing(8), "klic1");
    EXPECT_FALSE(allowed());
    // The keys being faded belong to the level's objectives panel, not to the scene. The test
    // reaches key1 through the panel's "klice" container.
    auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(level()->objectivesSprite);
    ASSERT_TRUE(panel);
    auto klice = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->getChildByName("klice"));
    ASSERT_TRUE(klice);
    auto key1 = klice->getChildByName("key1");
    ASSERT_TRUE(key1);
    EXPECT_DOUBLE_EQ(key1->alpha(), 1);
    // Within 40 ticks, key1 fades from alpha 1 to alpha 0.
    tick(40);
    EXPECT_DOUBLE_EQ(key1->alpha(), 0);
}

TEST_F(Scene14Test, AResumeAtR2AfterTheLockOpenedPlaysTheOpeningAgain) {
    resumeAt(1, [](Records& r) {
        giveFiveKeys(r);
        r[14]["finalAnim"] = 1;
    });
    // With finalAnim already 1, the resume places the movie at or past "14-final01" without a
    // single tick. The opening then runs on to scene 24.
    EXPECT_GE(frame(), frameOf("14-final01"));
    ASSERT_TRUE(tickUntil([&] { return !changes().empty(); }, 100));
    EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{24, 0}}));
}

TEST_F(Scene14Test, TheExitsToScene15LeaveOnceFromEitherPlace) {
    for (int exitId : {0, 1}) {
        SCOPED_TRACE(exitId);
        // Resetting level_ lets each exit start from a fresh resume. SCOPED_TRACE tags any failure
        // with the exit being tried.
        level_.reset();
        resumeAt(exitId);
        waitAt(exitId == 0 ? "14-rozcesti01" : "14-rozcesti02");
        tapOn("button14");
        ASSERT_TRUE(tickUntil([&] { return !changes().empty(); }, 100));
        // Ten more ticks after the first change confirm that only one change to scene 15 is
        // recorded.
        tick(10);
        EXPECT_EQ(changes(), (std::vector<std::pair<int, int>>{{15, 0}}));
    }
}

TEST_F(Scene14Test, TheWalkFrom15EndsAtR1) {
    resumeAt(0);
    level()->holdChanges = false;
    arrive(14, 15);
    level()->holdChanges = true;
    // During the walk in from 15 the "run" clip is shown. It is hidden again once R1 is reached.
    EXPECT_TRUE(clip("run")->visible());
    waitAt("14-rozcesti01");
    EXPECT_FALSE(clip("run")->visible());
}

TEST_F(Scene14Test, LeavingFadesTheSceneChannels) {
    resumeAt(0);
    waitAt("14-rozcesti01");
    // A sound is placed on channel 13 by hand. The test then checks that the arrival from 15,
    // which makes the waiting scene leave, clears it within 20 ticks.
    sounds()->playSound("scene14odbiha", 13, 0, 0);
    level()->holdChanges = false;
    arrive(14, 15);
    tick(20);
    EXPECT_FALSE(sounds()->hasChannel(13));
}

}  // namespace
}  // namespace verdigrove::level02::testing
