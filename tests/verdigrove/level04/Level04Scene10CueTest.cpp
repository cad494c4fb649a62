// House 10's cue labels on its real movie: the chicken refused ("D10-oltar01") and the idol given
// ("D10-oltar02") played through, each cue's sound on its channel at its label's frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Level04TestSupport.h"
#include "SoundStarts.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/Level04Scene10.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene10;

struct AltarCue {
    const char* label;
    int channel;
    const char* sound;
};

// Refused: the priest comes, refuses and leaves; the party goes out with the door's sound.
const AltarCue ALTAR_REFUSAL[] = {
    {"k2", 11, "10prichazi_knez_poprve"},
    {"k3", 10, "10knez_neda"},
    {"k4", 11, "10knez_odchazi"},
    {"oltarMusicFade", 0, "podklad_mesto"},
    {"oltarOdchod", 9, "10prichod_a_odchod"},
};
// Given: the idol falls, the lantern speaks, the idol laughs, the chicken is won, the idol takes its place.
const AltarCue ALTAR_GIFT[] = {
    {"k1", 10, "10modlu_spadne"}, {"k5", 11, "10lampion_rika_maji"}, {"k6", 10, "10objevi_modla_zasmeje"},
    {"k7", 11, "10ziskame_kure"}, {"k8", 10, "10modla_na_misto"},
};

class Level04Scene10CueTest : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene10> house() const { return scene<Level04Scene10>(); }
    // Resumed at "D10" with the idol held, scene changes held.
    void restAt10() {
        ASSERT_NE(resume(10, [](Records& r) { hold(r, "modla"); }), nullptr);
        level()->holdChanges = true;
        ASSERT_TRUE(tickUntil([&] { return at("D10") && house()->travelButtonsAllowed(); }, 10));
    }
    // The sounds started while the movie plays on to `end`.
    std::vector<SoundStart> playTo(const std::string& end) {
        return recordStarts([] { tick(); }, [this] { return movie()->currentFrame(); }, 200,
                            [&] { return at(end) || !level()->heldChanges.empty(); });
    }
    void expectCues(const std::vector<SoundStart>& run, const AltarCue* begin, const AltarCue* end) {
        for (const AltarCue* cue = begin; cue != end; ++cue) {
            SCOPED_TRACE(cue->label);
            ASSERT_TRUE(house()->labels()->has(cue->label));
            expectStartedOnceAt(run, frameOf(cue->label), cue->channel, cue->sound);
        }
    }
};

TEST_F(Level04Scene10CueTest, TheRefusalsCuesPlayTheirSoundsAtTheirLabels) {
    ASSERT_NO_FATAL_FAILURE(restAt10());
    tapOn("kureButton");
    const auto run = playTo("D10-oltar01end");
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, 10}}));
    expectCues(run, std::begin(ALTAR_REFUSAL), std::end(ALTAR_REFUSAL));
}

TEST_F(Level04Scene10CueTest, TheGiftsCuesPlayTheirSoundsAtTheirLabels) {
    ASSERT_NO_FATAL_FAILURE(restAt10());
    movie()->gotoAndPlay(frameOf("D10-oltar02"));
    const auto run = playTo("D10-oltar02end");
    EXPECT_EQ(record(15)["modla"].toInt(), Level04Model::GONE);
    expectCues(run, std::begin(ALTAR_GIFT), std::end(ALTAR_GIFT));
}

}  // namespace
}  // namespace verdigrove::level04::testing
