/*
 * Tests Loader: bytes given to loadBytes are parsed as a movie and reported through
 * contentLoaderInfo events in the next tick, never inside the call. The fixture attaches one
 * listener to init, complete, ioError and unload that appends each event type to events and keeps
 * the text of an ioError. Because the data directory is process-wide, SetUp points it at the
 * source tree's data folder and TearDown restores it. The tests cover a load from a real file, a
 * malformed movie, a later load replacing pending and loaded content, unloadAndStop with an unload
 * hook, and exported symbols joining SymbolLibrary.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneMovie.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/files/ByteArray.h"
#include "platform/files/File.h"
#include "platform/files/FileMode.h"
#include "platform/files/FileStream.h"
#include "platform/loading/IOErrorEvent.h"
#include "platform/loading/Loader.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {
namespace {

// The source name is what the loader reports as the url and puts at the start of error text.
ByteArray bytesOf(const std::string& text, const std::string& source) {
    ByteArray b;
    b.writeUTFBytes(text);
    b.setSource(source);
    return b;
}

class LoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        SymbolLibrary::instance().clear();
        File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
        loader = std::make_shared<Loader>();
        auto info = loader->contentLoaderInfo();
        for (const char* type :
             {LoaderInfo::INIT, Event::COMPLETE, IOErrorEvent::IO_ERROR, LoaderInfo::UNLOAD}) {
            info->addEventListener(type, [this](Event& e) {
                events.push_back(e.type());
                // The cast picks out ioError events, the only ones that carry text.
                if (auto* io = dynamic_cast<IOErrorEvent*>(&e)) errorText = io->text();
            });
        }
    }
    void TearDown() override {
        SymbolLibrary::instance().clear();
        File::setDataDirectory("data");
    }

    std::shared_ptr<Loader> loader;
    std::vector<std::string> events;
    std::string errorText;
};

TEST_F(LoaderTest, AMovieReadFromItsFileCompletesInALaterFrameNeverInsideTheCall) {
    // The way the game loads a scene: read the file whole, hand the bytes over, clear them.
    FileStream stream;
    stream.open(File::applicationDirectory().resolvePath("data/sample/walk.swf"), FileMode::READ);
    ByteArray bytes;
    stream.readBytes(bytes, 0, stream.bytesAvailable());
    stream.close();
    loader->loadBytes(bytes, LoaderContext{});
    // Clearing the caller's bytes right away does not stop the load from completing on the next
    // tick.
    bytes.clear();

    // Nothing happens inside the call: no events and no content until the tick.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loader->content(), nullptr);
    Player::instance().tick();
    EXPECT_EQ(events, (std::vector<std::string>{"init", "complete"}));
    auto movie = std::dynamic_pointer_cast<MovieClip>(loader->content());
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(loader->contentLoaderInfo()->content(), movie);
    // The parsed movie becomes a child of the loader.
    EXPECT_EQ(movie->parent(), loader);
    EXPECT_EQ(movie->totalFrames(), 60);
    // The url is the bytes' source, in File path form.
    EXPECT_EQ(loader->contentLoaderInfo()->url(), "data/sample/walk.swf");
    EXPECT_EQ(loader->contentLoaderInfo()->frameRate(), 25);
    EXPECT_EQ(loader->contentLoaderInfo()->width(), 960);

    // The loader parks it; the scene steps it on.
    movie->gotoAndStop(1);
    // The jump to frame 1 followed by nextFrame() lands on frame 2, where "button5" is placed.
    movie->nextFrame();
    EXPECT_NE(movie->getChildByName("button5"), nullptr);
}

TEST_F(LoaderTest, AMalformedMovieGivesIoErrorAndALogLine) {
    LogCapture log;
    // The label points at frame 3 of a 2-frame timeline, so the movie is rejected.
    loader->loadBytes(
        bytesOf(R"({"timeline": {"frames": 2, "labels": [{"name": "x", "frame": 3}]}})", "data/01/1_04.swf"));
    Player::instance().tick();
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    // The error names the source, the JSON path of the bad entry and the last valid frame.
    EXPECT_NE(errorText.find(
                  "data/01/1_04.swf: timeline.labels[0]: label \"x\" at frame 3 is past the last frame (2)"),
              std::string::npos)
        << errorText;
    EXPECT_TRUE(log.contains("Movie rejected: data/01/1_04.swf"));
    EXPECT_EQ(loader->content(), nullptr);
    Player::instance().tick();  // and the program goes on
}

TEST_F(LoaderTest, ALaterLoadReplacesAPendingOneAndLoadedContent) {
    const std::string movie = test::sceneMovieBuilder().toJson();
    // Two loads before a tick: only the second completes, so there is one init/complete pair and
    // the url is "second".
    loader->loadBytes(bytesOf(R"({"timeline": {"frames": 3}})", "first"));
    loader->loadBytes(bytesOf(movie, "second"));
    Player::instance().tick();
    EXPECT_EQ(events, (std::vector<std::string>{"init", "complete"}));
    auto first = loader->content();
    EXPECT_EQ(loader->contentLoaderInfo()->url(), "second");

    // The old content stays until the tick; then unload fires before the new init, and the old
    // movie is detached.
    loader->loadBytes(bytesOf(movie, "third"));
    EXPECT_EQ(loader->content(), first);
    Player::instance().tick();
    EXPECT_NE(loader->content(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "complete", "unload", "init", "complete"}));

    loader->loadBytes(bytesOf(movie, "closed"));
    // close() drops the pending load, so the tick adds no events and the count stays at 5.
    loader->close();
    Player::instance().tick();
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(LoaderTest, UnloadAndStopStopsEveryTimelineDetachesTheContentAndForgetsIt) {
    int hookRuns = 0;
    // Hooks are registered on the class, not on this loader, so the returned id is used to remove
    // this one at the end.
    const int hook = Loader::addUnloadHook([&](DisplayObject&) { ++hookRuns; });
    loader->loadBytes(bytesOf(test::sceneMovieBuilder().toJson(), "scene"));
    Player::instance().tick();
    auto movie = std::dynamic_pointer_cast<MovieClip>(loader->content());
    ASSERT_NE(movie, nullptr);
    movie->gotoAndPlay("start");
    auto run = std::dynamic_pointer_cast<MovieClip>(movie->getChildByName("run"));
    run->play();
    // The scene takes the movie as its own child; content still answers it.
    auto scene = std::make_shared<Sprite>();
    Player::instance().stage().addChild(scene);
    // Moving the movie under another parent does not change what content() returns.
    scene->addChild(movie);
    EXPECT_EQ(loader->content(), movie);

    // Stops the movie and its nested "run" clip, detaches the movie from the scene, forgets it,
    // runs the hook once and fires unload.
    loader->unloadAndStop(true);
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_FALSE(run->isPlaying());
    EXPECT_EQ(movie->parent(), nullptr);
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(events.back(), "unload");

    loader->unloadAndStop(true);  // nothing loaded: nothing happens
    EXPECT_EQ(hookRuns, 1);
    Loader::removeUnloadHook(hook);
}

TEST_F(LoaderTest, ALoadedMoviesExportsJoinTheSymbolLibrary) {
    FileStream stream;
    stream.open(File("data/sample/library.swf"), FileMode::READ);
    ByteArray bytes;
    // With no offset or length, readBytes reads everything that remains.
    stream.readBytes(bytes);
    loader->loadBytes(bytes);
    // Exports are registered only when the load completes on the tick.
    EXPECT_FALSE(SymbolLibrary::instance().has("Scene22Bubble"));
    Player::instance().tick();
    ASSERT_TRUE(SymbolLibrary::instance().has("Scene22Bubble"));
    EXPECT_NE(SymbolLibrary::instance().createClip("Scene22Bubble")->getChildByName("hit"), nullptr);
}

}  // namespace
}  // namespace platform
