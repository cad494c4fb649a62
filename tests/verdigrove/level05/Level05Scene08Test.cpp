// Scene 8 of level 5, the crossroads "roz04", on its movie (data/05/5_08): the walks in by the scene
// the party came from, the exits, the long-nosed creature's rocking, songs and story with the card
// "nosal5" (which also needs a pumpkin of scene 14), the hemisphere creatures' zones with the card
// "slahouny", and leaving while they play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/core/Log.h"
#include "platform/timeline/MovieClip.h"
#include "platform/utils/Random.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"
#include "verdigrove/level05/entities/Scene08Nosal.h"
#include "verdigrove/level05/entities/Scene08Slahouny.h"
#include "verdigrove/level05/scenes/Level05Scene08.h"

namespace verdigrove::level05::testing {
namespace {

using entities::Scene08Nosal;
using entities::Scene08Slahouny;
using platform::Value;
using scenes::Level05Scene08;

class Level05Scene08Test : public Level05SceneTest {
  protected:
    std::shared_ptr<Level05Scene08> crossing() const { return scene<Level05Scene08>(); }
    bool resumeWith(const Prepare& prepare = {}) {
        resume(8, prepare);
        return crossing() != nullptr;
    }
    bool exitsOpen() const {
        if (!crossing() || !crossing()->travelButtonsAllowed()) return false;
        for (const char* exit : {"button3", "button9", "button14"}) {
            if (!child(exit)->visible()) return false;
        }
        return true;
    }
    bool atRest() {
        return tickUntil([&] { return exitsOpen(); }, 120);
    }
    bool walking(const std::string& label) const {
        auto run = clip("run");
        int first = 0, last = 0;
        for (const auto& l : run->currentLabels()) {
            if (l.name == label) first = l.frame;
            if (l.name == label + "end") last = l.frame;
        }
        return run->visible() && first > 0 && run->currentFrame() >= first && run->currentFrame() <= last;
    }
    int nosalLabel(const std::string& label) const {
        for (const auto& l : clip("nosal")->currentLabels()) {
            if (l.name == label) return l.frame;
        }
        return 0;
    }
    int nosalFrame() const { return clip("nosal")->currentFrame(); }
    bool nosalAt(const std::string& label, int maxFrames = 200) {
        return tickUntil([&] { return nosalFrame() == nosalLabel(label); }, maxFrames);
    }
    // The finger slides onto each zone in turn ("b1" …), then lifts.
    void slideOnto(const std::vector<std::string>& zones) {
        touchBegin(20, 20);
        tick();
        for (const auto& zone : zones) {
            const auto point = centre("slahouny." + zone);
            touchMove(point.x, point.y);
            tick();
        }
        touchEnd(20, 20);
        tick();
    }
    // The clip is back to rocking after the story ("end" jumps to frame 1 in the frame it shows).
    bool storyOver() {
        return nosalAt("tiseni") && tickUntil([&] { return nosalFrame() < nosalLabel("gotoStart"); }, 60);
    }
    // The end of the current rocking loop: "gotoStart" jumps on in the frame it shows, so the test
    // stands one frame before it.
    bool beforeLoopEnd() {
        return tickUntil([&] { return nosalFrame() == nosalLabel("gotoStart") - 1; }, 200);
    }
    // The story seen from the tap to its end.
    bool playStory() {
        tapOn("nosal.button");
        return storyOver();
    }
    void endLevel() {
        level()->destroy();
        level_.reset();
        tick(30);
    }
};

// Each way in, and a game resumed here or a party come by no path of the crossing: the party ends at
// the crossing with its exits, the creature's tap and the swarm, greeted by the lullaby.
TEST_F(Level05Scene08Test, EveryEntryEndsAtTheCrossingWithTheExitsAndTheLullaby) {
    struct Case {
        int from;
        const char* walk;  // "": none
    };
    const std::vector<Case> cases = {{3, "roz04-z-roz02-do-roz04"},
                                     {9, "roz04-z-zahra-do-roz04"},
                                     {14, "roz04-z-roz05-roz04"},
                                     {8, ""},
                                     {6, ""},
                                     {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(c.from == 8 ? resumeWith() : bool(arrive(8, c.from)));
        EXPECT_TRUE(record(8)["visited"].toBoolean());
        EXPECT_EQ(sounds()->podkladId(), Level05Scene08::BED);
        EXPECT_EQ(playing(Scene08Nosal::ROCKING_CHANNEL), "08kolibani");
        if (*c.walk) {
            tick();
            EXPECT_TRUE(walking(c.walk));
            EXPECT_FALSE(crossing()->travelButtonsAllowed());
        }
        ASSERT_TRUE(atRest());
        EXPECT_EQ(movie()->currentFrame(), frameOf(Level05Scene08::REST_LABEL));
        EXPECT_EQ(playing(Scene08Nosal::VOICE_CHANNEL), "08nosatec_kolibani_zpivat");
        EXPECT_NE(crossing()->pylLampion, nullptr);
        ASSERT_NE(crossing()->pylPohyb, nullptr);
        EXPECT_EQ(crossing()->pylPohyb->pyl, Level05Scene08::pollen());
        endLevel();
    }
}

// The rest runs twice (at once and on the next frame) but greets once: the lullaby started at the
// arrival is not started again.
TEST_F(Level05Scene08Test, TheLullabyGreetsTheArrivalOnce) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    const double position = sounds()->getPosition(Scene08Nosal::VOICE_CHANNEL);
    tick(3);
    EXPECT_GT(sounds()->getPosition(Scene08Nosal::VOICE_CHANNEL), position);
}

TEST_F(Level05Scene08Test, EachExitWalksToItsSceneAndTheCreatureTakesNoTap) {
    struct Case {
        const char* exit;
        const char* walk;
        int scene;
    };
    const std::vector<Case> cases = {{"button3", "roz04-z-roz04-do-roz02", 3},
                                     {"button9", "roz04-z-roz04-do-zahra", 9},
                                     {"button14", "roz04-z-roz04-do-roz05", 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        ASSERT_TRUE(resumeWith());
        level()->holdChanges = true;
        ASSERT_TRUE(atRest());
        tapOn(c.exit);
        EXPECT_EQ(crossing()->pylLampion, nullptr);
        EXPECT_FALSE(crossing()->travelButtonsAllowed());
        EXPECT_TRUE(walking(c.walk));
        EXPECT_TRUE(level()->buttonBlockSprite->visible());
        // Even past the blocker, the creature's tap is gone.
        crossing()->nosal->buttonClicked = false;
        level()->buttonBlockSprite->setVisible(false);
        tapOn("nosal.button");
        EXPECT_FALSE(crossing()->nosal->buttonClicked);
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{c.scene, 0}}));
        endLevel();
    }
}

// The tap waits for the end of the loop: the exits go off at once, the story starts at the next
// "gotoStart" (which counts no loop), its labels play their sounds, and at "end" the story is kept,
// the tap and the exits come back.
TEST_F(Level05Scene08Test, TheStoryStartsAtTheEndOfTheLoopAndEndsWithTheTapBack) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("nosal.button");
    EXPECT_TRUE(crossing()->nosal->buttonClicked);
    EXPECT_FALSE(crossing()->travelButtonsAllowed());
    const int loops = crossing()->nosal->loopCounterSound;
    ASSERT_TRUE(nosalAt("nosal01"));
    EXPECT_FALSE(crossing()->nosal->buttonClicked);
    EXPECT_EQ(crossing()->nosal->loopCounterSound, loops);
    struct Cue {
        const char* label;
        int channel;
        const char* sound;
    };
    for (const Cue& cue : std::vector<Cue>{{"plac", Scene08Nosal::CRYING_CHANNEL, "08dite_place"},
                                           {"odbiha", Scene08Nosal::STEPS_CHANNEL, "08nosatec_odbiha"},
                                           {"pribiha", Scene08Nosal::STEPS_CHANNEL, "08nosatec_pribiha"},
                                           {"sni", Scene08Nosal::STEPS_CHANNEL, "08dite_sni_usne"}}) {
        SCOPED_TRACE(cue.label);
        ASSERT_TRUE(nosalAt(cue.label));
        EXPECT_EQ(playing(cue.channel), cue.sound);
    }
    EXPECT_EQ(record(8)["nosal5"], Value(0));
    EXPECT_FALSE(crossing()->travelButtonsAllowed());
    ASSERT_TRUE(storyOver());
    EXPECT_EQ(record(8)["nosal5"], Value(1));
    EXPECT_TRUE(exitsOpen());
    EXPECT_EQ(card("nosal5"), Value(0)) << "no pumpkin of scene 14 played";
    tapOn("nosal.button");
    EXPECT_TRUE(crossing()->nosal->buttonClicked);
}

// The card "nosal5": the story seen and a pumpkin of scene 14 played, once.
TEST_F(Level05Scene08Test, TheCardNosal5NeedsAPumpkinOfScene14) {
    struct Case {
        const char* pumpkin;  // "": none played
        int cardBefore;
        int cardAfter;
    };
    const std::vector<Case> cases = {{"", 0, 0}, {"tykvev1", 0, 1}, {"tykvev5", 0, 1}, {"tykvev3", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumpkin);
        card("nosal5") = c.cardBefore;
        card("cardIndex") = c.cardBefore;
        ASSERT_TRUE(resumeWith([&](Records& r) {
            if (*c.pumpkin) r.at(14)[c.pumpkin] = 1;
        }));
        ASSERT_TRUE(atRest());
        ASSERT_TRUE(playStory());
        EXPECT_EQ(card("nosal5"), Value(c.cardAfter));
        EXPECT_EQ(card("cardIndex"), Value(c.cardAfter));
        // A second story gives nothing more.
        ASSERT_TRUE(playStory());
        EXPECT_EQ(card("cardIndex"), Value(c.cardAfter));
        endLevel();
        card("nosal5") = 0;
        card("cardIndex") = 0;
    }
}

// Scene 14's side of the card, as its test will ask: the story kept in record 8 and a pumpkin set.
TEST_F(Level05Scene08Test, TheCardTestReadsBothScenesRecords) {
    ASSERT_TRUE(resumeWith([](Records& r) { r.at(8)["nosal5"] = 1; }));
    auto& records = level()->model->scenes;
    EXPECT_FALSE(Level05Scene08::nosal5Earned(records));
    records.at(14)["tykvev2"] = 1;
    EXPECT_TRUE(Level05Scene08::nosal5Earned(records));
    crossing()->checkNosal();
    EXPECT_EQ(card("nosal5"), Value(1));
    records.at(8)["nosal5"] = 0;
    EXPECT_FALSE(Level05Scene08::nosal5Earned(records));
}

// Without a tap the song comes at the second "gotoStart": the random draw above 0.5 sings the lullaby
// (ten loops to the next), else the hush (three loops).
TEST_F(Level05Scene08Test, TheSongIsDrawnAtTheSecondLoopsEnd) {
    // Two start seeds whose first draw falls on either side of 0.5.
    uint64_t lullaby = 0, hush = 0;
    for (uint64_t seed = 1; seed < 100 && (!lullaby || !hush); ++seed) {
        platform::Random::seed(seed);
        const double draw = platform::Random::random();
        if (draw > Scene08Nosal::LULLABY_ABOVE && !lullaby) lullaby = seed;
        if (draw <= Scene08Nosal::LULLABY_ABOVE && !hush) hush = seed;
    }
    ASSERT_TRUE(lullaby && hush);
    struct Case {
        uint64_t seed;
        const char* song;
        int loops;
    };
    for (const auto& c :
         std::vector<Case>{{lullaby, "08nosatec_kolibani_zpivat", Scene08Nosal::AFTER_LULLABY},
                           {hush, "08nosatec_pss_pss", Scene08Nosal::AFTER_HUSH}}) {
        SCOPED_TRACE(c.song);
        ASSERT_TRUE(resumeWith());
        ASSERT_TRUE(atRest());
        auto nosal = crossing()->nosal;
        ASSERT_TRUE(beforeLoopEnd());
        tick();
        EXPECT_EQ(nosal->loopCounterSound, 1);
        EXPECT_EQ(nosalFrame(), 1);
        sounds()->stopChannel(Scene08Nosal::VOICE_CHANNEL);
        ASSERT_TRUE(beforeLoopEnd());
        seedRandom(c.seed);
        tick();
        EXPECT_EQ(playing(Scene08Nosal::VOICE_CHANNEL), c.song);
        EXPECT_EQ(nosal->loopCounterSound, c.loops);
        endLevel();
    }
}

// Leaving in the middle of the story: the rocking, crying, steps and voice fade out at once, the
// hemisphere loops too; the next visit rocks again with the story kept as it was.
TEST_F(Level05Scene08Test, LeavingDuringTheStoryFadesEveryChannel) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    tapOn("nosal.button");
    ASSERT_TRUE(nosalAt("plac"));
    ASSERT_EQ(playing(Scene08Nosal::CRYING_CHANNEL), "08dite_place");
    auto left = crossing();
    auto nosal = left->nosal;
    left->removeListeners();
    EXPECT_EQ(left->nosal, nullptr);
    EXPECT_EQ(left->slahouny, nullptr);
    EXPECT_EQ(left->pylLampion, nullptr);
    EXPECT_FALSE(nosal->movieFrameExecute);
    tick(15);
    for (int channel : {8, 9, 10, 11, 13, 14})
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_EQ(record(8)["nosal5"], Value(0));
}

// The zones by the table of their groups: which flags a set of slides and group ends sets, and
// whether the card comes.
TEST_F(Level05Scene08Test, TheZonesAndTheirGroupsSetTheFlagsForTheCard) {
    struct Case {
        std::vector<std::string> zones;
        bool waitForEnds;
        std::array<int, Scene08Slahouny::FLAGS> flags;
        int card;
    };
    const std::vector<Case> cases = {
        {{"b4", "b2", "b1", "b3"}, false, {1, 1, 1, 1, 0}, 1},
        {{"b1", "b3"}, true, {1, 1, 1, 1, 0}, 1},
        {{"b4"}, true, {0, 0, 0, 1, 1}, 0},
        {{"b1", "b2"}, true, {1, 1, 1, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zones.size());
        ASSERT_TRUE(resumeWith());
        ASSERT_TRUE(atRest());
        auto slahouny = crossing()->slahouny;
        EXPECT_EQ(playing(Scene08Slahouny::FIRST_LOOP_CHANNEL), "08polokoule1");
        EXPECT_EQ(sounds()->getVolume(Scene08Slahouny::FIRST_LOOP_CHANNEL), 0);
        EXPECT_EQ(sounds()->getVolume(Scene08Slahouny::SECOND_LOOP_CHANNEL), 0);
        slideOnto(c.zones);
        if (c.waitForEnds) tick(25);
        auto flags = slahouny->overArray();
        if (!c.waitForEnds) flags[4] = 0;
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(card("slahouny"), Value(c.card));
        endLevel();
        card("slahouny") = 0;
        card("cardIndex") = 0;
    }
}

// Every clip of a zone's group plays once and rests again on frame 1 at its end frame.
TEST_F(Level05Scene08Test, AGroupPlaysOnceAndComesBackToRest) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    slideOnto({"b3"});
    for (const auto& creature : Scene08Slahouny::creatures()) {
        const std::string path = std::string("slahouny.") + creature.path;
        EXPECT_EQ(clip(path)->isPlaying(), creature.zone == 2) << path;
    }
    tick(25);
    for (const auto& creature : Scene08Slahouny::creatures()) {
        const std::string path = std::string("slahouny.") + creature.path;
        EXPECT_EQ(clip(path)->currentFrame(), 1) << path;
        EXPECT_FALSE(clip(path)->isPlaying()) << path;
    }
}

// The flags are the visit's: a new visit starts with none, the card stays.
TEST_F(Level05Scene08Test, ANewVisitStartsWithNoFlagsAndKeepsTheCard) {
    ASSERT_TRUE(resumeWith());
    ASSERT_TRUE(atRest());
    slideOnto({"b1", "b2", "b3", "b4"});
    EXPECT_EQ(card("slahouny"), Value(1));
    ASSERT_TRUE(arrive(8, 3));
    EXPECT_EQ(crossing()->slahouny->overArray(), (std::array<int, Scene08Slahouny::FLAGS>{}));
    EXPECT_EQ(card("slahouny"), Value(1));
}

}  // namespace
}  // namespace verdigrove::level05::testing
