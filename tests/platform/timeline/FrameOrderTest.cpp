/*
 * Checks the order of work in one player tick, using a RecordingClip bound to an exported symbol.
 * Each tick first runs callbacks queued with post(), then advances the clock and the playheads,
 * then runs tickers, enterFrame, frameConstructed, the frame script and exitFrame. The trace is at
 * namespace level because the advanceTimelines override has no fixture to write into; the test
 * clears it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieBuilder.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {
namespace {

// Written by both RecordingClip and the test's lambdas.
std::vector<std::string> trace;

// Records when the player steps its playhead, and what the clock says then.
class RecordingClip : public MovieClip {
  public:
    void advanceTimelines() override {
        // The base step runs first, so the logged frame is the one after the step.
        MovieClip::advanceTimelines();
        // The clock reads 40 at the first advance and 80 at the second, so each tick adds 40 ms.
        trace.push_back("advance t=" + std::to_string(Player::instance().timerMs()) +
                        " frame=" + std::to_string(currentFrame()));
    }
};

TEST(FrameOrderTest, OneTickRunsClockPlayheadsTickersEventsAndFrameActionsInOrder) {
    Player::reset();
    SymbolLibrary::instance().clear();
    trace.clear();
    MovieBuilder b;
    b.symbol("recorder").linkage("Recorder").frames(3);
    SymbolLibrary::instance().registerMovie(b.build());
    // Binding the linkage name makes createClip construct a RecordingClip, which the cast below
    // confirms.
    SymbolLibrary::instance().bindClass<RecordingClip>("Recorder");

    auto clip = SymbolLibrary::instance().createClip("Recorder");
    ASSERT_NE(std::dynamic_pointer_cast<RecordingClip>(clip), nullptr);
    Player::instance().stage().addChild(clip);
    auto frame = [&] { return " frame=" + std::to_string(clip->currentFrame()); };
    // Scripts on indices 0 to 2 cover all 3 frames.
    for (int i = 0; i < 3; ++i)
        clip->addFrameScript(i, [&] { trace.push_back("action" + frame()); });
    clip->addEventListener(Event::ENTER_FRAME, [&](Event&) { trace.push_back("enterFrame" + frame()); });
    clip->addEventListener(Event::FRAME_CONSTRUCTED,
                           [&](Event&) { trace.push_back("frameConstructed" + frame()); });
    clip->addEventListener(Event::EXIT_FRAME, [&](Event&) { trace.push_back("exitFrame" + frame()); });
    Player::instance().addTicker([&] { trace.push_back("ticker" + frame()); });

    for (int tick = 0; tick < 2; ++tick) {
        // Queued before each tick, so it runs first in that tick, ahead of the advance.
        Player::instance().post([&] { trace.push_back("queued event" + frame()); });
        Player::instance().tick();
    }

    // The new clip shows frame 1 for its first tick; it moves on at the second.
    EXPECT_EQ(trace,
              (std::vector<std::string>{
                  "queued event frame=1", "advance t=40 frame=1", "ticker frame=1", "enterFrame frame=1",
                  "frameConstructed frame=1", "action frame=1", "exitFrame frame=1",  //
                  "queued event frame=1", "advance t=80 frame=2", "ticker frame=2", "enterFrame frame=2",
                  "frameConstructed frame=2", "action frame=2", "exitFrame frame=2"}));
    SymbolLibrary::instance().clear();
    trace.clear();
}

}  // namespace
}  // namespace platform
