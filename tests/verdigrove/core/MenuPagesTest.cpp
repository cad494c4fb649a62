#include <memory>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "verdigrove/core/MenuLinks.h"

namespace verdigrove::core::testing {
namespace {

const char* const LINK_BUTTONS[] = {"aQuorselButton", "aFBButton",   "aTWButton", "aMerchButton",
                                    "aPimbrelButton", "aRothButton", "aT3Button"};

// The links page (frame 5) and the about page (frame 3) with its thanks page (frame 4).
class MenuPagesTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        writeSaves({3});
        startToIntroScreenReady();
        tap(child("menuSymbol"));
        ticks(10);
    }

    platform::LogCapture log;
};

TEST_F(MenuPagesTest, EachLinkButtonOpensItsAddressOutsideTheGameOncePerTap) {
    auto level = putLevel();
    tap(child("quorselButton"));
    tap(child("quorselButton"));  // the page chosen again: still one registration per button
    EXPECT_EQ(menuFrame(), 5);
    EXPECT_EQ(level->inventoryOpen, 6);
    EXPECT_TRUE(child("closeButton")->visible());
    auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child("blackBar"));
    EXPECT_DOUBLE_EQ(bar->getChildByName("quorselButtonIcon")->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar->getChildByName("loadButtonIcon")->alpha(), 0.5);
    for (size_t i = 0; i < std::size(LINK_BUTTONS); ++i) {
        SCOPED_TRACE(LINK_BUTTONS[i]);
        opened_.clear();
        log.clear();
        tap(child(LINK_BUTTONS[i]));
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_[0], std::string(MenuLinks::ALL[i]) + " _blank");
        EXPECT_EQ(countLine(log, "afb"), i == 1 ? 1u : 0u);
        EXPECT_EQ(menuFrame(), 5);  // the page stays
    }
    // Every address is one the system is handed: an https page.
    for (const char* address : MenuLinks::ALL)
        EXPECT_TRUE(platform::URLNavigator::isAllowed(address)) << address;
}

TEST_F(MenuPagesTest, TheAboutPageLeadsToTheThanksPageOnce) {
    tap(child("quorselButton"));
    tap(child("aboutButton"));
    EXPECT_EQ(menuFrame(), 3);
    for (const char* link : LINK_BUTTONS)
        EXPECT_FALSE(child(link)->visible()) << link;
    opened_.clear();
    child("aQuorselButton")->setVisible(true);  // shown again, it is still unregistered
    tap(child("aQuorselButton"));
    child("aQuorselButton")->setVisible(false);
    EXPECT_TRUE(opened_.empty());
    auto thanks = child("button3");
    EXPECT_TRUE(thanks->visible());
    tap(thanks);
    EXPECT_EQ(menuFrame(), 4);
    EXPECT_TRUE(thanks->visible());
    menuClip()->gotoAndStop(3);
    tap(thanks);  // no longer registered
    EXPECT_EQ(menuFrame(), 3);
    tap(child("aboutButton"));
    tap(thanks);
    EXPECT_EQ(menuFrame(), 4);
}

TEST_F(MenuPagesTest, PagesTakeAwayEachOthersButtons) {
    tap(child("aboutButton"));
    tap(child("quorselButton"));
    EXPECT_FALSE(child("button3")->visible());
    EXPECT_EQ(menuFrame(), 5);

    // From the thanks page to the chapters: button3 comes back as the button of chapter 4, whose
    // slot (3) is saved here.
    tap(child("aboutButton"));
    tap(child("button3"));
    ASSERT_EQ(menuFrame(), 4);
    tap(child("loadButton"));
    EXPECT_EQ(menuFrame(), 2);
    EXPECT_TRUE(child("button3")->visible());
    EXPECT_EQ(menu().currentSaveIndex, 4);
    tap(child("button0"));
    ticks(8);
    tap(child("button3"));
    EXPECT_EQ(menu().currentSaveIndex, 4);
    EXPECT_EQ(menuFrame(), 2);
    for (const char* link : LINK_BUTTONS)
        EXPECT_FALSE(child(link)->visible()) << link;
}

}  // namespace
}  // namespace verdigrove::core::testing
