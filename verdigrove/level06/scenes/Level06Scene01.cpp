/*
 * Runs the hub of six mouths. Entering arms the six exit buttons, reads the lantern light from
 * record 1 and picks the timeline's start from the scene records. A FRAME_CONSTRUCTED listener
 * tests the frame's labels in reactToLabel: it sets up the mouths, plays monster and wall sounds,
 * arms "pusaButton" and changes scene at the ends of the approaches. An ENTER_FRAME listener keeps
 * the lantern clips on the light's frame. travelMode and nextButton hold a tap made while a
 * monster passes until an "rBin" label takes it up.
 */
#include "verdigrove/level06/scenes/Level06Scene01.h"

#include <array>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level06/Level06Model.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

void hubWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// "01" … "06".
std::string hubMouth(int mouth) {
    // Pads with a single "0", so it gives two digits only for 1 … 9: mouth 6 gives "06".
    return cat("0", mouth);
}

// The monsters that swim past the mouths: the label where one leaves the loop's view of the mouths
// ("rBoutN") and its sound.
constexpr std::array<const char*, 3> kHubMonsterSounds = {"01plavajici_potvory", "01propluje_potvora",
                                                          "01propluje_potvora"};
// The mouths' monsters, mouth 1 … 6 ("pusaN").
constexpr std::array<const char*, 6> kHubMouthSounds = {"01obluda_nahore",        "01obluda_vlevo_nahore",
                                                        "01obluda_vpravo_nahore", "01obluda_vlevo_dole",
                                                        "01obluda_vpravo_dole",   "01obluda_dole"};
// Labels "naraz1" … "naraz11" each play the wall sound.
constexpr int kHubWallLabels = 11;

}  // namespace

void Level06Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // The base handler always runs first; with moveToNextFrame set, none of the hub is set up or
    // listened to.
    if (moveToNextFrame) return;

    ExitList mouths;
    for (int mouth = 1; mouth <= MOUTHS; ++mouth)
        mouths.push_back(clip<platform::Sprite>(cat("button", mouth)));
    initializeTravelButtons(mouths, true);

    // Read once per entry; enterFrameHandler shows this value on every frame.
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    travelMode = true;

    // "visited" is written only by fEnter, when the idle loop's label is reached; until then every
    // entry takes the first-arrival branch below.
    if (sceneRecord(1)["visited"].toBoolean()) {
        const int previous = sceneRecord()["previousSceneId"].toInt();
        if (previous == 1) {
            // The idle loop's label comes on the next frame, which sets the mouths up.
            playFromFrame(labelFrame("vchod-rozcesti01") - 1);
        } else if ((previous >= 2 && previous <= 6) || previous == 8) {
            // The shooting place (scenes 6 to 8) is left through mouth 5.
            const int mouth = previous == 8 ? 5 : previous - 1;
            // Scene N (2 … 6) is reached through mouth N − 1, so previous 4 gives "vchod-z-pusa03"
            // and previous 8 gives mouth 5. Any other previous value starts no label here.
            playFrom(cat("vchod-z-pusa", hubMouth(mouth)));
            sounds()->playSound("01vstoupi_odejde", WALK_IN_CHANNEL, 0, 0);
        }
    } else {
        // The first arrival in the level: its chapter, then the auto slot.
        auto saver = core::DataSaver::instance();
        // The slot number is set before saveSlot, so the chapter save lands in slot 7; the auto
        // slot is written after it.
        saver->setCurrentSlotNumber(CHAPTER_SLOT);
        saver->saveSlot();
        saver->saveAutoSlot();
        allowMenu(true);
        // Unlike the visited branch, this plays on from wherever the movie stands instead of
        // jumping to a label.
        movie().play();
    }

    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene01::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene01::enterFrameHandler);
}

void Level06Scene01::enterMusicHandler() {
    sounds()->playMusic("01podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
}

void Level06Scene01::playFrom(const std::string& label) {
    playFromFrame(labelFrame(label));
}

void Level06Scene01::playFromFrame(int frame) {
    movie().gotoAndPlay(frame);
}

void Level06Scene01::fEnter() {
    hubWrite("FENTER");
    setTravelButtonsAllowed(true);
    // Marks the hub visited, so later entries skip the chapter save and take the return branches.
    sceneRecord(1)["visited"] = true;
    addButtons();
}

void Level06Scene01::addButtons() {
    // Bound with their blink: the taps of the mouths, told apart by their members.
    aClick("button1", platform::callback(this, &Level06Scene01::button1Handler, true), 1);
    aClick("button2", platform::callback(this, &Level06Scene01::button2Handler, true), 1);
    aClick("button3", platform::callback(this, &Level06Scene01::button3Handler, true), 1);
    aClick("button4", platform::callback(this, &Level06Scene01::button4Handler, true), 1);
    aClick("button5", platform::callback(this, &Level06Scene01::button5Handler, true), 1);
    aClick("button6", platform::callback(this, &Level06Scene01::button6Handler, true), 1);
    aEnd(&Level06Scene01::hideTravelButtons);
}

void Level06Scene01::removeButtons() {
    // Undoes addButtons: the six exit clicks and the end binding; "pusaButton" is removed
    // separately.
    for (int mouth = 1; mouth <= MOUTHS; ++mouth)
        rClick(cat("button", mouth));
    rEnd(&Level06Scene01::hideTravelButtons);
}

bool Level06Scene01::placeSolved(int mouth) const {
    // Mouth N's place is record N + 1, so mouth 1 reads record 2. mouthHandler never calls this
    // for mouth 6, whose branch comes first.
    return sceneRecord(mouth + 1)["solved"].toBoolean();
}

// True only if every record 2 … 6 has a true `solved`; the model's default 0 reads as false.
bool Level06Scene01::allPlacesSolved() const {
    for (int place = Level06Model::FIRST_PLACE_RECORD; place <= Level06Model::LAST_PLACE_RECORD; ++place)
        if (!sceneRecord(place)["solved"].toBoolean()) return false;
    return true;
}

void Level06Scene01::mouthHandler(int mouth, bool blink) {
    if (mouth <= 3) hubWrite(cat("b", mouth, "h"));
    // Buttons stay disallowed for the whole approach; the "…end" labels in reactToLabel allow them
    // again.
    setTravelButtonsAllowed(false);
    if (blink) blinkTravelButton(clip<platform::Sprite>(cat("button", mouth)));
    if (!travelMode) {
        // A monster is passing: the mouth opens once it has gone.
        nextButton = mouth;
        return;
    }
    if (mouth == MOUTHS) {
        // The sixth mouth leads to the final only once all five places are solved; otherwise
        // "vchod-pusa06" plays and its end "vchod-do-pusa06end" turns the party back.
        playFrom(allPlacesSolved() ? "vchod-final" : "vchod-pusa06");
    } else if (placeSolved(mouth)) {
        // A solved place plays its "Vchod-pusaNB" turn-back, whose "…Bend" label returns to the
        // loop.
        playFrom(cat("Vchod-pusa", hubMouth(mouth), "B"));
    } else {
        playFrom(cat("vchod-pusa", hubMouth(mouth)));
    }
}

void Level06Scene01::button1Handler(bool blink) {
    mouthHandler(1, blink);
}
void Level06Scene01::button2Handler(bool blink) {
    mouthHandler(2, blink);
}
void Level06Scene01::button3Handler(bool blink) {
    mouthHandler(3, blink);
}
void Level06Scene01::button4Handler(bool blink) {
    mouthHandler(4, blink);
}
void Level06Scene01::button5Handler(bool blink) {
    mouthHandler(5, blink);
}
void Level06Scene01::button6Handler(bool blink) {
    mouthHandler(6, blink);
}

void Level06Scene01::checkNext() {
    // The queue is read and cleared before dispatch, so a taken-up tap runs once, and 0 or any
    // other value does nothing.
    const int mouth = nextButton;
    nextButton = 0;
    switch (mouth) {
        case 1:
            return button1Handler(false);
        case 2:
            return button2Handler(false);
        case 3:
            return button3Handler(false);
        case 4:
            return button4Handler(false);
        case 5:
            return button5Handler(false);
        case 6:
            return button6Handler(false);
        default:
            return;
    }
}

void Level06Scene01::pusaHandler(int mouth) {
    // Disarmed first, so the open mouth cannot be entered twice during one approach.
    rClick("pusaButton");
    playFrom(cat("vchod-do-pusa", hubMouth(mouth)));
    // The sixth mouth plays no entry sound.
    if (mouth < MOUTHS) sounds()->playSound("01vstoupi_do_jine_sceny", ENTER_CHANNEL, 0, 0);
}

void Level06Scene01::pusa1Handler() {
    pusaHandler(1);
}
void Level06Scene01::pusa2Handler() {
    pusaHandler(2);
}
void Level06Scene01::pusa3Handler() {
    pusaHandler(3);
}
void Level06Scene01::pusa4Handler() {
    pusaHandler(4);
}
void Level06Scene01::pusa5Handler() {
    pusaHandler(5);
}
void Level06Scene01::pusa6Handler() {
    pusaHandler(6);
}

void Level06Scene01::partyFrameHandler(platform::Event& event) {
    // Labels are tested only when frameStep() is true; sceneFrameHandler gets every frame event
    // either way.
    if (frameStep()) reactToLabel();
    sceneFrameHandler(&event);
}

void Level06Scene01::reactToLabel() {
    auto manager = sounds();
    // Fetched once per call; the jumps below land on the loop's label (set up again) or one frame
    // past it (left as is).
    const int loop = labelFrame("vchod-rozcesti01");
    using Tap = void (Level06Scene01::*)();
    static constexpr std::array<Tap, 6> pusaTaps = {
        &Level06Scene01::pusa1Handler, &Level06Scene01::pusa2Handler, &Level06Scene01::pusa3Handler,
        &Level06Scene01::pusa4Handler, &Level06Scene01::pusa5Handler, &Level06Scene01::pusa6Handler};
    // The tests run in a fixed order and return on the first label matched, so only one reaction
    // happens per frame.
    if (atLabel("vchod-rozcesti01")) {
        fEnter();
        return;
    }
    if (atLabel("vchod-rozcesti01end")) {
        // The loop again, one frame past its label: the mouths stay as they are.
        playFromFrame(loop + 1);
        return;
    }
    for (int mouth = 1; mouth <= MOUTHS; ++mouth) {
        const std::string m = hubMouth(mouth);
        if (mouth < MOUTHS && atLabel(cat("vchod-z-pusa", m, "end"))) {
            // Onto the loop's label itself: the mouths are set up inside the jump.
            playFromFrame(loop);
            frameCheck = true;
            return;
        }
        // An unsolved mouth closed without a tap: buttons are allowed again and the loop resumes
        // past its label, so fEnter does not run again.
        if (atLabel(cat("vchod-pusa", m, "end"))) {
            setTravelButtonsAllowed(true);
            playFromFrame(loop + 1);
            hubWrite(cat("vchod-pusa", m));
            return;
        }
        if (atLabel(cat("aB", mouth))) {
            // The mouth's number picks the tap: label "aB3" arms "pusaButton" with pusa3Handler;
            // "rB3" disarms it.
            aClick("pusaButton", platform::callback(this, pusaTaps[size_t(mouth - 1)]), 1);
            return;
        }
        if (atLabel(cat("rB", mouth))) {
            rClick("pusaButton");
            return;
        }
    }
    for (int monster = 1; monster <= 3; ++monster) {
        if (atLabel(cat("rBout", monster))) {
            // While travelMode is false, mouthHandler only queues the tapped mouth in nextButton.
            travelMode = false;
            manager->playSound(kHubMonsterSounds[size_t(monster - 1)], MONSTER_CHANNEL, 0, 0);
            return;
        }
        if (atLabel(cat("rBin", monster))) {
            travelMode = true;
            // The monster has passed; a queued mouth now opens, without a blink.
            checkNext();
            return;
        }
    }
    for (int wall = 1; wall <= kHubWallLabels; ++wall) {
        if (atLabel(cat("naraz", wall))) {
            manager->playSound("01narazi_do_steny", WALL_CHANNEL, 0, 0);
            return;
        }
    }
    for (int mouth = 1; mouth <= MOUTHS; ++mouth) {
        if (atLabel(cat("pusa", mouth))) {
            manager->playSound(kHubMouthSounds[size_t(mouth - 1)], MOUTH_CHANNEL, 0, 0);
            return;
        }
    }
    for (int mouth = 1; mouth <= MOUTHS; ++mouth) {
        // Mouths 1 … 5 turn back through "Vchod-pusaNBend", mouth 6 through "vchod-do-pusa06end";
        // all resume the loop with buttons allowed.
        const bool turnedBack = mouth < MOUTHS ? atLabel(cat("Vchod-pusa", hubMouth(mouth), "Bend"))
                                               : atLabel("vchod-do-pusa06end");
        if (turnedBack) {
            playFromFrame(loop + 1);
            setTravelButtonsAllowed(true);
            return;
        }
    }
    if (atLabel("obludaFinal")) {
        manager->playSound("09dolni_obluda_pohyb", MONSTER_CHANNEL, 0, 0);
        return;
    }
    for (int mouth = 1; mouth < MOUTHS; ++mouth) {
        if (atLabel(cat("vchod-do-pusa", hubMouth(mouth), "end"))) {
            // Mouths 1 … 5 lead to scene mouth + 1, so mouth 3 leads to scene 4. Mouth 6's entry
            // end was already taken as a turn-back above, so the final is reached only through
            // "vchod-finalend".
            levelAs()->changeScene(mouth + 1, 0, true, true, 10000);
            return;
        }
    }
    if (atLabel("vchod-finalend")) {
        levelAs()->changeScene(9, 0, true, true, 10000);
        return;
    }
}

void Level06Scene01::showLight(const std::string& path) {
    // Clips the movie lacks are skipped.
    if (auto light = findClip(path)) light->gotoAndStop(lSvetlo);
}

void Level06Scene01::enterFrameHandler(platform::Event&) {
    // Light 0 shows the light clip's first frame (frames count from 1).
    if (findChild("prichod.l")) showLight("prichod.l.telo.svetlo");
    // Both lanterns are checked on every frame, since either, both or neither may be on stage.
    if (findChild("l")) showLight("l.telo.svetlo");
}

void Level06Scene01::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene01::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene01::enterFrameHandler);
    // "pusaButton" is removed as well, since leaving between an "aB" and an "rB" label would leave
    // it armed.
    removeButtons();
    rClick("pusaButton");
    auto manager = sounds();
    // The music bed fades over 2 and the four effect channels over 0.5.
    manager->fadeOutMusic(2, MUSIC_CHANNEL, true);
    for (int channel : {MONSTER_CHANNEL, WALL_CHANNEL, MOUTH_CHANNEL, WALK_IN_CHANNEL})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
