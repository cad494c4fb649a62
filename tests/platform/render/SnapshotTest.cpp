/*
 * Covers writing and reading PNG files through PngFile, and the SnapshotWriter that, once attached
 * to a Player, saves the stage as numbered PNGs while the Player runs. Each test starts with a
 * reset Player and its own directory made by mkdtemp. TearDown sets the Player's renderer to null
 * and removes that directory, collecting any error in an error_code so cleanup does not throw. The
 * PNG tests check exact pixel round trips and that unreadable or unwritable files raise IOError.
 * The writer tests check which frames are saved and that a failed write is only logged.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/BitmapData.h"
#include "platform/render/PngFile.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class SnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset({64, 48, 25});
        std::string pattern = (fs::temp_directory_path() / "vg-render-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the buffer then holds the created directory's
        // path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Player::instance().setRenderer(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(SnapshotTest, PngFilesKeepEveryPixel) {
    BitmapData transparent(3, 2, true, 0);
    transparent.setPixel32(0, 0, 0xFFFF0000);
    // A half-alpha pixel must read back exactly, so alpha survives the file unchanged.
    transparent.setPixel32(1, 0, 0x8000FF00);
    transparent.setPixel32(2, 1, 0xFF0000FF);
    PngFile::write(dir_ / "t.png", transparent);
    auto back = PngFile::read(dir_ / "t.png");
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back->getPixel32(x, y), transparent.getPixel32(x, y)) << x << "," << y;

    BitmapData opaque(2, 2, false, 0xFF336699);
    PngFile::write(dir_ / "o.png", opaque);
    EXPECT_EQ(PngFile::read(dir_ / "o.png")->getPixel32(1, 1), 0xFF336699u);
    // Writing leaves no "o.png.tmp" behind next to the finished file.
    EXPECT_FALSE(fs::exists(dir_ / "o.png.tmp"));
}

TEST_F(SnapshotTest, BadPictureFilesAreErrorsNotCrashes) {
    // A correct PNG signature followed by junk, so the reader must fail past the signature check.
    std::ofstream(dir_ / "bad.png") << "\x89PNG\r\n\x1a\n but not really";
    EXPECT_THROW(PngFile::read(dir_ / "bad.png"), IOError);
    EXPECT_THROW(PngFile::read(dir_ / "missing.png"), IOError);
    EXPECT_THROW(PngFile::write(dir_ / "no-such-dir" / "x.png", BitmapData(1, 1)), IOError);
}

TEST_F(SnapshotTest, TheRunnerWritesTheStageEveryNFramesAndAtOneFrame) {
    Player& player = Player::instance();
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 16, 16);
    player.stage().addChild(box);
    // Moves a little each frame so the pictures differ.
    player.addTicker([box] { box->setX(box->x() + 8); });

    // The results show frames 3 and 6 (every third) plus frame 2 are written, on a black page. The
    // ticker runs before each picture: by frame 3 the box has moved 3 × 8 = 24 pixels.
    SnapshotWriter writer({3, 2, dir_ / "shots", 0xFF000000});
    writer.attach(player);
    player.run(6);

    for (const char* name : {"frame-000002.png", "frame-000003.png", "frame-000006.png"}) {
        EXPECT_TRUE(fs::exists(dir_ / "shots" / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "shots" / "frame-000001.png"));
    EXPECT_FALSE(fs::exists(dir_ / "shots" / "frame-000004.png"));

    auto third = PngFile::read(dir_ / "shots" / "frame-000003.png");  // box at x 24…40
    EXPECT_EQ(third->getPixel32(30, 8), 0xFFFF0000u);
    // x 20 lies just left of the box at 24…40 and x 45 just right of it; both show the black page.
    EXPECT_EQ(third->getPixel32(20, 8), 0xFF000000u);
    EXPECT_EQ(third->getPixel32(45, 8), 0xFF000000u);
}

TEST_F(SnapshotTest, APictureThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    std::ofstream(dir_ / "file") << "x";
    // The target path goes through a regular file, so no directory can be made there. Each frame's
    // write fails, is logged, and both frames still run.
    SnapshotWriter writer({1, 0, dir_ / "file" / "shots"});
    writer.attach(Player::instance());
    LogCapture log;
    Player::instance().run(2);
    EXPECT_EQ(Player::instance().frameCount(), 2u);
    EXPECT_TRUE(log.contains("snapshot of frame 1 not written"));
    EXPECT_TRUE(log.contains("snapshot of frame 2 not written"));
}

}  // namespace
