// The water creatures of the underwater maze on a small fixture movie, stroked through the touch
// manager as a finger does: the excitement's three speeds and its end, the restart at frame 1, the
// body stepped by hand, a creature under the finger on several frames, a lifted finger, new sets,
// empty and missing clips, and the watcher let go during its own pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/input/Capabilities.h"
#include "platform/input/TouchInput.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/VodaPrisery.h"

namespace verdigrove::level05 {
namespace {

using core::MouseManager;
using platform::MovieClip;
using platform::Player;

constexpr int kLongCreatureFrames = 400;
constexpr int kShortCreatureFrames = 20;
constexpr int kBodyFrames = 12;

// Creatures are 20 × 20 boxes around their position, all on the row y 100 but "b4" on the stage's
// top-left corner, where the touch manager's finger stands before the first touch. The long creature
// and its body have timelines long enough not to start over while a test counts their steps.
struct CreaturePlace {
    const char* name;
    const char* symbol;
    double x;
    double y;
};
const std::vector<CreaturePlace> kCreatures = {
    {"b1", "longCreature", 100, 100},   // with a body
    {"b2", "shortCreature", 300, 100},  // without one
    {"b3", "shortCreature", 500, 100},  // with a body
    {"b4", "shortCreature", 0, 0},
};

class VodaPriseryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        platform::Capabilities::resetDefaults();
        platform::Multitouch::resetDefaults();
        MouseManager::resetInstance();
        platform::Capabilities::os = "iPhone OS 14.2";
        Player::instance().stage().addChild(MouseManager::instance());

        platform::MovieBuilder b("creatures");
        b.symbol("body").frames(kBodyFrames).rect(-4, -4, 8, 8, 0x2E86AB);
        b.symbol("longBody").frames(kLongCreatureFrames).rect(-4, -4, 8, 8, 0x2E86AB);
        b.symbol("longCreature").frames(kLongCreatureFrames).rect(-10, -10, 20, 20, 0x3BB273);
        b.symbol("longCreature").place("telo", "longBody").frames(1, kLongCreatureFrames);
        b.symbol("shortCreature").frames(kShortCreatureFrames).rect(-10, -10, 20, 20, 0xE1BC29);
        b.symbol("bodiedCreature").frames(kShortCreatureFrames).rect(-10, -10, 20, 20, 0x7768AE);
        b.symbol("bodiedCreature").place("telo", "body").frames(1, kShortCreatureFrames);
        for (const auto& c : kCreatures)
            b.timeline()
                .place(c.name, c.name == std::string("b3") ? "bodiedCreature" : c.symbol)
                .at(c.x, c.y);
        root = platform::SymbolLibrary::instance().instantiateRoot(b.build());
        root->stop();
        Player::instance().stage().addChild(root);
    }
    void TearDown() override {
        root.reset();
        MouseManager::resetInstance();
        platform::Capabilities::resetDefaults();
        platform::Multitouch::resetDefaults();
        Player::reset();
    }

    std::shared_ptr<MovieClip> creature(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(root->getChildByName(name));
    }
    std::shared_ptr<MovieClip> body(const std::string& name) const {
        return std::dynamic_pointer_cast<MovieClip>(creature(name)->getChildByName("telo"));
    }
    std::vector<std::shared_ptr<MovieClip>> all() const {
        return {creature("b1"), creature("b2"), creature("b3"), creature("b4")};
    }
    // A watcher of `clips` that records the indexes the scene is told of.
    std::shared_ptr<VodaPrisery> watcher(const std::vector<std::shared_ptr<MovieClip>>& clips) {
        auto prisery = std::make_shared<VodaPrisery>();
        prisery->setScene([this](int index) { told.push_back(index); });
        prisery->setPrisery(clips);
        return prisery;
    }

    static void ticks(int n = 1) {
        for (int i = 0; i < n; ++i)
            Player::instance().tick();
    }
    static void begin(double x, double y) {
        Player::instance().touch().begin(1, x, y);
        ticks();
    }
    static void move(double x, double y) {
        Player::instance().touch().move(1, x, y);
        ticks();
    }
    static void end(double x, double y) {
        Player::instance().touch().end(1, x, y);
        ticks();
    }
    // A finger put down left of the creature row's x, swept across to `toX` in one frame (the frame
    // of the touch), and not yet lifted.
    static void sweep(double fromX, double toX, double y = 100) {
        begin(fromX, y);
        move(toX, y);
    }

    std::shared_ptr<MovieClip> root;
    std::vector<int> told;
};

// One sweep over b1: 33 frames three frames a frame, 33 two, 33 one, then its own timeline; the body
// always one frame faster, by hand. The excitement goes on falling below 0.
TEST_F(VodaPriseryTest, OneTouchRacesThreeTwoOneFramesAFrameThenTheCreaturePlaysOn) {
    auto prisery = watcher(all());
    ticks(2);
    sweep(60, 140);
    EXPECT_EQ(told, std::vector<int>{0});
    EXPECT_EQ(prisery->states(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(prisery->counters()[0], 99);

    struct Span {
        int lastFrame;
        int creatureStep;
        int bodyStep;
        bool playing;
    };
    // Frames counted from the touch's frame; the finger is lifted on frame 1.
    const std::vector<Span> spans = {
        {32, 3, 4, false},
        {65, 2, 3, false},
        {98, 1, 2, false},
        {99, 0, 1, true},  // told to play; its timeline moves from the next frame
        {110, 1, 1, true}};
    auto b1 = creature("b1");
    int frame = 1;
    for (const auto& span : spans) {
        for (; frame <= span.lastFrame; ++frame) {
            SCOPED_TRACE(frame);
            const int creatureBefore = b1->currentFrame();
            const int bodyBefore = body("b1")->currentFrame();
            if (frame == 1)
                end(140, 100);
            else
                ticks();
            EXPECT_EQ(b1->currentFrame() - creatureBefore, span.creatureStep);
            EXPECT_EQ(body("b1")->currentFrame() - bodyBefore, span.bodyStep);
            EXPECT_EQ(b1->isPlaying(), span.playing);
        }
    }
    EXPECT_EQ(prisery->counters()[0], 99 - 110);
    EXPECT_EQ(prisery->states()[0], 1);
    EXPECT_EQ(told, std::vector<int>{0}) << "told once: the finger was lifted after the sweep";
    prisery->destroy();
}

// Past the last frame the creature starts over at frame 1; it does not wrap round.
TEST_F(VodaPriseryTest, AStepPastTheLastFrameRestartsAtFrameOne) {
    struct Case {
        int from;
        int to;
    };
    for (const Case& c : {Case{16, 19}, Case{17, 20}, Case{18, 1}, Case{19, 1}, Case{20, 1}}) {
        SCOPED_TRACE(c.from);
        auto prisery = watcher(all());
        begin(260, 100);
        creature("b2")->gotoAndStop(c.from);
        move(340, 100);
        EXPECT_EQ(prisery->counters()[1], 99);
        EXPECT_EQ(creature("b2")->currentFrame(), c.to);
        end(340, 100);
        prisery->destroy();
    }
}

// A calm creature plays its own timeline; its body is stepped by hand, one frame a frame, and starts
// over at frame 1 after its last.
TEST_F(VodaPriseryTest, ACalmCreaturesBodyIsSteppedByHandAndStartsOver) {
    auto prisery = watcher(all());
    ticks();
    body("b3")->gotoAndStop(kBodyFrames - 1);
    std::vector<int> bodyFrames;
    for (int i = 0; i < 3; ++i) {
        ticks();
        bodyFrames.push_back(body("b3")->currentFrame());
        EXPECT_FALSE(body("b3")->isPlaying());
        EXPECT_TRUE(creature("b3")->isPlaying());
    }
    EXPECT_EQ(bodyFrames, (std::vector<int>{kBodyFrames, 1, 2}));
    EXPECT_EQ(prisery->states()[2], 0);
    prisery->destroy();
}

// A finger that stays on a creature touches it on every frame: the scene is told each time, the
// excitement stays full and the creature keeps racing three frames a frame.
TEST_F(VodaPriseryTest, ACreatureUnderTheFingerIsTouchedOnEveryFrame) {
    auto prisery = watcher(all());
    begin(100, 100);
    for (double x : {95.0, 105.0, 105.0, 98.0}) {
        SCOPED_TRACE(x);
        const int before = creature("b1")->currentFrame();
        move(x, 100);
        EXPECT_EQ(prisery->counters()[0], 99);
        EXPECT_EQ(creature("b1")->currentFrame() - before, 3);
    }
    EXPECT_EQ(told, (std::vector<int>(5, 0)));
    end(98, 100);
    prisery->destroy();
}

// Only a finger that is down touches: neither the touch manager's starting point (the corner where b4
// lies) nor the place where a finger was lifted off a creature excites it again.
TEST_F(VodaPriseryTest, NoFingerDownTouchesNothing) {
    auto prisery = watcher(all());
    ticks(5);
    EXPECT_TRUE(told.empty());
    begin(300, 100);
    EXPECT_EQ(told, std::vector<int>{1});
    end(300, 100);
    ticks(120);
    EXPECT_EQ(told, std::vector<int>{1});
    EXPECT_LE(prisery->counters()[1], 0);
    EXPECT_TRUE(creature("b2")->isPlaying());
    // The next touch elsewhere strokes from its own start.
    sweep(480, 520);
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    end(520, 100);
    prisery->destroy();
}

// A stroke over several creatures tells the scene of each, in the order they were handed over.
TEST_F(VodaPriseryTest, AStrokeOverSeveralCreaturesTellsOfEachInOrder) {
    auto prisery = watcher({creature("b3"), creature("b2"), creature("b1")});
    sweep(60, 540);
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(prisery->states(), (std::vector<int>{1, 1, 1}));
    end(540, 100);
    prisery->destroy();
}

TEST_F(VodaPriseryTest, DestroyStopsTheCreaturesWhereTheyStandAndIsHarmlessAgain) {
    VodaPrisery unused;
    EXPECT_NO_THROW(unused.destroy());
    EXPECT_NO_THROW(unused.destroy());
    EXPECT_FALSE(unused.hasEventListener(platform::Event::ENTER_FRAME));

    auto prisery = watcher(all());
    sweep(60, 140);
    end(140, 100);
    ticks(3);
    prisery->destroy();
    EXPECT_TRUE(prisery->prisery().empty());
    EXPECT_TRUE(prisery->states().empty());
    EXPECT_TRUE(prisery->counters().empty());
    EXPECT_FALSE(prisery->hasEventListener(platform::Event::ENTER_FRAME));
    std::vector<int> frames;
    for (const auto& clip : all()) {
        EXPECT_FALSE(clip->isPlaying());
        frames.push_back(clip->currentFrame());
    }
    const int bodyFrame = body("b1")->currentFrame();
    sweep(60, 540);
    end(540, 100);
    ticks(5);
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(all()[i]->currentFrame(), frames[i]);
    EXPECT_EQ(body("b1")->currentFrame(), bodyFrame);
    EXPECT_EQ(told, std::vector<int>{0});
    EXPECT_NO_THROW(prisery->destroy());

    // Let go without destroy: it ends the same way.
    auto dropped = watcher(all());
    ticks(2);
    dropped.reset();
    for (const auto& clip : all())
        EXPECT_FALSE(clip->isPlaying());
}

// A new set stops the old creatures and starts every new one calm.
TEST_F(VodaPriseryTest, ANewSetStartsCalm) {
    auto prisery = watcher({creature("b1")});
    sweep(60, 140);
    end(140, 100);
    const int b1Frame = creature("b1")->currentFrame();
    prisery->setPrisery({creature("b1"), creature("b2")});
    EXPECT_EQ(prisery->states(), (std::vector<int>{0, 0}));
    EXPECT_EQ(prisery->counters(), (std::vector<int64_t>{0, 0}));
    ticks();
    EXPECT_TRUE(creature("b1")->isPlaying()) << "calm again, on its own timeline";
    EXPECT_EQ(creature("b1")->currentFrame(), b1Frame);
    prisery->destroy();
}

TEST_F(VodaPriseryTest, AnEmptySetDoesNothing) {
    auto prisery = watcher({});
    sweep(0, 540);
    end(540, 100);
    ticks(3);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(prisery->states().empty());
    prisery->destroy();
}

// A clip the movie lacks keeps its place: the creatures after it keep their indexes.
TEST_F(VodaPriseryTest, AMissingClipKeepsItsIndexAndIsSkipped) {
    auto prisery = watcher({creature("b1"), nullptr, creature("b3")});
    sweep(60, 540);
    EXPECT_EQ(told, (std::vector<int>{0, 2}));
    EXPECT_EQ(prisery->states(), (std::vector<int>{1, 0, 1}));
    end(540, 100);
    EXPECT_NO_THROW(prisery->destroy());
}

// Without a scene the creatures still get excited.
TEST_F(VodaPriseryTest, WithoutASceneTheCreaturesStillRace) {
    VodaPrisery prisery;
    prisery.setPrisery(all());
    sweep(60, 140);
    EXPECT_EQ(prisery.counters()[0], 99);
    end(140, 100);
    prisery.destroy();
}

// The scene may let the creatures go while it is being told of one (its teardown): the pass stops
// there and touches no creature after it.
TEST_F(VodaPriseryTest, TheSceneMayLetTheCreaturesGoWhileBeingTold) {
    auto prisery = std::make_shared<VodaPrisery>();
    std::weak_ptr<VodaPrisery> weak = prisery;
    auto holder = std::make_shared<std::shared_ptr<VodaPrisery>>(prisery);
    prisery->setScene([this, holder](int index) {
        told.push_back(index);
        (*holder)->destroy();
        holder->reset();
    });
    prisery->setPrisery({creature("b1"), creature("b2")});
    prisery.reset();
    sweep(60, 340);
    EXPECT_EQ(told, std::vector<int>{0}) << "b2 lies under the stroke too";
    EXPECT_TRUE(weak.expired());
    end(340, 100);
}

}  // namespace
}  // namespace verdigrove::level05
