/*
 * Builds display-object scenes on a freshly reset Player's stage, renders them to a bitmap with
 * SnapshotWriter::render, and checks chosen pixels against expected ARGB colours, allowing a small
 * difference per channel. Helpers make filled rectangles and text fields. For text, whose exact
 * pixels depend on glyph shapes, inkOf and strokesAlong measure where the render departs from the
 * page colour. Each test covers one feature: transforms, alpha, scroll rects, masks, colour
 * transforms and matrices, fills and strokes, text, film, the stage underlay and BitmapData::draw.
 * TearDown clears the Renderer's stage underlay, which is set through a static call and would
 * otherwise stay in place for later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/files/File.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/media/StageVideo.h"
#include "platform/media/Video.h"
#include "platform/media/VideoService.h"
#include "platform/render/BitmapData.h"
#include "platform/render/Renderer.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"

using namespace platform;

namespace {

// Opaque ARGB colours. Unpainted probes expect kWhite, so white is the page colour of every stage
// snapshot.
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// An expected pixel of the rendered scene; channels may differ by the rounding of blending.
struct Probe {
    int x, y;
    uint32_t argb;
};

// Formats eight uppercase hex digits, alpha first, so failure messages show whole ARGB values. The
// 16-byte buffer leaves room for the terminator.
std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// Compares each of the four bytes separately. One EXPECT per probe means every wrong pixel is
// reported, not just the first. With the default tolerance of 2, 0xFFFE8081 matches 0xFFFF8080,
// but 0xFFFF8083 fails because 0x83 - 0x80 = 3.
void expectPixels(const BitmapData& bitmap, const std::vector<Probe>& probes, int tolerance = 2) {
    for (const Probe& p : probes) {
        const uint32_t got = bitmap.getPixel32(p.x, p.y);
        bool close = true;
        // Shifts 0, 8, 16 and 24 pick out blue, green, red and alpha in turn.
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((got >> shift) & 0xFF),
                      b = static_cast<int>((p.argb >> shift) & 0xFF);
            close = close && std::abs(a - b) <= tolerance;
        }
        EXPECT_TRUE(close) << "at (" << p.x << ", " << p.y << "): got " << hex(got) << ", expected "
                           << hex(p.argb);
    }
}

// The rectangle is drawn in the sprite's own coordinates, so setX, setScaleX and similar calls
// move it afterwards. `alpha` is the fill's alpha, separate from the sprite's setAlpha; the alpha
// test combines the two.
std::shared_ptr<Sprite> rect(uint32_t color, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

class RendererTest : public ::testing::Test {
  protected:
    // Reset before each test, so the stage starts empty and earlier children cannot show through.
    void SetUp() override { Player::reset({200, 150, 25}); }
    void TearDown() override { Renderer::setStageUnderlay(nullptr); }

    Stage& stage() { return Player::instance().stage(); }
    // Renders the stage as it is now into a new bitmap. Tests call it again after changing the
    // scene.
    std::shared_ptr<BitmapData> snapshot() { return SnapshotWriter::render(stage()); }
};

TEST_F(RendererTest, TransformsPlaceScaleAndTurnShapes) {
    auto moved = rect(kRed, 0, 0, 20, 20);
    moved->setX(50);
    moved->setY(30);
    // Only x is scaled: the 20-by-20 square becomes x 50…90, y 30…50. Probes (88, 48) and (92, 40)
    // sit just inside and just outside the right edge.
    moved->setScaleX(2);
    stage().addChild(moved);

    auto turned = rect(kBlue, 0, 0, 40, 10);
    // A 90-degree turn about the sprite's origin maps a local (x, y) to (100 - y, 100 + x). The
    // 40-by-10 bar's corner (0, 10) therefore lands at (90, 100).
    turned->setX(100);
    turned->setY(100);
    turned->setRotation(90);  // now covers x 90…100, y 100…140
    stage().addChild(turned);

    auto parent = std::make_shared<Sprite>();
    parent->setX(150);
    parent->setY(10);
    // The child takes its parent's scale and offset: 40 by 40 becomes 20 by 20, and local y 0…40
    // becomes stage y 10…30. Probe (170, 32) is just below it.
    parent->setScaleX(0.5);
    parent->setScaleY(0.5);
    auto child = rect(kGreen, 0, 0, 40, 40);
    child->setX(20);  // parent space: 20…60, stage: 160…180
    parent->addChild(child);
    stage().addChild(parent);

    // Each shape has a probe just inside and one just outside an edge, so a shape drawn one pixel
    // off fails.
    expectPixels(*snapshot(), {{51, 31, kRed},
                               {88, 48, kRed},
                               {92, 40, kWhite},
                               {48, 40, kWhite},
                               {95, 120, kBlue},
                               {105, 120, kWhite},
                               {95, 98, kWhite},
                               {162, 12, kGreen},
                               {178, 28, kGreen},
                               {158, 20, kWhite},
                               {182, 20, kWhite},
                               {170, 32, kWhite}});
}

// Over white, a source of alpha a gives src·a + white·(1 - a). For red at 0.5 this is R 255, G and
// B 127.5, about 0xFFFF8080.
TEST_F(RendererTest, AlphaMultipliesDownTheListAndHiddenObjectsAreNotDrawn) {
    auto faint = rect(kRed, 10, 10, 30, 30, 0.5);  // fill alpha
    stage().addChild(faint);

    // A half-transparent container: its children blend with each other, not as one layer.
    auto group = std::make_shared<Sprite>();
    group->setAlpha(0.5);
    group->addChild(rect(kBlue, 60, 10, 40, 30));
    group->addChild(rect(kRed, 80, 10, 40, 30));
    // Each child blends on its own: blue gives 0xFF8080FF. Red at 0.5 then goes over that blue: R
    // = 255·0.5 + 128·0.5 ≈ 0xC0, G = 128·0.5 = 0x40, B = 255·0.5 ≈ 0x80, giving 0xFFC04080. As
    // one layer the overlap would show plain 0xFFFF8080.
    stage().addChild(group);

    auto hidden = rect(kGreen, 10, 60, 30, 30);
    hidden->setVisible(false);
    stage().addChild(hidden);
    auto both = rect(kGreen, 60, 60, 30, 30, 0.5);
    both->setAlpha(0.5);  // 0.25 in all
    stage().addChild(both);

    // For the green square at an overall alpha of 0.25, red and blue are 255·0.75 ≈ 0xBF, so it
    // shows as 0xFFBFFFBF.
    expectPixels(*snapshot(), {{25, 25, 0xFFFF8080},
                               {65, 25, 0xFF8080FF},
                               {90, 25, 0xFFC04080},
                               {110, 25, 0xFFFF8080},
                               {25, 75, kWhite},
                               {75, 75, 0xFFBFFFBF}});
}

TEST_F(RendererTest, ScrollRectShowsOnlyItsWindowOfTheContent) {
    auto window = std::make_shared<Sprite>();
    window->addChild(rect(kGreen, 0, 0, 20, 40));
    window->addChild(rect(kRed, 20, 0, 20, 40));
    // Green covers content x 0…20 and red covers 20…40. The window shows green 10…20 at stage x
    // 100…110, red 20…30 at 110…120, and content y 10…30 at stage y 50…70.
    window->setScrollRect(Rectangle(10, 10, 20, 20));  // content 10…30 shows at 0…20
    window->setX(100);
    window->setY(50);
    stage().addChild(window);

    // Turned, the window clips through a coverage mask.
    auto turned = std::make_shared<Sprite>();
    // The blue square is far larger than the 30-by-10 window, so blue outside x 30…40, y 60…90 can
    // only be missing because of clipping.
    turned->addChild(rect(kBlue, 0, 0, 100, 100));
    turned->setScrollRect(Rectangle(0, 0, 30, 10));
    turned->setX(40);
    turned->setY(60);
    turned->setRotation(90);  // shows at x 30…40, y 60…90
    stage().addChild(turned);

    expectPixels(*snapshot(), {{105, 60, kGreen},
                               {115, 60, kRed},
                               {121, 60, kWhite},
                               {98, 60, kWhite},
                               {110, 48, kWhite},
                               {110, 71, kWhite},
                               {35, 75, kBlue},
                               {42, 75, kWhite},
                               {28, 75, kWhite},
                               {35, 92, kWhite}});
}

// Probes (60, 45) and (60, 78) lie 15 and 18 pixels from the circle's centre, inside its radius of
// 20. (85, 60) and (25, 25) lie inside the green square but outside the circle, so white there
// shows the mask at work. The mask's red fill never appears at (60, 60), so the mask itself is not
// drawn.
TEST_F(RendererTest, MaskShowsContentOnlyInsideTheMaskShape) {
    auto content = rect(kGreen, 20, 20, 80, 80);
    stage().addChild(content);
    auto holder = std::make_shared<Sprite>();
    holder->setX(30);
    // The mask is placed by its holder's offset, so it clips by its own stage position: local (30,
    // 50) plus (30, 10) gives (60, 60).
    holder->setY(10);
    auto mask = std::make_shared<Sprite>();
    mask->graphics().beginFill(0xFF0000, 0.1);  // colour and alpha of a mask do not matter
    mask->graphics().drawCircle(30, 50, 20);    // stage centre (60, 60)
    mask->graphics().endFill();
    holder->addChild(mask);
    stage().addChild(holder);
    content->setMask(mask);

    expectPixels(*snapshot(), {{60, 60, kGreen},
                               {60, 45, kGreen},
                               {60, 78, kGreen},
                               {85, 60, kWhite},
                               {25, 25, kWhite},
                               {95, 95, kWhite},
                               {120, 60, kWhite}});
}

// The eight values are red, green, blue and alpha multipliers, then red, green, blue and alpha
// offsets, going by the comments on these lines.
TEST_F(RendererTest, ColourTransformsAndColourMatricesTintWhatIsBelow) {
    auto white = rect(0xFFFFFF, 10, 10, 30, 30);
    white->setColorTransform({1, 0, 0, 1, 0, 0, 0, 0});  // keeps red only
    stage().addChild(white);

    auto parent = std::make_shared<Sprite>();
    parent->setColorTransform({0.5, 0.5, 0.5, 1, 0, 0, 0, 0});
    auto black = rect(0x000000, 50, 10, 30, 30);
    // The child's transform applies first: black plus blue offset 255 gives 0x0000FF. The parent's
    // 0.5 multiplier then gives 0x000080, as the probe at (65, 25) expects.
    black->setColorTransform({1, 1, 1, 1, 0, 0, 255, 0});  // blue offset, then halved by the parent
    parent->addChild(black);
    stage().addChild(parent);

    auto swapped = rect(0xFF0000, 90, 10, 30, 30);
    BitmapFilter swap;
    swap.kind = BitmapFilter::Kind::ColorMatrix;
    // A 4-by-5 matrix, one row per output channel: red takes blue, green stays, blue takes red,
    // alpha stays. Pure red turns into pure blue.
    swap.matrix = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    swapped->setFilters({swap});
    stage().addChild(swapped);

    auto fading = rect(0x0000FF, 130, 10, 30, 30);
    // An alpha of 128/255 over white gives red and green 255·(1 - 0.502) ≈ 0x7F. Blue stays 0xFF,
    // hence 0xFF7F7FFF.
    fading->setColorTransform({1, 1, 1, 0, 0, 0, 0, 128});  // alpha from the offset alone
    stage().addChild(fading);

    expectPixels(*snapshot(),
                 {{25, 25, kRed}, {65, 25, 0xFF000080}, {105, 25, kBlue}, {145, 25, 0xFF7F7FFF}});
}

TEST_F(RendererTest, FillsUseTheEvenOddRuleAndStrokesHaveThickness) {
    auto ring = std::make_shared<Sprite>();
    ring->graphics().beginFill(0x0000FF);
    ring->graphics().drawRect(10, 10, 60, 60);
    // The inner square lies inside the outer one, so its pixels are crossed twice. Under even-odd
    // they are left unfilled, which makes (40, 40) white while (60, 60) is blue.
    ring->graphics().drawRect(30, 30, 20, 20);
    ring->graphics().endFill();
    // A 6-pixel stroke is centred on its path: y = 20 covers about 17…23 and x = 180 covers about
    // 177…183. Hence red at (140, 22) and (182, 60), white at (140, 25) and (186, 60).
    ring->graphics().lineStyle(6, 0xFF0000);
    ring->graphics().moveTo(100, 20);
    ring->graphics().lineTo(180, 20);
    ring->graphics().lineTo(180, 100);
    ring->graphics().lineStyle(0, 0x00FF00);  // a hairline
    ring->graphics().moveTo(100, 120);
    // At t = 0.5 the quadratic's y is 0.25·120 + 0.5·80 + 0.25·120 = 100. This is the top point
    // (140, 100) used below.
    ring->graphics().curveTo(140, 80, 180, 120);
    stage().addChild(ring);

    expectPixels(*snapshot(), {{20, 20, kBlue},
                               {40, 40, kWhite},
                               {60, 60, kBlue},
                               {140, 20, kRed},
                               {140, 22, kRed},
                               {140, 25, kWhite},
                               {180, 19, kRed},
                               {182, 60, kRed},
                               {186, 60, kWhite},
                               {140, 140, kWhite}});
    // The hairline's top is at (140, 100): some green shows there and none far from it.
    auto bitmap = snapshot();
    // White has red 0xFF. A green hairline over it pulls red down, so red below 0xC0 means green
    // ink is there.
    EXPECT_LT(bitmap->getPixel32(140, 100) & 0xFF0000, 0xC00000u);
    EXPECT_EQ(bitmap->getPixel32(140, 95), kWhite);
}

// Where a render differs from the white page inside `area`: the bounds, how many pixels, the darkest.
struct Ink {
    // The starting bounds are sentinels that any inked pixel replaces. With count 0 they stay as
    // they are, with right below left.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
    uint32_t darkest = 0xFFFFFFFF;
    double centreX() const { return (left + right) / 2.0; }
};

// Scans [x0, x1) × [y0, y1), clamped to the bitmap. The defaults cover the whole bitmap. Only
// pixels exactly equal to `paper` are skipped, so blended glyph edges count as ink. "Darkest"
// compares the RGB sum and ignores alpha: 0xFF0000FF sums to 255 and 0xFFFF8080 to 511.
Ink inkOf(const BitmapData& bitmap, int x0 = 0, int y0 = 0, int x1 = 1 << 20, int y1 = 1 << 20,
          uint32_t paper = kWhite) {
    Ink ink;
    auto sum = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); };
    for (int y = std::max(0, y0); y < std::min(bitmap.height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(bitmap.width(), x1); ++x) {
            const uint32_t p = bitmap.getPixel32(x, y);
            if (p == paper) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
            if (sum(p) < sum(ink.darkest)) ink.darkest = p;
        }
    }
    return ink;
}

// Dark runs along row y: a letter's strokes, one run each.
int strokesAlong(const BitmapData& bitmap, int y, int x0, int x1) {
    // Counts the places where the green channel first drops below 100. For example, light, dark,
    // dark, light, dark gives 2. Black, red and blue ink all have low green. The x range is not
    // clamped, so callers keep it inside the bitmap.
    int runs = 0;
    bool inside = false;
    for (int x = x0; x < x1; ++x) {
        const bool dark = ((bitmap.getPixel(x, y) >> 8) & 0xFF) < 100;
        runs += dark && !inside;
        inside = dark;
    }
    return runs;
}

std::shared_ptr<TextField> textField(const std::string& text, double size, double x, double y, double w,
                                     double h) {
    // Builds a field with a default format of the given size and the given box. Its text is set
    // last, after the format.
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = size;
    field->setDefaultTextFormat(format);
    field->setX(x);
    field->setY(y);
    field->setWidth(w);
    field->setHeight(h);
    field->setText(text);
    return field;
}

TEST_F(RendererTest, TextIsDrawnInGlyphsOnTheBoxesBackground) {
    // The box spans x 20…180 and y 20…80, so (170, 75) lies inside the yellow background and (18,
    // 30) and (181, 30) lie just outside it.
    auto field = textField("HI", 40, 20, 20, 160, 60);
    field->setBackground(true);
    field->setBackgroundColor(0xFFFF00);
    stage().addChild(field);
    auto bitmap = snapshot();
    expectPixels(*bitmap, {{170, 75, 0xFFFFFF00}, {18, 30, kWhite}, {181, 30, kWhite}});
    // Below the bar of the H: its two stems and the stem of the I, all black.
    EXPECT_EQ(strokesAlong(*bitmap, 55, 20, 180), 3);
    // Measured against yellow, so any non-yellow pixel inside the box counts as glyph ink.
    const Ink ink = inkOf(*bitmap, 20, 20, 180, 80, 0xFFFFFF00);
    EXPECT_EQ(ink.darkest, 0xFF000000u);
    // 2-pixel gutter, then the letters' size: about 40 pixels from cap height to baseline.
    EXPECT_NEAR(ink.left, 25, 3);
    EXPECT_GT(ink.right, 55);
    // Yellow just past each end of the ink shows that the background fills the box around the
    // glyphs, not only behind them.
    expectPixels(*bitmap, {{ink.right + 3, 45, 0xFFFFFF00}, {ink.left - 2, 45, 0xFFFFFF00}});
}

TEST_F(RendererTest, TextTakesItsColourAndTheFieldsAlphaAndTransform) {
    struct Case {
        const char* label;
        uint32_t color;
        double alpha, rotation;
        uint32_t darkest;
        bool tall;  // turned: the word runs down the page
    };
    for (const Case& c : {Case{"blue", 0x0000FF, 1, 0, 0xFF0000FF, false},
                          Case{"half red", 0xFF0000, 0.5, 0, 0xFFFF8080, false},
                          Case{"turned", 0x000000, 1, 90, 0xFF000000, true}}) {
        SCOPED_TRACE(c.label);
        // SetUp runs once per TEST_F, so each case resets the Player itself to start from an empty
        // stage.
        Player::reset({200, 150, 25});
        auto field = textField("Wordy", 24, 100, 10, 90, 40);
        field->setTextColor(c.color);
        field->setAlpha(c.alpha);
        field->setRotation(c.rotation);
        stage().addChild(field);
        const Ink ink = inkOf(*snapshot());
        ASSERT_GT(ink.count, 50);
        // The field sits at x 100…190, so the stage corner must stay page-white in every case.
        expectPixels(*snapshot(), {{0, 0, kWhite}});
        const uint32_t d = ink.darkest;
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((d >> shift) & 0xFF), static_cast<int>((c.darkest >> shift) & 0xFF),
                        3);
        // Turned 90 degrees, the word's ink is taller than it is wide. Unturned, it is wider than
        // tall.
        EXPECT_EQ(ink.bottom - ink.top > ink.right - ink.left, c.tall);
    }
}

TEST_F(RendererTest, TextIsClippedToItsBoxAlignedAndWrapped) {
    struct Case {
        const char* label;
        const char* text;
        const char* align;
        bool wrap;
        double left, right;  // where the ink may lie, in stage pixels
        int lines;           // rows of letters
    };
    // The box: x 20…140, y 20…120; lines are 24 pixels apart.
    for (const Case& c :
         {Case{"left", "I", "left", false, 20, 40, 1}, Case{"centre", "I", "center", false, 70, 90, 1},
          Case{"right", "I", "right", false, 120, 140, 1},
          Case{"clipped", "WWWWWWWWWWWWWWW", "left", false, 20, 140, 1},
          Case{"wrapped", "WW WW WW WW WW", "left", true, 20, 140, 3}}) {
        SCOPED_TRACE(c.label);
        Player::reset({200, 150, 25});
        auto field = textField(c.text, 20, 20, 20, 120, 100);
        TextFormat format = field->defaultTextFormat();
        format.align = c.align;
        field->setDefaultTextFormat(format);
        field->setWordWrap(c.wrap);
        stage().addChild(field);
        auto bitmap = snapshot();
        const Ink ink = inkOf(*bitmap);
        ASSERT_GT(ink.count, 10);
        EXPECT_GE(ink.left, c.left);
        // `right` is the index of the last inked pixel, so a box edge at 140 allows at most 139.
        EXPECT_LE(ink.right, c.right - 1);
        EXPECT_GE(ink.top, 20);
        int rows = 0;
        // The bands are y 22…42, 46…66, 70…90 and 94…114, one for each line slot 24 pixels apart.
        // A band counts when it holds any ink.
        for (int line = 0; line < 4; ++line)
            rows += inkOf(*bitmap, 0, 22 + line * 24, 200, 22 + line * 24 + 20).count > 0;
        EXPECT_EQ(rows, c.lines);
    }
}

TEST_F(RendererTest, ScrolledTextShowsItsLaterLinesAtTheTop) {
    // The box is 24 pixels tall, so only one line shows: "I" before scrolling.
    auto field = textField("I\nWWW", 20, 20, 20, 120, 24);
    stage().addChild(field);
    const int before = inkOf(*snapshot()).count;
    field->setScrollV(2);
    EXPECT_EQ(field->scrollV(), 2);
    const Ink after = inkOf(*snapshot());
    // After scrolling by one line, "WWW" shows at the top instead of "I". It has more than twice
    // the ink and still ends by the box's bottom at y 44.
    EXPECT_GT(after.count, before * 2);
    EXPECT_LE(after.bottom, 44);
}

// The bundled intro film, 160 × 100, as a Video on the list and on the stage's video surface.
TEST_F(RendererTest, FilmsShowTheirCurrentPictureInVideosAndBehindTheList) {
    const auto savedData = File::dataDirectory();
    // The data directory and stage-video availability are shared by the whole process. The test
    // sets both here and restores both at its end.
    File::setDataDirectory(std::filesystem::path(VG_SOURCE_DIR) / "data");
    VideoService::instance().setStageVideoAvailable(true);
    auto connection = std::make_shared<NetConnection>();
    connection->connect(nullptr);
    auto stream = std::make_shared<NetStream>(connection);
    auto surface = VideoService::instance().stageVideos().at(0);
    // The stage video surface covers x 0…100 and y 0…150, behind the display list.
    surface->setViewPort(Rectangle(0, 0, 100, 150));
    surface->attachNetStream(stream);
    auto video = std::make_shared<Video>(60, 40);
    video->attachNetStream(stream);
    video->setX(110);
    video->setY(20);
    video->setScaleX(1.25);  // x 110…185, y 20…60
    stage().addChild(video);
    stage().addChild(rect(kRed, 40, 60, 20, 20));
    stream->play("data/video/intro.mp4");
    expectPixels(*snapshot(),
                 {{50, 30, kWhite}, {150, 40, kWhite}});  // nothing shows before the first picture
    // Advances 25 frames so the stream has decoded pictures by the next snapshot.
    for (int i = 0; i < 25; ++i)
        Player::instance().tick();
    auto bitmap = snapshot();
    // Samples every third pixel and keeps only the high nibble of each channel. Near-equal shades
    // therefore merge and alpha is ignored. More than ten distinct colours means a picture is
    // showing, not a flat fill.
    auto colours = [&](int x0, int y0, int x1, int y1) {
        std::vector<uint32_t> seen;
        for (int y = y0; y < y1; y += 3) {
            for (int x = x0; x < x1; x += 3) {
                const uint32_t p = bitmap->getPixel(x, y) & 0xF0F0F0;
                if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
            }
        }
        return seen.size();
    };
    EXPECT_GT(colours(0, 0, 100, 150), 10u);
    EXPECT_GT(colours(110, 20, 185, 60), 10u);
    // The list draws over the surface; the video keeps to its box.
    expectPixels(*bitmap, {{50, 70, kRed}, {105, 40, kWhite}, {190, 40, kWhite}, {150, 65, kWhite}});
    stream->close();
    // After close neither the surface nor the Video shows anything, so both probe points are white
    // again.
    expectPixels(*snapshot(), {{50, 30, kWhite}, {150, 40, kWhite}});
    VideoService::instance().setStageVideoAvailable(false);
    File::setDataDirectory(savedData);
}

TEST_F(RendererTest, TheStageUnderlayIsDrawnBehindEverything) {
    // The callback gets the target bitmap and the matrix from stage to target. Here it blackens
    // stage x 0…100, y 0…150.
    Renderer::setStageUnderlay([](BitmapData& target, const Matrix& m) {
        target.fillRect(m.transformRect(Rectangle(0, 0, 100, 150)), 0xFF000000);
    });
    stage().addChild(rect(kRed, 50, 50, 100, 50));
    // The red rectangle spans the black half and the white half and is red on both sides. So the
    // underlay sits under the display list.
    expectPixels(*snapshot(), {{10, 10, 0xFF000000}, {150, 10, kWhite}, {75, 75, kRed}, {125, 75, kRed}});
}

// The game's level snapshot: a 960 × 600 scene drawn at a quarter into an opaque 240 × 150 bitmap.
TEST_F(RendererTest, DrawIgnoresTheSourcesOwnPlacementAndKeepsItsChildren) {
    auto scene = std::make_shared<Sprite>();
    scene->addChild(rect(kRed, 400, 200, 160, 100));
    scene->setX(500);  // not applied by draw
    scene->setAlpha(0.5);
    scene->setVisible(false);
    auto bitmap = std::make_shared<BitmapData>(240, 150, false, 0);
    // The scene's x, alpha and visibility are all ignored. Only the matrix places it: 400…560 ×
    // 200…300 scaled by 0.25 becomes 100…140 × 50…75. The bitmap is opaque, so its fill of 0 reads
    // back as 0xFF000000 around the red.
    bitmap->draw(scene, Matrix(0.25, 0, 0, 0.25, 0, 0), std::nullopt, "", std::nullopt, true);
    expectPixels(*bitmap, {{101, 51, kRed}, {139, 74, kRed}, {98, 60, 0xFF000000}, {120, 77, 0xFF000000}});

    auto clipped = std::make_shared<BitmapData>(240, 150, true, 0);
    // A red multiplier of 0 and a green offset of 255 turn red into 0x00FF00.
    ColorTransform toGreen{0, 1, 0, 1, 0, 255, 0, 0};
    clipped->draw(*scene, Matrix(0.25, 0, 0, 0.25, 0, 0), toGreen, "normal", Rectangle(0, 0, 120, 150));
    // The clip rectangle ends at x 120. Past it the transparent bitmap keeps its 0, even where the
    // scaled red would reach x 140.
    expectPixels(*clipped, {{110, 60, kGreen}, {125, 60, 0}});
    // A null source is refused with TypeError.
    EXPECT_THROW(clipped->draw(std::shared_ptr<DisplayObject>(), Matrix()), TypeError);
}

TEST_F(RendererTest, BitmapsDrawIntoBitmapsNearestOrSmoothed) {
    BitmapData source(2, 1, true, 0);
    source.setPixel32(0, 0, kRed);
    source.setPixel32(1, 0, kBlue);
    BitmapData nearest(20, 10, false, kWhite);
    // Each source pixel becomes a 10-by-10 block. Without smoothing, x 0…9 is pure red and x 10…19
    // pure blue.
    nearest.draw(source, Matrix(10, 0, 0, 10, 0, 0));
    expectPixels(nearest, {{2, 5, kRed}, {9, 5, kRed}, {10, 5, kBlue}, {19, 5, kBlue}});
    BitmapData smooth(20, 10, false, kWhite);
    smooth.draw(source, Matrix(10, 0, 0, 10, 0, 0), std::nullopt, "", std::nullopt, true);
    expectPixels(smooth, {{2, 5, kRed}, {18, 5, kBlue}}, 2);
    // With smoothing, the pixel where the two colours meet mixes both, so its red and its blue are
    // each above 0x40.
    const uint32_t middle = smooth.getPixel32(10, 5);
    EXPECT_GT(middle & 0xFF, 0x40u);
    EXPECT_GT((middle >> 16) & 0xFF, 0x40u);
}

}  // namespace
