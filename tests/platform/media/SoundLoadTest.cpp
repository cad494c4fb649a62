/*
 * Checks that loading a Sound sends exactly one COMPLETE or IO_ERROR event, and always on a later
 * tick rather than inside load(). Sounds are backed either by a FakeSoundBackend installed on the
 * AudioEngine singleton or by real files in a temporary data directory. LoadLog listens for both
 * event types and records each type with its tick, so a test can compare the whole ordered history
 * at once. The cases cover close, retrying after a failure, the one-load-at-a-time rule, a pending
 * load outliving its owner, and the log line written for missing or damaged files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/media/FakeSoundBackend.h"
#include "platform/media/Sound.h"

using namespace platform;
using media_test::MediaTest;
using media_test::TempDir;

namespace {

// Records the load events a sound sends, with the tick each arrived in.
struct LoadLog {
    // Event types in arrival order; ticks holds the tick of each one at the same index.
    std::vector<std::string> events;
    std::vector<uint64_t> ticks;
    // Text of the latest IOErrorEvent; it stays empty if no error arrived.
    std::string errorText;

    // Both listeners capture this, so the LoadLog must outlive every event the sound can still
    // send.
    void watch(Sound& sound) {
        sound.addEventListener(Event::COMPLETE, [this](Event& e) { note(e); });
        sound.addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) {
            // A reference dynamic_cast throws std::bad_cast if the event is not an IOErrorEvent,
            // so a wrong event type fails the test loudly.
            errorText = dynamic_cast<IOErrorEvent&>(e).text();
            note(e);
        });
    }
    void note(Event& e) {
        events.push_back(e.type());
        ticks.push_back(media_test::currentTick());
    }
};

class SoundLoadTest : public MediaTest {};

TEST_F(SoundLoadTest, LoadsOnTheNextTickWithExactlyOneEvent) {
    auto fake = std::make_shared<FakeSoundBackend>();
    // Only a.mp3 gets a length. other.mp3 has no setting and is expected to complete with length
    // 1000.
    fake->setLength("data/sound/a.mp3", 2500);
    fake->setFailing("data/sound/missing.mp3");
    AudioEngine::instance().setBackend(fake);

    struct Case {
        std::string url;
        std::string event;
        double length;
    };
    for (const Case& c :
         {Case{"data/sound/a.mp3", "complete", 2500}, Case{"data/sound/missing.mp3", "ioError", 0},
          Case{"data/sound/other.mp3", "complete", 1000}}) {
        SCOPED_TRACE(c.url);
        // Restarts the tick count, so the first tick after load() is tick 1 in every case.
        media_test::resetPlayer();
        auto sound = std::make_shared<Sound>();
        LoadLog log;
        log.watch(*sound);
        // A sound that has never loaded reports a bytesTotal of 0.
        EXPECT_EQ(sound->bytesTotal(), 0);
        sound->load(URLRequest(c.url));
        EXPECT_TRUE(log.events.empty()) << "never inside the call";
        // Runs more ticks than one, so a duplicate or late event would show up in the list.
        media_test::run(3);
        ASSERT_EQ(log.events, std::vector<std::string>{c.event});
        EXPECT_EQ(log.ticks[0], 1u);
        EXPECT_DOUBLE_EQ(sound->length(), c.length);
        // This also holds for the failing case: after an error, bytesLoaded equals bytesTotal.
        EXPECT_EQ(sound->bytesLoaded(), sound->bytesTotal());
        EXPECT_EQ(sound->url(), c.url);
    }
    // The fake lists each URL it was asked for, in order, so each load reached the backend exactly
    // once.
    EXPECT_EQ(fake->requests(), (std::vector<std::string>{"data/sound/a.mp3", "data/sound/missing.mp3",
                                                          "data/sound/other.mp3"}));
}

TEST_F(SoundLoadTest, CloseAbandonsALoadAndAFailedSoundMayLoadAgain) {
    auto fake = std::make_shared<FakeSoundBackend>();
    AudioEngine::instance().setBackend(fake);
    auto sound = std::make_shared<Sound>();
    LoadLog log;
    log.watch(*sound);

    // close() with no load in progress throws IOError.
    EXPECT_THROW(sound->close(), IOError);  // nothing to close
    sound->load(URLRequest("card.mp3"));
    EXPECT_EQ(sound->bytesLoaded(), 0);
    EXPECT_GT(sound->bytesTotal(), 0);  // the game closes sounds with bytesLoaded < bytesTotal
    // Closing mid-load resets bytesTotal to 0 and cancels the pending event. Because the read
    // happens on a tick and not inside load(), the fake never sees a request.
    sound->close();
    EXPECT_EQ(sound->bytesTotal(), 0);
    media_test::run(2);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(fake->requests().empty()) << "a closed load reads nothing";

    fake->setFailing("card.mp3");
    sound->load(URLRequest("card.mp3"));
    media_test::run(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"ioError"});
    // The error text must match exactly and ends with the URL as it was passed.
    EXPECT_EQ(log.errorText, "Error #2032: Stream Error. URL: card.mp3");
    EXPECT_EQ(sound->bytesLoaded(), sound->bytesTotal());

    fake->setFailing("card.mp3", false);
    sound->load(URLRequest("card.mp3"));  // retried after the failure
    // A second load while one is pending throws Error. The pending load still completes on the
    // next tick.
    EXPECT_THROW(sound->load(URLRequest("card.mp3")), Error) << "one load at a time";
    media_test::run(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"ioError", "complete"}));
    EXPECT_THROW(sound->load(URLRequest("card.mp3")), Error) << "a loaded sound stays loaded";
}

// The only shared_ptr to the sound goes away at the end of the block, yet COMPLETE still fires on
// the next tick, so the pending load must keep the sound alive.
TEST_F(SoundLoadTest, APendingLoadKeepsItsSoundAlive) {
    AudioEngine::instance().setBackend(std::make_shared<FakeSoundBackend>());
    bool completed = false;
    {
        auto sound = std::make_shared<Sound>();
        sound->addEventListener(Event::COMPLETE, [&](Event&) { completed = true; });
        sound->load(URLRequest("x.mp3"));
    }
    media_test::run(1);
    EXPECT_TRUE(completed);
}

TEST_F(SoundLoadTest, RealFilesThatAreMissingOrDamagedFailWithALogLine) {
    TempDir dir;
    File::setDataDirectory(dir.path() / "data");
    std::string noise;
    uint32_t seed = 12345;
    // Builds 4000 repeatable pseudo-random bytes from the top byte of a 32-bit seed that is
    // updated with a fixed multiply and add each step.
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(seed >> 24));
    }
    dir.write("data/sound/noise.mp3", noise);
    dir.write("data/sound/text.mp3", "this is not a sound file\n");
    dir.write("data/sound/empty.mp3", "");
    dir.write("data/sound/ff.mp3", std::string(3000, '\xFF'));

    // The cases are a file that is not there, noise, plain text, an empty file, all-0xFF bytes, a
    // path that climbs out of the data directory, a directory, and a path without the data/
    // prefix.
    for (const char* url :
         {"data/sound/missing.mp3", "data/sound/noise.mp3", "data/sound/text.mp3", "data/sound/empty.mp3",
          "data/sound/ff.mp3", "../outside.mp3", "data/sound", "sound/noise.mp3"}) {
        SCOPED_TRACE(url);
        // Captures the log lines written while this case runs.
        LogCapture capture;
        auto sound = std::make_shared<Sound>();
        LoadLog log;
        log.watch(*sound);
        sound->load(URLRequest(url));
        media_test::run(2);
        EXPECT_EQ(log.events, std::vector<std::string>{"ioError"});
        EXPECT_TRUE(capture.contains(std::string("Sound: cannot load \"") + url + "\""))
            << testing::PrintToString(capture.lines());
        EXPECT_EQ(sound->length(), 0);
        // play() on a sound that failed to load still returns a channel, and that channel sends
        // SOUND_COMPLETE within one tick.
        auto channel = sound->play();
        ASSERT_TRUE(channel);  // an empty sound plays nothing and completes
        bool complete = false;
        channel->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { complete = true; });
        media_test::run(1);
        EXPECT_TRUE(complete);
    }
}

TEST_F(SoundLoadTest, RealMp3DecodesToItsLength) {
    // Both the plain relative form and the app:/ form of the URL are expected to load, each with
    // length 500.
    for (const char* url : {"data/tone-mono.mp3", "app:/data/tone-stereo.mp3"}) {
        SCOPED_TRACE(url);
        auto sound = std::make_shared<Sound>();
        LoadLog log;
        log.watch(*sound);
        sound->load(URLRequest(url));
        // bytesTotal is known as soon as load() returns, while bytesLoaded is still 0 until the
        // tick.
        EXPECT_GT(sound->bytesTotal(), 1000);
        EXPECT_EQ(sound->bytesLoaded(), 0);
        media_test::run(1);
        EXPECT_EQ(log.events, std::vector<std::string>{"complete"});
        EXPECT_DOUBLE_EQ(sound->length(), 500);
        EXPECT_EQ(sound->bytesLoaded(), sound->bytesTotal());
    }
}

}  // namespace
