#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AlbumTestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/BitmapData.h"
#include "platform/render/PngFile.h"
#include "platform/render/SnapshotWriter.h"

namespace verdigrove::core::testing {
namespace {

constexpr uint32_t LEVEL_COLOUR = 0x3C6E47;

// The whole way through the album, as a player takes it, with pictures of the stage along the way:
// a save with cards is loaded, the level's card button opens the album, two swipes page to the card
// tresnak, its story plays and is closed, and the card button closes the album again.
class CardAlbumRunTest : public AlbumTest {
  protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // The level under the album: a field of its own colour.
        auto field = std::make_shared<platform::Shape>();
        field->graphics().beginFill(LEVEL_COLOUR);
        field->graphics().drawRect(0, 0, 960, 600);
        field->graphics().endFill();
        root->levelDisplay->addChild(field);
        // A level with its objectives bar, for the card button.
        level->destroy();
        level = std::make_shared<StubLevel>("3", true);
        level->model = std::make_shared<SmallLevelModel>(3, 4, 1);
        LevelLoader::instance()->verdigroveLoader->level = level;
        level->createObjectives();
        shots_ = dir_ / "snapshots";
    }

    // A picture of the stage as it is now, read back from its file.
    std::shared_ptr<platform::BitmapData> snapshot(const std::string& what) {
        platform::SnapshotWriter writer({.directory = shots_});
        const auto frame = platform::Player::instance().frameCount();
        const auto file = writer.capture(platform::Player::instance().stage(), frame);
        EXPECT_FALSE(file.empty()) << what;
        files_.push_back(file);
        return platform::PngFile::read(file);
    }

    static uint32_t rgb(const platform::BitmapData& picture, double x, double y) {
        return picture.getPixel(static_cast<int>(x), static_cast<int>(y));
    }
    // A point on the big card's own colour, clear of its name, frame and clips.
    static uint32_t cardColour(const platform::BitmapData& picture) {
        return rgb(picture, 354 + 4, 43 + 200);
    }
    // The middle of the thumbnail of the card on show.
    uint32_t thumbColour(const platform::BitmapData& picture) const {
        return rgb(picture, album->cX[static_cast<size_t>(album->cardCenterIndex)], 520);
    }

    void cardButton() {
        platform::Event click("click");
        level->kartyHandler(click);
    }

    std::filesystem::path shots_;
    std::vector<std::filesystem::path> files_;
};

TEST_F(CardAlbumRunTest, ASaveWithCardsOpensPagesPlaysTheStoryAndCloses) {
    // The save: three cards and two parts of tresnak's story seen.
    found({"hrusky", "tresnak", "vtak"});
    global()["tresnak2"] = 1;
    global()["tresnak5"] = 1;
    DataSaver::instance()->saveAutoSlot();
    WorldModel::instance()->reset();
    global()["currentLevelId"] = 3;
    ASSERT_EQ(global()["vtak"], platform::Value(0));
    WorldModel::instance()->loadModel(true);
    ASSERT_EQ(global()["vtak"], platform::Value(3));
    ASSERT_EQ(global()["cardIndex"], platform::Value(3));

    auto before = snapshot("the level");
    EXPECT_EQ(cardColour(*before), LEVEL_COLOUR);

    // Open: the strip and the card found last.
    cardButton();
    EXPECT_EQ(level->opened, "cards");
    EXPECT_FALSE(MouseManager::enabled);
    ASSERT_TRUE(settle());
    tick(10);
    ASSERT_EQ(cardOnShow(), "vtak");
    auto opened = snapshot("opened on vtak");
    const uint32_t vtak = cardColour(*opened);
    EXPECT_NE(vtak, LEVEL_COLOUR);
    EXPECT_EQ(vtak, thumbColour(*opened));
    // The other thumbnails are on the strip too, dimmed over the darkened level.
    EXPECT_NE(rgb(*opened, album->cX[0], 520), rgb(*opened, 100, 520));
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);

    // Two pages to the left: round to the first card, then on to tresnak.
    swipe(600, 200, -40);
    ASSERT_TRUE(settle());
    tick(10);
    ASSERT_EQ(cardOnShow(), "hrusky");
    auto first = snapshot("paged to hrusky");
    EXPECT_EQ(cardColour(*first), thumbColour(*first));
    EXPECT_NE(cardColour(*first), vtak);

    swipe(600, 200, -40);
    ASSERT_TRUE(settle());
    tick(10);
    ASSERT_EQ(cardOnShow(), "tresnak");
    auto second = snapshot("paged to tresnak");
    const uint32_t tresnak = cardColour(*second);
    EXPECT_EQ(tresnak, thumbColour(*second));
    EXPECT_NE(tresnak, cardColour(*first));
    EXPECT_EQ(MenuSoundManager::instance()->channelsPlaying[12], "tresnak");

    // The story: part 2, then part 5, over the silenced level.
    tap(480, 300);
    ASSERT_TRUE(tickUntil([&] { return album->mytologie != nullptr; }));
    tick(100);
    EXPECT_EQ(album->mytologie->currentFrame(), 103);
    auto story = snapshot("the story, part 2");
    EXPECT_EQ(rgb(*story, 450, 250), 0x2F6B3Au);
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0);
    ASSERT_TRUE(tickUntil([&] { return album->mytologie && album->mytologie->currentFrame() > 1020; }, 400));
    auto story5 = snapshot("the story, part 5");
    EXPECT_EQ(rgb(*story5, 450, 250), 0xA0522Du);

    // Its close button ends the story and gives the album back.
    tap(920, 40);
    EXPECT_FALSE(album->isPlayingMytologie);
    tick(10);
    auto back = snapshot("back from the story");
    EXPECT_EQ(cardColour(*back), tresnak);
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 0.4);

    // The card button closes the album; the level is as it was, and no card sound goes on.
    cardButton();
    EXPECT_EQ(level->opened, "");
    EXPECT_TRUE(MouseManager::enabled);
    EXPECT_EQ(album->parent(), nullptr);
    tick(30);
    auto closed = snapshot("closed");
    EXPECT_EQ(cardColour(*closed), LEVEL_COLOUR);
    EXPECT_DOUBLE_EQ(levelSounds->worldVolume, 1);
    EXPECT_FALSE(MenuSoundManager::instance()->hasChannel(12));
    EXPECT_EQ(files_.size(), 8u);
    for (const auto& file : files_)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace verdigrove::core::testing
