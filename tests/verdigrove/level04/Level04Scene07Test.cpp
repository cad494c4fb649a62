// House 7 on its real movie: the arrival and the resumed rest with the room music; the picker, each
// member's walk off, its game, its end (the game clip sent to its ending), the walk back and the tap
// that lets it finish; the card after the fifth game; the won poppy-head game's chicken; the close
// button; a game left running that starts afresh on the next entry; the door that takes the party's
// tap with it; `back` without a game or a caption; the drunkards.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/entities/DreamBubble.h"
#include "verdigrove/level04/scenes/Level04Scene07.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene07;

constexpr int HOUSE = 7;

// A member: its picker button, its game clip and the label its game ends on (a loss for the poppy
// head), the sound of its return and of its tap.
struct Member {
    const char* name;
    const char* button;
    const char* clip;
    const char* ending;
    const char* backSound;
    const char* tapSound;
};
const Member MEMBERS[] = {
    {"lampion", "l", "lampionBublina", "end", "07opily_lampion", "07lampion_nebyl_opily"},
    {"vetev", "v", "vetevBublina", "end", "07opila_vetvicka", "07nebyli_opili"},
    {"houba", "h", "houbaBublina", "Houba-bublina-finaleend", "07opila_houbicka", "07houba_nebyla_opila"},
    {"makovice", "m", "makoviceBublina", "neuspechend", "07opila_tykev", "07tykev_nebyla_opila"},
    {"pirko", "p", "pirkoBublina", "pirko-padaend", "07opily_pirko", "07nebyli_opili"}};

const Member& member(const std::string& name) {
    for (const auto& m : MEMBERS)
        if (name == m.name) return m;
    throw std::invalid_argument(name);
}

class Level04Scene07Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene07> house() const { return scene<Level04Scene07>(); }
    bool pickerOpen() const { return level()->skupinkaVyber && level()->skupinkaVyber->parent(); }
    bool restArmed() const {
        return house()->travelButtonsAllowed() && shown("dvereButton") && shown("skupinkaSelect") &&
               shown("opilecVlevo.button") && shown("opilecVpravo.button");
    }
    std::shared_ptr<entities::DreamBubble> game(const std::string& name) const {
        auto h = house();
        if (name == "lampion") return h->lampionBublina;
        if (name == "pirko") return h->pirkoBublina;
        if (name == "vetev") return h->vetevBublina;
        if (name == "makovice") return h->makoviceBublina;
        return h->houbaBublina;
    }
    int games() const {
        int n = 0;
        for (const auto& m : MEMBERS)
            n += game(m.name) != nullptr;
        return n;
    }
    // Resumed at rest, the room armed.
    void atRest(const Prepare& prepare = {}) {
        ASSERT_NE(resume(HOUSE, prepare), nullptr);
        level()->holdChanges = true;
        tick();
        ASSERT_TRUE(at("D07"));
        ASSERT_TRUE(restArmed());
    }
    // The picker opened with a tap on the party, and the member's button tapped.
    void choose(const Member& m) {
        tapOn("skupinkaSelect");
        advance(0.5);
        ASSERT_TRUE(pickerOpen());
        auto button = level()->skupinkaVyber->getChildByName(m.button);
        ASSERT_TRUE(button) << m.button;
        auto bounds = button->getBounds(&platform::Player::instance().stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        advance(0.5);
        ASSERT_FALSE(pickerOpen());
    }
    // Chosen, walked off and playing its game.
    void play(const Member& m) {
        choose(m);
        ASSERT_TRUE(tickUntil([&] { return game(m.name) != nullptr; }, 60)) << m.name;
        tick();
    }
    // The game's clip sent to `label`: the game ends there.
    void endGame(const Member& m, const std::string& label) {
        clip(m.clip)->gotoAndStop(label);
        tick();
    }
    // The member stopped on its way back, tapped, and home at rest.
    void tapReturning(const Member& m) {
        const std::string stop = platform::cat("D07-", m.name, "-prichodstop");
        ASSERT_TRUE(tickUntil([&] { return at(stop); }, 60)) << m.name;
        tick(3);
        ASSERT_TRUE(at(stop));
        ASSERT_TRUE(shown("button"));
        tapOn("button");
        EXPECT_EQ(playing(Level04Scene07::MEMBER_CHANNEL), m.tapSound);
        ASSERT_TRUE(tickUntil([&] { return at("D07"); }, 60));
        tick(2);
    }
};

TEST_F(Level04Scene07Test, ArrivalFromTheSquareAndAResumedRestBothStartTheRoomMusic) {
    // Resumed: at rest at once, no door sound.
    ASSERT_NE(resume(HOUSE), nullptr);
    tick();
    EXPECT_TRUE(at("D07"));
    EXPECT_TRUE(restArmed());
    EXPECT_TRUE(record(HOUSE)["visited"].toBoolean());
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "07podklad_v_mistnosti");

    // From the square: the walk in with the door sound; the room armed only at rest.
    sounds()->playSound("podklad_mesto", 0, Level04SoundManager::ENDLESS, 0);
    ASSERT_NE(arrive(HOUSE, 22), nullptr);
    EXPECT_GE(movie()->currentFrame(), frameOf("D07-prichod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "07vstup_a_vystup");
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "07podklad_v_mistnosti");
    EXPECT_FALSE(house()->travelButtonsAllowed());
    advance(0.4);
    EXPECT_EQ(playing(0), "");
    ASSERT_TRUE(tickUntil([&] { return at("D07"); }, 60));
    tick();
    EXPECT_TRUE(restArmed());
}

TEST_F(Level04Scene07Test, EachMemberPlaysItsGameComesBackOnATapAndTheFifthGivesTheCard) {
    atRest();
    size_t started = 0;
    for (const auto& m : MEMBERS) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(card("opilci").toInt(), 0);
        ASSERT_NO_FATAL_FAILURE(choose(m));
        // Walking off: nothing of the room responds, the room music gives way to the transition.
        EXPECT_GE(movie()->currentFrame(), frameOf(platform::cat("D07-", m.name, "-odchod")));
        EXPECT_FALSE(house()->travelButtonsAllowed());
        EXPECT_FALSE(shown("skupinkaSelect"));
        EXPECT_FALSE(shown("opilecVlevo.button"));
        EXPECT_EQ(playing(Level04Scene07::TRANSITION_CHANNEL), "07prechod");
        ASSERT_TRUE(tickUntil([&] { return game(m.name) != nullptr; }, 60));
        tick(2);
        // The game: one, on its own label, with the close button.
        EXPECT_TRUE(at(platform::cat("D07-", m.name, "-bublina")));
        EXPECT_EQ(games(), 1);
        // The game label is handled at once inside the jump and again on the next frame: one game made.
        EXPECT_EQ(house()->entities().size(), ++started);
        EXPECT_EQ(record(HOUSE)["state"].toString(), m.name);
        EXPECT_TRUE(shown("closeText"));
        EXPECT_TRUE(shown("closeButton"));
        EXPECT_FALSE(house()->travelButtonsAllowed());
        EXPECT_EQ(game(m.name)->movie(), clip(m.clip));
        // The game runs a while on the house's movie: every clip it drives is where it looks for it.
        {
            platform::LogCapture log;
            tick(40);
            EXPECT_FALSE(log.contains("Uncaught error")) << log.lines().back();
            EXPECT_NE(game(m.name), nullptr);
        }

        endGame(m, m.ending);
        EXPECT_EQ(games(), 0);
        EXPECT_EQ(record(HOUSE)["state"].toString(), "");
        EXPECT_EQ(record(HOUSE)[m.name].toInt(), 1);
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), m.backSound);
        EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "07podklad_v_mistnosti");
        ASSERT_NO_FATAL_FAILURE(tapReturning(m));
        EXPECT_TRUE(restArmed());
    }
    EXPECT_GT(card("opilci").toInt(), 0);
    EXPECT_EQ(card("lastCard").toString(), "opilci");
    const int place = card("opilci").toInt();
    // Never again.
    ASSERT_NE(arrive(HOUSE, 22), nullptr);
    ASSERT_TRUE(tickUntil([&] { return at("D07"); }, 60));
    tick(2);
    EXPECT_TRUE(restArmed());
    EXPECT_EQ(card("opilci").toInt(), place);
}

TEST_F(Level04Scene07Test, AWonPoppyHeadGamePlaysTheFinaleEveryTimeAndTheChickenIsTaken) {
    atRest();
    const auto& m = member("makovice");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(play(m));
        sounds()->stopChannel(Level04SoundManager::DOOR_IN_CHANNEL);
        endGame(m, "vyhraend");
        EXPECT_EQ(record(HOUSE)["makovice"].toInt(), Level04Scene07::MAKOVICE_WON);
        EXPECT_GE(movie()->currentFrame(), frameOf("D07-finale01"));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
        ASSERT_TRUE(tickUntil([&] { return at("D07-finale01stop"); }, 60));
        tick(3);
        ASSERT_TRUE(at("D07-finale01stop"));
        record(1)["kure14"] = 0;
        tapOn("kureButton");
        EXPECT_FALSE(shown("kureButton"));
        EXPECT_EQ(record(1)["kure14"].toInt(), Level04Model::GONE);
        EXPECT_EQ(playing(Level04Scene07::MEMBER_CHANNEL), "07ziskaji_kure");
        ASSERT_TRUE(tickUntil([&] { return at("radostSound"); }, 60));
        tick();
        EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "juchu4");
        ASSERT_TRUE(tickUntil([&] { return at("D07"); }, 60));
        tick(2);
        EXPECT_TRUE(restArmed());
        EXPECT_EQ(level()->checkNumberFound(), 1);
    }
}

TEST_F(Level04Scene07Test, TheCloseButtonAbandonsAGameWithoutItsFlagOrTheFinale) {
    atRest([](Records& r) { r.at(HOUSE)["makovice"] = Level04Scene07::MAKOVICE_WON; });
    for (const char* name : {"houba", "makovice"}) {
        SCOPED_TRACE(name);
        const auto& m = member(name);
        ASSERT_NO_FATAL_FAILURE(play(m));
        tapOn("closeButton");
        EXPECT_EQ(games(), 0);
        EXPECT_EQ(record(HOUSE)["state"].toString(), "");
        EXPECT_EQ(record(HOUSE)["makovice"].toInt(), Level04Scene07::MAKOVICE_ENDED);
        EXPECT_GE(movie()->currentFrame(), frameOf(platform::cat("D07-", name, "-prichod")));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), m.backSound);
        ASSERT_NO_FATAL_FAILURE(tapReturning(m));
    }
    EXPECT_EQ(record(HOUSE)["houba"].toInt(), 0);
}

TEST_F(Level04Scene07Test, AGameRunningWhenTheHouseIsLeftStartsAfreshOnTheNextEntry) {
    ASSERT_NE(resume(HOUSE, [](Records& r) { r.at(HOUSE)["state"] = "vetev"; }), nullptr);
    EXPECT_TRUE(at("D07-vetev-bublina"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return house()->vetevBublina != nullptr; }, 5));
    tick(2);
    EXPECT_EQ(games(), 1);
    EXPECT_TRUE(shown("closeText"));
    auto first = house()->vetevBublina;
    tick(30);
    EXPECT_GT(clip("vetevBublina")->currentFrame(), 1);

    // Left while the game runs (the level changes scene): the game is dropped, `state` kept.
    ASSERT_NE(arrive(HOUSE, 22), nullptr);
    EXPECT_FALSE(first->movieFrameExecute);
    EXPECT_EQ(record(HOUSE)["state"].toString(), "vetev");
    EXPECT_TRUE(at("D07-vetev-bublina"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "");
    ASSERT_TRUE(tickUntil([&] { return house()->vetevBublina != nullptr; }, 5));
    EXPECT_NE(house()->vetevBublina, first);
    EXPECT_LE(clip("vetevBublina")->currentFrame(), 2);
    EXPECT_EQ(games(), 1);
}

TEST_F(Level04Scene07Test, TheDoorTakesThePartysTapWithItSoNoMemberCutsTheWalkOutShort) {
    atRest();
    tapOn("dvereButton");
    EXPECT_GE(movie()->currentFrame(), frameOf("D07-odchod"));
    EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "07vstup_a_vystup");
    EXPECT_FALSE(shown("skupinkaSelect"));
    // A tap where the party stands opens no picker.
    const auto party = child("skupinkaSelect");
    auto bounds = party->getBounds(&platform::Player::instance().stage());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    advance(0.3);
    EXPECT_FALSE(pickerOpen());
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 60));
    EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, HOUSE}}));
}

TEST_F(Level04Scene07Test, BackWithoutAGameOrACloseCaptionSkipsWhatIsMissing) {
    atRest();
    platform::LogCapture log;
    // At rest there is no game and no caption: the member walks back all the same.
    house()->back("pirko", true);
    EXPECT_TRUE(log.contains("initClose visibility:false"));
    EXPECT_GE(movie()->currentFrame(), frameOf("D07-pirko-prichod"));
    EXPECT_EQ(record(HOUSE)["state"].toString(), "");
    ASSERT_NO_FATAL_FAILURE(tapReturning(member("pirko")));
    // A name of no member only clears `state`.
    record(HOUSE)["state"] = "nobody";
    house()->back("nobody", false);
    tick();
    EXPECT_TRUE(at("D07"));
    EXPECT_EQ(record(HOUSE)["state"].toString(), "");
}

TEST_F(Level04Scene07Test, TheDrunkardsReactOnceAndTakeTapsAgainAtTheEndOfTheirReaction) {
    atRest();
    auto left = clip("opilecVlevo");
    auto right = clip("opilecVpravo");
    // The idle loops stay within their 50 frames.
    tick(60);
    EXPECT_LE(left->currentFrame(), Level04Scene07::IDLE_END);
    EXPECT_LE(right->currentFrame(), Level04Scene07::IDLE_END);
    sounds()->playSound("07chrapani_napravo", Level04Scene07::SNORE_CHANNEL, Level04SoundManager::ENDLESS, 0);

    tapOn("opilecVlevo.button");
    EXPECT_GE(left->currentFrame(), Level04Scene07::REACTION_FIRST);
    EXPECT_EQ(playing(Level04Scene07::LEFT_CHANNEL), "07poskoceninalevo");
    EXPECT_FALSE(shown("opilecVlevo.button"));
    tapOn("opilecVpravo.button");
    EXPECT_GE(right->currentFrame(), Level04Scene07::REACTION_FIRST);
    EXPECT_NE(playing(Level04Scene07::HICCUP_CHANNEL).find("07napravo_skytnuti"), std::string::npos);
    advance(0.6);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level04Scene07::SNORE_CHANNEL), 0);
    ASSERT_TRUE(tickUntil([&] { return right->currentFrame() < Level04Scene07::REACTION_FIRST; }, 40));
    EXPECT_TRUE(shown("opilecVlevo.button"));
    EXPECT_TRUE(shown("opilecVpravo.button"));
    advance(0.6);
    EXPECT_DOUBLE_EQ(sounds()->getVolume(Level04Scene07::SNORE_CHANNEL), 1);
}

}  // namespace
}  // namespace verdigrove::level04::testing
