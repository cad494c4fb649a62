/*
 * Plays the lidded pot from taps and its timeline labels. A tap on frame 1, or inside a step's
 * window between "PokliceA-0N" and its "end", moves to the next step; a tap in the fifth step
 * throws the lid. A step that runs to its end returns to rest. After the throw, the finger leaving
 * the pot lets the timeline run to "stop". There the find is written to the kitchen record and the
 * scene's checkSkritek is called. From then on a touch plays the duck, and "gotoA06" loops back.
 * holdLid runs on every pass to keep the lid off after the find.
 */
#include "verdigrove/level04/entities/Scene11Kastrol1.h"

#include "platform/values/Text.h"

namespace verdigrove::level04::entities {

namespace {

constexpr const char* KASTROL1_LID = "poklice";
// The rattle sounds by step: two soft, two louder, the loudest.
constexpr const char* KASTROL1_RATTLES[Scene11Kastrol1::RATTLE_STEPS] = {
    "11hrnec_malo", "11hrnec_malo", "11hrnec_vic", "11hrnec_vic", "11hrnec_nejvic"};

// Steps 1 to 5 give "PokliceA-01" … "PokliceA-05". The "0" is fixed, so only one-digit steps match
// labels.
std::string kastrol1Step(int step) {
    return platform::cat("PokliceA-0", step);
}

}  // namespace

Scene11Kastrol1::Scene11Kastrol1() : Scene11Prop("kastrol01") {}

bool Scene11Kastrol1::found() const {
    return kitchenValue("kastrol1") == 1;
}

void Scene11Kastrol1::movieSetHandler() {
    movieFrameExecute = true;
    if (found()) {
        // The gnome waits; the next pass arms it at "stop".
        clipRef().gotoAndStop(labelFrame("stop"));
    } else {
        clipRef().stop();
        aClick("button", &Scene11Kastrol1::buttonHandler);
    }
}

void Scene11Kastrol1::buttonHandler() {
    // Each tap is measured against the frame shown now; the bounds are strict.
    const int f = currentFrame();
    if (f == 1) {
        clipRef().gotoAndPlay(labelFrame(kastrol1Step(1)));
        playSound(KASTROL1_RATTLES[0], RATTLE_CHANNEL);
        return;
    }
    // A tap in step N's window starts step N+1 with rattle N (zero-based). For example, a tap in
    // step 2 plays "11hrnec_vic" and starts step 3.
    for (int step = 1; step <= RATTLE_STEPS; ++step) {
        const std::string label = kastrol1Step(step);
        // A tap on a window's first or last frame, or on a frame between windows, matches nothing
        // and does nothing.
        if (f <= labelFrame(label) || f >= labelFrame(label + "end")) continue;
        if (step < RATTLE_STEPS) {
            clipRef().gotoAndPlay(labelFrame(kastrol1Step(step + 1)));
            playSound(KASTROL1_RATTLES[step], RATTLE_CHANNEL);
        } else {
            clipRef().gotoAndStop(labelFrame("PokliceA-06"));
            // The click goes once the lid is off. From here only the finger leaving the pot moves
            // the gnome on.
            rClick("button", platform::Callback{});
            aOut("button", &Scene11Kastrol1::vykoukneHandler);
            playSound(KASTROL1_RATTLES[RATTLE_STEPS - 1], RATTLE_CHANNEL);
            playSound("11poklicka_sleti", LID_CHANNEL);
        }
        return;
    }
}

void Scene11Kastrol1::vykoukneHandler() {
    // Unhooked first so the peek starts only once. Playing on from "PokliceA-06" reaches
    // "vykoukneSound" and then "stop".
    rOut("button", &Scene11Kastrol1::vykoukneHandler);
    clipRef().play();
}

void Scene11Kastrol1::buttonOverHandler() {
    rOver("button", &Scene11Kastrol1::buttonOverHandler);
    // Both the over and the click handler are dropped, so one touch plays one duck; "stop" arms
    // them again.
    rClick("button", platform::Callback{});
    clipRef().play();
    playSound("11hrnec_se_schova", RATTLE_CHANNEL);
}

void Scene11Kastrol1::movieFrameHandler(platform::Event* event) {
    if (frameStep()) reactToLabel();
    holdLid();
    Entity::movieFrameHandler(event);
}

void Scene11Kastrol1::reactToLabel() {
    if (atFrame(1)) {
        clipRef().stop();
        frameCheck = false;
        return;
    }
    for (int step = 1; step <= RATTLE_STEPS; ++step) {
        // The end labels are checked before the others, so a step that runs out always returns to
        // frame 1.
        if (atLabel(kastrol1Step(step) + "end")) {
            // The step is over without another tap: back at rest.
            standAt(1);
            return;
        }
    }
    if (atLabel("PokliceA-06")) {
        // On the first throw found() is still false and the lid flies by itself. On each later
        // pass through "gotoA06" the lid is set straight to its off frame.
        if (found()) gas(clip(KASTROL1_LID), LID_OFF_FRAME);
    } else if (atLabel("vykoukneSound")) {
        playSound("11hrnec_vykoukne", RATTLE_CHANNEL);
    } else if (atLabel("stop")) {
        aOver("button", &Scene11Kastrol1::buttonOverHandler);
        aClick("button", &Scene11Kastrol1::buttonOverHandler);
        clipRef().stop();
        gas(clip(KASTROL1_LID), LID_OFF_FRAME);
        kitchen("kastrol1") = 1;
        checkSkritek();
    } else if (atLabel("gotoA06")) {
        clipRef().gotoAndPlay(labelFrame("PokliceA-06"));
    }
}

void Scene11Kastrol1::holdLid() {
    // Once off, the lid never comes back onto the pot, also when the timeline places it afresh.
    auto lid = findClip(KASTROL1_LID);
    if (!lid) return;
    if (lid->currentFrame() == LID_OFF_FRAME) {
        lid->stop();
    } else if (lid->currentFrame() < 3 && found()) {
        gas(lid, LID_OFF_FRAME);
    }
}

void Scene11Kastrol1::removeButton() {
    rClick("button", platform::Callback{});
    rOver("button", &Scene11Kastrol1::buttonOverHandler);
    rOut("button", &Scene11Kastrol1::vykoukneHandler);
}

}  // namespace verdigrove::level04::entities
