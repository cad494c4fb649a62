// House 9's eater on its real movie: his wake-up played through, each cue's sound on its channel at its
// label's frame (the salt shaker only the first time), the two loud cues' volumes, and his snore at
// frame 2 of his body's clip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene09.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene09;

struct KitchenCue {
    const char* label;
    int channel;
    const char* sound;
};

// The wake-up, in the order of the movie's labels.
const KitchenCue KITCHEN_WAKE_UP[] = {
    {"miskyAnim", 8, "09spadne_slanka"},
    {"krokySound", 10, "09spac_jde"},
    {"kotel2Sound", 10, "09nad_kotlem"},
    {"krikSound", 11, "09nadavani_kratke"},
    {"prekvapeniSound", 12, "09prekvapeni_z_kuchare"},
    {"kucharAnim2", 9, "09nad_kotel"},
    {"utekSound", 11, "09zahani"},
    {"utekSound", 13, "09utek_kroky"},
    {"utekSound", 14, "09utek_volani"},
    {"padaSound", 10, "09spac_spadne"},
    {"nadavaniKonecSound", 11, "09nadavani_kuchare"},
};

class Level04Scene09CueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene09> house() const { return scene<Level04Scene09>(); }
    // Resumed at "D09" with the eater woken `woken` times before (0 or 1).
    void restAt9(int woken) {
        ASSERT_NE(resume(9, [woken](Records& r) { r.at(9)["jedlik"] = woken; }), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return at("D09") && house()->travelButtonsAllowed(); }, 10));
    }
    // The wake-up played from "peprJedlik" to its end.
    std::vector<SoundStart> wakeUp() {
        movie()->gotoAndPlay(frameOf("peprJedlik"));
        return recordStarts([] { tick(); }, [this] { return movie()->currentFrame(); }, 300,
                            [&] { return at("D09"); });
    }
};

TEST_F(Level04Scene09CueTest, TheWakeUpsCuesPlayTheirSoundsAtTheirLabels) {
    ASSERT_NO_FATAL_FAILURE(restAt9(0));
    const auto run = wakeUp();
    EXPECT_EQ(record(9)["jedlik"].toInt(), 1);
    for (const auto& cue : KITCHEN_WAKE_UP) {
        SCOPED_TRACE(cue.label);
        ASSERT_TRUE(house()->labels()->has(cue.label));
        expectStartedOnceAt(run, frameOf(cue.label), cue.channel, cue.sound);
    }
}

TEST_F(Level04Scene09CueTest, ASecondWakeUpDropsNoSaltShaker) {
    ASSERT_NO_FATAL_FAILURE(restAt9(1));
    const auto run = wakeUp();
    for (const auto& start : run)
        EXPECT_NE(start.sound, "09spadne_slanka") << "at frame " << start.frame;
    // The other cues play as the first time.
    expectStartedOnceAt(run, frameOf("krokySound"), 10, "09spac_jde");
}

TEST_F(Level04Scene09CueTest, TheCauldronCuesPlayLoud) {
    ASSERT_NO_FATAL_FAILURE(restAt9(1));
    struct Row {
        const char* label;
        int channel;
        double volume;
    };
    for (const Row& row : {Row{"kucharAnim2", 9, 2.5}, Row{"kotel2Sound", 10, 2.5}}) {
        SCOPED_TRACE(row.label);
        sounds()->stopChannel(row.channel);
        movie()->gotoAndStop(frameOf(row.label));
        tick();
        EXPECT_DOUBLE_EQ(sounds()->getVolume(row.channel), row.volume);
    }
}

TEST_F(Level04Scene09CueTest, TheEaterSnoresWhenHisBodyIsAtFrame2) {
    ASSERT_NO_FATAL_FAILURE(restAt9(0));
    auto body = clip("jedlik.telo");
    ASSERT_GE(body->totalFrames(), 3);
    sounds()->stopChannel(5);
    body->gotoAndPlay(body->totalFrames());
    // One round of the body's loop, from its last frame back to it.
    const auto run = recordStarts([] { tick(); }, [&] { return body->currentFrame(); }, body->totalFrames());
    expectStartedOnceAt(run, 2, 5, "09chrapani");
}

}  // namespace
}  // namespace verdigrove::level04::testing
