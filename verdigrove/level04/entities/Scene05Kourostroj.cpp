/*
 * Runs the house-5 mutant machine: a lever tap passes `canAddPart`, raises `strojLevel` (1 head, 2
 * body, 3 legs) and starts the pulled part clip, and `enterFrameHandler` then drives the part
 * clips `n1`-`n3` from segment to segment. When a pull ends, `drawHead` or `chooseAfter` picks the
 * next stage label (`frameLabelCheck`) and the animal the parts move to (`lastPart`).
 * `movieFrameHandler` watches the machine clip for that label's "end": before the third part it
 * re-arms the levers; after it, it either holds a mutant behind the end button or resets. Release
 * labels free the chicken, frog or snail, and `animalRules` arms their taps and records their
 * places each frame.
 */
#include "verdigrove/level04/entities/Scene05Kourostroj.h"

#include "pellvar/utils/Console.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene05.h"

namespace verdigrove::level04::entities {

namespace {

// Indexed by `Animal`; these spellings are the clip names, the record keys and the head-label
// words.
constexpr std::array<const char*, 3> NAMES{"kure", "zaba", "snek"};
// The animals as stage labels spell them after the head stage.
constexpr std::array<const char*, 3> SHORT{"kur", "zab", "snek"};
// Like the tables below, indexed by animal (heads, legs) or by lever minus one (`LEVER_SOUND`,
// `LEVERS`, `PARTS`, `RELEASE_LABEL`).
constexpr std::array<const char*, 3> HEAD_SOUND{"05kure_hlava", "05zabi_hlava", "05sneci_hlava"};
constexpr std::array<const char*, 3> LEGS_SOUND{"05kure_nohy", "05zabi_nohy", "05sneci_nohy"};
constexpr std::array<const char*, 3> LEVER_SOUND{"05zatroubeni_dole", "05zatroubeni_uprostred",
                                                 "05zatroubeni_nahore"};
constexpr std::array<const char*, 3> LEVERS{"b1", "b2", "b3"};
constexpr std::array<const char*, 3> PARTS{"n1", "n2", "n3"};
constexpr std::array<const char*, 3> RELEASE_LABEL{"gotoKure", "gotoZaba", "gotoSnek"};
// `gotoStartAt` looks for the labels "gotoStart1" through "gotoStart24".
constexpr int MUTANTS = 24;

void write05(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

std::shared_ptr<Level04SoundManager> machineSounds() {
    return Level04SoundManager::instance();
}

// The animal of a stage label's part spelt `token` ("kur", "zab", "snek").
int animalOfShort(const std::string& token) {
    // Returns -1 for any other token, including the empty one a malformed label gives.
    for (int a = 0; a < Scene05Kourostroj::ANIMALS; ++a) {
        if (token == SHORT[size_t(a)]) return a;
    }
    return -1;
}

}  // namespace

std::string Scene05Kourostroj::animalName(int animal) {
    // Out-of-range values give "", which `animalOf` maps back to -1.
    return animal >= 0 && animal < ANIMALS ? NAMES[size_t(animal)] : "";
}

int Scene05Kourostroj::animalOf(const std::string& name) {
    for (int a = 0; a < ANIMALS; ++a) {
        if (name == NAMES[size_t(a)]) return a;
    }
    return -1;
}

std::string Scene05Kourostroj::headLabel(int head) {
    // Uses the full name, e.g. `headLabel(ZABA)` gives "D05-zaba-hlava", while the later stages
    // use the short spellings.
    return "D05-" + animalName(head) + "-hlava";
}

std::string Scene05Kourostroj::bodyLabel(int head, int body) {
    // `head` and `body` must be 0-2, since `SHORT` is indexed unchecked; e.g. (ZABA, SNEK) gives
    // "D05-zab-hl+snek-tel".
    return std::string("D05-") + SHORT[size_t(head)] + "-hl+" + SHORT[size_t(body)] + "-tel";
}

std::string Scene05Kourostroj::legsLabel(int head, int body, int legs) {
    // The movie spells the three with a chicken head and a chicken body "-te+".
    const char* middle = head == KURE && body == KURE ? "-te+" : "-tel+";
    // E.g. (KURE, KURE, ZABA) gives "D05-kur-hl+kur-te+zab", and (ZABA, KURE, SNEK) gives
    // "D05-zab-hl+kur-tel+snek".
    return std::string("D05-") + SHORT[size_t(head)] + "-hl+" + SHORT[size_t(body)] + middle +
           SHORT[size_t(legs)];
}

// ---- Binding and teardown ----

void Scene05Kourostroj::enterSceneHandler() {
    setMovie(sceneClip("kourostroj"));
}

platform::Value& Scene05Kourostroj::houseRecord() const {
    // Record 5 keeps the frog's and the snail's places (1-4, or hidden); record 1 keeps `kure05`.
    return model()->scenes.at(5);
}

platform::Value& Scene05Kourostroj::chickens() const {
    return model()->scenes.at(1);
}

void Scene05Kourostroj::movieSetHandler() {
    // Nothing moves until a pull; the part clips stay at whatever frame they were bound on.
    clipRef().stop();
    for (const char* name : PARTS)
        clip(name)->stop();

    auto chicken = clip("kure");
    // The chicken waits only when `kure05` is 1 (released, not yet taken); otherwise it is hidden.
    if (chickens()["kure05"].toInt() == 1) {
        chicken->gotoAndStop(KURE_WAIT);
    } else {
        chicken->stop();
        chicken->setVisible(false);
    }
    auto restore = [this](const char* name, int place, const std::array<int, 4>& frames) {
        auto animal = clip(name);
        // Places 1-4 map to frames; e.g. frog place 3 shows frame 38. Any other value hides the
        // animal.
        if (place >= 1 && place <= 4) {
            animal->gotoAndStop(frames[size_t(place - 1)]);
        } else {
            animal->stop();
            animal->setVisible(false);
        }
    };
    restore("snek", houseRecord()["snek"].toInt(), SNEK_PLACES);
    restore("zaba", houseRecord()["zaba"].toInt(), ZABA_PLACES);

    movieFrameExecute = true;
    enterFrameExecute = true;
    // With `strojLevel` 0, the next accepted pull is always a head draw.
    strojLevel = 0;
}

void Scene05Kourostroj::exitSceneHandler() {
    movieFrameExecute = false;
    enterFrameExecute = false;
    // Without this, the tap registrations would keep calling into the scene after it is left.
    disarm();
}

void Scene05Kourostroj::disarm() {
    disarmLevers();
    rClick("endButton", &Scene05Kourostroj::endButtonHandler, false);
    rClick("kure.button", &Scene05Kourostroj::kureTakeHandler, false);
    rClick("zaba.button", &Scene05Kourostroj::zabaHandler, false);
    rClick("snek.button", &Scene05Kourostroj::snekHandler, false);
}

// ---- Levers ----

void Scene05Kourostroj::addButtons() {
    write05("addButtons");
    armLevers();
}

void Scene05Kourostroj::armLevers() {
    // Armed from several places (the room's rest, a stage's end, the idle part clips): each lever
    // keeps one registration.
    for (const char* name : LEVERS)
        aClick(name, &Scene05Kourostroj::strojhandler, 1);
}

void Scene05Kourostroj::disarmLevers() {
    for (const char* name : LEVERS)
        rClick(name, &Scene05Kourostroj::strojhandler, false);
}

void Scene05Kourostroj::strojhandler() {
    // One handler serves all three levers; the tapped object's name says which one was tapped.
    const std::string& name = core::MouseManager::name;
    if (name == "b1")
        b1Handler();
    else if (name == "b2")
        b2Handler();
    else if (name == "b3")
        b3Handler();
}

void Scene05Kourostroj::b1Handler() {
    if (coveredLever(1)) return;
    pull(1);
}

void Scene05Kourostroj::b2Handler() {
    // No frog or snail place sits on lever 2, so its pull is never redirected.
    pull(2);
}

void Scene05Kourostroj::b3Handler() {
    if (coveredLever(3)) return;
    pull(3);
}

bool Scene05Kourostroj::coveredLever(int lever) {
    // Frog at place 2 and snail at place 3 sit on lever 1; frog at 3 and snail at 4 on lever 3.
    const int frogPlace = lever == 1 ? 2 : 3;
    const int snailPlace = lever == 1 ? 3 : 4;
    // An animal covers the lever only while it is stopped on that place's frame; mid-hop the pull
    // goes through. While it covers, the tap makes it hop on instead of adding a part.
    if (houseRecord()["zaba"].toInt() == frogPlace &&
        clip("zaba")->currentFrame() == ZABA_PLACES[size_t(frogPlace - 1)]) {
        zabaHandler();
        return true;
    }
    if (houseRecord()["snek"].toInt() == snailPlace &&
        clip("snek")->currentFrame() == SNEK_PLACES[size_t(snailPlace - 1)]) {
        snekHandler();
        return true;
    }
    return false;
}

bool Scene05Kourostroj::canAddPart(int lever) const {
    // The machine must have come to rest: its clip stopped at a stage's end (or idle) and no part
    // clip on its way.
    if (clipRef().isPlaying()) return false;
    for (const char* name : PARTS) {
        if (clip(name)->isPlaying()) return false;
    }
    // The first pull of a run needs no rest frame, because the part clips sit idle.
    if (strojLevel == 0) return true;
    // Once the legs are added, no further pull counts until `resetMachine` brings `strojLevel`
    // back to 0.
    if (strojLevel > 2) return false;
    // E.g. at `strojLevel` 1, the pulled part clip must be stopped at 155, 173 or 190.
    const int frame = part(lever)->currentFrame();
    for (int rest : REST) {
        if (frame == rest) return true;
    }
    return false;
}

void Scene05Kourostroj::pull(int lever) {
    const auto index = size_t(lever - 1);
    const std::string handler = std::string(LEVERS[index]) + "Handler";
    if (!canAddPart(lever)) {
        // The machine has not come to rest: a part added now would never be carried on, and nothing
        // would arm the levers or show the door again.
        write05(platform::cat(handler, " ignored strojLevel:", strojLevel, " ", PARTS[index], ":",
                              part(lever)->currentFrame()));
        return;
    }
    // The levers and the door stay off until `stageEnd` (or the idle frame in `enterFrameHandler`)
    // brings them back.
    disarmLevers();
    setDoorShown(false);
    strojLevel += 1;
    if (auto poppy = poppyHead()) poppy->gotoAndPlay(POPPY_SEGMENT[index]);
    // `chooseAfter` reads this to pick the column of `BODY`/`LEGS`.
    currentPaka = lever;
    machineSounds()->playSound(LEVER_SOUND[index], LEVER_CHANNEL, 0, 0);
    write05(platform::cat(handler, " strojLevel:", strojLevel));
    auto clipOfLever = part(lever);
    write05(platform::cat(handler, " _movie.", PARTS[index], ".currentFrame:", clipOfLever->currentFrame()));
    // From a rest, the matching pull segment plays; e.g. `n2` resting at 173 (frog) jumps to 61
    // and runs to 90.
    if (strojLevel == 1) {
        clipOfLever->gotoAndPlay(FIRST_PULL);
    } else if (strojLevel == 2 || strojLevel == 3) {
        for (int a = 0; a < ANIMALS; ++a) {
            if (clipOfLever->currentFrame() == REST[size_t(a)])
                clipOfLever->gotoAndPlay(PULL_FROM_REST[size_t(a)]);
        }
    }
}

// ---- Part clips ----

std::shared_ptr<platform::MovieClip> Scene05Kourostroj::part(int lever) const {
    // `lever` must be 1-3.
    return clip(PARTS[size_t(lever - 1)]);
}

std::shared_ptr<platform::MovieClip> Scene05Kourostroj::poppyHead() const {
    auto owner = sceneAs();
    auto movie = owner->scene();
    // Returns null while the scene holds no movie, and the poppy head is then skipped.
    if (!movie) return nullptr;
    return std::dynamic_pointer_cast<platform::MovieClip>(movie->getChildByName("makovice"));
}

void Scene05Kourostroj::playParts(int frame) {
    for (const char* name : PARTS)
        clip(name)->gotoAndPlay(frame);
}

void Scene05Kourostroj::stopParts(int frame) {
    for (const char* name : PARTS)
        clip(name)->gotoAndStop(frame);
}

// Reactions fire only when some part frame changed since the last call, so a clip stopped on a
// trigger frame acts once. First pull: 30 leads to mixing at 121, and 129 draws the head. A later
// pull's end (60, 90 or 120) calls `chooseFrom`. Leaving a rest reaches `LEFT`, and the clips then
// head to `lastPart`'s rest or, when it is empty, back toward idle (130 to 138).
void Scene05Kourostroj::enterFrameHandler(platform::Event* event) {
    Entity::enterFrameHandler(event);
    const int f1 = clip("n1")->currentFrame();
    const int f2 = clip("n2")->currentFrame();
    const int f3 = clip("n3")->currentFrame();
    if (f1 != n1Frame || f2 != n2Frame || f3 != n3Frame) {
        auto any = [&](int frame) { return f1 == frame || f2 == frame || f3 == frame; };
        // Read after any `chooseFrom` of an earlier frame, so at `LEFT` it is the new part's
        // animal.
        const int last = animalOf(lastPart);
        if (any(FIRST_PULL_END)) {
            playParts(MIXING);
        } else if (any(HEAD_DRAW)) {
            drawHead();
        } else if (f1 == IDLE_REACHED) {
            stopParts(PART_IDLE);
            armLevers();
        } else if (f1 == LEFT[KURE] || f1 == LEFT[ZABA] || f1 == LEFT[SNEK]) {
            write05("change paka lastPart:" + lastPart);
            playParts(last >= 0 ? TOWARDS[size_t(last)] : BACK_TO_IDLE);
        } else if (f1 == BEFORE_REST[KURE]) {
            stopParts(REST[KURE]);
        } else if (f1 == BEFORE_REST[ZABA]) {
            stopParts(REST[ZABA]);
        } else if (f1 == BEFORE_REST[SNEK]) {
            stopParts(REST[SNEK]);
        } else if (any(PULL_END[0]) || any(PULL_END[1]) || any(PULL_END[2])) {
            chooseFrom();
        }
    }
    // Read after the jumps above, so the next call compares against the frames just set.
    n1Frame = clip("n1")->currentFrame();
    n2Frame = clip("n2")->currentFrame();
    n3Frame = clip("n3")->currentFrame();
}

void Scene05Kourostroj::drawHead() {
    lastHlava = currentHlava;
    // `currentHlava` is `r`+1, and a repeat of the previous head is redrawn; e.g. draw 0.5 gives
    // `r` 1 (frog), `currentHlava` 2. On the first run `lastHlava` is 0, which `currentHlava`
    // never equals.
    int r = 0;
    do {
        const double draw = platform::Random::random();
        r = int(3 * draw);
        currentHlava = r + 1;
    } while (currentHlava == lastHlava);
    // `movieFrameHandler` spots this label's "end" to finish the stage.
    frameLabelCheck = headLabel(r);
    machineSounds()->playSound(HEAD_SOUND[size_t(r)], HEAD_CHANNEL, 0, 0);
    clipRef().gotoAndPlay(labelFrame(frameLabelCheck));
    playParts(TOWARDS[size_t(r)]);
    lastPart = animalName(r);
    write05("change bila lastPart:" + lastPart);
}

void Scene05Kourostroj::chooseFrom() {
    write05("chooseFrom lastPart before:" + lastPart);
    // The animal whose rest the parts were stopped at when the pull began.
    const int last = animalOf(lastPart);
    if (last == KURE)
        chooseKureLastPart();
    else if (last == ZABA)
        chooseZabaLastPart();
    else if (last == SNEK)
        chooseSnekLastPart();
    // The parts leave the old rest; at `LEFT`, `enterFrameHandler` sends them toward the new
    // `lastPart`.
    if (last >= 0) playParts(LEAVING[size_t(last)]);
    write05("chooseFrom lastPart after:" + lastPart);
    // A stage label is known once a head was drawn; before, there is no stage to replay.
    if (const int frame = labelFrame(frameLabelCheck)) clipRef().gotoAndPlay(frame);
}

void Scene05Kourostroj::chooseKureLastPart() {
    // Only logs; the choice is made by `chooseAfter` as for the other animals.
    if (currentFrame() == labelFrame(bodyLabel(KURE, KURE) + "end") && currentPaka != 2 && currentPaka != 3)
        write05(platform::cat("vyber _scene.model.scenes[1].kure05:", chickens()["kure05"].toInt()));
    chooseAfter(KURE);
}

void Scene05Kourostroj::chooseZabaLastPart() {
    write05(platform::cat("chooseZabaLastPart currentPaka:", currentPaka));
    write05(platform::cat("chooseZabaLastPart _movie.currentFrame:", currentFrame(), " / ",
                          labelFrame(headLabel(ZABA) + "end")));
    chooseAfter(ZABA);
}

void Scene05Kourostroj::chooseSnekLastPart() {
    chooseAfter(SNEK);
}

void Scene05Kourostroj::chooseAfter(int animal) {
    // The stages whose last part is `animal`: its head, and every body of it.
    const size_t lever = size_t(currentPaka == 2 || currentPaka == 3 ? currentPaka - 1 : 0);
    const int frame = currentFrame();
    // The stage is read from where the machine clip stopped. E.g. with a frog head, lever 3 gives
    // `BODY[ZABA][2]` = SNEK: "D05-zab-hl+snek-tel".
    if (frame == labelFrame(headLabel(animal) + "end")) {
        const int body = BODY[size_t(animal)][lever];
        frameLabelCheck = bodyLabel(animal, body);
        lastPart = animalName(body);
        return;
    }
    for (int head = 0; head < ANIMALS; ++head) {
        // E.g. after that body, lever 1 gives `LEGS[SNEK][0]` = SNEK. If no end label matches, the
        // label and `lastPart` stay unchanged.
        if (frame == labelFrame(bodyLabel(head, animal) + "end")) {
            const int legs = LEGS[size_t(animal)][lever];
            frameLabelCheck = legsLabel(head, animal, legs);
            lastPart = animalName(legs);
            return;
        }
    }
}

void Scene05Kourostroj::resetMachine() {
    auto n1 = clip("n1");
    for (int a = 0; a < ANIMALS; ++a) {
        // Parts stopped at a rest leave it. With `lastPart` cleared, `LEFT` sends them back to
        // idle, where the levers are armed again.
        if (n1->currentFrame() == REST[size_t(a)]) playParts(LEAVING[size_t(a)]);
    }
    lastPart.clear();
    strojLevel = 0;
    currentPaka = 0;
}

// ---- The machine clip ----

int Scene05Kourostroj::gotoStartAt() const {
    // Returns the number of the "gotoStart" label at the current frame, or 0 when none is there.
    for (int n = 1; n <= MUTANTS; ++n) {
        if (atLabel(platform::cat("gotoStart", n))) return n;
    }
    return 0;
}

void Scene05Kourostroj::setDoorShown(bool shown) const {
    // The door is the scene's travel buttons.
    sceneAs()->setTravelButtonsAllowed(shown);
}

void Scene05Kourostroj::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        // Frame 1 is the machine's resting frame: stopped, with the door open.
        if (atFrame(1)) {
            clipRef().stop();
            setDoorShown(true);
            frameCheck = false;
        } else if (!frameLabelCheck.empty() && atLabel(frameLabelCheck + "end")) {
            stageEnd();
        } else if (gotoStartAt() != 0) {
            standAt(1);
        } else {
            for (int a = 0; a < ANIMALS; ++a) {
                if (atLabel(RELEASE_LABEL[size_t(a)])) {
                    release(a);
                    break;
                }
            }
        }
    }
    // Runs on every call, not only on the steps `frameStep` lets through.
    animalRules();
    Entity::movieFrameHandler(event);
}

void Scene05Kourostroj::stageEnd() {
    write05(platform::cat("_labels[", frameLabelCheck, "] end strojLevel:", strojLevel));
    // Head or body done: the machine waits for the next pull.
    if (strojLevel != 3) {
        armLevers();
        setDoorShown(true);
        clipRef().stop();
        return;
    }
    const bool pure = frameLabelCheck == legsLabel(KURE, KURE, KURE) ||
                      frameLabelCheck == legsLabel(SNEK, SNEK, SNEK) ||
                      frameLabelCheck == legsLabel(ZABA, ZABA, ZABA);
    if (!pure) {
        // A mutant holds until its end button is tapped; the door stays hidden.
        aClick("endButton", &Scene05Kourostroj::endButtonHandler, 1);
        clipRef().stop();
        mutantSoundHandler();
        return;
    }
    // A pure animal made before: no release, the machine starts afresh.
    standAt(1);
    write05(platform::cat("_movie.n1.currentFrame:", clip("n1")->currentFrame()));
    resetMachine();
}

void Scene05Kourostroj::mutantSoundHandler() {
    // "D05-<head>-hl+<body>-tel+<legs>": the head's and the legs' sounds loop.
    const std::string& label = frameLabelCheck;
    // E.g. "D05-zab-hl+kur-tel+snek": the head token runs from index 4 up to "-hl", giving "zab",
    // and the legs token after the last '+' gives "snek".
    const size_t headStart = label.find('-') + 1;
    const int head = animalOfShort(label.substr(headStart, label.find("-hl") - headStart));
    const int legs = animalOfShort(label.substr(label.rfind('+') + 1));
    if (head >= 0) machineSounds()->playSound(HEAD_SOUND[size_t(head)], HEAD_CHANNEL, LOOPED, 0);
    if (legs >= 0) machineSounds()->playSound(LEGS_SOUND[size_t(legs)], LEGS_CHANNEL, LOOPED, 0);
}

void Scene05Kourostroj::endButtonHandler() {
    // Removed first, so a second tap does nothing.
    rClick("endButton", &Scene05Kourostroj::endButtonHandler, false);
    clipRef().play();
    auto sounds = machineSounds();
    sounds->playSound("05zrusime_mutanta", CANCEL_CHANNEL, 0, 0);
    sounds->fadeOutMusic(MUTANT_FADE, HEAD_CHANNEL, true);
    sounds->fadeOutMusic(MUTANT_FADE, LEGS_CHANNEL, true);
    // The door returns once the machine clip stops again at frame 1.
    resetMachine();
}

// ---- The chicken, the frog and the snail ----

void Scene05Kourostroj::release(int animal) {
    // A reference, so the assignment below writes straight into the record.
    platform::Value& key = animal == KURE ? chickens()["kure05"] : houseRecord()[animalName(animal)];
    if (key.toInt() != 0) {
        // Made before: the animation runs on to its end, where the machine starts afresh.
        machineSounds()->playSound("05zrusime_mutanta", CANCEL_CHANNEL, 0, 0);
        return;
    }
    // Marked before playing, so reaching a release label again takes the branch above.
    key = 1;
    resetMachine();
    standAt(1);
    auto released = clip(animalName(animal));
    released->setVisible(true);
    if (animal == KURE) {
        // The chicken runs to `KURE_WAIT`, where `animalRules` arms its tap; its reward comes
        // through `kureTakeHandler`, not a card here.
        released->gotoAndPlay(1);
        machineSounds()->playSound("05kure_sestaveni", ANIMAL_CHANNEL, 0, 0);
    } else if (animal == ZABA) {
        // The frog and the snail play from their current frame to their first place frame, where
        // `animalRules` records place 1.
        released->play();
        machineSounds()->playSound("05zaba_sestaveni", ANIMAL_CHANNEL, 0, 0);
        awardCard("zabaKour");
    } else {
        released->play();
        machineSounds()->playSound("05snek_spadne", SNAIL_CHANNEL, 0, 0);
        awardCard("snekKour");
    }
}

void Scene05Kourostroj::animalRules() {
    auto chicken = clip("kure");
    auto frog = clip("zaba");
    auto snail = clip("snek");
    // Each animal is handled only when its frame changed since the last call, so a stopped clip is
    // not re-armed every frame.
    if (chicken->visible() && chicken->currentFrame() != kureFrame) {
        if (chicken->currentFrame() == KURE_WAIT) {
            aClick("kure.button", &Scene05Kourostroj::kureTakeHandler, 1);
            chicken->stop();
        } else if (chicken->currentFrame() == KURE_GONE) {
            chicken->stop();
            chicken->setVisible(false);
        }
    }
    if (frog->visible() && frog->currentFrame() != zabaFrame) {
        const int frame = frog->currentFrame();
        for (size_t i = 0; i < ZABA_PLACES.size(); ++i) {
            if (frame != ZABA_PLACES[i]) continue;
            aClick("zaba.button", &Scene05Kourostroj::zabaHandler, 1);
            frog->stop();
            // E.g. the frog stopping at 27 records place 2, which covers lever 1.
            houseRecord()["zaba"] = int(i) + 1;
        }
        // Jumps to just before place 1 (frame 16), so the hop cycle starts over.
        if (frame == ZABA_LOOP) frog->gotoAndPlay(ZABA_LOOP_TO);
    }
    if (snail->visible() && snail->currentFrame() != snekFrame) {
        const int frame = snail->currentFrame();
        for (size_t i = 0; i < SNEK_PLACES.size(); ++i) {
            if (frame != SNEK_PLACES[i]) continue;
            aClick("snek.button", &Scene05Kourostroj::snekHandler, 1);
            snail->stop();
            houseRecord()["snek"] = int(i) + 1;
        }
        if (frame == SNEK_LOOP) snail->gotoAndPlay(SNEK_LOOP_TO);
    }
    kureFrame = chicken->currentFrame();
    zabaFrame = frog->currentFrame();
    snekFrame = snail->currentFrame();
}

void Scene05Kourostroj::zabaHandler() {
    // Taps are unregistered while the frog hops; `animalRules` re-arms it at the next place.
    rClick("zaba.button", &Scene05Kourostroj::zabaHandler, false);
    clip("zaba")->play();
    machineSounds()->playSound("05zaba_animace", ANIMAL_CHANNEL, 0, 0);
}

void Scene05Kourostroj::snekHandler() {
    rClick("snek.button", &Scene05Kourostroj::snekHandler, false);
    auto snail = clip("snek");
    const int frame = snail->currentFrame();
    const char* sound = nullptr;
    // Place 1 crawls left, places 2 and 4 fall, and place 3 crawls right. Off a place frame only
    // the loop jump applies.
    if (frame == SNEK_PLACES[0])
        sound = "05snek_leze_doleva";
    else if (frame == SNEK_PLACES[1] || frame == SNEK_PLACES[3])
        sound = "05snek_spadne";
    else if (frame == SNEK_PLACES[2])
        sound = "05snek_leze_doprava";
    if (sound) {
        machineSounds()->playSound(sound, SNAIL_CHANNEL, 0, 0);
        snail->play();
    } else if (frame == SNEK_LOOP) {
        snail->gotoAndPlay(SNEK_LOOP_TO);
    }
}

void Scene05Kourostroj::kureTakeHandler() {
    rClick("kure.button", &Scene05Kourostroj::kureTakeHandler, false);
    disarmLevers();
    sceneAs<scenes::Level04Scene05>()->disallowDvere();
    auto& kure05 = chickens()["kure05"];
    if (kure05.toInt() == 1) {
        // The move from 1 happens only once, so the objectives animation plays only for the first
        // take.
        kure05 = 20;
        sceneAs()->level()->animateObjectives("kure", 25, 2);
    }
    // `TAKE_DELAY` is 0.2 seconds; the levers and the door stay off meanwhile.
    delayedCall(TAKE_DELAY, &Scene05Kourostroj::chickenLeaves);
}

void Scene05Kourostroj::chickenLeaves() {
    // The chicken plays on to `KURE_GONE`, where `animalRules` hides it.
    clip("kure")->play();
    sceneAs()->gotoF("radost", true);
}

}  // namespace verdigrove::level04::entities
