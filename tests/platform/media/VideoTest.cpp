/*
 * Checks the video stack: MovieHeader reading the length from MP4 files assembled byte by byte,
 * NetStream status events timed to a film's duration, NetConnection events, stage-video
 * availability and render state, and Video as a display object. The helpers build files bottom up:
 * be writes big-endian integers, box adds the size-and-type header, mvhd fills a movie header, and
 * film nests it in a moov box with the media data before or after it. The VideoTest fixture points
 * the data directory at a temporary directory and turns stage video off for each test. StatusLog
 * records every net-status code with its tick and level.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MediaTestSupport.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/MovieHeader.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/media/StageVideo.h"
#include "platform/media/StageVideoAvailabilityEvent.h"
#include "platform/media/StageVideoEvent.h"
#include "platform/media/Video.h"
#include "platform/media/VideoService.h"

using namespace platform;
using media_test::MediaTest;
using media_test::TempDir;

namespace {

// Writes the low `bytes` bytes of v, most significant byte first. For example, be(0x0102, 3) gives
// 00 01 02.
std::string be(uint64_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

std::string box(const std::string& type, const std::string& content) {
    // The 4-byte size counts the 8 header bytes as well, so box("free", "") is 8 bytes long with a
    // size field of 8.
    return be(8 + content.size(), 4) + type + content;
}

// The movie header as an encoder writes it; only version, timescale and duration matter to us.
std::string mvhd(int version, uint32_t timescale, uint64_t duration) {
    // One version byte followed by three zero flag bytes.
    std::string c = be(static_cast<uint64_t>(version), 1) + be(0, 3);
    if (version == 1) {
        // Version 1 uses 64-bit creation time, modification time and duration, while version 0
        // uses 32-bit fields. A duration that needs more than 32 bits can therefore only be
        // written as version 1.
        c += be(0, 8) + be(0, 8) + be(timescale, 4) + be(duration, 8);
    } else {
        c += be(0, 4) + be(0, 4) + be(timescale, 4) + be(duration, 4);
    }
    // These are the fixed fields that follow the duration in the standard mvhd layout; they make
    // the box its full size so a parser reaches its end correctly.
    c += be(0x00010000, 4) + be(0x0100, 2) + std::string(10, '\0');
    c += be(0x00010000, 4) + be(0, 4) + be(0, 4) + be(0, 4) + be(0x00010000, 4) + be(0, 4) + be(0, 4) +
         be(0, 4) + be(0x40000000, 4);
    c += std::string(24, '\0') + be(2, 4);
    return box("mvhd", c);
}

std::string ftyp() {
    // A file-type box: a major brand, a minor version and a list of compatible brands.
    return box("ftyp", "isom" + be(512, 4) + "isomiso2avc1mp41");
}

// A film of `timescale` / `duration`, with its media data before or after the movie box.
std::string film(int version, uint32_t timescale, uint64_t duration, bool dataFirst) {
    // The track holds only a zeroed tkhd, so the mvhd is the only header carrying timing.
    const std::string moov =
        box("moov", mvhd(version, timescale, duration) + box("trak", box("tkhd", std::string(84, '\0'))));
    // media data with a 64-bit size, as large films have
    const std::string payload(300, '\x42');
    // A size field of 1 means the real size follows the type as a 64-bit value. Here that is 16
    // header bytes plus the 300-byte payload, which gives 316.
    const std::string mdat = be(1, 4) + "mdat" + be(16 + payload.size(), 8) + payload;
    // When the data comes last, an empty free box sits between moov and mdat, so a parser has to
    // skip boxes in both orders.
    return ftyp() + (dataFirst ? mdat + moov : moov + box("free", "") + mdat);
}

struct StatusLog {
    // (code, tick) pairs in arrival order; levels holds the level of each one at the same index.
    std::vector<std::pair<std::string, uint64_t>> codes;
    std::vector<std::string> levels;
    void watch(EventDispatcher& d) {
        d.addEventListener(NetStatusEvent::NET_STATUS, [this](Event& e) {
            const auto& info = dynamic_cast<NetStatusEvent&>(e).info();
            codes.emplace_back(info["code"].toString(), media_test::currentTick());
            levels.push_back(info["level"].toString());
        });
    }
};

class VideoTest : public MediaTest {
  protected:
    // Stage video is switched off in SetUp, so tests that need it must turn it on themselves.
    void SetUp() override {
        MediaTest::SetUp();
        File::setDataDirectory(dir_.path() / "data");
        VideoService::instance().setStageVideoAvailable(false);
    }

    std::shared_ptr<NetStream> stream() {
        auto connection = std::make_shared<NetConnection>();
        // The stream needs a connected connection; NetStream throws ArgumentError for an
        // unconnected or null one, as a test below checks.
        connection->connect(nullptr);
        return std::make_shared<NetStream>(connection);
    }

    TempDir dir_;
};

TEST_F(VideoTest, MovieHeaderGivesTheLength) {
    struct Case {
        int version;
        uint32_t timescale;
        uint64_t duration;
        bool dataFirst;
        double seconds;
    };
    // seconds = duration / timescale: 1200/600 = 2, 180000/90000 = 2, 49200/1000 = 49.2, and
    // 5000000000/1000000 = 5000. The last duration only fits in version 1's 64-bit field.
    for (const Case& c : {Case{0, 600, 1200, false, 2}, Case{1, 90000, 180000, true, 2},
                          Case{0, 1000, 49200, true, 49.2}, Case{1, 1000000, 5000000000ull, false, 5000}}) {
        SCOPED_TRACE(c.duration);
        dir_.write("f.mp4", film(c.version, c.timescale, c.duration, c.dataFirst));
        auto header = MovieHeader::read(dir_.path() / "f.mp4");
        EXPECT_EQ(header.timescale(), c.timescale);
        EXPECT_EQ(header.duration(), c.duration);
        EXPECT_NEAR(header.seconds(), c.seconds, 0.1);
    }
}

TEST_F(VideoTest, StopArrivesWhenTheFilmsTimeHasPassed) {
    // Lengths are 1200/600 = 2 s and 1500/1000 = 1.5 s.
    dir_.write("data/video/intro.mp4", film(0, 600, 1200, false));  // 2 s
    dir_.write("data/video/houby.mp4", film(1, 1000, 1500, true));  // 1.5 s
    struct Case {
        const char* path;
        uint64_t playAfter;  // ticks before play
        uint64_t stopTick;
    };
    // The ticks agree with 0.04 s per tick, the rate the close test shows with 20 ticks giving 0.8
    // s. Start comes on the tick after play(), and 2 s takes 50 ticks after tick 0, so stop is at
    // 50, or at 60 when play() waits 10 ticks. For 1.5 s, 37.5 ticks gives a stop at tick 38.
    for (const Case& c : {Case{"data/video/intro.mp4", 0, 50}, Case{"data/video/intro.mp4", 10, 60},
                          Case{"data/video/houby.mp4", 0, 38}}) {
        SCOPED_TRACE(c.path);
        media_test::resetPlayer();
        // Advances the clock first, so play() does not always start from tick 0.
        media_test::run(c.playAfter);
        auto ns = stream();
        StatusLog log;
        log.watch(*ns);
        std::vector<double> metaDurations;
        NetStreamClient client;
        client.onMetaData = [&](const Value& info) { metaDurations.push_back(info["duration"].toNumber()); };
        ns->setClient(client);
        ns->play(c.path);
        EXPECT_TRUE(log.codes.empty());
        // Stops one tick short of the expected stop, when only Play.Start may have arrived.
        media_test::run(c.stopTick - c.playAfter - 1);
        ASSERT_EQ(log.codes.size(), 1u);
        EXPECT_EQ(log.codes[0], std::make_pair(std::string("NetStream.Play.Start"), c.playAfter + 1));
        // onMetaData is called exactly once, with the same duration that ns->duration() reports.
        EXPECT_EQ(metaDurations, std::vector<double>{ns->duration()});
        EXPECT_TRUE(ns->playing());
        media_test::run(1);
        ASSERT_EQ(log.codes.size(), 2u);
        EXPECT_EQ(log.codes[1], std::make_pair(std::string("NetStream.Play.Stop"), c.stopTick));
        EXPECT_EQ(log.levels, (std::vector<std::string>{"status", "status"}));
        EXPECT_FALSE(ns->playing());
        // At the stop, time has reached the duration exactly.
        EXPECT_DOUBLE_EQ(ns->time(), ns->duration());
        // Sixty more ticks bring no second stop.
        media_test::run(60);
        EXPECT_EQ(log.codes.size(), 2u) << "one stop";
    }
}

TEST_F(VideoTest, CloseEndsAFilmWithoutAStop) {
    dir_.write("data/video/outro.mp4", film(0, 600, 1200, false));
    auto ns = stream();
    StatusLog log;
    log.watch(*ns);
    ns->play("data/video/outro.mp4");
    media_test::run(20);
    // Twenty ticks into a 2 s film gives 20 × 0.04 = 0.8 s.
    EXPECT_NEAR(ns->time(), 0.8, 1e-9);
    ns->close();
    media_test::run(60);
    ASSERT_EQ(log.codes.size(), 1u);
    EXPECT_EQ(log.codes[0].first, "NetStream.Play.Start");

    // closing before the start is delivered cancels the start as well
    ns->play("data/video/outro.mp4");
    // Closing right after play(), before the start event has been delivered.
    ns->close();
    media_test::run(60);
    EXPECT_EQ(log.codes.size(), 1u);
}

TEST_F(VideoTest, MissingOrUnreadableFilmsAreNotFound) {
    // Each file must fail: one has no mvhd, one has timescale 0, one has an all-ones 32-bit
    // duration, one has a 6-byte mvhd, one has a moov whose size claims 5000 bytes, and one has a
    // bad version.
    std::string noMvhd = ftyp() + box("moov", box("trak", ""));
    std::string zeroScale = ftyp() + box("moov", mvhd(0, 0, 100));
    std::string unknownLength = ftyp() + box("moov", mvhd(0, 600, 0xFFFFFFFFu));
    std::string shortHeader = ftyp() + box("moov", box("mvhd", std::string(6, '\0')));
    std::string oversized = ftyp() + be(5000, 4) + "moov" + mvhd(0, 600, 1200);
    std::string badVersion = ftyp() + box("moov", mvhd(0, 600, 1200));
    // ftyp size + 8 bytes of moov header + 8 bytes of mvhd header lands on the mvhd version byte,
    // which is set to 7.
    badVersion[ftyp().size() + 16] = 7;
    const std::vector<std::pair<const char*, std::string>> files = {{"noise.mp4", std::string(500, '\x13')},
                                                                    {"empty.mp4", ""},
                                                                    {"nomvhd.mp4", noMvhd},
                                                                    {"zero.mp4", zeroScale},
                                                                    {"unknown.mp4", unknownLength},
                                                                    {"short.mp4", shortHeader},
                                                                    {"oversized.mp4", oversized},
                                                                    {"version.mp4", badVersion}};
    for (const auto& [name, bytes] : files)
        dir_.write(std::string("data/video/") + name, bytes);

    // Also a file that is not there, a path that escapes the data directory, and an empty path.
    std::vector<std::string> paths = {"data/video/missing.mp4", "../escape.mp4", ""};
    for (const auto& f : files)
        paths.push_back(std::string("data/video/") + f.first);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        LogCapture capture;
        auto ns = stream();
        StatusLog log;
        log.watch(*ns);
        ns->play(path);
        // Failure is never reported inside play(); it arrives on a later tick.
        EXPECT_TRUE(log.codes.empty());
        media_test::run(3);
        ASSERT_EQ(log.codes.size(), 1u);
        EXPECT_EQ(log.codes[0].first, "NetStream.Play.StreamNotFound");
        // Failures are reported at level "error", while start and stop are reported at "status".
        EXPECT_EQ(log.levels[0], "error");
        EXPECT_TRUE(capture.contains("NetStream: cannot play \"" + path + "\""))
            << testing::PrintToString(capture.lines());
    }
}

TEST_F(VideoTest, ConnectionsAndStreamsReportLikeTheRuntime) {
    auto connection = std::make_shared<NetConnection>();
    // Both an unconnected connection and a null one are rejected.
    EXPECT_THROW(NetStream{connection}, ArgumentError);
    EXPECT_THROW(NetStream{nullptr}, ArgumentError);
    StatusLog log;
    log.watch(*connection);
    connection->connect(nullptr);
    EXPECT_TRUE(connection->connected());
    media_test::run(1);
    connection->close();
    // A second close sends no second Closed event.
    connection->close();
    media_test::run(1);
    // Success arrives on tick 1, after connecting at tick 0; Closed arrives on the tick after
    // close().
    EXPECT_EQ(log.codes, (std::vector<std::pair<std::string, uint64_t>>{
                             {"NetConnection.Connect.Success", 1}, {"NetConnection.Connect.Closed", 2}}));
}

TEST_F(VideoTest, StageVideoAvailabilityArrivesAfterTheListenerIsInPlace) {
    Stage& stage = Player::instance().stage();
    std::vector<std::pair<std::string, uint64_t>> reports;
    Listener onAvailability = [&](Event& e) {
        reports.emplace_back(dynamic_cast<StageVideoAvailabilityEvent&>(e).availability(),
                             media_test::currentTick());
    };

    // As a film starts: listener first, then the connection (which brings the video service in).
    stage.addEventListener(StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY, onAvailability);
    // Creating the stream brings in the video service. Availability is then reported on the next
    // tick and never during registration.
    auto ns = stream();
    EXPECT_TRUE(reports.empty());
    media_test::run(3);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, uint64_t>>{{"unavailable", 1}}));
    // While stage video is unavailable, the service has no surfaces.
    EXPECT_TRUE(VideoService::instance().stageVideos().empty());
    stage.removeEventListener(StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY, onAvailability);

    // A listener added during a frame hears at the start of the next one; a change is reported too.
    VideoService::instance().setStageVideoAvailable(true);
    // The clock is at 3 here, and run(3) covers ticks 4 to 6. The listener added on tick 5 has
    // heard nothing new yet and gets "available" at tick 6; switching off is then heard at tick 7.
    Listener addLater = [&](Event&) {
        if (media_test::currentTick() == 5) {
            stage.addEventListener(StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY, onAvailability);
            EXPECT_EQ(reports.size(), 1u);
        }
    };
    stage.addEventListener(Event::ENTER_FRAME, addLater);
    media_test::run(3);
    VideoService::instance().setStageVideoAvailable(false);
    media_test::run(2);
    stage.removeEventListener(Event::ENTER_FRAME, addLater);
    stage.removeEventListener(StageVideoAvailabilityEvent::STAGE_VIDEO_AVAILABILITY, onAvailability);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, uint64_t>>{
                           {"unavailable", 1}, {"available", 6}, {"unavailable", 7}}));
}

TEST_F(VideoTest, StageVideoReportsItsRenderStateWhenItsStreamStarts) {
    dir_.write("data/video/intro.mp4", film(0, 600, 1200, false));
    VideoService::instance().setStageVideoAvailable(true);
    // With stage video on there is one surface, and each call returns that same object.
    auto surfaces = VideoService::instance().stageVideos();
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(VideoService::instance().stageVideos()[0], surfaces[0]);
    auto surface = surfaces[0];
    std::vector<std::pair<std::string, uint64_t>> states;
    surface->addEventListener(StageVideoEvent::RENDER_STATE, [&](Event& e) {
        states.emplace_back(dynamic_cast<StageVideoEvent&>(e).status(), media_test::currentTick());
    });
    auto ns = stream();
    surface->attachNetStream(ns);
    surface->setViewPort(Rectangle(0, 0, 1024, 640));
    ns->play("data/video/intro.mp4");
    media_test::run(2);
    // The render state is reported once, as "accelerated", on the tick the stream starts.
    EXPECT_EQ(states, (std::vector<std::pair<std::string, uint64_t>>{{"accelerated", 1}}));
    EXPECT_EQ(surface->viewPort().width, 1024);
    // Detaches the stream from the service's surface.
    surface->attachNetStream(nullptr);
}

TEST_F(VideoTest, VideoIsADisplayObjectOfItsSize) {
    // Size comes from the constructor, and setY moves the bounds to y 64.
    auto video = std::make_shared<Video>(1024, 640);
    video->setY(64);
    Player::instance().stage().addChild(video);
    EXPECT_EQ(video->width(), 1024);
    EXPECT_EQ(video->height(), 640);
    EXPECT_EQ(video->getBounds(nullptr).y, 64);
    auto ns = stream();
    video->attachNetStream(ns);
    EXPECT_EQ(video->netStream(), ns);
    EXPECT_EQ(video->toString(), "[object Video]");
    Player::instance().stage().removeChild(video);
}

}  // namespace
