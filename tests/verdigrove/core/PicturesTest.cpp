// What the game's pictures show a person: the menu's words in letters, and the film's picture
// while a film plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuTestSupport.h"
#include "PictureTestSupport.h"
#include "platform/media/Video.h"
#include "platform/render/BitmapData.h"
#include "platform/render/SnapshotWriter.h"

namespace verdigrove::core::testing {
namespace {

class PicturesTest : public MenuFixture {};

TEST_F(PicturesTest, TheIntroScreenShowsItsWordsInLetters) {
    startToIntroScreenReady();
    auto& stage = platform::Player::instance().stage();
    const auto picture = platform::SnapshotWriter::render(stage);
    for (const char* words : {"verdigrove", "PLAY", "intro screen"}) {
        SCOPED_TRACE(words);
        auto field = findText(stage, words);
        ASSERT_NE(field, nullptr);
        const Lettering lettering = letteringOf(*picture, *field);
        EXPECT_GT(lettering.pixels, 20);
        EXPECT_GT(lettering.strokes, static_cast<int>(field->text().size()));
    }
}

TEST_F(PicturesTest, TheIntroFilmShowsItsPictureWithItsName) {
    std::filesystem::copy_file(std::filesystem::path(VG_SOURCE_DIR) / "data/video/intro.mp4",
                               root_ / "data/video/intro.mp4",
                               std::filesystem::copy_options::overwrite_existing);
    startToIntroScreenReady();
    // A new game: the intro screen goes and the intro film plays.
    tap(introScreen()->getChildByName("continueButton"));
    ASSERT_GT(ticksUntil([this] { return app_->video != nullptr; }, 100), 0);
    ticks(50);  // 2 s into the film
    const auto& video = *app_->video;
    ASSERT_EQ(video.videoWidth(), 160);
    auto& stage = platform::Player::instance().stage();
    const auto picture = platform::SnapshotWriter::render(stage);
    const platform::Rectangle area = video.concatenatedMatrix().transformRect(video.contentBounds());
    // The moving test picture: many colours over the whole area.
    EXPECT_GT(coloursIn(*picture, area), 30u);
    // The film's name across the middle, white letters on black.
    const platform::Rectangle middle(area.x + area.width * 0.3, area.y + area.height * 0.45, area.width * 0.4,
                                     area.height * 0.1);
    int white = 0, black = 0;
    for (int y = static_cast<int>(middle.y); y < static_cast<int>(middle.bottom()); ++y) {
        for (int x = static_cast<int>(middle.x); x < static_cast<int>(middle.right()); ++x) {
            const uint32_t p = picture->getPixel(x, y) & 0xF0F0F0;
            white += p == 0xF0F0F0;
            black += p == 0;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 100);
}

}  // namespace
}  // namespace verdigrove::core::testing
