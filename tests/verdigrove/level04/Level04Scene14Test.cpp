// House 14 on its real movie (data/04/4_14): the landing prediction; the resumed rests and the walk
// in; the training, the rules and the picker; the ball's rules (floor, walls, net, rest and the point
// it decides, serves, controls); the opponent's reach; a match won with the mushroom by a finger that
// follows the ball, and the chicken; each member's failure and the lost match; a point decided once;
// and the calls still pending when the house is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "House14TestSupport.h"
#include "Level04TestSupport.h"
#include "platform/core/Log.h"
#include "platform/runtime/Player.h"
#include "platform/utils/Random.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"

namespace verdigrove::level04::testing {
namespace {

using scenes::Level04Scene14;

// Serves as the house's record key and as the scene number passed to resume and arrive. The door's
// held change pairs it with 22, the square the walk in comes from.
constexpr int HOUSE14 = 14;

// ---- The landing prediction ----

TEST(Scene14Prediction, FollowsTheBallOnWholePixelsUntilItFallsThroughY300) {
    // Straight up and down: no sideways travel.
    EXPECT_EQ(Level04Scene14::computeDistance(600, 290, 0, -12, 0.5), 0);
    // Four pixels a step for as many steps as the ball needs to come back down through 300.
    const int steps = Level04Scene14::computeDistance(600, 290, 1, -12, 0.5);
    // With a rise of 12 and gravity 0.5, the ball climbs for 24 steps before its speed reaches 0
    // and needs about as many to fall back past 300. One pixel a step therefore has to add up to
    // more than 40.
    EXPECT_GT(steps, 40);
    // Nothing turns this ball, so the sum has to scale with the sideways speed: four pixels a step
    // gives exactly four times the one-pixel count found above.
    EXPECT_EQ(Level04Scene14::computeDistance(600, 290, 4, -12, 0.5), 4 * steps);
    // The left wall turns the ball, but the prediction adds the speed before the turn.
    EXPECT_EQ(Level04Scene14::computeDistance(180, 290, -20, 5, 0.5), -20);
    // The net's side turns a low ball; the sum still counts the step into the net.
    EXPECT_EQ(Level04Scene14::computeDistance(440, 299, 15, 1, 0.5), 15);
}

// This test only finishes if computeDistance returns at all. A ball dropped at x 470 with no
// sideways speed would otherwise keep bouncing in place on the net top.
TEST(Scene14Prediction, ABallBalancingOnTheNetTopStillGivesAnAnswer) {
    // Without sideways speed the ball would bounce on the net top for ever.
    EXPECT_EQ(Level04Scene14::computeDistance(470, 230, 0, 3, 0.5), 0);
}

// ---- The house ----

class Level04Scene14Test : public House14Test {};

// ---- Rests ----

TEST_F(Level04Scene14Test, AResumedGameRestsWhereTheMatchAndTheChickenLeftIt) {
    // vyhra, pravidla and kure13 are the record values set before the resume; rest is the rest the
    // house must stand at two frames later.
    struct Case {
        int vyhra, pravidla, kure13;
        const char* rest;
    };
    // Traced: with no rules known the house rests at D14. With the rules known and kure13 at 0 it
    // waits at the crossroads. vyhra 1 with kure13 0 replays the win at vyhra1. Any case with
    // kure13 at 20 rests at D14, and so does vyhra 2.
    for (const auto& c : {Case{0, 0, 0, "D14"}, Case{0, 1, 0, "D14-rozcesti02"}, Case{0, 1, 20, "D14"},
                          Case{1, 1, 0, "vyhra1"}, Case{1, 1, 20, "D14"}, Case{2, 1, 0, "D14"}}) {
        SCOPED_TRACE(c.rest);
        // The callback edits the saved records before the house is resumed, so the house reads
        // these values as if they had been saved.
        ASSERT_NE(resume(HOUSE14,
                         [&](Records& r) {
                             r.at(HOUSE14)["vyhra"] = c.vyhra;
                             r.at(HOUSE14)["pravidla"] = c.pravidla;
                             r.at(1)["kure13"] = c.kure13;
                         }),
                  nullptr);
        // Two frames let the resumed house jump to its rest before it is checked.
        tick(2);
        EXPECT_TRUE(at(c.rest));
        // Each resume marks the house as visited, whichever rest it chooses.
        EXPECT_TRUE(record(HOUSE14)["visited"].toBoolean());
        EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "14podklad_nez_se_hraje");
        // The test world is torn down and rebuilt so the next case's resume starts from fresh
        // records and a fresh movie.
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene14Test, BeforeTheRulesOnlyTheTrainingButtonAndTheDoorReact) {
    ASSERT_NO_FATAL_FAILURE(atRest("D14"));
    // Before the rules are known the door stays usable and the training runs on its own.
    EXPECT_TRUE(house()->travelButtonsAllowed());
    EXPECT_TRUE(shown("konecTreninguButton"));
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_TRUE(shown("trenink"));
    EXPECT_FALSE(shown("protihracPlac"));
    // The training's ball sounds follow its frames.
    clip("trenink")->gotoAndStop(15);
    tick();
    EXPECT_EQ(playing(Level04Scene14::WHISTLE_CHANNEL), "14mic_od_zdi");
}

TEST_F(Level04Scene14Test, WithTheChickenTakenTheOpponentCriesAndNoMemberIsPicked) {
    // Knowing the rules would normally lead to the picker; with the chicken GONE the house shows
    // the crying opponent instead, with no training and no picker.
    ASSERT_NO_FATAL_FAILURE(atRest("D14", [](Records& r) {
        rulesKnown(r);
        r.at(1)["kure13"] = Level04Model::GONE;
    }));
    EXPECT_EQ(playing(Level04Scene14::VOICE_CHANNEL), "14plac");
    EXPECT_TRUE(shown("protihracPlac"));
    EXPECT_FALSE(shown("trenink"));
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

TEST_F(Level04Scene14Test, FromTheSquareThePartyWalksInAndEndsTheTrainingAtItsNextBreak) {
    ASSERT_NE(arrive(HOUSE14, 22, 0), nullptr);
    // Holding changes keeps later scene changes in heldChanges instead of carrying them out, so
    // the test can watch the walk out without leaving the house.
    level()->holdChanges = true;
    EXPECT_EQ(playing(Level04SoundManager::DOOR_IN_CHANNEL), "14prichod_a_odchod");
    // The walk in must end at D14 with the door buttons re-enabled within 60 frames.
    ASSERT_TRUE(tickUntil([&] { return at("D14") && house()->travelButtonsAllowed(); }, 60));
    // Asked at the training's frame 50: the end waits for its frame 92.
    clip("trenink")->gotoAndPlay(50);
    tapOn("konecTreninguButton");
    // The tap records the rules as known at once, though the walk to the crossroads starts later.
    EXPECT_EQ(record(HOUSE14)["pravidla"].toInt(), 1);
    EXPECT_FALSE(shown("konecTreninguButton"));
    EXPECT_FALSE(house()->travelButtonsAllowed());
    // Through frame 91 the house is still at D14. Only the frame after it, the training's frame
    // 92, leaves the rest.
    ASSERT_TRUE(tickUntil([&] { return clip("trenink")->currentFrame() == 91; }, 60));
    EXPECT_TRUE(at("D14"));
    tick();
    EXPECT_FALSE(at("D14"));
    // The end request is cleared once it has been carried out, so a later break does not end the
    // training again.
    EXPECT_FALSE(house()->konecTreningu);
    // The rules are told on the way to the crossroads, where the party waits to be picked.
    ASSERT_TRUE(tickUntil([&] { return at("D14-rozcesti02"); }, 80));
    tick();
    EXPECT_TRUE(shown("skupinkaSelect"));
    EXPECT_TRUE(house()->travelButtonsAllowed());
}

TEST_F(Level04Scene14Test, AtTheCrossroadsTheButtonPointsTheArrowAndAMovingArrowIsNotRestarted) {
    ASSERT_NO_FATAL_FAILURE(atRest("D14-rozcesti02", rulesKnown));
    EXPECT_TRUE(shown("skupinkaSelect"));
    tapOn("konecTreninguButton");
    // The first tap sets the arrow moving and plays its sound on the whistle channel.
    const int frame = clip("chooserArrow")->currentFrame();
    EXPECT_GT(frame, 1);
    EXPECT_EQ(playing(Level04Scene14::WHISTLE_CHANNEL), "sipka");
    tick(5);
    tapOn("konecTreninguButton");
    // The second tap must leave the running arrow alone. Its frame keeps counting from where it
    // was instead of jumping back to the start.
    EXPECT_EQ(clip("chooserArrow")->currentFrame(), frame + 7);
    // The arrow plays once round and stops on frame 1, ready for the next tap.
    ASSERT_TRUE(tickUntil([&] { return clip("chooserArrow")->currentFrame() == 1; }, 70));
    EXPECT_FALSE(clip("chooserArrow")->isPlaying());
}

TEST_F(Level04Scene14Test, AfterTheRulesTheWalkInStopsAtTheTrainingWithThePartyReady) {
    ASSERT_NE(arrive(HOUSE14, 22, 0, rulesKnown), nullptr);
    level()->holdChanges = true;
    // After the rules the walk in ends at D14 itself rather than at the crossroads. One more frame
    // then shows the picker there.
    ASSERT_TRUE(tickUntil([&] { return at("D14") && house()->travelButtonsAllowed(); }, 60));
    tick();
    EXPECT_TRUE(shown("skupinkaSelect"));
    tapOn("konecTreninguButton");
    EXPECT_GT(clip("chooserArrow")->currentFrame(), 1);
    // Pointing the arrow from D14 keeps the house at that rest.
    EXPECT_TRUE(at("D14"));
}

TEST_F(Level04Scene14Test, TheDoorLeavesByTheWalkOfTheRestItStandsAt) {
    for (const bool crossroads : {false, true}) {
        SCOPED_TRACE(crossroads);
        ASSERT_NO_FATAL_FAILURE(
            atRest(crossroads ? "D14-rozcesti02" : "D14", crossroads ? Prepare(rulesKnown) : Prepare()));
        tapOn("dvereButton");
        // The door disables the buttons at once so a second tap cannot start a second walk out.
        EXPECT_FALSE(house()->travelButtonsAllowed());
        EXPECT_FALSE(shown("konecTreninguButton"));
        EXPECT_EQ(playing(Level04SoundManager::DOOR_OUT_CHANNEL), "14prichod_a_odchod");
        const std::string walk = crossroads ? "D14-odchod02end" : "D14-odchodend";
        // The change is held, not performed, so the wait ends as soon as the walk out asks to
        // leave.
        ASSERT_TRUE(tickUntil([&] { return !level()->heldChanges.empty(); }, 40));
        EXPECT_TRUE(at(walk));
        // The walk out asks for one change only, and it is the pair (22, HOUSE14).
        EXPECT_EQ(level()->heldChanges, (std::vector<std::pair<int, int>>{{22, HOUSE14}}));
        TearDown();
        SetUp();
    }
}

// ---- The picker and the kick-off ----

TEST_F(Level04Scene14Test, APickedMemberIsSetUpAfterTheWipeAndTheOpponentServesAfterTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    EXPECT_EQ(playing(Level04Scene14::MATCH_MUSIC_CHANNEL), "14podklad_hraje_se");
    EXPECT_FALSE(h->travelButtonsAllowed());
    EXPECT_FALSE(shown("konecTreninguButton"));
    EXPECT_FALSE(shown("skupinkaSelect"));
    // After the wipe the picked member stands at its start position and the opponent stands at
    // 328. The ball stays hidden until the countdown runs out.
    EXPECT_EQ(child("krok")->x(), Level04Scene14::MEMBER_START_X);
    EXPECT_EQ(child("protihrac")->x(), 328);
    EXPECT_FALSE(shown("mic"));
    // The countdown begins above 100; untilServe runs the frames until the opponent serves.
    EXPECT_GT(h->beginCounter, 100);
    ASSERT_NO_FATAL_FAILURE(untilServe());
    EXPECT_EQ(h->loptaInited, 1);
    EXPECT_FALSE(shown("rozehrani"));
    EXPECT_TRUE(shown("rozhodci"));
    EXPECT_TRUE(shown("mic"));
    // The first serve's sideways speed is drawn between 4 and 8 pixels a frame.
    EXPECT_GE(h->velX, 4);
    EXPECT_LT(h->velX, 8);
}

// ---- The ball's rules ----

TEST_F(Level04Scene14Test, TheBallBouncesOffWallsAndNet) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    struct Case {
        const char* what;
        double x, y, vx, vy;
        double wantX, wantVx, wantVy;
        // The net frame played shows which side was touched: 2 from the left or on a slow top hit,
        // 29 from the right or on a fast top hit.
        int netFrame;  // 0: the net is not touched
    };
    // velY is read after this step's gravity (0.5): 2.5 falls on the net top at 3.
    for (const auto& c : {Case{"right wall", 755, 200, 10, -10, 760, -9, -9.5, 0},
                          Case{"left wall", 175, 200, -10, -10, 170, 9, -9.5, 0},
                          Case{"net top slow", 480, 226, 1, 2.5, 481, 1, -5, 2},
                          Case{"net top fast", 460, 226, 1, 13.5, 461, 1, -7, 29},
                          Case{"net side from the left", 440, 300, 15, 0, 450, -15, 0.5, 2},
                          Case{"net side from the right", 500, 300, -15, 0, 490, 15, 0.5, 29}}) {
        // Traced for the right wall: x 755 plus 10 passes 760, so the ball is put back at 760. Its
        // sideways speed turns and loses a tenth (10 to -9), and gravity takes the fall speed from
        // -10 to -9.5.
        SCOPED_TRACE(c.what);
        // The net is reset to frame 1 before each case so the frame it shows afterwards comes from
        // this step's touch alone.
        clip("sit")->gotoAndStop(1);
        placeBall(c.x, c.y, c.vx, c.vy, 0);
        h->loptaHandler();
        // On the net side the ball is set back to the net's face, 450 from the left and 490 from
        // the right. The turned speed keeps its full size of 15.
        EXPECT_DOUBLE_EQ(ball()->x(), c.wantX);
        EXPECT_DOUBLE_EQ(h->velX, c.wantVx);
        EXPECT_DOUBLE_EQ(h->velY, c.wantVy);
        EXPECT_EQ(clip("sit")->currentFrame(), c.netFrame ? c.netFrame : 1);
    }
}

TEST_F(Level04Scene14Test, ABounceBelowTwoRollsAndTheRollComesToRestDecidingThePoint) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    // The ball lands with a fall speed of 3, which gravity makes 3.5. It bounces at -1.5 and
    // starts to roll (onGround 2).
    placeBall(600, 390, 5, 3, 1);
    h->loptaHandler();
    EXPECT_EQ(h->onGround, 2);
    EXPECT_DOUBLE_EQ(h->velY, -1.5);
    h->loptaHandler();
    // Rolling takes a fifth off the sideways speed each step: 5, then 4, 3.2, 2.56 and 2.048.
    EXPECT_DOUBLE_EQ(h->velX, 4);
    h->loptaHandler();
    EXPECT_DOUBLE_EQ(h->velX, 3.2);
    h->loptaHandler();
    EXPECT_DOUBLE_EQ(h->velX, 2.56);
    h->loptaHandler();
    EXPECT_DOUBLE_EQ(h->velX, 2.56 * 0.8);
    EXPECT_FALSE(h->hraciStatik);
    // The step after 2.048 the roll ends with no sideways speed (onGround 3). Resting at x 600 on
    // the member's half, the ball decides the point for the opponent and freezes the players.
    h->loptaHandler();
    EXPECT_EQ(h->onGround, 3);
    EXPECT_EQ(h->velX, 0);
    EXPECT_TRUE(h->hraciStatik);
    EXPECT_EQ(h->bodyProtihrac, 1);
}

TEST_F(Level04Scene14Test, ABallAtRestAt475IsTheMembersPointAndBeyondItTheOpponents) {
    struct Case {
        double x;
        bool forced;
        int member, opponent;
    };
    for (const auto& c :
         {Case{475, false, 1, 0}, Case{475.5, false, 0, 1}, Case{300, false, 1, 0}, Case{300, true, 0, 1}}) {
        SCOPED_TRACE(c.x);
        ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
        auto h = house();
        // onGround 2 with no sideways speed makes the next ball step the one that brings it to
        // rest.
        placeBall(c.x, Level04Scene14::FLOOR_Y, 0, 0, 2);
        if (c.forced) {
            h->bodHandler(true);
        } else {
            h->loptaHandler();
        }
        EXPECT_EQ(h->bodyHrac, c.member);
        EXPECT_EQ(h->bodyProtihrac, c.opponent);
        // bodyLast records who won the last point: 1 for the member, 0 for the opponent.
        EXPECT_EQ(h->bodyLast, c.member);
        EXPECT_EQ(playing(Level04Scene14::CALL_CHANNEL), "14otoci_ceduli");
        // Deciding a point drops every held control, so the member cannot move while the sign is
        // turned.
        EXPECT_FALSE(h->keyLeft || h->keyRight || h->keyUp);
        // The opponent's reaction follows the winner: frame 143 after the member's point, 53 after
        // its own.
        EXPECT_EQ(clip("protihrac")->currentFrame(), c.member ? 143 : 53);
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene14Test, AVisibleFailureClipLosesTheMatchAtOnceFromAnyScore) {
    for (const int before : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(startMatch("vetev", "v"));
        auto h = house();
        h->bodyProtihrac = before;
        // A shown failure clip makes the next resting ball end the match: the opponent's score
        // jumps to 3 from either 0 or 1.
        child("zasah")->setVisible(true);
        placeBall(600, Level04Scene14::FLOOR_Y, 0, 0, 2);
        h->loptaHandler();
        EXPECT_EQ(h->bodyProtihrac, 3);
        // The signs keep the count before the failure.
        EXPECT_EQ(clip("rozehrani.cedule1")->currentFrame(), Level04Scene14::SIGN_FRAMES[before + 1]);
        EXPECT_EQ(clip("protihrac")->currentFrame(), 81);
        EXPECT_EQ(playing(Level04Scene14::OPPONENT_CHANNEL), "14vyhraje_typek");
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene14Test, ServesComeFromTheOpponentsHeadOrDropInAfterTheMembersPoint) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    h->bodyHrac = 1;
    // A serve after the member's point rises from the opponent's head at 347. Its landing point is
    // its own x, so the predicted sideways travel is nothing.
    h->initLopta(1);
    EXPECT_EQ(ball()->x(), 347);
    EXPECT_EQ(ball()->y(), 290);
    EXPECT_EQ(h->velY, -16);
    EXPECT_EQ(h->landingX, 347);
    // Serve 2 drops the ball in over the net at x 460, moving right and down.
    h->initLopta(2);
    EXPECT_EQ(ball()->x(), 460);
    EXPECT_EQ(ball()->y(), 200);
    EXPECT_EQ(h->velX, 6);
    EXPECT_EQ(h->velY, 18);
}

TEST_F(Level04Scene14Test, TheControlsFollowTouchesOverTheMembersHalfOnly) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    h->beginCounter = 100000;
    // Touches in game units (the test world's stage is not scaled).
    struct Case {
        double x, y;
        bool right, left, up;
    };
    // The member stands at 640.
    for (const auto& c : {Case{700, 400, true, false, false}, Case{600, 400, false, true, false},
                          Case{645, 400, false, false, false}, Case{700, 330, true, false, false},
                          Case{700, 329, true, false, true}, Case{480, 400, false, false, false},
                          Case{880, 400, false, false, false}, Case{700, 200, false, false, false},
                          Case{700, 450, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        // Keys, position and jump frame are reset for each case so no earlier touch or jump leaves
        // a key set.
        h->keyLeft = h->keyRight = h->keyUp = false;
        child("krok")->setX(640);
        clip("skok")->gotoAndStop(1);
        touchBegin(c.x, c.y);
        tick();
        EXPECT_EQ(h->keyRight, c.right);
        EXPECT_EQ(h->keyLeft, c.left);
        EXPECT_EQ(h->keyUp, c.up);
        // Ending the touch and letting a frame run makes the next case's touch a new one.
        touchEnd(c.x, c.y);
        tick();
    }
}

TEST_F(Level04Scene14Test, TheOpponentWalksOnlyTowardsLandingPointsOnItsSide) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    auto p = child("protihrac");
    for (const int landing : {430, 600}) {
        // The ball is high and still rising, so the opponent cannot head it while its walking is
        // checked.
        placeBall(600, 100, 0, -30, 0);
        p->setX(400);
        h->landingX = landing;
        h->protihracHandler();
        // Landing points at 430 and beyond belong to the member's side: the opponent stays where
        // it is.
        EXPECT_EQ(p->x(), 400) << landing;
    }
    h->landingX = 429;
    p->setX(400);
    h->protihracHandler();
    // A landing point at 429 is on its side, so the opponent walks 3 pixels towards it and plays
    // its step clip.
    EXPECT_EQ(p->x(), 403);
    EXPECT_TRUE(shown("protihrac.krok"));
    // Frozen after a decision: it does nothing.
    h->hraciStatik = true;
    h->protihracHandler();
    EXPECT_EQ(p->x(), 403);
}

// ---- The match ----

TEST_F(Level04Scene14Test, AMatchPlayedByTouchIsWonWithTheMushroomAndGivesTheCardAndTheChicken) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    // followBall moves the member by touch under the ball for up to 3000 frames, until either side
    // has 3 points.
    followBall(3000, [&] { return h->bodyHrac == 3 || h->bodyProtihrac == 3; });
    ASSERT_EQ(h->bodyHrac, 3);
    EXPECT_EQ(record(HOUSE14)["vyhra"].toInt(), 1);
    // The card is checked only after the opponent's clip reaches frame 300, where its defeat has
    // played out.
    ASSERT_TRUE(tickUntil([&] { return clip("protihrac")->currentFrame() == 300; }, 300));
    EXPECT_EQ(card("hrac").toInt(), 1);
    EXPECT_EQ(playing(Level04Scene14::VOICE_CHANNEL), "14plac");
    tick();
    // Tapping the crying opponent takes the chicken. The chicken sound starts on its own channel a
    // fraction of a second later.
    tapOn("protihrac.body");
    EXPECT_EQ(record(1)["kure13"].toInt(), Level04Model::GONE);
    advance(0.2);
    EXPECT_EQ(playing(Level04Scene14::CHICKEN_CHANNEL), "00ziskame_kure");
    // The party's joy, the wipe and the final rest with the crying opponent.
    ASSERT_TRUE(tickUntil([&] { return at("D14"); }, 200));
    tick(2);
    // After the final wipe the picked member is cleared and the house rests at D14 with the crying
    // opponent.
    EXPECT_EQ(h->hrac, "");
    EXPECT_TRUE(shown("protihracPlac"));
    EXPECT_FALSE(shown("skupinkaSelect"));
    EXPECT_TRUE(h->travelButtonsAllowed());
    EXPECT_EQ(card("hrac").toInt(), 1);
}

TEST_F(Level04Scene14Test, AWonMatchResumedBeforeTheChickenWasTakenReplaysTheDefeatWithoutASecondCard) {
    ASSERT_NO_FATAL_FAILURE(atRest("vyhra1", [](Records& r) {
        rulesKnown(r);
        r.at(HOUSE14)["vyhra"] = 1;
    }));
    // The card and the card index are preset to 4. Replaying the defeat must leave both unchanged,
    // which would not hold if a second card were given.
    card("hrac") = 4;
    global()["cardIndex"] = 4;
    ASSERT_TRUE(tickUntil([&] { return clip("protihrac")->currentFrame() == 300; }, 40));
    EXPECT_EQ(card("hrac").toInt(), 4);
    EXPECT_EQ(global()["cardIndex"].toInt(), 4);
    EXPECT_FALSE(shown("mic"));
    tick();
    tapOn("protihrac.body");
    EXPECT_EQ(record(1)["kure13"].toInt(), Level04Model::GONE);
}

// ---- The members ----

TEST_F(Level04Scene14Test, EachFailingMemberFailsInItsOwnWay) {
    struct Case {
        const char* member;
        const char* button;
        const char* sound;
        bool losesMatch;
    };
    for (const auto& c :
         {Case{"vetev", "v", "14skonci_vetvicka", true}, Case{"lampion", "l", "14lampion_skaci_se", true},
          Case{"makovice", "m", "14skonci_tykev", true}, Case{"pirko", "p", "14skonci_pirko", false}}) {
        SCOPED_TRACE(c.member);
        ASSERT_NO_FATAL_FAILURE(startMatch(c.member, c.button));
        auto h = house();
        ASSERT_NO_FATAL_FAILURE(untilServe());
        bool heard = false;
        double velXBefore = 0;
        double velXAfter = 0;
        followBall(400, [&] {
            // The failure sound is caught on any frame of the rally, since it may stop before the
            // loop ends.
            if (playing(Level04Scene14::VOICE_CHANNEL) == c.sound) heard = true;
            // velXBefore keeps the last speed before the failure clip shows, and velXAfter the
            // first speed after it. For pirko the second must be the first turned round.
            if (!shown("zasah"))
                velXBefore = h->velX;
            else if (velXAfter == 0)
                velXAfter = h->velX;
            return heard && h->hraciStatik;
        });
        EXPECT_TRUE(heard);
        EXPECT_TRUE(shown("zasah"));
        EXPECT_FALSE(shown("krok"));
        if (std::string(c.member) == "vetev") {
            EXPECT_TRUE(shown("micPrasknuti"));
            EXPECT_FALSE(shown("mic"));
        }
        if (std::string(c.member) == "pirko") {
            EXPECT_DOUBLE_EQ(velXAfter, -velXBefore);
        }
        // Only pirko's failure leaves the match going; the others hand the opponent its third
        // point.
        if (c.losesMatch) {
            EXPECT_EQ(h->bodyProtihrac, 3);
            // The lost match goes back to the crossroads with the music before the game.
            ASSERT_TRUE(tickUntil([&] { return at("D14-rozcesti02"); }, 200));
            tick(2);
            EXPECT_EQ(h->hrac, "");
            EXPECT_TRUE(shown("skupinkaSelect"));
            EXPECT_EQ(playing(Level04SoundManager::HOUSE_MUSIC_CHANNEL), "14podklad_nez_se_hraje");
            EXPECT_EQ(record(HOUSE14)["vyhra"].toInt(), 0);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene14Test, AtTheRightEdgeOnlyTheMushroomRefusesToStep) {
    struct Case {
        const char* member;
        const char* button;
        // Each member has its own frame handler, which the case calls through this member pointer
        // with keyRight held.
        void (Level04Scene14::*frame)();
        bool steps;
    };
    for (const auto& c : {Case{"vetev", "v", &Level04Scene14::vetevFrameHandler, true},
                          Case{"makovice", "m", &Level04Scene14::makoviceFrameHandler, true},
                          Case{"lampion", "l", &Level04Scene14::lampionFrameHandler, true},
                          Case{"houba", "h", &Level04Scene14::houbaFrameHandler, false},
                          Case{"pirko", "p", &Level04Scene14::pirkoFrameHandler, false}}) {
        SCOPED_TRACE(c.member);
        ASSERT_NO_FATAL_FAILURE(startMatch(c.member, c.button));
        auto h = house();
        auto krok = clip("krok");
        krok->setX(750);
        h->keyRight = true;
        ((*h).*c.frame)();
        // No member passes 750. Only houba and pirko stay still there; the other three keep their
        // step clip playing in place.
        EXPECT_EQ(krok->x(), 750);
        // pirko's step clip is not part of this check, so only its position is tested.
        if (std::string(c.member) != "pirko") {
            EXPECT_EQ(krok->visible() && krok->isPlaying(), c.steps);
        }
        TearDown();
        SetUp();
    }
    // The mushroom one step short of the edge steps over it and is pulled back.
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    // From 746 the mushroom's step goes past 750 and is pulled back to 750, with the step clip
    // still shown.
    clip("krok")->setX(746);
    h->keyRight = true;
    h->houbaFrameHandler();
    EXPECT_EQ(clip("krok")->x(), 750);
    EXPECT_TRUE(shown("krok"));
}

TEST_F(Level04Scene14Test, AStartedStepIsFinishedAndAJumpIsNotAskedTwice) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    h->beginCounter = 100000;
    auto krok = clip("krok");
    auto skok = clip("skok");
    // No control: a step at its frame 3 goes on, and at 4 the member stands.
    krok->gotoAndStop(3);
    krok->setVisible(true);
    child("stoj")->setVisible(false);
    h->houbaFrameHandler();
    EXPECT_TRUE(krok->visible());
    krok->gotoAndStop(4);
    h->houbaFrameHandler();
    EXPECT_FALSE(krok->visible());
    EXPECT_TRUE(shown("stoj"));
    EXPECT_EQ(krok->currentFrame(), 1);
    // A jump asked while the jump runs changes nothing.
    h->keyUp = true;
    h->houbaFrameHandler();
    // The first request starts the jump, which is at frame 2 after the handler.
    EXPECT_EQ(skok->currentFrame(), 2);
    skok->gotoAndStop(4);
    h->houbaFrameHandler();
    // Asking again at frame 4 neither restarts the jump nor moves it on.
    EXPECT_EQ(skok->currentFrame(), 4);
}

TEST_F(Level04Scene14Test, TheCheerBetweenPointsFollowsOnlyTheMembersPoint) {
    for (const int last : {1, 0}) {
        SCOPED_TRACE(last);
        ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
        auto h = house();
        h->bodyLast = last;
        h->rozehrani();
        // At 0 to 0 the first call is heard at once on the voice channel.
        EXPECT_EQ(playing(Level04Scene14::VOICE_CHANNEL), "14rec_nula");
        // The cheer comes about 2 s after the call, and only if bodyLast says the member won the
        // last point.
        advance(2.1);
        const std::string cheer = playing(Level04Scene14::CROWD_CHANNEL);
        if (last) {
            EXPECT_TRUE(cheer == "hura" || cheer == "juchu2" || cheer == "juchu3" || cheer == "juchu4")
                << cheer;
        } else {
            EXPECT_EQ(cheer, "");
        }
        // The mask shows about 3 s after the call, ending the pause between points.
        advance(1);
        EXPECT_TRUE(shown("maska"));
        TearDown();
        SetUp();
    }
}

TEST_F(Level04Scene14Test, TheLanternBreaksWhenItLandsAfterAHitOfTheRally) {
    ASSERT_NO_FATAL_FAILURE(startMatch("lampion", "l"));
    auto h = house();
    ASSERT_NO_FATAL_FAILURE(untilServe());
    // hitCounter 1 counts as a hit of this rally already made, so the lantern's next landing
    // breaks it.
    h->hitCounter = 1;
    // A touch at 640, 300 lies above y 330 on the member's half, so it asks for a jump.
    touchBegin(640, 300);
    tick();
    touchEnd(640, 300);
    EXPECT_TRUE(shown("skok"));
    ASSERT_TRUE(tickUntil([&] { return shown("zasah"); }, 10));
    EXPECT_EQ(playing(Level04Scene14::VOICE_CHANNEL), "14lampion_skaci_se");
    EXPECT_EQ(h->bodyProtihrac, 3);
}

TEST_F(Level04Scene14Test, TheMushroomSendsTheOpponentTheWrongWayFromItsSixthHitAtScoreNought) {
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    for (int hit = 0; hit < 6; ++hit) {
        // The member stands at 640 under a falling ball at 630, so each pass is one mushroom hit.
        placeBall(630, 355, 0, 5, 0);
        h->hitCounter = hit;
        child("krok")->setX(640);
        h->houbaFrameHandler();
        ASSERT_EQ(h->hitCounter, hit + 1) << hit;
        const int at = static_cast<int>(ball()->x() + h->computeDistance());
        // For the first five hits the opponent's landing point drifts from the true one by at most
        // 2 × hit + 1: 1 pixel on the first hit, 9 on the fifth.
        if (hit < 5) {
            EXPECT_NEAR(h->landingX, at, 2 * hit + 1) << hit;
        } else {
            // The sixth hit sends the opponent the wrong way: to 220 when the ball will land
            // beyond 350, or to 400 otherwise.
            EXPECT_EQ(h->landingX, at > 350 ? 220 : 400);
        }
        EXPECT_LT(h->velX, 0);
        // The mushroom's hit always leaves with a rise of 12 × 0.9 = 10.8, aimed left.
        EXPECT_DOUBLE_EQ(h->velY, -12 * 0.9);
    }
}

// ---- A point is decided once ----

TEST_F(Level04Scene14Test, ABallComingToRestAfterAFailureDoesNotDecideTheLostMatchAgain) {
    ASSERT_NO_FATAL_FAILURE(startMatch("lampion", "l"));
    auto h = house();
    // With the member at 2 points, a second decision that still counted would give it a third
    // point and win the match.
    h->bodyHrac = 2;
    // The lantern meets a falling ball: it breaks, the point and the match are lost.
    placeBall(640, 350, 3, 5, 0);
    h->lampionFrameHandler();
    ASSERT_TRUE(h->hraciStatik);
    ASSERT_EQ(h->bodyProtihrac, 3);
    // The ball comes to rest on the opponent's side before the match loop is removed.
    ball()->setX(300);
    h->onGround = 2;
    h->velX = 0;
    h->loptaHandler();
    EXPECT_EQ(h->bodyHrac, 2);
    EXPECT_EQ(h->bodyProtihrac, 3);
    // Neither the win nor the card nor the chicken may follow from that second rest.
    EXPECT_EQ(record(HOUSE14)["vyhra"].toInt(), 0);
    ASSERT_TRUE(tickUntil([&] { return at("D14-rozcesti02"); }, 200));
    EXPECT_EQ(card("hrac").toInt(), 0);
    EXPECT_EQ(record(1)["kure13"].toInt(), 0);
}

// ---- Calls pending when the house is left ----

TEST_F(Level04Scene14Test, TheKickOffChainPendingWhenTheHouseIsLeftNeverRuns) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(startMatch("houba", "h"));
    auto h = house();
    placeBall(300, Level04Scene14::FLOOR_Y, 0, 0, 2);
    h->loptaHandler();
    ASSERT_EQ(h->bodyHrac, 1);
    // The referee's sign, then the score call and the chain of 1, 2 and 3 s.
    ASSERT_TRUE(tickUntil([&] { return h->beginCounter == Level04Scene14::POINT_COUNTDOWN; }, 200));
    level()->holdChanges = false;
    // Releasing held changes lets the house really be left for scene 4.
    level()->changeScene(4, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::HouseScene>() != h; }, 300));
    // Four seconds cover the whole pending chain. Nothing may play and no uncaught error may be
    // logged once the house is gone.
    advance(4);
    EXPECT_EQ(playing(Level04Scene14::VOICE_CHANNEL), "");
    EXPECT_EQ(playing(Level04Scene14::CROWD_CHANNEL), "");
    EXPECT_FALSE(log.contains("Uncaught"));
}

TEST_F(Level04Scene14Test, TheChickensCallsPendingWhenTheHouseIsLeftNeverRun) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(atRest("vyhra1", [](Records& r) { r.at(HOUSE14)["vyhra"] = 1; }));
    ASSERT_TRUE(tickUntil([&] { return clip("protihrac")->currentFrame() == 300; }, 40));
    tick();
    tapOn("protihrac.body");
    auto h = house();
    level()->holdChanges = false;
    level()->changeScene(4, 0);
    ASSERT_TRUE(tickUntil([&] { return entered() && scene<scenes::HouseScene>() != h; }, 300));
    // The chicken's cheer would come after the tap; two seconds in the next scene must pass in
    // silence and without an uncaught error.
    advance(2);
    EXPECT_EQ(playing(Level04SoundManager::CHEER_CHANNEL), "");
    EXPECT_FALSE(log.contains("Uncaught"));
}

}  // namespace
}  // namespace verdigrove::level04::testing
