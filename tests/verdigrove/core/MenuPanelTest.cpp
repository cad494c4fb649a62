/*
 * Opens and closes the menu panel through taps, raw touches and direct calls on MenuHandler. After
 * each action it checks the menu clip's frame, the menu state string, which children are visible
 * and the inventoryOpen of the level put in by putLevel. Each test starts with the intro screen
 * ready; openPanel brings the clip to its resting frame 10, and pageButtonsLive checks whether the
 * panel's page buttons still answer. The tests cover the backdrop's short-touch rule, closing at
 * the intro screen and over a level, the album blocking a close, and the two halves of the quit
 * panel.
 */
#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"

namespace verdigrove::core::testing {
namespace {

class MenuPanelTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        startToIntroScreenReady();
    }

    // Fails the test unless the 10 steps leave the clip resting on frame 10.
    void openPanel() {
        tap(child("menuSymbol"));
        ticks(10);
        ASSERT_EQ(menuFrame(), 10);
    }

    // Whether the panel's page buttons take touches: a tap on the links button opens its page.
    bool pageButtonsLive() {
        const int before = menuFrame();
        tap(child("quorselButton"));
        const bool live = menuFrame() == 5;
        // A live check has moved the clip to the links page, so the clip is put back on the frame
        // it was on, leaving later checks unaffected.
        if (live) menuClip()->gotoAndStop(before);
        return live;
    }

    platform::LogCapture log;
};

TEST_F(MenuPanelTest, TheSymbolOpensThePanelAtTheIntroScreenAndItStaysOpen) {
    // The state turns open with the tap, and the clip still rests on frame 10 after 20 and then
    // 200 more steps.
    tap(child("menuSymbol"));
    EXPECT_EQ(menu().menuState, "open");
    ticks(20);
    EXPECT_EQ(menuFrame(), 10);
    EXPECT_FALSE(menuClip()->isPlaying());
    for (const char* shown : {"squareButton", "loadButton", "quorselButton", "aboutButton"})
        EXPECT_TRUE(child(shown)->visible()) << shown;
    EXPECT_FALSE(child("menuSymbol")->visible());
    EXPECT_FALSE(child("closeButton")->visible());
    auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("blackBar"));
    for (const char* icon : {"loadButtonIcon", "quorselButtonIcon", "aboutButtonIcon"}) {
        EXPECT_TRUE(bar->getChildByName(icon)->visible()) << icon;
        EXPECT_DOUBLE_EQ(bar->getChildByName(icon)->alpha(), 0.5) << icon;
    }
    EXPECT_DOUBLE_EQ(child("squareButton")->width(), 140);
    ticks(200);
    EXPECT_EQ(menuFrame(), 10);
}

TEST_F(MenuPanelTest, OverALevelTheSymbolAsksTheLevelToRunItsHudBar) {
    auto level = putLevel();
    tap(child("menuSymbol"));
    // Over a level, the tap sets the level's inventoryOpen to 2.
    EXPECT_EQ(level->inventoryOpen, 2);
    EXPECT_EQ(menu().menuState, "open");
}

TEST_F(MenuPanelTest, OnlyAShortTouchOnTheBackdropClosesThePanel) {
    openPanel();
    const platform::Point p = centreOf(child("squareButton"));
    auto& touch = platform::Player::instance().touch();
    struct Case {
        double dx, dy;
        bool closes;
    };
    // Offsets in stage units; the tap test is in game units (about 0.94 of these).
    for (const Case& c : std::vector<Case>{{12, 0, false}, {0, 12, false}, {9, 9, true}}) {
        touch.begin(1, p.x, p.y);
        ticks(1);
        touch.move(1, p.x + c.dx, p.y + c.dy);
        ticks(1);
        touch.end(1, p.x + c.dx, p.y + c.dy);
        ticks(1);
        EXPECT_EQ(menu().menuState == "closed", c.closes) << c.dx << "," << c.dy;
    }
    // At the intro screen the closing frames play, then the clip rests on frame 1.
    EXPECT_GE(menuFrame(), 11);
    ticks(5);
    EXPECT_EQ(menuFrame(), 1);
    EXPECT_TRUE(child("menuSymbol")->visible());
    EXPECT_FALSE(child("squareButton")->visible());
}

TEST_F(MenuPanelTest, TheBackdropIsDeafWhileTheMenuIsOffAndStillTakesTheNextTouch) {
    openPanel();
    // With the menu off, a backdrop tap leaves the panel open; the backdrop stays registered,
    // since the next tap once the menu is on closes the panel.
    menu().menuOnOff = false;
    tap(child("squareButton"));
    EXPECT_EQ(menu().menuState, "open");
    menu().menuOnOff = true;
    tap(child("squareButton"));
    EXPECT_EQ(menu().menuState, "closed");
}

TEST_F(MenuPanelTest, ClosingOverALevelIsAtOnceAndHoldsItsHud) {
    auto level = putLevel();
    openPanel();
    tap(child("loadButton"));
    ASSERT_TRUE(child("closeButton")->visible());
    // Over a level the close button jumps straight to frame 1, keeps inventoryOpen at 6 and resets
    // currentSaveIndex to -1. The backdrop stays 140 by 140 and the page buttons stop answering.
    tap(child("closeButton"));
    EXPECT_EQ(menuFrame(), 1);
    EXPECT_EQ(level->inventoryOpen, 6);
    EXPECT_EQ(menu().menuState, "closed");
    EXPECT_EQ(menu().currentSaveIndex, -1);
    EXPECT_DOUBLE_EQ(child("squareButton")->width(), 140);
    EXPECT_DOUBLE_EQ(child("squareButton")->height(), 140);
    EXPECT_FALSE(pageButtonsLive());
}

TEST_F(MenuPanelTest, NeitherCloseButtonNorBackdropCloseThePanelWhileTheAlbumIsOpen) {
    auto level = putLevel();
    openPanel();
    tap(child("aboutButton"));
    // An opened value of cards on the level blocks both ways of closing; once it is cleared, the
    // close button works again.
    level->opened = "cards";
    tap(child("closeButton"));
    tap(child("squareButton"));
    EXPECT_EQ(menuFrame(), 3);
    level->opened = "";
    tap(child("closeButton"));
    EXPECT_EQ(menuFrame(), 1);
}

TEST_F(MenuPanelTest, HidePanelsCanBeCalledOnAClosedPanelAndMayLeaveTheSymbolHidden) {
    // Called on a closed panel, twice, it leaves frame 1 with the symbol shown.
    menu().hidePanels();
    menu().hidePanels();
    EXPECT_EQ(menuFrame(), 1);
    EXPECT_TRUE(child("menuSymbol")->visible());
    EXPECT_EQ(menu().menuState, "closed");

    openPanel();
    // With the second argument false the symbol stays hidden, the clip moves to the first closing
    // frame 11 and the page buttons stop answering.
    menu().hidePanels(true, false);
    EXPECT_FALSE(child("menuSymbol")->visible());
    EXPECT_EQ(menuFrame(), 11);
    EXPECT_FALSE(pageButtonsLive());
}

TEST_F(MenuPanelTest, TheSymbolClosesAPanelItFindsOpen) {
    openPanel();
    menu().enableMenuHandler();  // shows the symbol over the open panel
    tap(child("menuSymbol"));
    EXPECT_EQ(menu().menuState, "closed");
    ticks(5);
    EXPECT_EQ(menuFrame(), 1);
    // From the closing frames it opens again.
    openPanel();
    // One step into the closing frames, a symbol tap opens the panel again.
    menu().hidePanels();
    ticks(1);
    tap(child("menuSymbol"));
    EXPECT_EQ(menu().menuState, "open");
}

TEST_F(MenuPanelTest, TheQuitPanelExitsOnItsLeftHalfAndClosesOnItsRight) {
    auto& app = platform::NativeApplication::nativeApplication();
    auto quit = child("quit");
    menu().openQuitPanel();
    EXPECT_EQ(menu().menuState, "quit");
    EXPECT_TRUE(quit->visible());
    // The quit panel splits at x 480 in game units: a tap at 480.5 only closes it and empties the
    // state, while 479.5 requests exit with code 0.
    tapGame(480.5, 300);
    EXPECT_FALSE(app.exitRequested());
    EXPECT_FALSE(quit->visible());
    EXPECT_EQ(menu().menuState, "");

    menu().openQuitPanel();
    tapGame(479.5, 300);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.exitCode(), 0);

    // Any closing of the panel hides it.
    app.reset();
    menu().openQuitPanel();
    menu().hidePanels();
    EXPECT_FALSE(quit->visible());
}

}  // namespace
}  // namespace verdigrove::core::testing
