// The outro on its movie (data/06/6_09): the arrival up to the waiting frame, the monster's two tap
// areas, the ending with the menu withdrawn, the outro film one frame after "end" with the timeline
// playing on behind it, and the epilogue after the film, whether it ran to its end or was skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../level01/SkipButtonMenu.h"
#include "Level06TestSupport.h"
#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/NetStream.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/level06/scenes/Level06Scene09.h"
#include "verdigrove/level06/scenes/Level06Scene10.h"

namespace verdigrove::level06::testing {
namespace {

using scenes::Level06Scene09;

class Level06Scene09Test : public Level06SceneTest {
  protected:
    void SetUp() override {
        Level06SceneTest::SetUp();
        skipMenu = level01::testing::SkipButtonMenu::install(*root);
        // The shell plays its films on the stage.
        platform::Player::instance().stage().addChild(root);
    }
    void prepareFirstVisit(Records& r) const override {
        hubVisited(r);
        solve(r, {2, 3, 4, 5, 6});
    }

    std::shared_ptr<Level06Scene09> outro() const { return scene<Level06Scene09>(); }
    int frame() const { return movie()->currentFrame(); }
    bool until(const std::string& label, int maxFrames = 200) {
        return tickUntil([&] { return frame() == frameOf(label); }, maxFrames);
    }
    // A game resumed in the outro, waiting before the monster.
    bool waiting(bool visited = false) {
        resume(9, [&](Records& r) {
            prepareFirstVisit(r);
            r.at(9)["visited"] = visited;
        });
        return outro() && until("fEnter");
    }
    bool untilFilm(int limit = 100) {
        return tickUntil([&] { return root->currentVideo() == core::PomelinIOS::OUTRO; }, limit);
    }

    std::shared_ptr<level01::testing::SkipButtonMenu> skipMenu;
};

TEST_F(Level06Scene09Test, TheFirstArrivalPlaysUpToTheWaitingFrameAndArmsTheMonster) {
    resume(9, [&](Records& r) { prepareFirstVisit(r); });
    ASSERT_NE(outro(), nullptr);
    EXPECT_LT(frame(), frameOf("fEnter"));
    EXPECT_FALSE(record(9)["visited"].toBoolean());
    EXPECT_EQ(playing(Level06Scene09::MUSIC_CHANNEL), "09podklad");
    ASSERT_TRUE(until("fEnter"));
    EXPECT_TRUE(record(9)["visited"].toBoolean());
    tick(5);
    EXPECT_EQ(frame(), frameOf("fEnter")) << "it waits";
    EXPECT_TRUE(child("button1")->visible());
    EXPECT_TRUE(child("button2")->visible());
    EXPECT_EQ(root->currentVideo(), "");
}

// The outro noting its set-up: the frame, and whether the monster was armed then.
class SetUpScene09 : public Level06Scene09 {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        Level06Scene09::enterSceneHandler(moveToNextFrame);
        if (moveToNextFrame) return;
        setUpAt = platform::Player::instance().frameCount();
        armedAtSetUp = findChild("button1")->visible();
    }
    uint64_t setUpAt = 0;
    bool armedAtSetUp = true;
};

TEST_F(Level06Scene09Test, ASecondEntryStandsAtTheWaitingFrameAndArmsTheAreasOnTheNextFrame) {
    VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 9 ? std::make_shared<SetUpScene09>() : nullptr;
    };
    resume(9, [&](Records& r) {
        prepareFirstVisit(r);
        r.at(9)["visited"] = true;
    });
    auto probe = scene<SetUpScene09>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(frame(), frameOf("fEnter"));
    EXPECT_FALSE(probe->armedAtSetUp);
    ASSERT_TRUE(tickUntil([&] { return child("button1")->visible(); }, 5));
    EXPECT_EQ(platform::Player::instance().frameCount(), probe->setUpAt + 1);
    EXPECT_TRUE(child("button2")->visible());
    EXPECT_EQ(frame(), frameOf("fEnter"));
    tap(centre("button2").x, centre("button2").y);
    EXPECT_GT(frame(), frameOf("fEnter"));
}

class Level06Scene09AreaTest : public Level06Scene09Test,
                               public ::testing::WithParamInterface<const char*> {};

// Either area starts the ending; after that neither answers.
TEST_P(Level06Scene09AreaTest, EitherAreaStartsTheEndingOnce) {
    ASSERT_TRUE(waiting());
    tapOn(GetParam());
    EXPECT_GT(frame(), frameOf("fEnter"));
    EXPECT_FALSE(root->allowMenu());
    EXPECT_EQ(playing(Level06Scene09::TAP_CHANNEL), "09klik_na_zlouna");
    EXPECT_FALSE(child("button1")->visible());
    EXPECT_FALSE(child("button2")->visible());
    sounds()->stopChannel(Level06Scene09::TAP_CHANNEL);
    for (const char* area : {"button1", "button2"})
        tap(centre(area).x, centre(area).y);
    EXPECT_EQ(playing(Level06Scene09::TAP_CHANNEL), "") << "no second tap";
    // The bed fades out over 5 s.
    advance(5.1);
    EXPECT_EQ(playing(Level06Scene09::MUSIC_CHANNEL), "");
}

INSTANTIATE_TEST_SUITE_P(Areas, Level06Scene09AreaTest, ::testing::Values("button1", "button2"));

// The outro with sounds left playing on some channels just before its set-up.
class LoudScene09 : public Level06Scene09 {
  public:
    void enterSceneHandler(bool moveToNextFrame = false) override {
        if (!moveToNextFrame) {
            for (int channel : {0, 7, 8, 15})
                sounds()->playMusic("01podklad", channel, Level06SoundManager::ENDLESS, 0);
        }
        Level06Scene09::enterSceneHandler(moveToNextFrame);
    }
};

TEST_F(Level06Scene09Test, TheEntryFadesEveryChannelButTheBedAndChannel8) {
    VisitLevel06::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
        return id == 9 ? std::make_shared<LoudScene09>() : nullptr;
    };
    resume(9, [&](Records& r) { prepareFirstVisit(r); });
    ASSERT_NE(outro(), nullptr);
    advance(1.1);
    EXPECT_EQ(playing(8), "01podklad");
    for (int channel : {0, 7, 15})
        EXPECT_EQ(playing(channel), "") << channel;
    EXPECT_EQ(playing(Level06Scene09::MUSIC_CHANNEL), "09podklad");
}

// "end": the film one frame later, the timeline on behind it eight frames after "end", to "end2".
TEST_F(Level06Scene09Test, TheFilmStartsOneFrameAfterEndAndTheTimelinePlaysOnBehindIt) {
    ASSERT_TRUE(waiting());
    platform::LogCapture log;
    tapOn("button1");
    ASSERT_TRUE(until("end", 100));
    EXPECT_EQ(countLines(log, "end"), 1u);
    EXPECT_EQ(root->currentVideo(), "");
    tick();
    EXPECT_EQ(root->currentVideo(), core::PomelinIOS::OUTRO);
    EXPECT_TRUE(skipMenu->visible);
    EXPECT_EQ(frame(), frameOf("end"));
    tick(6);
    EXPECT_EQ(frame(), frameOf("end")) << "still, seven frames after end";
    tick(2);
    EXPECT_GT(frame(), frameOf("end"));
    ASSERT_TRUE(until("end2", 40));
    tick(3);
    EXPECT_EQ(frame(), frameOf("end2"));
    EXPECT_EQ(countLines(log, "end2"), 1u);
    EXPECT_EQ(root->currentVideo(), core::PomelinIOS::OUTRO);
}

struct Scene09OutroEnd {
    const char* name;
    bool skipped;
};

class Level06Scene09OutroEndTest : public Level06Scene09Test,
                                   public ::testing::WithParamInterface<Scene09OutroEnd> {};

// The shell moves the party on to the epilogue, whether the film ran to its end or was skipped.
TEST_P(Level06Scene09OutroEndTest, TheFilmsEndOrItsSkipLeadsToTheEpilogue) {
    ASSERT_TRUE(waiting());
    tapOn("button2");
    ASSERT_TRUE(untilFilm());
    tick(10);
    platform::LogCapture log;
    if (GetParam().skipped) {
        root->skipHandler();
    } else {
        auto stop = platform::NetStatusEvent::status("NetStream.Play.Stop");
        platform::deref(root->videoStream(), "videoStream").dispatchEvent(stop);
    }
    EXPECT_EQ(root->currentVideo(), "");
    EXPECT_FALSE(skipMenu->visible);
    EXPECT_EQ(sceneChanges(log), std::vector<std::string>{"10"});
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level06Scene10>() && entered(); }, 300))
        << ::testing::PrintToString(log.lines());
    EXPECT_EQ(record(0)["previousSceneId"].toInt(), 9);
    EXPECT_EQ(record(0)["exitId"].toInt(), 0);
    // The outro's channels go with it.
    advance(2.1);
    EXPECT_EQ(playing(Level06Scene09::TAP_CHANNEL), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, Level06Scene09OutroEndTest,
                         ::testing::Values(Scene09OutroEnd{"played", false},
                                           Scene09OutroEnd{"skipped", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Left before the film (the level unloaded): no film starts, nothing answers.
TEST_F(Level06Scene09Test, LeavingAtEndStartsNoFilm) {
    ASSERT_TRUE(waiting());
    tapOn("button1");
    ASSERT_TRUE(until("end", 100));
    root->backToMenu();
    tick(20);
    EXPECT_EQ(root->currentVideo(), "");
    EXPECT_EQ(core::LevelLoader::instance()->content(), nullptr);
}

}  // namespace
}  // namespace verdigrove::level06::testing
