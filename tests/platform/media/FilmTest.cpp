/*
 * Plays a bundled MP4 through NetStream into a Video and the audio engine, and moves the player
 * forward with media_test::run. It checks that each tick shows the same picture as a separate
 * FilmReader asked for that time, that the sound covers the film's length, that close silences the
 * sound, and that damaged copies end with Play.Stop or StreamNotFound no later than the film's own
 * length. The fixture's stream() records every NET_STATUS code in codes_ and the tick of the
 * latest code other than Play.Start in endTick_.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/FilmReader.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/media/Video.h"
#include "platform/media/WavFileOutput.h"

using namespace platform;
using media_test::MediaTest;
using media_test::TempDir;

namespace {

// The bundled intro: 8 s of a moving test picture at 160 x 100, 12 pictures a second, its name in
// white on black in the middle, and a 330 Hz tone.
std::string introBytes() {
    // The film is read from the source tree, and each test writes it into the temporary data
    // folder.
    std::ifstream in(std::filesystem::path(VG_SOURCE_DIR) / "data/video/intro.mp4", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 8 s × 25 ticks = 200.
constexpr uint64_t kIntroTicks = 200;  // 8 s at 25 frames a second

// Reads four bytes, most significant first. For example, 00 00 01 00 gives 256. The caller must
// have at + 4 within b.
uint32_t bigEndian32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Only the low 32 bits of v are written, so 0xFFFFFFFF fits and anything larger is truncated.
void setBigEndian32(std::string& b, size_t at, uint64_t v) {
    for (size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// Where the size field of every box sits: the top-level ones and those nested in the containers
// that hold the tracks.
std::vector<size_t> boxSizeFields(const std::string& b, size_t from, size_t to) {
    // Each box begins with a 4-byte size that counts its own 8-byte header, followed by a 4-byte
    // type. The next box starts at at + size, and children start at at + 8. A size below 8, or one
    // that runs past the parent's end, stops the walk. Parents are listed before their children.
    std::vector<size_t> out;
    for (size_t at = from; at + 8 <= to;) {
        const uint32_t size = bigEndian32(b, at);
        if (size < 8 || at + size > to) break;
        out.push_back(at);
        const std::string type = b.substr(at + 4, 4);
        if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "stbl") {
            for (size_t inner : boxSizeFields(b, at + 8, at + size))
                out.push_back(inner);
        }
        at += size;
    }
    return out;
}

class FilmTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        // Replaces the fixture folder that MediaTest::SetUp set, so the films are read from this
        // test's temporary folder.
        File::setDataDirectory(dir_.path() / "data");
    }

    std::shared_ptr<NetStream> stream() {
        auto connection = std::make_shared<NetConnection>();
        connection->connect(nullptr);
        auto ns = std::make_shared<NetStream>(connection);
        ns->addEventListener(NetStatusEvent::NET_STATUS, [this](Event& e) {
            codes_.push_back(dynamic_cast<NetStatusEvent&>(e).info()["code"].toString());
            // The stop or not-found code records the tick on which it arrived.
            if (codes_.back() != "NetStream.Play.Start") endTick_ = media_test::currentTick();
        });
        return ns;
    }

    TempDir dir_;
    std::vector<std::string> codes_;
    uint64_t endTick_ = 0;
};

TEST_F(FilmTest, EachTickShowsThePictureDueAtThatTime) {
    dir_.write("data/video/intro.mp4", introBytes());
    // The 7 idle ticks before play show that the end tick is counted from when play starts: 7 +
    // 200 = 207.
    media_test::run(7);
    auto ns = stream();
    Video video(1024, 640);
    video.attachNetStream(ns);
    ns->play("data/video/intro.mp4");
    // No picture exists until a tick has run.
    EXPECT_EQ(video.currentFrame(), nullptr);

    // A reader of its own, asked for the same times, gives the same pictures.
    FilmReader reference(dir_.path() / "data/video/intro.mp4");
    std::shared_ptr<const VideoFrame> previous;
    int changes = 0;
    for (uint64_t tick = 1; tick < kIntroTicks; ++tick) {
        media_test::run(1);
        const auto shown = video.currentFrame();
        ASSERT_NE(shown, nullptr) << "tick " << tick;
        // Tick n is due at n / 25 seconds. For example, tick 25 asks for the picture at 1.0 s.
        const auto due = reference.frameAt(static_cast<double>(tick) / 25);
        ASSERT_EQ(shown->pixels, due->pixels) << "tick " << tick;
        // At 12 pictures a second and 25 ticks a second, many ticks repeat the previous picture,
        // so only changes are counted.
        if (previous && previous->pixels != shown->pixels) ++changes;
        previous = shown;
    }
    EXPECT_EQ(video.videoWidth(), 160);
    EXPECT_EQ(video.videoHeight(), 100);
    // 12 pictures a second for 8 s, each a little different.
    EXPECT_GE(changes, 90);
    // The name's box in the middle: black around white letters.
    const auto last = video.currentFrame();
    int white = 0, black = 0;
    for (int x = 50; x < 110; ++x) {
        // This is row 50 of a 160-wide picture, with x from 50 to 109. The alpha byte is masked
        // off, and testing only the top bits of each channel allows for compression noise.
        const uint32_t p = last->pixels[50 * 160 + x] & 0xFFFFFF;
        white += (p & 0xF0F0F0) == 0xF0F0F0;
        black += (p & 0xF0F0F0) == 0;
    }
    EXPECT_GT(white, 3);
    EXPECT_GT(black, 10);

    media_test::run(2);
    EXPECT_EQ(codes_, (std::vector<std::string>{"NetStream.Play.Start", "NetStream.Play.Stop"}));
    // Play.Stop arrives on tick 207, exactly 200 ticks after play.
    EXPECT_EQ(endTick_, 7 + kIntroTicks);
    ns->close();
    // Closing the stream clears the shown picture.
    EXPECT_EQ(video.currentFrame(), nullptr);
}

TEST_F(FilmTest, ItsSoundIsMixedFromPlayForTheFilmsLength) {
    dir_.write("data/video/intro.mp4", introBytes());
    const auto wavPath = dir_.path() / "out.wav";
    {
        auto output = std::make_shared<WavFileOutput>(wavPath.string());
        AudioEngine::instance().setOutput(output);
        media_test::run(25);  // 1 s of silence
        auto ns = stream();
        ns->play("data/video/intro.mp4");
        media_test::run(kIntroTicks + 50);
        AudioEngine::instance().setOutput(nullptr);
    }
    const auto wav = media_test::readWav(wavPath);
    ASSERT_EQ(wav.sampleRate, 44100);
    const size_t second = 44100;
    // The first 44100 frames come before play and must be silent.
    EXPECT_EQ(media_test::rms(wav, 0, 0, second), 0);
    for (size_t s = 1; s < 9; ++s) {
        SCOPED_TRACE(s);
        // Seconds 1 to 8 hold the film's 8 s. Leaving 2000 frames out at each edge keeps the
        // window away from where the sound starts and ends.
        EXPECT_GT(media_test::rms(wav, 0, s * second + 2000, second - 4000), 0.05);
        EXPECT_GT(media_test::rms(wav, 1, s * second + 2000, second - 4000), 0.05);
    }
    // The tenth second, after the film, must be silent again.
    EXPECT_EQ(media_test::rms(wav, 0, 9 * second + 2000, second), 0);
}

TEST_F(FilmTest, ClosingSilencesTheFilm) {
    dir_.write("data/video/intro.mp4", introBytes());
    auto ns = stream();
    ns->play("data/video/intro.mp4");
    media_test::run(10);
    // While the film plays, its sound counts as one playing sound.
    EXPECT_EQ(AudioEngine::instance().playingCount(), 1u);
    ns->close();
    EXPECT_EQ(AudioEngine::instance().playingCount(), 0u);
}

// Damaged copies of a good film: cut short anywhere, boxes of impossible sizes, data overwritten.
// Each ends, as missing or as finished, by the film's own length, and never brings the player down.
TEST_F(FilmTest, DamagedFilmsEndAndAreReported) {
    const std::string good = introBytes();
    ASSERT_GT(good.size(), 10000u);
    struct Case {
        std::string label;
        std::string bytes;
        bool endsEarly;  // a good part of the film is lost: it must not run its full length
    };
    std::vector<Case> cases;
    for (double fraction : {0.0, 0.02, 0.1, 0.3, 0.5, 0.8}) {
        // For example, a 20000-byte file cut at 0.1 keeps 2000 bytes, and 0.0 leaves an empty
        // file.
        const auto length = static_cast<size_t>(static_cast<double>(good.size()) * fraction);
        cases.push_back({"cut at " + std::to_string(length), good.substr(0, length), true});
    }
    for (size_t at : boxSizeFields(good, 0, good.size())) {
        // Sizes 0 and 7 are smaller than a box header, and 0xFFFFFFFF runs past the end of the
        // file. The case after the loop makes each box 1000 bytes longer than its parent allows.
        for (uint64_t size : {0ull, 7ull, 0xFFFFFFFFull}) {
            std::string bytes = good;
            setBigEndian32(bytes, at, size);
            cases.push_back(
                {"box at " + std::to_string(at) + " of size " + std::to_string(size), bytes, false});
        }
        std::string bytes = good;
        setBigEndian32(bytes, at, bigEndian32(good, at) + 1000);
        cases.push_back({"box at " + std::to_string(at) + " 1000 too long", bytes, false});
    }
    std::string noise = good;
    // Overwrites 4000 bytes from the middle with repeatable values between 0 and 250.
    for (size_t i = good.size() / 2; i < good.size() / 2 + 4000; ++i)
        noise[i] = static_cast<char>(i * 7919 % 251);
    cases.push_back({"noise in the middle", noise, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from tick 0 with no codes, so its endTick_ can be compared with the
        // film's length.
        media_test::resetPlayer();
        codes_.clear();
        endTick_ = 0;
        dir_.write("data/video/intro.mp4", c.bytes);
        LogCapture log;
        auto ns = stream();
        Video video(320, 200);
        video.attachNetStream(ns);
        ns->play("data/video/intro.mp4");
        // Runs 205 ticks, 5 past the film's full length.
        media_test::run(kIntroTicks + 5);
        ASSERT_FALSE(codes_.empty());
        const std::string& last = codes_.back();
        EXPECT_TRUE(last == "NetStream.Play.Stop" || last == "NetStream.Play.StreamNotFound") << last;
        // A damaged film may report its end at most one tick after a good one would.
        EXPECT_LE(endTick_, kIntroTicks + 1);
        // Films that are cut short must stop early and log a line beginning "NetStream: ".
        if (c.endsEarly) {
            EXPECT_LT(endTick_, kIntroTicks);
            EXPECT_TRUE(log.contains("NetStream: ")) << "not reported";
        }
    }
}

}  // namespace
