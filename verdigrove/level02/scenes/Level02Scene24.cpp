/*
 * Drives the genie's crossroads through a single frame listener. On each constructed frame,
 * labelReaction checks the label the timeline stands on, in a fixed order, and then plays sounds,
 * stops the movie, arms buttons or leaves for a wish place. Which taps are live depends on the
 * saved records of scenes 24 to 28: visited(place) reads each place's flag, and allPlacesVisited
 * decides whether the lantern is still helpless or leads to the finale once its question mark has
 * played to frame 29. The party or the genie opens the picker, and any wish closes it; a wish for
 * a visited place is ignored.
 */
#include "verdigrove/level02/scenes/Level02Scene24.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/PomelinIOS.h"

namespace verdigrove::level02::scenes {

namespace {

// Logs to the shared console; each wish handler passes its own name through it.
void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// enterSceneHandler and hideBubbles hide all six of these together; addPartyListeners and
// questionMarkWatch show only the ones still due.
const char* const MARKERS[] = {"lampionFinalButton", "lampionButton",  "pirkoButton",
                               "houbaButton",        "makoviceButton", "vetevButton"};
// Each of these labels plays the teleport sound on channel 10.
const char* const VANISHINGS[] = {"lampionZmizeni", "houbaZmizeni", "vetevZmizeni", "pirkoZmizeni",
                                  "makoviceZmizeni"};
// The closing labels of the wishes, in the order the frame handler tests them, and where they lead.
const std::pair<const char*, int> DEPARTURES[] = {
    {"lampion01end", 4}, {"makovice01end", 25}, {"vetev01end", 26}, {"pirko01end", 27}, {"houba01end", 28}};

}  // namespace

// A place counts as visited once its scene has set its own flag; scenes 25, 26 and 27 do this on
// entry, so a wish is used up as soon as the party arrives there.
bool Level02Scene24::visited(int place) const {
    return sceneRecord(place)["visited"].toBoolean();
}

// True only when all four places in WISHES (25 to 28) are visited; the lantern's destination,
// scene 4, is not tested.
bool Level02Scene24::allPlacesVisited() const {
    for (const auto& w : WISHES) {
        if (!visited(w.place)) return false;
    }
    return true;
}

void Level02Scene24::setShown(const std::string& name, bool value) {
    clip<platform::Sprite>(name)->setVisible(value);
}

void Level02Scene24::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // A frame advance runs only the base handler; the set-up below is for a real entry.
    if (moveToNextFrame) return;

    auto& record = sceneRecord(24);
    if (!record["visited"].toBoolean()) {
        // The checkpoint is written before the scene marks itself visited, so it replays the arrival.
        auto saver = core::DataSaver::instance();
        // Selecting slot 2 before saving makes this entry write the chapter slot rather than
        // whichever slot was current.
        saver->setCurrentSlotNumber(CHAPTER_SLOT);
        saver->saveSlot();
        platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication")
            ->setAchievements("ach_part3");
        movie().play();
    } else {
        const int previous = sceneRecord()["previousSceneId"].toInt();
        if (previous == 24) {
            // dzinSummoned is set only by the lamp tap, so a player who left before tapping stands
            // at the lamp again.
            movie().gotoAndStop(labelFrame(record["dzinSummoned"].toBoolean() ? "dzin-rozcesti" : "lampa"));
        } else if (previous >= 25 && previous <= 28) {
            movie().gotoAndPlay(labelFrame("navrat"));
        }
    }
    // Set after the branch above, so the first-visit test still read the old value.
    record["visited"] = true;

    for (const char* marker : MARKERS)
        setShown(marker, false);
    clip("lampionNahrazeni")->stop();
    clip("lampionNahrazeni.otaznik")->stop();
    setShown("lampionNahrazeni", false);
    // The picker starts hidden, unclickable and on frame 1, which is the state
    // skupinkaSelectHandler opens it from.
    auto vyber = clip("vyber");
    vyber->setVisible(false);
    vyber->setMouseChildren(false);
    vyber->setMouseEnabled(false);
    vyber->gotoAndStop(1);

    sounds()->setLoopedMusic(false);
    // Music fades in on channel 2 with looping off; removeListeners fades the same channel unless
    // the next scene is 4.
    sounds()->fadeInMusic(5.0, "scene24podklad", 2, 1000, false, 0, 1);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene24::partyFrameHandler);
}

// labelReaction runs only when frameStep is true. A departure returns false, which skips the
// question-mark watch and the shared scene handler for that frame, because changeScene has already
// been called.
void Level02Scene24::partyFrameHandler(platform::Event& event) {
    if (frameStep() && !labelReaction()) return;
    questionMarkWatch();
    sceneFrameHandler(&event);
}

// The tests run in order and the first matching label wins, so the crossroads label is handled
// before the wish labels. Every branch except a departure returns true, including the case where
// no label matches.
bool Level02Scene24::labelReaction() {
    auto manager = sounds();
    if (atLabel("dzin-rozcesti")) {
        fEnter();
        frameCheck = false;
        return true;
    }
    if (atLabel("navratBubliny")) {
        hideBubbles();
        return true;
    }
    // The start label of each wish hides the bubbles and markers as the member is sent away.
    for (const auto& w : WISHES) {
        if (atLabel(w.label)) {
            hideBubbles();
            return true;
        }
    }
    for (const char* vanish : VANISHINGS) {
        if (atLabel(vanish)) {
            manager->playSound("scene24teleport", 10);
            return true;
        }
    }
    if (atLabel("navratPrichod")) {
        manager->playSound("scene24teleport", 16);
        return true;
    }
    if (atLabel("dopadSound")) {
        manager->playSound("scene24prichod_dopad", 11);
        return true;
    }
    if (atLabel("praniSound")) {
        manager->playSound("scene24vynoreni_dzina", 9);
        // The genie's rise plays on channel 9 at volume 2.0, the same level the wish sounds use on
        // channel 12.
        manager->setVolume(9, 2.0);
        return true;
    }
    if (atLabel("navratend") || atLabel("lampionBezradnostend")) {
        standAt("dzin-rozcesti");
        return true;
    }
    // The lamp is a stop: the timeline waits here until lampaButtonHandler plays it on.
    if (atLabel("lampa")) {
        movie().stop();
        aClick("lampaButton", &Level02Scene24::lampaButtonHandler);
        return true;
    }
    // Labels are checked in the order of DEPARTURES. For example, makovice01end changes to scene
    // 25 with second argument 0.
    for (const auto& [label, place] : DEPARTURES) {
        if (atLabel(label)) {
            levelAs()->changeScene(place, 0);
            return false;
        }
    }
    return true;
}

void Level02Scene24::questionMarkWatch() {
    auto nahrazeni = findClip("lampionNahrazeni");
    if (!nahrazeni) return;
    auto otaznik = clip("lampionNahrazeni.otaznik");
    if (otaznik->currentFrame() != QUESTION_END) return;
    otaznik->gotoAndStop(1);
    nahrazeni->setVisible(false);
    setShown("lampionFinalButton", true);
    aClick("skupinkaSelect", &Level02Scene24::skupinkaSelectHandler);
}

// ---- The crossroads ----

void Level02Scene24::fEnter() {
    movie().stop();
    awardCard("dzin");
    if (!allPlacesVisited()) {
        clip("lampionNahrazeni")->stop();
        clip("lampionNahrazeni.otaznik")->stop();
        setShown("lampionNahrazeni", false);
    }
    aClick("dzinButton", &Level02Scene24::dzinButtonHandler);
    addPartyListeners();
}

void Level02Scene24::addPartyListeners() {
    // With all four places visited, the party is not armed here. questionMarkWatch arms it after
    // the question mark's last frame, so the final wish cannot start mid-animation.
    if (allPlacesVisited()) {
        // The question mark arms the party when it is over.
        setShown("lampionNahrazeni", true);
        clip("lampionNahrazeni.otaznik")->play();
        setShown("lampionFinalButton", false);
        setShown("lampionButton", false);
    } else {
        setShown("lampionButton", true);
        setShown("lampionFinalButton", false);
        aClick("skupinkaSelect", &Level02Scene24::skupinkaSelectHandler);
    }
    // Each member's marker shows only while its place is unvisited.
    for (const auto& w : WISHES)
        setShown(w.marker, !visited(w.place));
}

void Level02Scene24::removePartyListeners() {
    rClick("skupinkaSelect", &Level02Scene24::skupinkaSelectHandler);
}

// ---- The picker ----

void Level02Scene24::armPicker(bool arm) {
    auto manager = core::MouseManager::instance();
    // These five are registered through MouseManager on child clips found by path, not through the
    // scene's aClick. Disarming removes each registration by clip alone.
    const std::pair<const char*, void (Level02Scene24::*)()> buttons[] = {
        {"vyber.skupinka.l", &Level02Scene24::lampionButtonHandler},
        {"vyber.skupinka.h", &Level02Scene24::houbaButtonHandler},
        {"vyber.skupinka.m", &Level02Scene24::makoviceButtonHandler},
        {"vyber.skupinka.v", &Level02Scene24::vetevButtonHandler},
        {"vyber.skupinka.p", &Level02Scene24::pirkoButtonHandler}};
    for (const auto& [name, handler] : buttons) {
        auto button = findChild(name);
        if (arm) {
            manager->aClick(button, platform::callback(this, handler));
        } else {
            manager->rClick(button);
        }
    }
}

void Level02Scene24::skupinkaSelectHandler() {
    // Once all places are visited, the party's tap goes straight to the lantern's final wish and
    // no picker opens.
    if (allPlacesVisited()) {
        lampionFinalButtonHandler();
        return;
    }
    auto vyber = clip("vyber");
    vyber->setVisible(true);
    vyber->setMouseChildren(true);
    vyber->setMouseEnabled(true);
    // The picker's own timeline is tweened, counted in frames, to frame 7;
    // skupinkaSelectOutHandler later runs it on to frame 9.
    tweenTo(vyber, PICKER_OPEN, platform::TweenVars().frame(PICKER_OPEN).useFrames(true));
    armPicker(true);
    // The markers of visited members (for example vyber.skupinka.mB after scene 25) are hidden.
    // Their buttons stay armed, and wish ignores them.
    for (const auto& w : WISHES) {
        if (visited(w.place)) setShown(std::string("vyber.skupinka.") + w.pickerMarker, false);
    }
}

void Level02Scene24::skupinkaSelectOutHandler() {
    auto vyber = clip("vyber");
    vyber->setMouseChildren(false);
    vyber->setMouseEnabled(false);
    // Closing takes 2 frames, and hideVyber runs at the end. Mouse input is cut before the tween,
    // so no picker button fires while it closes.
    tweenTo(vyber, 2,
            platform::TweenVars()
                .frame(PICKER_CLOSED)
                .useFrames(true)
                .onComplete(platform::callback(this, &Level02Scene24::hideVyber)));
    armPicker(false);
}

void Level02Scene24::hideVyber() {
    setShown("vyber", false);
}

void Level02Scene24::dzinButtonHandler() {
    // The genie opens the same picker as the party.
    skupinkaSelectHandler();
}

// ---- The wishes ----

void Level02Scene24::wish(const Wish& w, const char* handlerName) {
    write(handlerName);
    // A visited place stops here, after the log line, so the picker stays open and no tap is
    // removed.
    if (visited(w.place)) return;
    // The picker is closed and both the party and genie taps are removed before the wish label
    // plays, so a second wish cannot start. The wish's end label in DEPARTURES then changes the
    // scene.
    skupinkaSelectOutHandler();
    removePartyListeners();
    rClick("dzinButton", &Level02Scene24::dzinButtonHandler);
    movie().gotoAndPlay(labelFrame(w.label));
    auto manager = sounds();
    manager->playSound(w.sound, 12);
    manager->setVolume(12, 2.0);
}

// Indices follow WISHES: 0 makovice (25), 1 vetev (26), 2 pirko (27), 3 houba (28).
void Level02Scene24::makoviceButtonHandler() {
    wish(WISHES[0], "makoviceButtonHandler");
}

void Level02Scene24::vetevButtonHandler() {
    wish(WISHES[1], "vetevButtonHandler");
}

void Level02Scene24::pirkoButtonHandler() {
    wish(WISHES[2], "pirkoButtonHandler");
}

void Level02Scene24::houbaButtonHandler() {
    wish(WISHES[3], "houbaButtonHandler");
}

// The lantern before all places are visited: it is hidden, taken out of tab order, and its
// helpless scene plays. lampionBezradnostend then stands the timeline at the crossroads label
// again.
void Level02Scene24::lampionButtonHandler() {
    write("lampionButtonHandler");
    skupinkaSelectOutHandler();
    removePartyListeners();
    auto lampion = clip<platform::Sprite>("lampionButton");
    lampion->setVisible(false);
    lampion->setTabEnabled(false);
    movie().gotoAndPlay(labelFrame("lampionBezradnost"));
}

// Removes the party tap, the genie tap and the final button's own tap, then plays lampion01; its
// end label leads to scene 4.
void Level02Scene24::lampionFinalButtonHandler() {
    write("lampionFinalButtonHandler");
    removePartyListeners();
    rClick("dzinButton", &Level02Scene24::dzinButtonHandler);
    rClick("lampionFinalButton");
    movie().gotoAndPlay(labelFrame("lampion01"));
    auto manager = sounds();
    manager->playSound("scene24lampion_prani", 12);
    manager->setVolume(12, 2.0);
}

// Bubbles of visited places are hidden; the rest are made fully opaque again.
void Level02Scene24::hideBubbles() {
    for (const auto& w : WISHES) {
        auto bubble = clip<platform::Sprite>(w.bubble);
        if (visited(w.place)) {
            bubble->setVisible(false);
        } else {
            bubble->setAlpha(1);
        }
    }
    for (const char* marker : MARKERS)
        setShown(marker, false);
}

// ---- The lamp ----

void Level02Scene24::lampaButtonHandler() {
    // Works for one tap only. dzinSummoned makes a later re-entry from scene 24 stop at the
    // crossroads instead of at the lamp.
    rClick("lampaButton", &Level02Scene24::lampaButtonHandler);
    sceneRecord(24)["dzinSummoned"] = true;
    movie().play();
}

void Level02Scene24::removeListeners() {
    LevelScene::removeListeners();
    removePartyListeners();
    rClick("lampaButton", &Level02Scene24::lampaButtonHandler);
    rClick("dzinButton", &Level02Scene24::dzinButtonHandler);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene24::partyFrameHandler);
    // Towards the finale the genie's music plays on.
    if (sceneRecord()["currentSceneId"].toInt() != 4) sounds()->fadeOutMusic(2.0, 2, true);
}

}  // namespace verdigrove::level02::scenes
