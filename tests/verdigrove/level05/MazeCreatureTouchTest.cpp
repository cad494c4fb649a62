// A maze scene's answer to a touched water creature, in level 5 on its real sound lists, asked of a
// probe scene that stands in for the maze scene: the card of each scene for its first creatures (once
// per game, and only for this visit's touches), the creature sounds and the busy channels they give
// way to, the fade-outs, and leaving while a fade-out is pending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level05TestSupport.h"
#include "platform/media/SoundChannel.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/level05/MazeCreatureTouch.h"

namespace verdigrove::level05::testing {
namespace {

// The maze scenes come with their own classes; the probe lends its schedule and its level.
class MazeTouchProbe : public core::LevelScene {
  public:
    std::string className() const override { return "MazeTouchProbe"; }
};

// The scene the probe stands in (the smallest movie of the level).
constexpr int kProbeSceneId = 26;
// Sounds that keep a channel busy in a test, as the scene's other one-shots would.
constexpr const char* kBusy5 = "19potvora9";
constexpr const char* kBusy6 = "19potvora4";

class MazeCreatureTouchTest : public Level05SceneTest {
  protected:
    void SetUp() override {
        Level05SceneTest::SetUp();
        // Every sound outlasts the fades of a test.
        backend->setDefaultLength(10000);
        VisitLevel05::sceneFactory = [](int id) -> std::shared_ptr<core::LevelScene> {
            if (id == kProbeSceneId) return std::make_shared<MazeTouchProbe>();
            return nullptr;
        };
        ASSERT_TRUE(resume(kProbeSceneId));
        ASSERT_TRUE(probe());
    }
    std::shared_ptr<MazeTouchProbe> probe() const { return scene<MazeTouchProbe>(); }

    // The scene's side of a touch: the mark in this visit's record, then the reaction.
    void touch(int sceneId, int index) {
        if (over.size() <= size_t(index)) over.resize(size_t(index) + 1);
        over[size_t(index)] = true;
        MazeCreatureTouch::react(*probe(), sceneId, over, index);
    }
    // The next visit of the probe's scene: a new scene object with an empty record.
    void revisit() {
        ASSERT_TRUE(arrive(kProbeSceneId, kProbeSceneId));
        over.clear();
    }
    static void quiet() {
        for (int channel : {5, 6})
            sounds()->stopChannel(channel);
    }
    static double volumeOf(int channel) { return sounds()->channels.at(channel)->volume(); }

    std::vector<bool> over;
};

const std::vector<std::string> kMazeCards = {"bojka", "citron", "meduza", "oresnik"};

TEST_F(MazeCreatureTouchTest, EachSceneAwardsItsCardForItsFirstCreatures) {
    struct Case {
        int sceneId;
        int index;
        const char* card;  // "" for none
    };
    const std::vector<Case> cases = {
        {28, 0, "bojka"}, {28, 3, "bojka"},  {28, 4, ""},  {28, 6, ""}, {30, 0, "citron"},  {30, 2, "citron"},
        {30, 3, ""},      {38, 2, "meduza"}, {38, 3, ""},  {38, 9, ""}, {39, 3, "oresnik"}, {39, 4, ""},
        {29, 0, ""},      {32, 0, ""},       {35, 19, ""}, {40, 0, ""}, {41, 0, ""},        {42, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sceneId << " b" << c.index + 1);
        over.clear();
        const int before = card("cardIndex").toInt();
        card("lastCard") = "";
        card("highlight") = 0;
        touch(c.sceneId, c.index);
        const std::string awarded = c.card;
        for (const auto& key : kMazeCards)
            EXPECT_EQ(card(key).toInt(), key == awarded ? before + 1 : 0) << key;
        if (awarded.empty()) {
            EXPECT_EQ(card("cardIndex").toInt(), before);
            EXPECT_EQ(card("lastCard").toString(), "");
        } else {
            EXPECT_EQ(card("cardIndex").toInt(), before + 1);
            EXPECT_EQ(card("lastCard").toString(), awarded);
            EXPECT_EQ(card("highlight").toInt(), 1);
            core::CardAward::takeBack(awarded);
        }
        quiet();
    }
}

// Once held, a card is not awarded again however often its creatures are touched; and a visit counts
// only its own touches, since each visit's record starts empty.
TEST_F(MazeCreatureTouchTest, TheCardComesOncePerGameForThisVisitsTouches) {
    touch(28, 1);
    const int place = card("bojka").toInt();
    ASSERT_GT(place, 0);
    card("highlight") = 0;
    touch(28, 5);  // b6 after b2: the card's condition holds again
    touch(28, 1);
    EXPECT_EQ(card("bojka").toInt(), place);
    EXPECT_EQ(card("cardIndex").toInt(), place);
    EXPECT_EQ(card("highlight").toInt(), 0);

    // The card not held (taken back); a new visit has touched only b6 so far.
    core::CardAward::takeBack("bojka");
    quiet();
    revisit();
    touch(28, 5);
    EXPECT_EQ(card("bojka").toInt(), 0);
    touch(28, 2);
    EXPECT_GT(card("bojka").toInt(), 0);
}

// Scenes 28, 30 and 39 play their creature sound on channel 5 only while it is free; a touch while it
// is busy plays nothing, and still counts for the card.
TEST_F(MazeCreatureTouchTest, TheCreatureSoundWaitsForAFreeChannel5) {
    struct Case {
        int sceneId;
        const char* sound;
        double startsAt;  // seconds into the sound
        bool fadesIn;
        const char* card;
    };
    for (const Case& c :
         {Case{28, "19potvora5", 0, true, "bojka"}, Case{30, "19potvora0", 1.1, false, "citron"},
          Case{39, "19potvora5", 0, false, "oresnik"}}) {
        for (bool busy : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.sceneId << (busy ? " busy" : " free"));
            revisit();
            if (busy) sounds()->playSound(kBusy5, 5);
            touch(c.sceneId, 0);
            EXPECT_GT(card(c.card).toInt(), 0);
            core::CardAward::takeBack(c.card);
            if (busy) {
                EXPECT_EQ(playing(5), kBusy5);
                EXPECT_NEAR(sounds()->getPosition(5), 0, 1e-9);
                EXPECT_DOUBLE_EQ(sounds()->getVolume(5), 1);
            } else {
                EXPECT_EQ(playing(5), c.sound);
                EXPECT_NEAR(sounds()->getPosition(5), c.startsAt, 1e-9);
                EXPECT_DOUBLE_EQ(volumeOf(5), c.fadesIn ? 0 : sounds()->worldVolume);
            }
            EXPECT_EQ(playing(6), "");
            quiet();
        }
    }
}

// Scene 38: b8 and b9 restart "19potvora5", b10 "19potvora8", on channel 5 whatever it holds; the
// other creatures take channel 5 when free, else channel 6 when free, else play nothing.
TEST_F(MazeCreatureTouchTest, Scene38ChoosesItsChannel) {
    struct Case {
        int index;
        bool busy5;
        bool busy6;
        const char* on5;
        const char* on6;
    };
    const std::vector<Case> cases = {
        {0, false, false, "19potvora7", ""},    {6, false, true, "19potvora7", kBusy6},
        {0, true, false, kBusy5, "19potvora1"}, {3, true, true, kBusy5, kBusy6},
        {7, true, true, "19potvora5", kBusy6},  {8, false, false, "19potvora5", ""},
        {9, true, false, "19potvora8", ""},     {9, true, true, "19potvora8", kBusy6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "b" << c.index + 1 << " " << c.busy5 << c.busy6);
        revisit();
        if (c.busy5) sounds()->playSound(kBusy5, 5);
        if (c.busy6) sounds()->playSound(kBusy6, 6);
        tick(6);
        touch(38, c.index);
        EXPECT_EQ(playing(5), c.on5);
        EXPECT_EQ(playing(6), c.on6);
        // A sound of the touch starts from its beginning; a busy channel's sound runs on.
        if (std::string(c.on5) != kBusy5) {
            EXPECT_NEAR(sounds()->getPosition(5), 0, 1e-9);
        }
        if (c.busy6) {
            EXPECT_GT(sounds()->getPosition(6), 0);
        }
        quiet();
    }
}

// A creature under the finger for several frames is touched on each: scene 38 restarts its sound
// every time.
TEST_F(MazeCreatureTouchTest, Scene38RestartsTheSoundOfEveryTouch) {
    for (int frame = 0; frame < 4; ++frame) {
        touch(38, 7);
        EXPECT_EQ(playing(5), "19potvora5");
        EXPECT_NEAR(sounds()->getPosition(5), 0, 1e-9);
        tick();
        EXPECT_GT(sounds()->getPosition(5), 0);
    }
    EXPECT_EQ(probe()->schedule().pendingTweens(), 4) << "each touch its own fade-out";
}

// Each sound fades out after its delay over its fade time, and its channel is then free.
TEST_F(MazeCreatureTouchTest, TheSoundFadesOutAfterItsDelay) {
    struct Case {
        int sceneId;
        int index;
        bool busy5;
        int channel;
        double delay;
        double fade;
    };
    const std::vector<Case> cases = {{28, 0, false, 5, 1, 1},   {30, 0, false, 5, 1.5, 1},
                                     {39, 0, false, 5, 1.5, 2}, {38, 0, false, 5, 1.5, 2},
                                     {38, 0, true, 6, 1.5, 2},  {38, 9, false, 5, 1.5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sceneId << " b" << c.index + 1 << " on " << c.channel);
        revisit();
        if (c.busy5) sounds()->playSound(kBusy5, 5);
        touch(c.sceneId, c.index);
        advance(c.delay - 0.1);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(c.channel), 1);
        advance(0.2);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(c.channel), 0) << "fading";
        EXPECT_TRUE(sounds()->hasChannel(c.channel));
        advance(c.fade);
        EXPECT_FALSE(sounds()->hasChannel(c.channel));
        quiet();
    }
}

// The fade-out belongs to the scene: leaving before it is due ends it, so it never cuts the sound
// that the next scene plays on the channel, and the creature's own sound runs on to its end.
TEST_F(MazeCreatureTouchTest, LeavingEndsThePendingFadeOut) {
    struct Case {
        int sceneId;
        int index;
        int channel;
    };
    for (const Case& c : {Case{28, 0, 5}, Case{30, 0, 5}, Case{39, 0, 5}, Case{38, 0, 6}}) {
        SCOPED_TRACE(c.sceneId);
        revisit();
        if (c.channel == 6) sounds()->playSound(kBusy5, 5);
        touch(c.sceneId, c.index);
        auto left = probe();
        ASSERT_EQ(left->schedule().pendingTweens(), 1);
        const std::string sound = playing(c.channel);
        revisit();
        EXPECT_EQ(left->schedule().pendingTweens(), 0);
        advance(3);
        EXPECT_EQ(playing(c.channel), sound);
        EXPECT_DOUBLE_EQ(sounds()->getVolume(c.channel), 1);

        // The next scene's one-shot on the channel.
        quiet();
        revisit();
        if (c.channel == 6) sounds()->playSound(kBusy5, 5);
        touch(c.sceneId, c.index);
        ASSERT_EQ(probe()->schedule().pendingTweens(), 1);
        revisit();
        sounds()->playSound("19potvora3", c.channel);
        advance(4);
        EXPECT_EQ(playing(c.channel), "19potvora3");
        EXPECT_DOUBLE_EQ(sounds()->getVolume(c.channel), 1);
        quiet();
    }
}

}  // namespace
}  // namespace verdigrove::level05::testing
