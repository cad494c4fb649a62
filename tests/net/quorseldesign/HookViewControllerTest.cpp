#include "GameCenterIosExtension/HookViewController.h"

#include <algorithm>

#include "ServiceFixture.h"

using namespace GameCenterIosExtension;

namespace {

class HookViewControllerTest : public ServiceFixture {
  protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The base class answers true and 0. GameViewController inherits these until it is hooked,
        // as the 10.3 case shows.
        base = StandInViewControllers::makeBaseClass();
        gameClass = std::make_shared<ViewControllerClass>("GameViewController", base);
        root = std::make_shared<ViewController>(gameClass, "root");
        windows->setRootViewController(root);
    }

    long count(const std::string& line) const {
        // Counts exact matches among every line captured so far; log.clear() resets what it sees.
        return std::count(log.lines().begin(), log.lines().end(), line);
    }

    std::shared_ptr<ViewControllerClass> base;
    std::shared_ptr<ViewControllerClass> gameClass;
    std::shared_ptr<ViewController> root;
};

TEST_F(HookViewControllerTest, OlderSystemsAreLeftAlone) {
    device->setSystemVersion("10.3");
    HookViewController::doHooks();
    // Below 11 only the entry line appears, so doHooks returns before it looks up the root view
    // controller.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[hook] doHooks"}));
    EXPECT_TRUE(root->prefersHomeIndicatorAutoHidden());
    EXPECT_EQ(root->preferredScreenEdgesDeferringSystemGestures(), 0u);
}

TEST_F(HookViewControllerTest, TheRootClassKeepsTheIndicatorAndDefersAllEdges) {
    device->setSystemVersion("11.0");
    HookViewController::doHooks();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[hook] doHooks",
                               "[hook] rootViewController <GameViewController: root>",
                               "[hook] vcClass GameViewController",
                               "[hook] hookMehod in class: GameViewController",
                               "[hook] didAddMethod: 1",
                               "[hook] hookMehod in class: GameViewController",
                               "[hook] didAddMethod: 1",
                           }));
    // Hooking asks the root once to refresh its deferred edges.
    EXPECT_EQ(root->screenEdgeUpdateRequests(), 1);

    log.clear();
    auto another = std::make_shared<ViewController>(gameClass, "another");
    EXPECT_FALSE(another->prefersHomeIndicatorAutoHidden());
    EXPECT_EQ(another->preferredScreenEdgesDeferringSystemGestures(), HookViewController::kAllEdges);
    // Each call through a hooked answer logs one line of its own.
    EXPECT_EQ(count("[hook] prefersHomeIndicatorAutoHidden"), 1);
    EXPECT_EQ(count("[hook] preferredScreenEdgesDeferringSystemGestures"), 1);

    // The inherited answers were copied into the class: its base keeps the old ones, a subclass
    // that does not answer itself inherits the new ones, and the old answer stays under the new name.
    auto plain = std::make_shared<ViewController>(base, "plain");
    EXPECT_TRUE(plain->prefersHomeIndicatorAutoHidden());
    auto sub =
        std::make_shared<ViewController>(std::make_shared<ViewControllerClass>("Sub", gameClass), "sub");
    EXPECT_EQ(sub->preferredScreenEdgesDeferringSystemGestures(), 15u);
    // The original answer, true, can still be reached under the Hooked name.
    EXPECT_EQ(root->send("prefersHomeIndicatorAutoHiddenHooked"), 1);
}

TEST_F(HookViewControllerTest, RunsAgainChangeNothingAndOtherClassesAreChangedToo) {
    HookViewController::doHooks();
    log.clear();
    HookViewController::doHooks();  // a second handler with the same root class
    // Both methods already exist on the class, so each add reports 0 and the answers stay the
    // hooked ones.
    EXPECT_EQ(count("[hook] didAddMethod: 0"), 2);
    EXPECT_FALSE(root->prefersHomeIndicatorAutoHidden());
    EXPECT_EQ(root->preferredScreenEdgesDeferringSystemGestures(), 15u);

    auto otherClass = std::make_shared<ViewControllerClass>("OtherRoot", base);
    windows->setRootViewController(std::make_shared<ViewController>(otherClass, "other"));
    log.clear();
    HookViewController::doHooks();
    EXPECT_EQ(count("[hook] didAddMethod: 1"), 2);
    EXPECT_EQ(windows->keyWindowRootViewController()->preferredScreenEdgesDeferringSystemGestures(), 15u);
    EXPECT_EQ(root->preferredScreenEdgesDeferringSystemGestures(), 15u);  // changed earlier, stays changed
    // The replacement held by hookClass under the Hooked name gives 15 when it is called directly
    // on root.
    EXPECT_EQ(HookViewController::hookClass()
                  ->instanceMethod("preferredScreenEdgesDeferringSystemGesturesHooked")
                  ->implementation(*root),
              15);
}

TEST_F(HookViewControllerTest, NoRootViewControllerEndsQuietly) {
    windows->setRootViewController(nullptr);
    HookViewController::doHooks();
    // With no root, doHooks logs (null) and returns without throwing.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[hook] doHooks", "[hook] rootViewController (null)"}));
}

TEST_F(HookViewControllerTest, CreatingAContextRunsTheHooks) {
    std::vector<std::string> events;
    // Creating the context is enough to hook the root's class, so the root answers false
    // afterwards.
    auto context = makeContext(events);
    EXPECT_FALSE(root->prefersHomeIndicatorAutoHidden());
    EXPECT_TRUE(log.contains("[hook] doHooks"));
}

}  // namespace
