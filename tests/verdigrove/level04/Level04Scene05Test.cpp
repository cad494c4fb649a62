// House 5 on its movie: the machine's runs through every head and lever (the body and legs tables),
// the pure chicken, frog and snail, the mutants and their end button, the animals on the levers, the
// room's rest with its delayed levers, the door, and the pulls and arming the machine ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/utils/Random.h"
#include "verdigrove/level04/scenes/Level04Scene05.h"

namespace verdigrove::level04::testing {
namespace {

using entities::Scene05Kourostroj;
using scenes::Level04Scene05;

// The body stage by the head's end label, and the legs stage by the body's: the label each lever
// (1, 2, 3) plays next.
const std::map<std::string, std::array<std::string, 3>> BODY_TABLE{
    {"D05-kure-hlavaend", {"D05-kur-hl+kur-tel", "D05-kur-hl+snek-tel", "D05-kur-hl+zab-tel"}},
    {"D05-zaba-hlavaend", {"D05-zab-hl+zab-tel", "D05-zab-hl+kur-tel", "D05-zab-hl+snek-tel"}},
    {"D05-snek-hlavaend", {"D05-snek-hl+snek-tel", "D05-snek-hl+zab-tel", "D05-snek-hl+kur-tel"}}};
const std::map<std::string, std::array<std::string, 3>> LEGS_TABLE{
    {"D05-kur-hl+kur-telend", {"D05-kur-hl+kur-te+zab", "D05-kur-hl+kur-te+kur", "D05-kur-hl+kur-te+snek"}},
    {"D05-snek-hl+kur-telend",
     {"D05-snek-hl+kur-tel+zab", "D05-snek-hl+kur-tel+kur", "D05-snek-hl+kur-tel+snek"}},
    {"D05-zab-hl+kur-telend",
     {"D05-zab-hl+kur-tel+zab", "D05-zab-hl+kur-tel+kur", "D05-zab-hl+kur-tel+snek"}},
    {"D05-kur-hl+zab-telend",
     {"D05-kur-hl+zab-tel+kur", "D05-kur-hl+zab-tel+snek", "D05-kur-hl+zab-tel+zab"}},
    {"D05-snek-hl+zab-telend",
     {"D05-snek-hl+zab-tel+kur", "D05-snek-hl+zab-tel+snek", "D05-snek-hl+zab-tel+zab"}},
    {"D05-zab-hl+zab-telend",
     {"D05-zab-hl+zab-tel+kur", "D05-zab-hl+zab-tel+snek", "D05-zab-hl+zab-tel+zab"}},
    {"D05-kur-hl+snek-telend",
     {"D05-kur-hl+snek-tel+snek", "D05-kur-hl+snek-tel+zab", "D05-kur-hl+snek-tel+kur"}},
    {"D05-snek-hl+snek-telend",
     {"D05-snek-hl+snek-tel+snek", "D05-snek-hl+snek-tel+zab", "D05-snek-hl+snek-tel+kur"}},
    {"D05-zab-hl+snek-telend",
     {"D05-zab-hl+snek-tel+snek", "D05-zab-hl+snek-tel+zab", "D05-zab-hl+snek-tel+kur"}}};
// The three pure animals and what their release writes.
const std::map<std::string, std::string> PURE{{"D05-kur-hl+kur-te+kur", "kure05"},
                                              {"D05-zab-hl+zab-tel+zab", "zaba"},
                                              {"D05-snek-hl+snek-tel+snek", "snek"}};
// A mutant's looping sounds by the animal of its head and of its legs, as the labels spell them.
const std::map<std::string, std::string> HEAD_LOOP{
    {"kur", "05kure_hlava"}, {"zab", "05zabi_hlava"}, {"snek", "05sneci_hlava"}};
const std::map<std::string, std::string> LEGS_LOOP{
    {"kur", "05kure_nohy"}, {"zab", "05zabi_nohy"}, {"snek", "05sneci_nohy"}};

class Level04Scene05Test : public Level04SceneTest {
  protected:
    std::shared_ptr<Level04Scene05> now() const { return scene<Level04Scene05>(); }
    std::shared_ptr<Scene05Kourostroj> machine() const { return now() ? now()->machine() : nullptr; }
    std::shared_ptr<platform::MovieClip> machineClip() const { return clip("kourostroj"); }
    bool doorOpen() const { return now() && now()->travelButtonsAllowed(); }
    int machineFrame(const std::string& label) const { return machine()->labels()->frame(label); }
    bool machineAt(const std::string& label) const {
        return machineClip()->currentFrame() == machineFrame(label);
    }
    int partFrame(int lever) const { return clip(platform::cat("kourostroj.n", lever))->currentFrame(); }
    bool idle() const {
        auto n1 = clip("kourostroj.n1");
        return n1->currentFrame() == 1 && !n1->isPlaying() && machineClip()->currentFrame() == 1;
    }

    // Resumed in house 5, the door open and the levers armed (half a second after the rest).
    void standAt5(const Prepare& prepare = {}) {
        resume(5, prepare);
        ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 5));
        tick(LEVER_FRAMES);
    }
    void pull(int lever) { tapOn(platform::cat("kourostroj.b", lever)); }
    // The next head the machine draws is `head` (0 chicken, 1 frog, 2 snail), on a fresh visit.
    static void seedHead(int head) {
        for (uint64_t seed = 1;; ++seed) {
            platform::Random::seed(seed);
            const double draw = platform::Random::random();
            if (int(3 * draw) == head) {
                platform::Random::seed(seed);
                return;
            }
        }
    }
    // Pulls a lever and waits for the stage it starts to end (the door back), or for a mutant to
    // stand; answers the stage's label.
    std::string pullAndWait(int lever) {
        pull(lever);
        EXPECT_FALSE(doorOpen());
        tickUntil([&] { return doorOpen() || mutantStands(); }, 200);
        return machine()->frameLabelCheck;
    }
    bool mutantStands() const {
        const auto& label = machine()->frameLabelCheck;
        // A legs stage ("...-tel+legs") standing on its end label.
        return machine()->strojLevel == 3 && std::count(label.begin(), label.end(), '+') == 2 &&
               machineAt(label + "end") && !machineClip()->isPlaying();
    }
    // A run to its creature: the head, then the levers for the body and the legs.
    std::string run(int bodyLever, int legsLever) {
        const std::string head = pullAndWait(2);
        pullAndWait(bodyLever);
        return pullAndWait(legsLever);
    }

    // Frames of the half second from the rest to the levers, and one more.
    static constexpr int LEVER_FRAMES = 14;
};

TEST_F(Level04Scene05Test, ResumedTheRoomRestsWithTheDoorOpenAndTheLeversArmHalfASecondLater) {
    platform::LogCapture log;
    resume(5);
    EXPECT_TRUE(record(5)["visited"].toBoolean());
    EXPECT_EQ(movie()->currentFrame(), frameOf("D05"));
    EXPECT_EQ(playing(8), "");
    EXPECT_EQ(playing(6), "05podklad");
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 2));
    // Not yet: a pull finds no lever.
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 0);
    EXPECT_EQ(countLines(log, "addButtons"), 0u);
    tick(LEVER_FRAMES);
    EXPECT_EQ(countLines(log, "addButtons"), 1u);
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 1);
    EXPECT_EQ(playing(14), "05zatroubeni_uprostred");
    EXPECT_FALSE(doorOpen());
}

TEST_F(Level04Scene05Test, FromTheSquareTheDoorAndLeversWaitForTheEndOfTheWalkIn) {
    platform::LogCapture log;
    arrive(5, 22, 5);
    EXPECT_EQ(playing(8), "05prichod_a_odchod");
    EXPECT_FALSE(doorOpen());
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("D05"));
    // The rest is reached twice (inside the jump and on the next frame): one arming, once.
    tick(LEVER_FRAMES);
    EXPECT_EQ(countLines(log, "addButtons"), 1u);
    pull(1);
    EXPECT_EQ(machine()->strojLevel, 1);
    EXPECT_EQ(playing(14), "05zatroubeni_dole");
}

TEST_F(Level04Scene05Test, EveryHeadAndLeverMakesTheCreatureOfTheBodyAndLegsTables) {
    standAt5();
    std::set<std::tuple<std::string, int, int>> missing;
    for (const auto& [head, bodies] : BODY_TABLE)
        for (int body = 1; body <= 3; ++body)
            for (int legs = 1; legs <= 3; ++legs)
                missing.emplace(head, body, legs);
    std::string lastHead;
    for (int runs = 0; !missing.empty() && runs < 120; ++runs) {
        const std::string head = pullAndWait(2) + "end";
        ASSERT_TRUE(BODY_TABLE.count(head)) << head;
        // Two runs of one visit never start with the same head.
        EXPECT_NE(head, lastHead);
        lastHead = head;
        EXPECT_TRUE(machineAt(head));
        // The first uncovered choice for this head (any, once all are covered).
        int body = 1, legs = 1;
        for (const auto& [h, b, l] : missing) {
            if (h != head) continue;
            body = b;
            legs = l;
            break;
        }
        SCOPED_TRACE(head + platform::cat(" ", body, " ", legs));
        missing.erase({head, body, legs});
        const std::string bodyLabel = pullAndWait(body);
        EXPECT_EQ(bodyLabel, BODY_TABLE.at(head)[size_t(body - 1)]);
        EXPECT_TRUE(machineAt(bodyLabel + "end"));
        EXPECT_TRUE(doorOpen());
        const std::string creature = pullAndWait(legs);
        ASSERT_EQ(creature, LEGS_TABLE.at(bodyLabel + "end")[size_t(legs - 1)]);
        if (PURE.count(creature)) {
            // Released (or made before): the machine is back at its start, the door open.
            EXPECT_TRUE(doorOpen());
            EXPECT_EQ(machineClip()->currentFrame(), 1);
            const std::string& key = PURE.at(creature);
            EXPECT_NE((key == "kure05" ? record(1) : record(5))[key].toInt(), 0);
        } else {
            ASSERT_TRUE(mutantStands());
            EXPECT_FALSE(doorOpen());
            const size_t headStart = creature.find('-') + 1;
            EXPECT_EQ(playing(11),
                      HEAD_LOOP.at(creature.substr(headStart, creature.find("-hl") - headStart)));
            EXPECT_EQ(playing(12), LEGS_LOOP.at(creature.substr(creature.rfind('+') + 1)));
            tapOn("kourostroj.endButton");
            EXPECT_EQ(playing(13), "05zrusime_mutanta");
            ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 60));
            EXPECT_EQ(machineClip()->currentFrame(), 1);
        }
        ASSERT_TRUE(tickUntil([&] { return idle(); }, 60));
        EXPECT_EQ(machine()->strojLevel, 0);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " choices never made";
}

TEST_F(Level04Scene05Test, APureChickenWaitsInTheRoomUntilThePartyTakesItHome) {
    standAt5([](Records& r) { chickensHome(r, 3); });
    seedHead(Scene05Kourostroj::KURE);
    EXPECT_EQ(pullAndWait(1), "D05-kure-hlava");
    EXPECT_EQ(pullAndWait(1), "D05-kur-hl+kur-tel");
    pull(2);
    auto chicken = clip("kourostroj.kure");
    ASSERT_TRUE(tickUntil([&] { return record(1)["kure05"].toInt() == 1; }, 80));
    EXPECT_EQ(playing(4), "05kure_sestaveni");
    EXPECT_TRUE(chicken->visible());
    EXPECT_EQ(machineClip()->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return chicken->currentFrame() == Scene05Kourostroj::KURE_WAIT; }, 60));
    tick(3);
    EXPECT_EQ(chicken->currentFrame(), Scene05Kourostroj::KURE_WAIT);
    ASSERT_TRUE(tickUntil([&] { return idle(); }, 60));
    EXPECT_TRUE(doorOpen());

    tapOn("kourostroj.kure.button");
    EXPECT_EQ(record(1)["kure05"].toInt(), Level04Model::GONE);
    EXPECT_FALSE(doorOpen());
    // The levers are disarmed with the door.
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 0);
    // The bar counts the chicken: four home.
    EXPECT_EQ(level()->checkNumberFound(), 4);
    auto digits = std::dynamic_pointer_cast<platform::MovieClip>(
        std::dynamic_pointer_cast<platform::MovieClip>(level()->objectivesSprite->getChildByName("kurata"))
            ->getChildByName("cisla"));
    EXPECT_EQ(digits->currentFrame(), 5);
    // A fifth of a second later the chicken walks off and the party cheers, back at rest after it.
    ASSERT_TRUE(tickUntil([&] { return movie()->currentFrame() >= frameOf("radost"); }, 10));
    ASSERT_TRUE(tickUntil([&] { return playing(18) == "juchu3"; }, 10));
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 40));
    EXPECT_EQ(movie()->currentFrame(), frameOf("D05"));
    ASSERT_TRUE(tickUntil([&] { return !chicken->visible(); }, 60));
    EXPECT_EQ(chicken->currentFrame(), Scene05Kourostroj::KURE_GONE);
    tick(LEVER_FRAMES);
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 1);
}

TEST_F(Level04Scene05Test, AWaitingChickenIsRestoredAndATakenOneNeverComesBack) {
    standAt5([](Records& r) { r[1]["kure05"] = 1; });
    auto chicken = clip("kourostroj.kure");
    EXPECT_TRUE(chicken->visible());
    EXPECT_EQ(chicken->currentFrame(), Scene05Kourostroj::KURE_WAIT);
    tapOn("kourostroj.kure.button");
    EXPECT_EQ(record(1)["kure05"].toInt(), Level04Model::GONE);

    // Taken: hidden on the next visit, and a pure chicken only plays the cancel.
    TearDown();
    SetUp();
    standAt5([](Records& r) { r[1]["kure05"] = Level04Model::GONE; });
    chicken = clip("kourostroj.kure");
    EXPECT_FALSE(chicken->visible());
    seedHead(Scene05Kourostroj::KURE);
    pullAndWait(2);
    pullAndWait(1);
    pull(2);
    ASSERT_TRUE(tickUntil([&] { return playing(13) == "05zrusime_mutanta"; }, 60));
    EXPECT_EQ(record(1)["kure05"].toInt(), Level04Model::GONE);
    EXPECT_FALSE(chicken->visible());
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 60));
    EXPECT_EQ(machineClip()->currentFrame(), 1);
    EXPECT_FALSE(child("kourostroj.endButton")->visible());
    ASSERT_TRUE(tickUntil([&] { return idle(); }, 60));
}

TEST_F(Level04Scene05Test, APureFrogAndSnailEachEarnTheirCardOnceAndSitAtTheirFirstPlace) {
    struct Case {
        int head, bodyLever, legsLever;
        const char* key;
        const char* card;
        const char* sound;
        int channel, place;
    };
    for (const Case& c : {Case{Scene05Kourostroj::ZABA, 1, 3, "zaba", "zabaKour", "05zaba_sestaveni", 4, 16},
                          Case{Scene05Kourostroj::SNEK, 1, 1, "snek", "snekKour", "05snek_spadne", 3, 36}}) {
        SCOPED_TRACE(c.key);
        for (bool madeBefore : {false, true}) {
            SCOPED_TRACE(madeBefore);
            TearDown();
            SetUp();
            // Made before, it sits at its first place, on no lever.
            const int place = madeBefore ? 1 : 0;
            standAt5([&](Records& r) { r[5][c.key] = place; });
            const int cards = global()["cardIndex"].toInt();
            seedHead(c.head);
            pullAndWait(2);
            pullAndWait(c.bodyLever);
            pull(c.legsLever);
            ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 80));
            EXPECT_EQ(machineClip()->currentFrame(), 1);
            EXPECT_EQ(playing(c.channel), madeBefore ? "" : c.sound);
            if (madeBefore) {
                EXPECT_EQ(playing(13), "05zrusime_mutanta");
                EXPECT_EQ(record(5)[c.key].toInt(), place);
                EXPECT_EQ(global()["cardIndex"].toInt(), cards);
                EXPECT_EQ(card(c.card).toInt(), 0);
                continue;
            }
            EXPECT_EQ(card(c.card).toInt(), cards + 1);
            EXPECT_EQ(global()["lastCard"].toString(), c.card);
            auto animal = clip(std::string("kourostroj.") + c.key);
            ASSERT_TRUE(tickUntil([&] { return !animal->isPlaying(); }, 60));
            EXPECT_EQ(animal->currentFrame(), c.place);
            EXPECT_EQ(record(5)[c.key].toInt(), 1);
        }
    }
}

TEST_F(Level04Scene05Test, ATappedFrogHopsToItsNextPlaceAndFromTheLastBackToTheFirst) {
    for (int place = 1; place <= 4; ++place) {
        SCOPED_TRACE(place);
        TearDown();
        SetUp();
        standAt5([place](Records& r) { r[5]["zaba"] = place; });
        auto frog = clip("kourostroj.zaba");
        EXPECT_EQ(frog->currentFrame(), Scene05Kourostroj::ZABA_PLACES[size_t(place - 1)]);
        // Tapped where no lever lies under it.
        tapOn("kourostroj.zaba.button");
        EXPECT_EQ(playing(4), "05zaba_animace");
        // The place is written on arrival only.
        EXPECT_EQ(record(5)["zaba"].toInt(), place);
        const int next = place % 4 + 1;
        ASSERT_TRUE(tickUntil([&] { return record(5)["zaba"].toInt() == next; }, 80));
        EXPECT_EQ(frog->currentFrame(), Scene05Kourostroj::ZABA_PLACES[size_t(next - 1)]);
        tick(3);
        EXPECT_FALSE(frog->isPlaying());
    }
}

TEST_F(Level04Scene05Test, ATappedSnailCrawlsOnWithTheSoundOfItsPlace) {
    const char* sounds[] = {"05snek_leze_doleva", "05snek_spadne", "05snek_leze_doprava", "05snek_spadne"};
    for (int place = 1; place <= 4; ++place) {
        SCOPED_TRACE(place);
        TearDown();
        SetUp();
        standAt5([place](Records& r) { r[5]["snek"] = place; });
        tapOn("kourostroj.snek.button");
        EXPECT_EQ(playing(3), sounds[place - 1]);
        const int next = place % 4 + 1;
        ASSERT_TRUE(tickUntil([&] { return record(5)["snek"].toInt() == next; }, 260));
        EXPECT_EQ(clip("kourostroj.snek")->currentFrame(), Scene05Kourostroj::SNEK_PLACES[size_t(next - 1)]);
    }
}

TEST_F(Level04Scene05Test, APullOnALeverAnAnimalSitsOnMovesTheAnimalAndNothingElse) {
    // The frog at place 2 and the snail at place 3 both sit on lever 1: the frog goes first.
    standAt5([](Records& r) {
        r[5]["zaba"] = 2;
        r[5]["snek"] = 3;
    });
    auto frog = clip("kourostroj.zaba");
    auto snail = clip("kourostroj.snek");
    pull(1);
    EXPECT_EQ(playing(4), "05zaba_animace");
    EXPECT_EQ(playing(14), "");
    EXPECT_EQ(machine()->strojLevel, 0);
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(frog->isPlaying());
    EXPECT_FALSE(snail->isPlaying());
    ASSERT_TRUE(tickUntil([&] { return record(5)["zaba"].toInt() == 3; }, 40));
    // Lever 1 now carries only the snail; lever 3 the frog.
    pull(1);
    EXPECT_EQ(playing(3), "05snek_leze_doprava");
    EXPECT_TRUE(snail->isPlaying());
    pull(3);
    EXPECT_EQ(playing(4), "05zaba_animace");
    EXPECT_EQ(machine()->strojLevel, 0);
    ASSERT_TRUE(tickUntil([&] { return record(5)["zaba"].toInt() == 4; }, 40));
    // The levers stayed armed: with no animal on it, lever 3 pulls.
    ASSERT_TRUE(tickUntil([&] { return record(5)["snek"].toInt() == 4; }, 200));
    pull(1);
    EXPECT_EQ(machine()->strojLevel, 1);
    EXPECT_EQ(playing(14), "05zatroubeni_dole");
}

TEST_F(Level04Scene05Test, AMutantKeepsTheDoorShutUntilItsEndButtonCancelsIt) {
    standAt5();
    seedHead(Scene05Kourostroj::SNEK);
    pullAndWait(2);
    pullAndWait(2);
    // Snail head, frog body, chicken legs: a mutant.
    EXPECT_EQ(pullAndWait(1), "D05-snek-hl+zab-tel+kur");
    ASSERT_TRUE(mutantStands());
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(11), "05sneci_hlava");
    EXPECT_EQ(playing(12), "05kure_nohy");
    // The levers wait for the cancel.
    pull(1);
    EXPECT_EQ(machine()->strojLevel, 3);
    tapOn("kourostroj.endButton");
    EXPECT_EQ(playing(13), "05zrusime_mutanta");
    EXPECT_EQ(machine()->strojLevel, 0);
    EXPECT_TRUE(machineClip()->isPlaying());
    // A second tap on the end button does nothing.
    tick();
    sounds()->stopChannel(13);
    tapOn("kourostroj.endButton");
    EXPECT_EQ(playing(13), "");
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 40));
    EXPECT_EQ(machineClip()->currentFrame(), 1);
    tick(12);
    EXPECT_EQ(playing(11), "");
    EXPECT_EQ(playing(12), "");
    ASSERT_TRUE(tickUntil([&] { return idle(); }, 60));
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 1);
}

TEST_F(Level04Scene05Test, APullBeforeTheMachineHasComeToRestIsIgnored) {
    standAt5();
    seedHead(Scene05Kourostroj::ZABA);
    // Every lever, armed again (as the room's rest arms them) while `moving` holds, pulls nothing.
    auto pullsAreIgnored = [&](const std::function<bool()>& moving) {
        ASSERT_TRUE(tickUntil(moving, 60));
        machine()->addButtons();
        const int level = machine()->strojLevel;
        const bool door = doorOpen();
        for (int lever = 1; lever <= 3; ++lever) {
            SCOPED_TRACE(lever);
            sounds()->stopChannel(14);
            platform::LogCapture log;
            pull(lever);
            EXPECT_EQ(machine()->strojLevel, level);
            EXPECT_EQ(playing(14), "");
            EXPECT_EQ(doorOpen(), door);
            EXPECT_EQ(countPrefix(log, platform::cat("b", lever, "Handler strojLevel:")), 0u);
        }
    };
    pull(2);
    ASSERT_EQ(machine()->strojLevel, 1);
    pullsAreIgnored([&] { return partFrame(2) > 5; });
    // The head's run goes on as if nothing had happened.
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 80));
    EXPECT_EQ(machine()->frameLabelCheck, "D05-zaba-hlava");
    pull(1);
    ASSERT_EQ(machine()->strojLevel, 2);
    pullsAreIgnored([&] { return partFrame(1) > 35; });
    // The part clips at rest again before the body's animation has ended.
    pullsAreIgnored([&] {
        return machineClip()->isPlaying() && partFrame(1) == Scene05Kourostroj::REST[Scene05Kourostroj::ZABA];
    });
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 80));
    EXPECT_EQ(machine()->frameLabelCheck, "D05-zab-hl+zab-tel");
    EXPECT_TRUE(machineAt("D05-zab-hl+zab-telend"));
    // Levers 3: the pure frog.
    pull(3);
    EXPECT_EQ(machine()->strojLevel, 3);
    ASSERT_TRUE(tickUntil([&] { return record(5)["zaba"].toInt() == 1; }, 120));
}

TEST_F(Level04Scene05Test, TheDoorWalksOutToTheSquareAndCancelsALeverArmingStillToCome) {
    platform::LogCapture log;
    resume(5);
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 2));
    level()->holdChanges = true;
    tapOn("dvereButton");
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(playing(9), "05prichod_a_odchod");
    tick(LEVER_FRAMES);
    EXPECT_EQ(countLines(log, "addButtons"), 0u);
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 0);
    ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
    EXPECT_EQ(level()->heldChanges[0], std::make_pair(22, 5));
}

TEST_F(Level04Scene05Test, LeavingWhileTheLeversWaitToBeArmedEndsTheArming) {
    resume(5);
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 2));
    auto gone = now();
    auto machineOfVisit = machine();
    ASSERT_GT(gone->schedule().pendingTweens(), 0);
    platform::LogCapture log;
    gone->destroy(true, false);
    EXPECT_EQ(gone->schedule().pendingTweens(), 0);
    EXPECT_EQ(gone->machine(), nullptr);
    EXPECT_FALSE(machineOfVisit->movieFrameExecute);
    tick(LEVER_FRAMES + 10);
    EXPECT_EQ(countLines(log, "addButtons"), 0u);
    EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
}

TEST_F(Level04Scene05Test, ATeardownBeforeTheSetUpFindsNoMachineToStop) {
    resume(5);
    // A house 5 that never got its movie's second frame: no machine was made.
    auto early = std::make_shared<Level04Scene05>();
    platform::Player::instance().stage().addChild(early);
    early->setLevel(level());
    platform::LogCapture log;
    EXPECT_NO_THROW(early->destroy(true, false));
    EXPECT_EQ(early->machine(), nullptr);
    EXPECT_EQ(countPrefix(log, "Uncaught error"), 0u);
}

TEST_F(Level04Scene05Test, ANewVisitStartsTheMachineAfreshWithTheAnimalsWhereTheModelHasThem) {
    standAt5();
    seedHead(Scene05Kourostroj::SNEK);
    pullAndWait(2);
    pullAndWait(1);
    ASSERT_EQ(machine()->strojLevel, 2);
    // Between two stages the door is open: the party leaves and comes back.
    record(5)["zaba"] = 4;
    record(5)["snek"] = 2;
    arrive(5, 22, 5);
    ASSERT_TRUE(tickUntil([&] { return doorOpen(); }, 40));
    EXPECT_EQ(machine()->strojLevel, 0);
    EXPECT_EQ(machine()->frameLabelCheck, "");
    EXPECT_EQ(clip("kourostroj.zaba")->currentFrame(), Scene05Kourostroj::ZABA_PLACES[3]);
    EXPECT_EQ(clip("kourostroj.snek")->currentFrame(), Scene05Kourostroj::SNEK_PLACES[1]);
    EXPECT_FALSE(clip("kourostroj.kure")->visible());
    tick(LEVER_FRAMES);
    pull(2);
    EXPECT_EQ(machine()->strojLevel, 1);
}

}  // namespace
}  // namespace verdigrove::level04::testing
