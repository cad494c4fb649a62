/*
 * Tests the process-wide system services: exit requests kept on the NativeApplication singleton,
 * web addresses filtered before they reach a navigation hook the runner installs, and the counters
 * and settings on System. SetUp installs a hook that appends each (url, window) pair to opened_,
 * so a test checks navigation by inspecting that vector. TearDown removes the hook and resets the
 * application and System, because all three are static state shared by every test. A test that
 * inspects log output creates its LogCapture before the call whose lines it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/System.h"
#include "platform/system/URLNavigator.h"

using platform::LogCapture;
using platform::NativeApplication;
using platform::URLNavigator;

namespace {

// Anything with a url() is a request, as the game's one reusable request object is.
struct Request {
    std::string address;
    const std::string& url() const { return address; }
};

class SystemServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NativeApplication::nativeApplication().reset();
        // The hook captures this, so TearDown must clear it before the fixture is destroyed;
        // otherwise a later navigation would write into a dead vector.
        URLNavigator::setHook(
            [this](const std::string& url, const std::string& window) { opened_.emplace_back(url, window); });
    }
    void TearDown() override {
        URLNavigator::setHook(nullptr);
        NativeApplication::nativeApplication().reset();
        // Puts the collector counters back to 0 and restores the memory figures, as the last test
        // checks.
        platform::System::resetDefaults();
    }

    // Each address the hook received, in call order, as (url, window).
    std::vector<std::pair<std::string, std::string>> opened_;
};

TEST_F(SystemServicesTest, ExitIsRecordedForTheRunnerAndTheFirstCodeWins) {
    auto& app = NativeApplication::nativeApplication();
    // Both accessors return the same object.
    EXPECT_EQ(&app, &NativeApplication::instance());
    EXPECT_FALSE(app.exitRequested());
    LogCapture log;
    // Only the first code is kept: exit(3) then exit(0) leaves exitCode() at 3, and the log
    // records "exit(3)".
    app.exit(3);
    app.exit(0);
    EXPECT_TRUE(app.exitRequested());
    EXPECT_EQ(app.exitCode(), 3);
    EXPECT_TRUE(log.contains("exit(3)"));
    // reset() clears the request, so the next run starts without a pending exit.
    app.reset();
    EXPECT_FALSE(app.exitRequested());
}

TEST_F(SystemServicesTest, OnlyWebAddressesAreHandedToTheHook) {
    struct Case {
        const char* url;
        bool opened;
    };
    // In these cases an address reaches the hook only with an http or https scheme, in any letter
    // case, a host, and no space or line break.
    const Case cases[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org/shop?id=4", true},
        {"itms-apps://itunes.example.com/app/id1", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"http://exa mple.org", false},
        {"http://example.org/\n rm -rf", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each case so the size check counts only this address.
        opened_.clear();
        // A fresh capture for each case, so the "refused" line must come from this address.
        LogCapture log;
        platform::navigateToURL(Request{c.url}, "_blank");
        if (c.opened) {
            ASSERT_EQ(opened_.size(), 1u);
            EXPECT_EQ(opened_[0].first, c.url);
            EXPECT_EQ(opened_[0].second, "_blank");
        } else {
            EXPECT_TRUE(opened_.empty());
            EXPECT_TRUE(log.contains("refused"));
            // Even the address with an embedded "\n" yields log lines with no newline, so one
            // refused address cannot split into two log entries.
            for (const auto& line : log.lines())
                EXPECT_EQ(line.find('\n'), std::string::npos);
        }
    }
}

TEST_F(SystemServicesTest, RequestsCanBeTextSharedOrMissing) {
    platform::navigateToURL("https://example.org/a");
    // A shared pointer to a request works like a plain one; the window argument is passed through
    // as given.
    platform::navigateToURL(std::make_shared<Request>(Request{"https://example.org/b"}), "_self");
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[1], std::make_pair(std::string("https://example.org/b"), std::string("_self")));
    // A null request pointer throws TypeError instead of navigating.
    EXPECT_THROW(platform::navigateToURL(std::shared_ptr<Request>(), "_blank"), platform::TypeError);

    // Without a runner hook the address goes to the log, never to a browser.
    URLNavigator::setHook(nullptr);
    LogCapture log;
    platform::navigateToURL("https://example.org/c", "_blank");
    // With no hook, the log line has the form "navigateToURL: <url> (<window>)".
    EXPECT_TRUE(log.contains("navigateToURL: https://example.org/c (_blank)"));
}

TEST_F(SystemServicesTest, CollectorCallsAreCountedAndMemoryFiguresAreSettings) {
    // Both calls are only counted here: each counter reaches 1.
    platform::System::pauseForGCIfCollectionImminent(0.25);
    platform::System::gc();
    EXPECT_EQ(platform::System::gcPauseRequests, 1);
    EXPECT_EQ(platform::System::gcRequests, 1);
    // totalMemory is an assignable setting, and resetDefaults() restores it along with zeroing the
    // counters.
    platform::System::totalMemory = 1234;
    platform::System::resetDefaults();
    EXPECT_EQ(platform::System::gcPauseRequests, 0);
    EXPECT_NE(platform::System::totalMemory, 1234u);
}

}  // namespace
