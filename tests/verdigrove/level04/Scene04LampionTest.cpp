// The lantern of house 4's finished stand on the house's movie: lost on its first flight until the
// large bonsai has grown (the variants in turn, each stopped at its last frame), the second flight
// with the door shut, the dwarf's flight, the hat offered and taken into the bar, every saved state on
// re-entry, and leaving while one of the dwarf's delayed moves is still pending.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Level04TestSupport.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/level04/entities/Scene04Bonzai.h"
#include "verdigrove/level04/entities/Scene04Bonzaie.h"
#include "verdigrove/level04/entities/Scene04Lampion.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"
#include "verdigrove/level04/scenes/Level04Scene22.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene04Bonzai;
using entities::Scene04Lampion;
using scenes::Level04Scene04;

constexpr const char* LANTERN = "bonzaie.lampion";
constexpr const char* DWARF = "bonzaie.lampion.trpaslik";

class Scene04LampionTest : public Level04SceneTest {
  protected:
    // House 4 resumed with its stand finished, the lantern and the hat as saved, the large bonsai grown
    // or not.
    void standFinished(int lampion, int hat = 0, bool bonsaiGrown = false) {
        resume(4, [=](Records& r) {
            for (int n = 1; n <= 6; ++n)
                r[4][platform::cat("bonzai", n)] = 1;
            r[4]["bonzaie"] = 1;
            r[4]["lampion"] = lampion;
            r[4]["bonzai"] = hat;
            r[4]["bonzaiRust"] = bonsaiGrown ? Scene04Bonzai::GROWN : Scene04Bonzai::WAITING;
        });
        ASSERT_NE(house(), nullptr);
        ASSERT_TRUE(tickUntil([&] { return lampion_() != nullptr; }, 5));
    }
    std::shared_ptr<Level04Scene04> house() const { return scene<Level04Scene04>(); }
    std::shared_ptr<Scene04Lampion> lampion_() const { return house()->stand()->lampionProp(); }
    int state() const { return record(4)["lampion"].toInt(); }
    int hat() const { return record(4)["bonzai"].toInt(); }
    bool at(const std::string& label) const {
        auto c = clip(LANTERN);
        return c->currentFrame() == core::LabelTable::of(c)->frame(label);
    }
    bool doorOpen() const { return house()->travelButtonsAllowed() && child("dvereButton")->visible(); }
    std::shared_ptr<platform::MovieClip> dwarf() const { return clip(DWARF); }
    void tapLantern() { tapOn(std::string(LANTERN) + ".button"); }
    void tapDwarf() { tapOn(std::string(DWARF) + ".button"); }
    static void quiet() {
        for (int channel : {Scene04Lampion::DWARF_CHANNEL, Scene04Lampion::LANTERN_CHANNEL})
            sounds()->stopChannel(channel);
    }
    // The lantern has flown to the dwarf and the dwarf back to the end of the clip.
    void flyTheDwarfHome() {
        tapLantern();
        ASSERT_TRUE(tickUntil([&] { return at("trpaslik"); }, 60));
        tick();
        tapLantern();
        ASSERT_TRUE(tickUntil([&] { return at("end"); }, 80));
        tick();
    }
};

TEST_F(Scene04LampionTest, BeforeTheBonsaiHasGrownTheLanternIsLostAndComesBackShowingTheNextVariant) {
    standFinished(0);
    ASSERT_TRUE(tickUntil([&] { return state() == Scene04Lampion::WAITING; }, 20));
    for (int flight = 1; flight <= 4; ++flight) {
        SCOPED_TRACE(flight);
        tick();
        EXPECT_TRUE(at("button"));
        tapLantern();
        EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "04balon_ztracena");
        EXPECT_TRUE(doorOpen());
        ASSERT_TRUE(tickUntil([&] { return at("button"); }, 80));
        EXPECT_EQ(state(), Scene04Lampion::WAITING);
        // The variants in turn: l1, l2, l3, then l1 again.
        const int shown = (flight - 1) % 3 + 1;
        EXPECT_TRUE(clip(platform::cat(LANTERN, ".l", shown))->visible());
        EXPECT_EQ(lampion_()->nextVariant(), shown % 3 + 1);
        if (flight <= 3) {
            for (int later = flight + 1; later <= 3; ++later)
                EXPECT_FALSE(clip(platform::cat(LANTERN, ".l", later))->visible()) << later;
        }
    }
    // A variant runs once and stays at its last frame.
    auto l2 = clip(platform::cat(LANTERN, ".l2"));
    ASSERT_TRUE(tickUntil([&] { return l2->currentFrame() == Scene04Lampion::VARIANT_LAST_FRAME; }, 700));
    tick(3);
    EXPECT_EQ(l2->currentFrame(), Scene04Lampion::VARIANT_LAST_FRAME);
    EXPECT_FALSE(l2->isPlaying());
}

TEST_F(Scene04LampionTest, OnceTheBonsaiHasGrownTheLanternBringsTheDwarfWhoGivesTheHat) {
    standFinished(Scene04Lampion::WAITING, 0, true);
    tick();
    tapLantern();
    EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "04balon_spravne");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return at("trpaslik"); }, 60));
    EXPECT_EQ(state(), Scene04Lampion::DWARF_WAITING);
    EXPECT_TRUE(doorOpen());
    tick();
    // The dwarf flies: the door is shut until he offers the hat.
    tapLantern();
    EXPECT_EQ(playing(Scene04Lampion::DWARF_CHANNEL), "04trpaslik_leti");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    ASSERT_TRUE(tickUntil([&] { return state() == Scene04Lampion::DWARF_BACK; }, 60));
    EXPECT_TRUE(doorOpen());
    EXPECT_FALSE(dwarf()->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return at("end"); }, 60));
    tick();
    EXPECT_EQ(hat(), Scene04Lampion::HAT_NOT_OFFERED);

    // One tap and he holds the hat out, waiting at his frame 22.
    tapDwarf();
    EXPECT_EQ(hat(), Scene04Lampion::HAT_OFFERED);
    EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "04cepice");
    ASSERT_TRUE(tickUntil([&] { return dwarf()->currentFrame() == Scene04Lampion::DWARF_WAIT_FRAME; }, 40));
    tick(2);
    EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_WAIT_FRAME);
    EXPECT_FALSE(dwarf()->isPlaying());

    // The second takes it into the bar; a third changes nothing.
    tapDwarf();
    EXPECT_EQ(hat(), Scene04Lampion::HAT_HELD);
    EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "04ziskame_cepici");
    quiet();
    tapDwarf();
    EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "");
    EXPECT_TRUE(barIcon("bonzai")->visible());
    // A second after the taking tap he leaves the stage and stays in his last pose.
    EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_WAIT_FRAME);
    ASSERT_TRUE(tickUntil([&] { return dwarf()->currentFrame() == Scene04Lampion::DWARF_LAST_FRAME; }, 80));
    tick(3);
    EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_LAST_FRAME);
    EXPECT_FALSE(dwarf()->isPlaying());
    EXPECT_EQ(hat(), Scene04Lampion::HAT_HELD);
}

// The hat taken before the lantern comes to its end: the end parks the dwarf in his last pose, where
// the watch holds him when his walk-off starts a second after the taking; the hat is not offered again.
TEST_F(Scene04LampionTest, TheHatTakenBeforeTheLanternsEndIsOfferedOnlyOnce) {
    standFinished(Scene04Lampion::DWARF_WAITING, 0, true);
    tick();
    tapLantern();
    ASSERT_TRUE(tickUntil([&] { return state() == Scene04Lampion::DWARF_BACK; }, 60));
    tick();
    tapDwarf();
    ASSERT_TRUE(tickUntil([&] { return dwarf()->currentFrame() == Scene04Lampion::DWARF_WAIT_FRAME; }, 30));
    tick();
    tapDwarf();
    ASSERT_EQ(hat(), Scene04Lampion::HAT_HELD);
    ASSERT_FALSE(at("end"));
    ASSERT_TRUE(tickUntil([&] { return at("end"); }, 20));
    ASSERT_TRUE(tickUntil([&] { return dwarf()->currentFrame() == Scene04Lampion::DWARF_LAST_FRAME; }, 3));
    advance(2);
    EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_LAST_FRAME);
    EXPECT_FALSE(dwarf()->isPlaying());
    quiet();
    tapDwarf();
    EXPECT_EQ(playing(Scene04Lampion::LANTERN_CHANNEL), "");
    EXPECT_EQ(hat(), Scene04Lampion::HAT_HELD);
}

TEST_F(Scene04LampionTest, ReEnteredTheLanternAndTheDwarfStandAsSaved) {
    struct Case {
        int lampion;
        int hat;
        const char* label;
        // What a tap on the dwarf (or, with the dwarf away, on the lantern) does to the hat.
        int hatAfterTap;
    };
    for (const auto& c :
         {Case{Scene04Lampion::DWARF_WAITING, 0, "trpaslik", 0},
          Case{Scene04Lampion::DWARF_BACK, 0, "end", Scene04Lampion::HAT_OFFERED},
          Case{Scene04Lampion::DWARF_BACK, 1, "end", Scene04Lampion::HAT_HELD},
          Case{Scene04Lampion::DWARF_BACK, 10, "end", 10}, Case{Scene04Lampion::DWARF_BACK, 20, "end", 20}}) {
        SCOPED_TRACE(::testing::Message() << c.lampion << " " << c.hat);
        TearDown();
        SetUp();
        standFinished(c.lampion, c.hat, true);
        tick(3);
        EXPECT_TRUE(at(c.label));
        EXPECT_TRUE(doorOpen());
        EXPECT_EQ(state(), c.lampion);
        quiet();
        if (c.lampion == Scene04Lampion::DWARF_WAITING) {
            tapLantern();
            EXPECT_EQ(playing(Scene04Lampion::DWARF_CHANNEL), "04trpaslik_leti");
            continue;
        }
        if (c.hat == Scene04Lampion::HAT_OFFERED) {
            // He played on from his frame 21 and waits with the hat.
            EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_WAIT_FRAME);
        } else if (c.hat >= Scene04Lampion::HAT_HELD) {
            EXPECT_EQ(dwarf()->currentFrame(), Scene04Lampion::DWARF_LAST_FRAME);
        }
        tapDwarf();
        EXPECT_EQ(hat(), c.hatAfterTap);
    }
}

// The dwarf's walk-off is a delayed call of the prop: leaving the house before it runs ends it with
// the scene, so the prop of a house that is gone is released at once and plays nothing.
TEST_F(Scene04LampionTest, LeavingWhileTheDwarfsWalkOffIsPendingEndsIt) {
    standFinished(Scene04Lampion::DWARF_BACK, Scene04Lampion::HAT_OFFERED, true);
    ASSERT_TRUE(tickUntil([&] { return dwarf()->currentFrame() == Scene04Lampion::DWARF_WAIT_FRAME; }, 5));
    auto heldDwarf = dwarf();
    std::weak_ptr<Scene04Lampion> prop = lampion_();
    tapDwarf();
    ASSERT_EQ(hat(), Scene04Lampion::HAT_HELD);
    tapOn("dvereButton");
    // The walk out is shorter than the second: the square is entered and the house torn down.
    ASSERT_TRUE(tickUntil([&] { return scene<scenes::Level04Scene22>() != nullptr && entered(); }, 80));
    EXPECT_TRUE(prop.expired());
    advance(Scene04Lampion::DWARF_LEAVE_DELAY);
    EXPECT_EQ(heldDwarf->currentFrame(), Scene04Lampion::DWARF_WAIT_FRAME);
    EXPECT_FALSE(heldDwarf->isPlaying());
}

// Re-entered at "end", the dwarf is moved one frame later (to his offer, or to his last pose): a
// teardown in between ends that move.
TEST_F(Scene04LampionTest, LeavingInTheFrameOfTheDwarfsOneFrameMoveEndsIt) {
    for (int saved : {Scene04Lampion::HAT_OFFERED, Scene04Lampion::HAT_HELD}) {
        SCOPED_TRACE(saved);
        TearDown();
        SetUp();
        standFinished(Scene04Lampion::DWARF_BACK, saved, true);
        auto heldDwarf = dwarf();
        const int frame = heldDwarf->currentFrame();
        ASSERT_LT(frame, Scene04Lampion::DWARF_OFFER_FRAME);
        house()->removeListeners();
        tick(3);
        EXPECT_EQ(heldDwarf->currentFrame(), frame);
        EXPECT_FALSE(heldDwarf->isPlaying());
    }
}

TEST_F(Scene04LampionTest, LeavingRightAfterTheLanternPassedItsVariantLabelShowsNoVariant) {
    standFinished(Scene04Lampion::WAITING);
    tick();
    tapLantern();
    ASSERT_TRUE(tickUntil([&] { return at("chooseLampion"); }, 40));
    auto l1 = clip(std::string(LANTERN) + ".l1");
    house()->removeListeners();
    tick(3);
    EXPECT_FALSE(l1->visible());
}

}  // namespace
}  // namespace verdigrove::level04::testing
