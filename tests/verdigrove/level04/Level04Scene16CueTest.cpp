// House 16's cue labels on its real movie: the party's ball game ("D16-koule"), the creature's revival
// ("D16-oziveni-zoombie") and the hatching ("D16-vejce") played through, each cue's sound on its
// channel at its label's frame; and the cues that turn the scientist's channel down and up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene16.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene16;

// The house number the scene is resumed at; the hatching test also writes its records under this
// key.
constexpr int LAB16_CUES = 16;

// A sound the cues start, on its channel, at the frames of these labels (in the movie's order).
struct LabCueSound {
    const char* sound;
    int channel;
    // Listed in the movie's order: expectCues compares them in sequence with the recorded starts,
    // so a swapped pair fails.
    std::vector<std::string> labels;
};

class Level04Scene16CueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene16> house() const { return scene<Level04Scene16>(); }
    // At rest means the scene exists, the movie stands on "D16-rozcesti01" and the travel buttons
    // are allowed.
    bool resting() const { return house() && at("D16-rozcesti01") && house()->travelButtonsAllowed(); }
    // Scene changes are held so a walk out is recorded, not carried out; one extra tick lets the
    // rest's frame run its code.
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(LAB16_CUES, prepare), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return resting(); }, 10));
        tick();
    }
    std::vector<SoundStart> playUntil(const std::function<bool()>& done) {
        // Each step is one tick, and each sound start is stamped with the movie frame it happened
        // on; recording stops when `done` holds or after 400 steps.
        return recordStarts([] { tick(); }, [this] { return movie()->currentFrame(); }, 400, done);
    }
    // A label the movie lacks stops this helper through its ASSERT, so the cues after it go
    // unchecked.
    void expectCues(const std::vector<SoundStart>& run, const std::vector<LabCueSound>& cues) {
        for (const auto& cue : cues) {
            SCOPED_TRACE(cue.sound);
            std::vector<std::pair<int, int>> expected;
            for (const auto& label : cue.labels) {
                ASSERT_TRUE(house()->labels()->has(label)) << label;
                expected.emplace_back(frameOf(label), cue.channel);
            }
            // The whole list is compared, so an extra or missing start fails too: "16koule1" must
            // start exactly twice, on channel 4, at the frames of "k1" and "k2".
            EXPECT_EQ(startsOf(run, cue.sound), expected);
        }
    }
};

TEST_F(Level04Scene16CueTest, TheBallGamesCuesPlayTheirSoundsAtTheirLabels) {
    // atRest's own ASSERTs only leave the helper, so this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("kouleButton");
    const auto run = playUntil([&] { return resting(); });
    expectCues(run, {{"16koule1", 4, {"k1", "k2"}}, {"16koule2", 5, {"k3"}}, {"16koule3", 7, {"k4"}}});
}

TEST_F(Level04Scene16CueTest, TheRevivalsCuesPlayTheirSoundsAtTheirLabels) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    tapOn("oziveniButton");
    // The revival is recorded only up to "gotoOdchod", not to the next rest.
    const auto run = playUntil([&] { return at("gotoOdchod"); });
    ASSERT_TRUE(at("gotoOdchod"));
    expectCues(run, {{"16vedec_zapne_pristroj", 10, {"oziveniZvuk"}},
                     {"16vedec_vybiha_nahoru", 14, {"vybiha"}},
                     {"16vedec_nahore_zasmeje", 14, {"smich"}},
                     {"16vedec_pobiha_nahore", 14, {"gotoOdchod"}}});
}

TEST_F(Level04Scene16CueTest, TheHatchingsCuesPlayTheirSoundsAtTheirLabelsAndTheChickenASecondLater) {
    ASSERT_NO_FATAL_FAILURE(atRest([](Records& r) {
        // Records an awake creature and a placed egg, so the revive tap plays the hatching.
        r[LAB16_CUES]["zombieWaked"] = 1;
        r[LAB16_CUES]["usedVejce"] = 1;
    }));
    tapOn("oziveniButton");
    const auto run = playUntil([&] { return resting(); });
    expectCues(run, {{"juchu4", 18, {"radostSound"}}});
    // A second after "kureTake" (25 frames a second).
    const auto click = startsOf(run, "16klik_na_kure");
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0].second, 12);
    // 25 frames a second puts the click at about frame("kureTake") + 25, with one frame of slack
    // either way.
    EXPECT_NEAR(click[0].first, frameOf("kureTake") + 25, 1);
}

TEST_F(Level04Scene16CueTest, TheBallsCuesTurnTheScientistsChannelDownAndUpAgain) {
    ASSERT_NO_FATAL_FAILURE(atRest());
    struct Row {
        const char* label;
        double volume;
    };
    // Each row restarts the endless sound on channel 10 at 0.5 and jumps to the label, so only
    // that label's cue can move the volume to 0 or 1.
    for (const Row& row :
         {Row{"micOutSound", 0}, Row{"micOutSound2", 0}, Row{"micInSound2", 1}, Row{"kureVyl", 1}}) {
        SCOPED_TRACE(row.label);
        sounds()->playSound("16kopou_si_micem", 10, Level04SoundManager::ENDLESS, 0);
        sounds()->setVolume(10, 0.5);
        movie()->gotoAndStop(frameOf(row.label));
        tick();
        EXPECT_DOUBLE_EQ(sounds()->getVolume(10), row.volume);
    }
}

}  // namespace
}  // namespace verdigrove::level04::testing
