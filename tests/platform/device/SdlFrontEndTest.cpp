/*
 * Runs SdlFrontEnd on a reset 320 × 200 Player under SDL's headless drivers. It checks that mouse
 * presses on the window reach the stage as mouse events and that the window shows what
 * SnapshotWriter renders. It also checks that a quit event closes the front end and that window
 * size and mouse coordinates follow the scale option.
 */
#include "platform/device/SdlFrontEnd.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/BitmapData.h"
#include "platform/render/SnapshotWriter.h"
#include "platform/runtime/Player.h"
#include "tests/platform/device/SdlTestSupport.h"

using namespace platform;
using platform::test::mouseButton;

namespace {

struct FrontEndFixture : ::testing::Test {
    FrontEndFixture() { test::useHeadlessSdl(); }
    ~FrontEndFixture() override { SDL_Quit(); }

    Player& player = Player::reset(PlayerConfig{320, 200, 25});
};

void push(SDL_Event event) {
    // SDL_PushEvent returns 1 once the event is queued; anything else fails the test with SDL's
    // error text.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(FrontEndFixture, ShowsEachFrameAsTheRendererDrawsItAndTakesTheMouseAsAFinger) {
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0x3366CC);
    button->graphics().drawCircle(40, 40, 30);
    button->setX(100);
    button->setY(50);
    player.stage().addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) {
        ++clicks;
        button->setX(button->x() + 60);
    });

    SdlFrontEnd front(player, {"test window", 1, 0xFFFFFFFF, {}});
    const uint32_t window = front.window().windowId();
    // The circle's centre is at stage (140, 90), 40 in from the sprite at (100, 50); at scale 1
    // window and stage points agree.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, window, 140, 90));
    push(mouseButton(SDL_MOUSEBUTTONUP, window, 140, 90));
    EXPECT_TRUE(front.pumpEvents());
    player.tick();
    // Counted after the tick; the listener has moved the button 60 to the right, centre (200, 90),
    // which the next frame draws.
    EXPECT_EQ(clicks, 1);
    player.tick();  // the move shows in this frame

    const auto snapshot = SnapshotWriter::render(player.stage());
    EXPECT_EQ(front.picture().premultiplied(), snapshot->premultiplied());
    EXPECT_EQ(front.window().readPixels(), snapshot->premultiplied());
    EXPECT_EQ(snapshot->getPixel(200, 90), 0x3366CCu);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    front.run(0);  // returns at once: closed before the first tick
    EXPECT_TRUE(front.closed());
    // Only the two explicit ticks ran.
    EXPECT_EQ(player.frameCount(), 2u);
}

TEST_F(FrontEndFixture, TheWindowIsTheStageTimesTheScaleAndTheMouseIsScaledBack) {
    SdlFrontEnd front(player, {"scaled", 1.5, 0xFFFFFFFF, {}});
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(front.window().windowId()), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 300);
    double x = -1;
    player.stage().addEventListener(MouseEvent::MOUSE_DOWN,
                                    [&](Event& e) { x = dynamic_cast<MouseEvent&>(e).stageX(); });
    push(mouseButton(SDL_MOUSEBUTTONDOWN, front.window().windowId(), 300, 30));
    front.pumpEvents();
    player.tick();
    // Window x 300 divided by the scale 1.5 gives stage x 200.
    EXPECT_DOUBLE_EQ(x, 200);
}

}  // namespace
