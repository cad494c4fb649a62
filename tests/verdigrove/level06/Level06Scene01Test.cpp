// The hub on its movie (data/06/6_01): the first arrival's chapter save, the walks back from the places,
// the mouths (open and entered, turned back at a solved place, the sixth mouth closed until all five
// places are solved), a mouth tapped while a monster passes, the lantern's light and the teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level06/scenes/Level06Scene01.h"

namespace verdigrove::level06::testing {
namespace {

using platform::cat;
using scenes::Level06Scene01;

// The hub with its blinks counted.
class ProbeScene01 : public Level06Scene01 {
  public:
    int blinks = 0;

  protected:
    void blinkTravelButton(const std::shared_ptr<platform::Sprite>& button) override {
        ++blinks;
        Level06Scene01::blinkTravelButton(button);
    }
};

class Level06Scene01Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            return id == 1 ? std::make_shared<ProbeScene01>() : nullptr;
        };
    }
    void prepareFirstVisit(Records& r) const override { hubVisited(r); }
    void prepareArrival(Records& r) const override { hubVisited(r); }

    std::shared_ptr<ProbeScene01> hub() const { return scene<ProbeScene01>(); }
    // A game resumed in the hub, visited before, the places of `solved` solved; the mouths set up.
    bool resumeHub(std::initializer_list<int> solved = {}) {
        resume(1, [&](Records& r) {
            hubVisited(r);
            solve(r, solved);
        });
        if (!hub()) return false;
        level()->holdChanges = true;
        return until("vchod-rozcesti01");
    }
    bool until(const std::string& label, int maxFrames = 700) {
        return tickUntil([&] { return movie()->currentFrame() == frameOf(label); }, maxFrames);
    }
    int frame() const { return movie()->currentFrame(); }
    bool inLoop() const {
        return frame() > frameOf("vchod-rozcesti01") && frame() <= frameOf("vchod-rozcesti01end");
    }
    int light(const std::string& path) const { return clip(path + ".telo.svetlo")->currentFrame(); }
};

TEST_F(Level06Scene01Test, TheFirstArrivalSavesChapterSevenThenTheAutoSlotAndEndsInTheLoop) {
    auto saver = core::DataSaver::instance();
    // An older chapter 7 is overwritten.
    saver->saveData("slot7",
                    platform::Value::object({{"type", "regular"}, {"levels", platform::Value::array()}}));
    root->setAllowMenu(false);
    platform::LogCapture log;
    level_ = startLevel();
    ASSERT_NE(hub(), nullptr);
    const auto chapter = saver->loadData("slot7");
    EXPECT_EQ(chapter["levels"][0]["currentLevelId"], platform::Value(6));
    EXPECT_FALSE(chapter["levels"][6]["scenes"][1]["visited"].toBoolean())
        << "the chapter replays the arrival";
    ASSERT_TRUE(saver->hasAutoSlot());
    EXPECT_TRUE(root->allowMenu());
    EXPECT_EQ(playing(Level06Scene01::MUSIC_CHANNEL), "01podklad");
    EXPECT_NE(child("prichod"), nullptr);

    EXPECT_FALSE(record(1)["visited"].toBoolean());
    ASSERT_TRUE(until("vchod-rozcesti01", 60));
    EXPECT_TRUE(record(1)["visited"].toBoolean());
    EXPECT_EQ(countLines(log, "FENTER"), 1u);
    EXPECT_TRUE(hub()->travelButtonsAllowed());
    EXPECT_EQ(child("prichod"), nullptr);
    // The loop goes on past its label: the mouths are set up once.
    ASSERT_TRUE(until("naraz11"));
    ASSERT_TRUE(tickUntil([&] { return frame() < frameOf("naraz1"); }, 20));
    EXPECT_TRUE(inLoop());
    EXPECT_EQ(countLines(log, "FENTER"), 1u);
}

TEST_F(Level06Scene01Test, AGameSavedInTheHubStartsTheLoopOnTheNextFrameWithoutAChapter) {
    platform::LogCapture log;
    resume(1, [](Records& r) { hubVisited(r); });
    ASSERT_NE(hub(), nullptr);
    ASSERT_LE(frame(), frameOf("vchod-rozcesti01"));
    EXPECT_EQ(countLines(log, "FENTER"), frame() == frameOf("vchod-rozcesti01") ? 1u : 0u);
    ASSERT_TRUE(until("vchod-rozcesti01", 2));
    EXPECT_EQ(countLines(log, "FENTER"), 1u);
    tick();
    EXPECT_EQ(countLines(log, "FENTER"), 1u);
    EXPECT_FALSE(core::DataSaver::instance()->hasSlot(Level06Scene01::CHAPTER_SLOT));
    EXPECT_EQ(playing(Level06Scene01::WALK_IN_CHANNEL), "");
}

// Back from a place: its mouth's walk, whose end lands on the loop's label and sets the mouths up at
// once, inside the jump (and once more, as the frame check repeats it, with one tap per mouth still).
TEST_F(Level06Scene01Test, TheWalksBackFromThePlaces) {
    struct Case {
        int from;
        const char* walk;
    };
    const std::vector<Case> cases = {{2, "vchod-z-pusa01"}, {3, "vchod-z-pusa02"}, {4, "vchod-z-pusa03"},
                                     {5, "vchod-z-pusa04"}, {6, "vchod-z-pusa05"}, {8, "vchod-z-pusa05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        ASSERT_NE(arrive(1, c.from), nullptr);
        const int start = frame();
        EXPECT_GE(start, frameOf(c.walk));
        EXPECT_LT(start, frameOf(cat(c.walk, "end")));
        EXPECT_EQ(playing(Level06Scene01::WALK_IN_CHANNEL), "01vstoupi_odejde");
        platform::LogCapture log;
        ASSERT_TRUE(tickUntil([&] { return countLines(log, "FENTER") > 0; }, 40));
        EXPECT_EQ(frame(), frameOf("vchod-rozcesti01"));
        const auto runs = countLines(log, "FENTER");
        tick(2);
        EXPECT_TRUE(inLoop());
        EXPECT_EQ(countLines(log, "FENTER"), runs);
        EXPECT_TRUE(hub()->travelButtonsAllowed());
        tapOn("button2");
        EXPECT_EQ(hub()->blinks, 1) << "one tap registration per mouth";
        EXPECT_GE(frame(), frameOf("vchod-pusa02"));
    }
    // From a scene that has no walk back nothing starts.
    sounds()->stopChannel(Level06Scene01::WALK_IN_CHANNEL);
    ASSERT_NE(arrive(1, 7), nullptr);
    const int still = frame();
    tick(5);
    EXPECT_EQ(frame(), still);
    EXPECT_EQ(playing(Level06Scene01::WALK_IN_CHANNEL), "");
}

// An unsolved place's mouth opens; the open mouth lets the party in, and the walk's end changes scene.
TEST_F(Level06Scene01Test, AMouthOpensAndLetsThePartyIntoItsPlace) {
    for (int mouth = 1; mouth <= 5; ++mouth) {
        SCOPED_TRACE(mouth);
        ASSERT_TRUE(resumeHub());
        tapOn(cat("button", mouth));
        EXPECT_FALSE(hub()->travelButtonsAllowed());
        EXPECT_EQ(hub()->blinks, 1);
        const std::string approach = cat("vchod-pusa0", mouth);
        EXPECT_GE(frame(), frameOf(approach));
        ASSERT_TRUE(until(cat("pusa", mouth), 10));
        EXPECT_EQ(playing(Level06Scene01::MOUTH_CHANNEL) != "", true);
        ASSERT_TRUE(until(cat("aB", mouth), 10));
        tick();
        EXPECT_TRUE(child("pusaButton")->visible());
        tapOn("pusaButton");
        EXPECT_FALSE(child("pusaButton")->visible());
        EXPECT_EQ(playing(Level06Scene01::ENTER_CHANNEL), "01vstoupi_do_jine_sceny");
        ASSERT_TRUE(until(cat("vchod-do-pusa0", mouth, "end"), 30));
        tick();
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{mouth + 1, 0}}));
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
}

// Left alone, the open mouth closes at "rB1" and the party comes back to the loop.
TEST_F(Level06Scene01Test, AnApproachNotTakenUpReturnsToTheLoop) {
    platform::LogCapture log;
    ASSERT_TRUE(resumeHub());
    tapOn("button1");
    ASSERT_TRUE(until("rB1", 30));
    tick();
    EXPECT_FALSE(child("pusaButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return inLoop(); }, 30));
    EXPECT_TRUE(hub()->travelButtonsAllowed());
    EXPECT_EQ(countLines(log, "vchod-pusa01"), 1u);
    EXPECT_TRUE(level()->heldChanges.empty());
}

TEST_F(Level06Scene01Test, ASolvedPlacesMouthTurnsThePartyBack) {
    ASSERT_TRUE(resumeHub({2, 4}));
    tapOn("button1");
    EXPECT_GE(frame(), frameOf("Vchod-pusa01B"));
    ASSERT_TRUE(tickUntil([&] { return inLoop(); }, 30));
    EXPECT_TRUE(hub()->travelButtonsAllowed());
    // An unsolved one still opens.
    tapOn("button2");
    EXPECT_GE(frame(), frameOf("vchod-pusa02"));
    EXPECT_TRUE(level()->heldChanges.empty());
}

// A mouth tapped while a monster passes blinks at once and opens when the monster has passed, without a
// second blink.
TEST_F(Level06Scene01Test, AMouthTappedWhileAMonsterPassesWaitsForIt) {
    ASSERT_TRUE(resumeHub());
    ASSERT_TRUE(until("rBout2"));
    tick();
    EXPECT_FALSE(hub()->mouthsOpen());
    EXPECT_EQ(playing(Level06Scene01::MONSTER_CHANNEL), "01propluje_potvora");
    tapOn("button3");
    EXPECT_EQ(hub()->blinks, 1);
    EXPECT_FALSE(hub()->travelButtonsAllowed());
    EXPECT_EQ(hub()->queuedMouth(), 3);
    EXPECT_TRUE(inLoop());
    ASSERT_TRUE(until("vchod-pusa03", frameOf("rBin2") - frame() + 2));
    EXPECT_TRUE(hub()->mouthsOpen());
    EXPECT_EQ(hub()->queuedMouth(), 0);
    EXPECT_EQ(hub()->blinks, 1);
}

TEST_F(Level06Scene01Test, TheSixthMouthTurnsBackUntilAllFivePlacesAreSolved) {
    ASSERT_TRUE(resumeHub({2, 3, 4, 5}));
    tapOn("button6");
    EXPECT_GE(frame(), frameOf("vchod-pusa06"));
    EXPECT_LT(frame(), frameOf("vchod-pusa06end"));
    ASSERT_TRUE(until("aB6", 20));
    tick();
    tapOn("pusaButton");
    EXPECT_GE(frame(), frameOf("vchod-do-pusa06"));
    EXPECT_EQ(playing(Level06Scene01::ENTER_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return inLoop(); }, 30));
    EXPECT_TRUE(hub()->travelButtonsAllowed());
    EXPECT_TRUE(level()->heldChanges.empty());
}

TEST_F(Level06Scene01Test, WithAllFivePlacesSolvedTheSixthMouthLeadsToTheFinal) {
    ASSERT_TRUE(resumeHub({2, 3, 4, 5, 6}));
    tapOn("button6");
    EXPECT_GE(frame(), frameOf("vchod-final"));
    ASSERT_TRUE(until("obludaFinal", 20));
    EXPECT_EQ(playing(Level06Scene01::MONSTER_CHANNEL), "09dolni_obluda_pohyb");
    ASSERT_TRUE(until("vchod-finalend", 40));
    tick();
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{9, 0}}));
}

// The light clips stop at the lantern's light: 0 shows the first frame and more steps than the clip
// has its last, by the player's clamp.
TEST_F(Level06Scene01Test, TheLanternShowsTheLight) {
    for (int lit : {0, 1, 3, 5, 7}) {
        SCOPED_TRACE(lit);
        resume(1, [&](Records& r) {
            hubVisited(r);
            r.at(1)["lampionSvetlo"] = lit;
        });
        ASSERT_NE(hub(), nullptr);
        tick(2);
        const int frames = clip("l.telo.svetlo")->totalFrames();
        EXPECT_EQ(light("l"), lit < 1 ? 1 : lit > frames ? frames : lit);
        level_.reset();
        core::LevelLoader::instance()->unloadLevel();
        tick(30);
    }
    // The arrival's lantern too, in a new level.
    core::WorldModel::instance()->levels.at(6)["visited"] = false;
    level_ = startLevel();
    ASSERT_NE(hub(), nullptr);
    tick();
    EXPECT_EQ(light("prichod.l"), 1);
}

TEST_F(Level06Scene01Test, TheTeardownWithdrawsTheOpenMouthAndFadesTheHubsSounds) {
    ASSERT_TRUE(resumeHub());
    tapOn("button2");
    ASSERT_TRUE(until("aB2", 20));
    tick();
    ASSERT_TRUE(child("pusaButton")->visible());
    hub()->removeListeners();
    EXPECT_FALSE(child("pusaButton")->visible());
    tapOn("pusaButton");
    EXPECT_LT(frame(), frameOf("vchod-do-pusa02"));
    tick(60);
    EXPECT_EQ(playing(Level06Scene01::MUSIC_CHANNEL), "");
}

}  // namespace
}  // namespace verdigrove::level06::testing
