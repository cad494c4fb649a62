// Scene 30 on its real movie: the owl, the members' attempts chosen in the party picker, the
// tug-of-war in any order, the key and the way back to scene 7; the teardown's fades.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <string>
#include <vector>

#include "PartyPicker.h"
#include "verdigrove/level02/scenes/Level02Scene30.h"

namespace verdigrove::level02::testing {
namespace {

using scenes::Level02Scene30;

// Builds on PartyPickerTest, which provides choose and pickerOpen, to drive scene 30 to the key
// puzzle and the tug-of-war.
class Scene30Test : public PartyPickerTest {
  protected:
    // The party inside the owl, stopped before the key with the party armed.
    void beforeTheKey() {
        resume(30);
        ASSERT_TRUE(scene<Level02Scene30>());
        level_->holdChanges = true;
        // The owl button appears only at the stop "07sova-01end"; until it is tapped, neither the
        // party picker's opener nor the key button may show.
        ASSERT_TRUE(tickUntil([&] { return shown("sovaButton") && atFrame("07sova-01end"); }));
        EXPECT_FALSE(shown("skupinkaSelect"));
        EXPECT_FALSE(shown("keyButton"));
        tapOn("sovaButton");
        EXPECT_FALSE(shown("sovaButton"));
        // A failed ASSERT here ends this helper but not the test, which then goes on from whatever
        // state it reached.
        ASSERT_TRUE(tickUntil([&] { return waiting(); }));
    }
    // The resting state of the key puzzle. Every failed attempt must bring the scene back to this
    // frame with both openers shown before the party can choose again.
    bool waiting() const { return atFrame("07sovy-klic") && shown("skupinkaSelect") && shown("keyButton"); }
    // The poppy head's attempt, then the tug-of-war's stop with the pull clips armed.
    void toTheTugOfWar() {
        choose("skupinkaSelect", "m");
        ASSERT_TRUE(tickUntil([&] { return atFrame("07sovy-02"); }));
        // The extra tick runs the frame's set-up at "07sovy-02" so that the pull clips are armed
        // before any is tapped.
        tick();
    }
    // A pull counts as holding only when its clip has stopped exactly on its holdFrame; being
    // played past that frame does not count.
    bool holding(const Level02Scene30::Pull& pull) const {
        return clip(pull.clip)->currentFrame() == pull.holdFrame && !clip(pull.clip)->isPlaying();
    }
};

TEST_F(Scene30Test, TheOwlLeadsToTheKeyWhichOpensThePicker) {
    beforeTheKey();
    EXPECT_FALSE(movie()->isPlaying());
    // The bed comes in at twice the full volume.
    advance(5.2);
    EXPECT_EQ(playing(3), "scene30podklad_ptacek_hlava");
    EXPECT_TRUE(sounds()->hasChannelVolume(3, 2));
    EXPECT_TRUE(record(30)["visited"].toBoolean());
    tapOn("keyButton");
    // The picker opens with a short transition, so half a second passes before it counts as open.
    advance(0.5);
    EXPECT_TRUE(pickerOpen());
}

// "member" is the name of the member's button in the picker, "label" the frame label of that
// member's reaction, and "sound" what channel 8 plays when the reaction starts.
struct Attempt {
    const char* member;
    const char* label;
    const char* sound;
};

// Only these four members fail; "m" is left out because choosing it leads on to the tug-of-war.
const Attempt FAILED_ATTEMPTS[] = {{"l", "07sovy-klic-lampion", "scene30lampion"},
                                   {"h", "07sovy-klic-houba", "scene30houba"},
                                   {"v", "07sovy-klic-vetev", "scene30vetvicka"},
                                   {"p", "07sovy-klic-pirko", "scene30pirko"}};

TEST_F(Scene30Test, FourMembersFailInAnyOrderAndThePartyChoosesAgain) {
    beforeTheKey();
    // Each twice, in two orders: the jump to the member's label plays its sound at once.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            // The first round takes the table in order, the second round in reverse, so no member
            // depends on the one before it.
            const Attempt& a = FAILED_ATTEMPTS[round == 0 ? i : 3 - i];
            SCOPED_TRACE(a.member);
            // The picker can be opened from either control, so the rounds switch between them.
            const std::string keyOpener = round == 0 ? "skupinkaSelect" : "keyButton";
            choose(keyOpener, a.member);
            EXPECT_FALSE(shown("skupinkaSelect"));
            EXPECT_FALSE(shown("keyButton"));
            // The frame is checked against a range because the reaction may already have played
            // some frames past its label.
            EXPECT_GE(movie()->currentFrame(), frameOf(a.label));
            EXPECT_LE(movie()->currentFrame(), frameOf(std::string(a.label) + "end"));
            ASSERT_TRUE(tickUntil([&] { return waiting(); }));
        }
    }
    // No failed attempt asks for a scene change or marks the key as found.
    EXPECT_TRUE(level_->heldChanges.empty());
    EXPECT_FALSE(record(30)["keyFound"].toBoolean());
}

TEST_F(Scene30Test, AMembersLabelReachedByThePickersJumpPlaysItsSound) {
    beforeTheKey();
    for (const Attempt& a : FAILED_ATTEMPTS) {
        SCOPED_TRACE(a.member);
        tapOn("skupinkaSelect");
        advance(0.5);
        // The button is pressed directly on the stage rather than through choose, so the test
        // reaches the label by the picker's own jump.
        auto button = level_->skupinkaVyber->getChildByName(a.member);
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        touchBegin(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        tick();
        // The jump ran the label's reaction, and the tick moved on by one frame.
        EXPECT_EQ(movie()->currentFrame(), frameOf(a.label) + 1);
        EXPECT_EQ(playing(8), a.sound);
        // Lifting the finger at the button's corner still ends the touch.
        touchEnd(bounds.x, bounds.y);
        ASSERT_TRUE(tickUntil([&] { return waiting(); }));
    }
}

struct PullOrder {
    const char* name;
    std::vector<int> order;  // indexes into Level02Scene30::PULLS
};

class Scene30PullTest : public Scene30Test, public ::testing::WithParamInterface<PullOrder> {};

// Each parameter gives the order of the four taps; the movie must stay on "07sovy-02" until the
// last pull holds, and then move on at once.
TEST_P(Scene30PullTest, TheFinalStartsOnTheFirstFrameAllFourHold) {
    beforeTheKey();
    toTheTugOfWar();
    EXPECT_EQ(playing(9), "scene30pretahovani_tykev");
    EXPECT_FALSE(movie()->isPlaying());
    const auto& order = GetParam().order;
    for (size_t n = 0; n < order.size(); ++n) {
        const auto& pull = Level02Scene30::PULLS[order[n]];
        SCOPED_TRACE(pull.clip);
        tapOn(pull.clip);
        // The 60-frame wait stops at whichever comes first: the pull holding, or the final moving
        // the movie away, which is what the last tap does.
        ASSERT_TRUE(tickUntil([&] { return holding(pull) || !atFrame("07sovy-02"); }, 60));
        if (n + 1 < order.size()) {
            EXPECT_TRUE(atFrame("07sovy-02")) << "the owl holds out until all four pull";
            EXPECT_EQ(playing(pull.channel), pull.loop);
            // A second tap does nothing.
            tapOn(pull.clip);
            tick(3);
            EXPECT_TRUE(holding(pull));
        } else {
            EXPECT_GT(movie()->currentFrame(), frameOf("07sovy-02"));
            // At most one frame past "07-sova-final" means the final started on the frame the last
            // pull began to hold.
            EXPECT_LE(movie()->currentFrame(), frameOf("07-sova-final") + 1);
        }
    }
    ASSERT_TRUE(tickUntil([&] { return atFrame("klicReleased") && shown("keyButton"); }));
    advance(0.25);  // the tug loops fade out over 0.2 s from "tahaniEnd"
    // Channels 9 to 13 carry the tug loops; all must be silent once the fade has run.
    for (int channel = 9; channel <= 13; ++channel)
        EXPECT_EQ(playing(channel), "") << "channel " << channel;
}

// Three orders, each with a different pull first and a different pull last.
INSTANTIATE_TEST_SUITE_P(Orders, Scene30PullTest,
                         ::testing::Values(PullOrder{"inTableOrder", {0, 1, 2, 3}},
                                           PullOrder{"twigFirst", {3, 2, 1, 0}},
                                           PullOrder{"mixed", {2, 0, 3, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene30Test, TheKeyIsTakenAndThePartyGoesBackToScene7AfterThePause) {
    beforeTheKey();
    choose("keyButton", "m");
    ASSERT_TRUE(tickUntil([&] { return atFrame("07sovy-02"); }));
    for (const auto& pull : Level02Scene30::PULLS)
        tapOn(pull.clip);
    ASSERT_TRUE(tickUntil([&] { return atFrame("klicReleased") && shown("keyButton"); }));
    // Ten more frames on "klicReleased" show the scene waits for the key to be taken and does not
    // move on by itself.
    tick(10);
    EXPECT_TRUE(atFrame("klicReleased"));

    tapOn("keyButton");
    EXPECT_FALSE(shown("keyButton"));
    EXPECT_TRUE(record(30)["keyFound"].toBoolean());
    EXPECT_EQ(level_->keysFound(), 1);
    EXPECT_EQ(playing(12), "ziskaji_klic_tesne_pred_juchu");
    // Stopping 0.2 seconds short of KEY_PAUSE shows the scene has not yet left; the tick loop then
    // waits for the request to go to scene 7.
    advance(Level02Scene30::KEY_PAUSE - 0.2);
    EXPECT_TRUE(atFrame("klicReleased"));
    EXPECT_TRUE(level_->heldChanges.empty());
    ASSERT_TRUE(tickUntil([&] { return !level_->heldChanges.empty(); }));
    EXPECT_EQ(level_->heldChanges, (std::vector<std::pair<int, int>>{{7, 0}}));
    EXPECT_TRUE(atFrame("klicReleasedend"));
}

// A later visit plays the whole sequence again; the key display only announces a key not held yet.
class Scene30RevisitTest : public Scene30Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Scene30RevisitTest, TakingTheKeyAgainDoesNotAnnounceItAgain) {
    const bool heldBefore = GetParam();
    // The record is seeded before the scene starts, so the visit begins with the key either
    // already held or not.
    resume(30, [&](Records& r) { r[30]["keyFound"] = heldBefore; });
    level_->holdChanges = true;
    ASSERT_TRUE(tickUntil([&] { return shown("sovaButton") && atFrame("07sova-01end"); }));
    tapOn("sovaButton");
    ASSERT_TRUE(tickUntil([&] { return waiting(); }));
    toTheTugOfWar();
    for (const auto& pull : Level02Scene30::PULLS)
        tapOn(pull.clip);
    ASSERT_TRUE(tickUntil([&] { return atFrame("klicReleased") && shown("keyButton"); }));
    // The key channel must be empty before the tap; otherwise a jingle already playing would pass
    // the check below.
    ASSERT_FALSE(sounds()->hasChannel(Level02SoundManager::KEY_CHANNEL));
    tapOn("keyButton");
    EXPECT_TRUE(record(30)["keyFound"].toBoolean());
    // The wait is bounded at 40 frames: a key held before must bring no jingle in that time, and a
    // new key must bring one.
    const bool jingle = tickUntil([&] { return sounds()->hasChannel(Level02SoundManager::KEY_CHANNEL); }, 40);
    EXPECT_EQ(jingle, !heldBefore);
}

INSTANTIATE_TEST_SUITE_P(KeyHeld, Scene30RevisitTest, ::testing::Bool());

TEST_F(Scene30Test, LeavingFadesTheScenesChannelsWhateverItsState) {
    beforeTheKey();
    toTheTugOfWar();
    // Taking one pull and ticking 20 frames leaves the scene with sounds on channels 3, 8, 9 and
    // 10 at the moment it is torn down.
    tapOn("lampionPullButton");
    tick(20);
    std::map<int, std::string> before;
    for (int channel : {3, 8, 9, 10}) {
        ASSERT_TRUE(sounds()->hasChannel(channel)) << channel;
        before[channel] = playing(channel);
    }
    level_->holdChanges = false;
    level_->changeScene(7);
    // Holding is switched off so that the request for scene 7 is carried out; the teardown can
    // take many frames, hence the limit of 300.
    ASSERT_TRUE(tickUntil([&] { return !scene<Level02Scene30>(); }, 300));
    advance(0.6);
    // Scene 7 may start its own sounds on these channels; none of scene 30's is left.
    for (const auto& [channel, sound] : before)
        EXPECT_NE(playing(channel), sound) << channel;
}

}  // namespace
}  // namespace verdigrove::level02::testing
