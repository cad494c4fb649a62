// The level class of level 1 on its real objectives bar (data/core/assets) and sound lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level01TestSupport.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelRegistry.h"
#include "verdigrove/level01/scenes/Level01Scene01.h"
#include "verdigrove/level01/scenes/Level01Scene03.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"
#include "verdigrove/level01/scenes/Level01Scene05.h"
#include "verdigrove/level01/scenes/Level01Scene06.h"
#include "verdigrove/level01/scenes/Level01Scene07.h"
#include "verdigrove/level01/scenes/Level01Scene08.h"
#include "verdigrove/level01/scenes/Level01Scene09.h"
#include "verdigrove/level01/scenes/Level01Scene10.h"
#include "verdigrove/level01/scenes/Level01Scene11.h"

namespace verdigrove::level01::testing {
namespace {

using platform::MovieClip;
using platform::TweenMax;
using platform::Value;

// A level with its protected operations opened for tests.
class ProbeLevel : public Level01 {
  public:
    using Level::isAnimating;
    using Level::lName;
    using Level01::animateHandler;
    using Level01::timerhandler;
};

// A scene that only counts its music hook.
class MusicScene : public core::LevelScene {
  public:
    // Counts the calls so the celebration test can check that the scene's music hook runs exactly
    // once.
    void enterMusicHandler() override { ++musicHooks; }
    int musicHooks = 0;
};

class Level01Test : public Level01WorldTest {
  protected:
    // The level and the sound manager are given the same model, so the flags a test sets in it are
    // seen by both.
    void SetUp() override {
        Level01WorldTest::SetUp();
        loadLevelSounds();
        level = std::make_shared<ProbeLevel>();
        level->model = model = std::make_shared<Level01Model>();
        Level01SoundManager::instance()->init(model);
    }
    void TearDown() override {
        // The null check covers tests that drop the fixture's level themselves to start a level of
        // their own.
        if (level) level->destroy();
        level.reset();
        model.reset();
        Level01WorldTest::TearDown();
    }

    std::shared_ptr<MovieClip> bar(const std::string& name) const {
        return platform::as<MovieClip>(level->objectivesSprite->getChildByName(name));
    }
    // Sets the first n flags and clears the rest: n = 2 marks pirko01 and pirko02 found and
    // pirko03 not found.
    void setFeathers(int n) {
        const char* keys[] = {"pirko01Found", "pirko02Found", "pirko03Found"};
        for (int i = 0; i < 3; ++i)
            model->scenes[6][keys[i]] = i < n;
    }
    // A red offset above 250 is taken as the whitened look of a slot; normal means the default,
    // untinted transform.
    static bool white(const std::shared_ptr<MovieClip>& clip) {
        return clip->colorTransform().redOffset > 250;
    }
    static bool normal(const std::shared_ptr<MovieClip>& clip) {
        return clip->colorTransform() == platform::ColorTransform{};
    }
    static std::shared_ptr<Level01SoundManager> sounds() { return Level01SoundManager::instance(); }

    std::shared_ptr<ProbeLevel> level;
    std::shared_ptr<Level01Model> model;
};

TEST_F(Level01Test, RegistrationMakesLevel1WithItsModelAndSoundManager) {
    const auto* entry = core::LevelRegistry::find(1);
    ASSERT_NE(entry, nullptr);
    auto made = std::dynamic_pointer_cast<Level01>(entry->level());
    ASSERT_NE(made, nullptr);
    auto made01 = std::dynamic_pointer_cast<Level01Model>(entry->model());
    ASSERT_NE(made01, nullptr);
    EXPECT_EQ(made01->scenes.size(), 12u);
    // The registry's sound manager is the same object as the singleton.
    EXPECT_EQ(entry->soundManager(), Level01SoundManager::instance());
    entry->initSoundManager(made01);
    EXPECT_TRUE(Level01SoundManager::instance()->inited());
    made->destroy();
    EXPECT_EQ(level->lName, "1");
}

// Reports whether the scene is of class S; a null scene gives false, since the cast of a null
// pointer is null.
template <class S>
bool is(const std::shared_ptr<core::LevelScene>& scene) {
    return std::dynamic_pointer_cast<S>(scene) != nullptr;
}

TEST_F(Level01Test, TheSceneIdPicksTheSceneClassAndAnyOtherIdMakesNone) {
    using namespace scenes;
    struct Case {
        Value id;
        bool (*check)(const std::shared_ptr<core::LevelScene>&);
    };
    // Ids 1 and 3 to 11 each pick their own class, and the double 8.0 picks the same class as the
    // int 8.
    const Case cases[] = {{1, is<Level01Scene01>},  {3, is<Level01Scene03>},  {4, is<Level01Scene04>},
                          {5, is<Level01Scene05>},  {6, is<Level01Scene06>},  {7, is<Level01Scene07>},
                          {8, is<Level01Scene08>},  {9, is<Level01Scene09>},  {10, is<Level01Scene10>},
                          {11, is<Level01Scene11>}, {8.0, is<Level01Scene08>}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toString());
        model->scenes[0]["currentSceneId"] = c.id;
        // Cleared before each load so that a scene left over from the previous case cannot make
        // the check pass.
        level->currentScene = nullptr;
        level->loadScene();
        EXPECT_TRUE(c.check(level->currentScene));
    }
    auto kept = level->currentScene;
    // Id 2, which has no scene class, 0 and 12 outside the range, the string "4", the fraction 4.5
    // and undefined each leave the current scene as it was.
    for (const Value& id : {Value(2), Value(0), Value(12), Value("4"), Value(4.5), Value()}) {
        SCOPED_TRACE(id.toString());
        model->scenes[0]["currentSceneId"] = id;
        level->loadScene();
        EXPECT_EQ(level->currentScene, kept);
    }
    level->currentScene = nullptr;
}

TEST_F(Level01Test, ANewGameEntersScene1WithTheBarHidden) {
    // Drops the fixture's level so that the one started here is the only level.
    level.reset();
    auto started = startLevel01();
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(is<scenes::Level01Scene01>(started->currentScene));
    auto pirko = platform::as<MovieClip>(started->objectivesSprite->getChildByName("pirko03"));
    EXPECT_FALSE(pirko->visible());
    const auto& record = started->model->scenes[0];
    EXPECT_EQ(record["currentSceneId"].toInt(), 1);
    EXPECT_EQ(record["previousSceneId"].toInt(), 1);
    EXPECT_TRUE(Level01SoundManager::instance()->inited());
}

// The slot lights 25 frames after a finding whether the party has moved on meanwhile (the bar is the
// level's); a return to the menu meanwhile drops the call with the level.
TEST_F(Level01Test, ADelayedSlotLightOutlivesASceneChangeButNotTheLevel) {
    level.reset();
    auto started = startLevel01();
    ASSERT_NE(started, nullptr);
    auto& records = started->model->scenes;
    records[0]["objectives"] = "feathers";
    records[0]["partyTraveling"] = true;
    records[6]["pirko03Found"] = true;
    // Builds the bar for a quest with the third feather found while the party is traveling.
    started->initObjectives("");
    auto cink = platform::as<MovieClip>(started->objectivesSprite->getChildByName("cink03"));
    started->animateObjectives("feather03", 25, 2);
    // The scene changes before the 25-frame delay has run out.
    started->changeScene(6);
    tick(25);
    EXPECT_TRUE(cink->visible());
    EXPECT_TRUE(is<scenes::Level01Scene06>(started->currentScene));

    std::weak_ptr<Level01> gone = started;
    started->animateObjectives("feather03", 25, 2);
    started.reset();
    platform::LogCapture log;
    root->backToMenu();
    // 40 frames cover the 25-frame delay; no "IIII" line means the pending call never ran once the
    // level was gone.
    tick(40);
    EXPECT_TRUE(gone.expired());
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find("IIII"), std::string::npos) << line;
}

TEST_F(Level01Test, ABarWithoutTheQuestHidesItsSlotsAndDings) {
    level->createObjectives("");
    for (const char* name : {"pirko01", "pirko02", "pirko03"}) {
        EXPECT_FALSE(bar(name)->visible()) << name;
        EXPECT_EQ(bar(name)->alpha(), 0) << name;
    }
    for (const char* name : {"cink01", "cink02", "cink03"}) {
        EXPECT_FALSE(bar(name)->visible()) << name;
        EXPECT_FALSE(bar(name)->isPlaying()) << name;
    }
}

// Slots light from the right: with n feathers found the n rightmost slots keep their colours.
TEST_F(Level01Test, ABarOfTheQuestShowsTheFoundFeathersLitAndTheOthersWhite) {
    model->scenes[0]["objectives"] = "feathers";
    for (int n = 0; n <= 3; ++n) {
        SCOPED_TRACE(n);
        setFeathers(n);
        // Five frames let the bar's tints take effect before the slots are checked.
        level->createObjectives("");
        tick(5);
        const char* slots[] = {"pirko01", "pirko02", "pirko03"};
        for (int slot = 0; slot < 3; ++slot) {
            auto clip = bar(slots[slot]);
            EXPECT_TRUE(clip->visible());
            EXPECT_DOUBLE_EQ(clip->alpha(), 0.7);
            // With n = 1, pirko01 and pirko02 are white and only pirko03 keeps its colours.
            EXPECT_EQ(white(clip), slot < 3 - n) << slots[slot];
            EXPECT_EQ(normal(clip), slot >= 3 - n) << slots[slot];
        }
        EXPECT_FALSE(bar("cink03")->visible());
        // Destroyed so that the next n builds a new bar from its flags.
        level->destroyObjectives("");
    }
}

TEST_F(Level01Test, TheQuestStartShowsThreeWhiteSlotsOneAfterTheOther25FramesLater) {
    level->createObjectives("");
    model->scenes[0]["objectives"] = "feathers";
    platform::LogCapture log;
    level->animateObjectives("feathers", 25, 2);
    // The third argument becomes inventoryOpen and is logged with the "IIII" prefix.
    EXPECT_EQ(level->inventoryOpen, 2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"IIII inventoryOpen:2"});
    tick(24);
    EXPECT_FALSE(bar("pirko01")->visible());
    tick();
    for (const char* name : {"pirko01", "pirko02", "pirko03"}) {
        EXPECT_TRUE(bar(name)->visible());
        EXPECT_EQ(bar(name)->alpha(), 0);
    }
    // 5 frames, the first slot's fade of 0.2 s at 25 frames a second.
    tick(5);  // 0.2 s: the first slot has faded in, the last has not started
    EXPECT_NEAR(bar("pirko01")->alpha(), 0.7, 1e-9);
    EXPECT_EQ(bar("pirko03")->alpha(), 0);
    // After 13 frames in all, the later slots, which start one after another, have also reached
    // 0.7.
    tick(8);
    for (const char* name : {"pirko01", "pirko02", "pirko03"}) {
        EXPECT_NEAR(bar(name)->alpha(), 0.7, 1e-9) << name;
        EXPECT_TRUE(white(bar(name))) << name;
    }
    // isAnimating is back to 0 once the quest start has shown all three slots.
    EXPECT_EQ(level->isAnimating, 0);
}

// The k-th feather found (whichever it is) lights the k-th slot from the right with its ding, which
// goes back to frame 1 and hides on its frame 9.
TEST_F(Level01Test, AFeatherFoundLightsTheNextSlotAndItsDingEndsOnFrame9) {
    model->scenes[0]["objectives"] = "feathers";
    const char* slots[] = {"pirko03", "pirko02", "pirko01"};
    const char* dings[] = {"cink03", "cink02", "cink01"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        setFeathers(n);
        level->createObjectives("");
        // The scene has just set the flag: the slot is still white until the call runs.
        TweenMax::to(bar(slots[n - 1]), 0, platform::TweenVars().brightness(2));
        tick();
        // The same name, "feather02", is passed for every n: the slot is chosen by how many
        // feathers are found, not by the name.
        level->animateObjectives("feather02", 25, 2);
        tick(24);
        auto ding = bar(dings[n - 1]);
        EXPECT_FALSE(ding->visible());
        tick();
        EXPECT_TRUE(ding->visible());
        EXPECT_TRUE(ding->isPlaying());
        // isAnimating is 1 while the ding plays and drops to 0 when the ding hides.
        EXPECT_EQ(level->isAnimating, 1);
        int frames = 0;
        // The 20-frame limit keeps the loop from running on if the ding never hides.
        while (ding->visible() && frames < 20) {
            tick();
            ++frames;
        }
        EXPECT_FALSE(ding->visible());
        EXPECT_EQ(ding->currentFrame(), 1);
        EXPECT_FALSE(ding->isPlaying());
        EXPECT_EQ(level->isAnimating, 0);
        EXPECT_TRUE(normal(bar(slots[n - 1])));
        for (int other = 0; other < 3; ++other) {
            if (other != n - 1) {
                EXPECT_FALSE(bar(dings[other])->visible()) << dings[other];
            }
        }
        level->destroyObjectives("");
    }
}

TEST_F(Level01Test, AFindingWithoutAFlagOrOutsideTheQuestOnlyOpensTheBar) {
    struct Case {
        const char* objectives;
        int found;
    };
    // A quest with no flag set, and objectives other than the quest with two flags set; neither
    // may start a ding.
    for (const Case& c : {Case{"feathers", 0}, Case{"other", 2}}) {
        SCOPED_TRACE(c.objectives);
        model->scenes[0]["objectives"] = c.objectives;
        setFeathers(c.found);
        level->createObjectives("");
        tick();
        std::vector<bool> shown;
        for (const char* ding : {"cink01", "cink02", "cink03"})
            shown.push_back(bar(ding)->visible());
        platform::LogCapture log;
        // With a delay of 0, inventoryOpen is set and logged at once, and nothing else changes.
        level->animateObjectives("feather01", 0, 4);
        EXPECT_EQ(level->inventoryOpen, 4);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"IIII inventoryOpen:4"});
        EXPECT_EQ(level->isAnimating, 0);
        std::vector<bool> after;
        for (const char* ding : {"cink01", "cink02", "cink03"})
            after.push_back(bar(ding)->visible());
        EXPECT_EQ(after, shown);
        level->destroyObjectives("");
    }
}

TEST_F(Level01Test, TheQuestEndFadesTheSlotsFromTheRight) {
    model->scenes[0]["objectives"] = "feathers";
    setFeathers(3);
    level->createObjectives("");
    // The objectives are changed to none before the call, so the call runs the quest's end.
    model->scenes[0]["objectives"] = "none";
    level->animateObjectives("none", 0, 2);
    // After 7 frames (0.28 s) pirko03 has faded out, pirko02 is still fading and pirko01 has not
    // started.
    tick(7);  // 0.28 s
    EXPECT_EQ(bar("pirko03")->alpha(), 0);
    EXPECT_GT(bar("pirko02")->alpha(), 0);
    EXPECT_NEAR(bar("pirko01")->alpha(), 0.7, 1e-9);
    // 13 more frames make 20, the 0.8 s by which all three slots have reached 0.
    tick(13);  // 0.8 s
    for (const char* name : {"pirko01", "pirko02", "pirko03"})
        EXPECT_EQ(bar(name)->alpha(), 0) << name;
}

// Idle: the music bed fades to 0 over 15 s; a hard wake-up lifts it back to 2 over 15 s, a soft one
// only from exactly 0; neither once the three feathers are found.
TEST_F(Level01Test, TheIdleTimerFadesTheMusicBedAndAWakeUpBringsItBack) {
    // With no music bed running, the idle timer's handler has nothing to fade.
    level->timerhandler();  // no bed yet: nothing
    EXPECT_FALSE(sounds()->hasChannel(2));

    sounds()->loopMusic(false);
    tick(125);
    // 10000 ms are 250 frames: after 249 the hard wake-up's volume of 2 still holds, and on the
    // 250th frame the idle fade sets the target to 0.
    level->timerWakeUp(true, 10000);
    tick(249);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(2), 2);
    tick();  // 10 s
    EXPECT_DOUBLE_EQ(sounds()->getVolume(2), 0);
    // 375 frames are the 15 s fade down to silence.
    tick(375);
    EXPECT_NEAR(sounds()->channels.at(2)->volume(), 0, 1e-9);

    struct Case {
        double from;
        bool hard;
        int found;
        double expected;
    };
    const Case cases[] = {
        {0, false, 0, 2}, {1, false, 0, 1}, {1, true, 0, 2}, {0, true, 3, 0}, {0, false, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " hard " << c.hard << " found " << c.found);
        sounds()->setVolume(2, c.from);
        setFeathers(c.found);
        level->timerWakeUp(c.hard, 10000);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(2), c.expected);
    }
}

TEST_F(Level01Test, TheIdleTimerLeavesTheBedAloneWhileLoopingIsOff) {
    sounds()->loopMusic(false);
    tick(125);
    sounds()->setLoopedMusic(false);
    level->timerhandler();
    // With looping off, the idle handler leaves the bed at its 2.4.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(2), 2.4);
    sounds()->setVolume(2, 0);
    level->timerWakeUp(true, 10000);
    // With looping off, a hard wake-up does not lift a silent bed.
    EXPECT_DOUBLE_EQ(sounds()->getVolume(2), 0);
}

TEST_F(Level01Test, TheEndOfACelebrationRestartsTheBedsAndTheScenesMusic) {
    auto scene = std::make_shared<MusicScene>();
    level->currentScene = scene;
    sounds()->loopMusic(false);
    sounds()->oslavaMusic = true;
    sounds()->setLoopedMusic(false);
    platform::LogCapture log;
    // Ending the celebration clears oslavaMusic, switches looping on, which logs and crossfades at
    // once, runs the scene's music hook once and leaves an idle timer in place.
    level->killDelayedSounds();
    EXPECT_FALSE(sounds()->oslavaMusic);
    EXPECT_TRUE(sounds()->loopedMusic());
    EXPECT_EQ(log.lines().at(0), "_loopedMusic:true");
    EXPECT_EQ(log.lines().at(1), "auto && _loopedMusic");
    EXPECT_EQ(scene->musicHooks, 1);
    ASSERT_NE(level->idleTimer, nullptr);
    level->currentScene = nullptr;
}

// Leaving the level during a celebration and 25 frames after a finding: neither the end of the
// celebration nor the slot's light comes late, the beds stop, and nothing keeps the level alive.
TEST_F(Level01Test, DestroyCancelsWhatIsPendingAndStopsTheBeds) {
    model->scenes[0]["objectives"] = "feathers";
    setFeathers(1);
    level->createObjectives("");
    sounds()->loopMusic(false);
    tick(125);
    sounds()->oslavaMusic = true;
    sounds()->setLoopedMusic(false);
    // A pending end of the celebration, to check that destroy cancels it.
    TweenMax::delayedCall(18, platform::callback(level.get(), &Level01::killDelayedSounds));
    level->animateObjectives("feather03", 25, 2);
    level->timerWakeUp(true, 10000);
    auto bedManager = sounds();

    platform::LogCapture log;
    level->destroy();
    EXPECT_EQ(log.lines().front(), "L01 destroy");
    EXPECT_EQ(level->objectivesSprite, nullptr);
    std::weak_ptr<Level01> gone = level;
    level.reset();
    // One frame after the test drops its last reference, the level is gone; nothing pending still
    // holds it.
    tick();
    EXPECT_TRUE(gone.expired());

    // 1000 frames, 40 s, cover every delay set up above.
    tick(25 * 40);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("IIII"), std::string::npos) << line;
        EXPECT_EQ(line.find("_loopedMusic"), std::string::npos) << line;
        EXPECT_EQ(line.find("podkladCounter"), std::string::npos) << line;
        // "rror" matches both "Error" and "error".
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
    // The destroyed level leaves all three bed channels stopped.
    for (int channel = 0; channel <= 2; ++channel)
        EXPECT_FALSE(bedManager->hasChannel(channel)) << channel;
    // Destroying the level also drops the sound manager singleton, so a new one is handed out.
    EXPECT_NE(sounds(), bedManager);
}

}  // namespace
}  // namespace verdigrove::level01::testing
