/*
 * Runs scene 10's glutton and bee on one clip, with the snap "kousnuti" as a child clip. Bee taps
 * remove all five bee handlers and start the flight. The labels reached by the frame handler then
 * re-arm buttons, fade the bee's sound and decide the catch at "gotoZrout" from the snap's frame
 * at that moment. The snap's handler is removed while the snap plays and added back once the snap
 * reaches its last frame. Three channels carry the bee, leaf and glutton sounds, and the exit
 * fades all three.
 */
#include "verdigrove/level03/entities/Scene10Zrout.h"

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::entities {

namespace {

const char* const ZROUT_SNAP = "kousnuti";
const char* const ZROUT_SNAP_BUTTON = "kousnuti.button";
// Every bee button of every halt is listed, so one tap on any of them can remove all five handlers
// at once.
const char* const ZROUT_BEE_BUTTONS[] = {"listButton", "vcelaButton", "listButton2", "vcelaButton2",
                                         "vcelaButton3"};
constexpr double ZROUT_BEE_FADE = 0.3;
constexpr double ZROUT_SHORT_FADE = 0.2;
constexpr int ZROUT_LONG_SHAKE_LOOPS = 10;
constexpr int ZROUT_SHAKES = 8;

std::shared_ptr<Level03SoundManager> zroutSounds() {
    return Level03SoundManager::instance();
}

}  // namespace

void Scene10Zrout::enterSceneHandler() {
    setMovie(sceneClip("zrout"));
}

void Scene10Zrout::movieSetHandler() {
    movieFrameExecute = true;
    clipRef().stop();
    clip(ZROUT_SNAP)->stop();
    armBee("listButton", "vcelaButton");
    armSnap();
}

void Scene10Zrout::armBee(const char* leaf, const char* bee) {
    if (leaf) aClick(leaf, &Scene10Zrout::buttonPlayHandler, 1);
    aClick(bee, &Scene10Zrout::buttonPlayHandler, 1);
}

void Scene10Zrout::armSnap() {
    aClick(ZROUT_SNAP_BUTTON, &Scene10Zrout::kousnutiHandler, 1);
}

void Scene10Zrout::disarmSnap() {
    rClick(ZROUT_SNAP_BUTTON, &Scene10Zrout::kousnutiHandler);
}

void Scene10Zrout::fadeBee(double seconds) {
    zroutSounds()->fadeOutMusic(seconds, BEE_CHANNEL, true);
}

// With the default of 0 loops, each of the first six shakes plays once; "zatrese7" passes 10.
void Scene10Zrout::shake(int loops) {
    zroutSounds()->playSound("10zatrese_se_list", LEAF_CHANNEL, loops, 0);
}

void Scene10Zrout::buttonPlayHandler() {
    for (const char* button : ZROUT_BEE_BUTTONS)
        rClick(button, &Scene10Zrout::buttonPlayHandler);
    clipRef().play();
    zroutSounds()->playSound("10bzuceni_let", BEE_CHANNEL, 0, 0);
}

void Scene10Zrout::kousnutiHandler() {
    disarmSnap();
    clip(ZROUT_SNAP)->play();
    zroutSounds()->playSound("10zrout_naprazdno", GLUTTON_CHANNEL, 0, 0);
    // A snap while the bee hovers at the "zrout-nic" halt also sends the bee on its way again with
    // its sound.
    if (currentFrame() == labelFrame("zrout-nic")) {
        clipRef().play();
        zroutSounds()->playSound("10bzuceni_let", BEE_CHANNEL, 0, 0);
    }
}

void Scene10Zrout::backToRest(double beeFade) {
    standAt(1);
    fadeBee(beeFade);
}

void Scene10Zrout::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            armBee("listButton", "vcelaButton");
            frameCheck = false;
            // At rest only the first leaf and bee are armed.
            if (newArrival()) fadeBee(ZROUT_BEE_FADE);
        } else if (atLabel("list2")) {
            clipRef().stop();
            armBee("listButton2", "vcelaButton2");
            fadeBee(ZROUT_BEE_FADE);
        } else if (atLabel("zroutKousnutiEnd")) {
            clip(ZROUT_SNAP)->setVisible(false);
        } else if (atLabel("zrout-nic")) {
            clip(ZROUT_SNAP)->setVisible(true);
            clipRef().stop();
            armBee(nullptr, "vcelaButton3");
            armSnap();
            fadeBee(ZROUT_BEE_FADE);
        } else if (atLabel("zrout-nicend")) {
            standAt(1);
        } else if (atLabel("gotoZrout")) {
            // The snap's frame is read before the snap is disarmed. A snap on frames 2 to 49 jumps
            // to "zrout-uspech"; any other frame lets the clip play on.
            const bool caught = catches(clip(ZROUT_SNAP)->currentFrame());
            disarmSnap();
            if (caught) clipRef().gotoAndPlay(labelFrame("zrout-uspech"));
        } else if (atLabel("zroutAnim")) {
            clip(ZROUT_SNAP)->setVisible(false);
            zroutSounds()->playSound("10zrout_schlamstne", GLUTTON_CHANNEL, 0, 0);
            fadeBee(ZROUT_BEE_FADE);
        } else if (atLabel("gotoStart")) {
            clip(ZROUT_SNAP)->setVisible(true);
            backToRest(ZROUT_SHORT_FADE);
        } else if (atLabel("zatrese8")) {
            zroutSounds()->fadeOutMusic(ZROUT_SHORT_FADE, LEAF_CHANNEL, true);
            zroutSounds()->playSound("10bzuceni_let", BEE_CHANNEL, 0, 0);
            awardCard("zrout");
        } else if (atLabel("zatrese7")) {
            shake(ZROUT_LONG_SHAKE_LOOPS);
        } else {
            // The loop covers labels "zatrese1" to "zatrese6": `i` runs from 1 while `i < 8 - 1`.
            // So "zatrese7" and "zatrese8" are handled only above, and the fourth shake also fades
            // the bee.
            for (int i = 1; i < ZROUT_SHAKES - 1; ++i) {
                if (!atLabel(platform::cat("zatrese", i))) continue;
                shake();
                if (i == 4) fadeBee(ZROUT_SHORT_FADE);
                break;
            }
        }
    }
    // This runs on every call, frame step or not: at frame 73 the snap goes back to frame 1 and
    // can be tapped again.
    if (auto snap = findClip(ZROUT_SNAP); snap && snap->currentFrame() == SNAP_END) {
        snap->gotoAndStop(1);
        armSnap();
    }
    Entity::movieFrameHandler(event);
}

void Scene10Zrout::exitSceneHandler() {
    // All bee handlers and the snap are removed, and the bee, leaf and glutton channels are faded
    // out.
    movieFrameExecute = false;
    for (const char* button : ZROUT_BEE_BUTTONS)
        rClick(button, &Scene10Zrout::buttonPlayHandler);
    disarmSnap();
    fadeBee(ZROUT_BEE_FADE);
    zroutSounds()->fadeOutMusic(ZROUT_SHORT_FADE, LEAF_CHANNEL, true);
    zroutSounds()->fadeOutMusic(ZROUT_SHORT_FADE, GLUTTON_CHANNEL, true);
}

}  // namespace verdigrove::level03::entities
