/*
 * Runs the game's epilogue. Entry counts the found cards over the world model's keys, turns the
 * count into one to three presents and starts the bed. From then on `partyFrameHandler` answers
 * the timeline's labels, follows the mask clip and draws the count into the digit clips once. Rows
 * of presents arm tap areas for unseen films; a tap covers the picture with the mask and starts a
 * film by a delayed call, and a film's end or skip brings back the row. The three per-present
 * flags `bonusPlayed1..3` and frame guards `fd1..3` are shared by these paths. Once all offered
 * films have started, `endGameHandler` deletes the auto slot and schedules the return to the menu.
 */
#include "verdigrove/level06/scenes/Level06Scene10.h"

#include <array>
#include <string_view>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

void epilogueWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

core::PomelinIOS& epilogueShell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

// The cards of each level in the world model's order of keys (the story flags left out).
constexpr std::array<int, 6> kEpilogueLevelCards = {11, 24, 21, 28, 34, 5};

// Per present: its clip, its tap area, its film's label.
struct EpiloguePresent {
    const char* clip;
    const char* button;
    const char* film;
};
constexpr std::array<EpiloguePresent, 3> kEpiloguePresents = {{{"d1", "buttonPohar", "bonus-pohar"},
                                                               {"d2", "buttonFoto", "bonus-fotografovani"},
                                                               {"d3", "buttonSouboj", "bonus-souboj"}}};
// The rows of one, two and three presents.
constexpr std::array<const char*, 3> kEpilogueRows = {"bonus-rozcestiC", "bonus-rozcestiB", "bonus-rozcesti"};
constexpr std::array<const char*, 3> kEpilogueLandings = {"jeden-bonus", "dva-bonusy", "tri-bonusy"};
constexpr std::array<const char*, 3> kEpilogueMaskLabels = {"bonus-fotografovaniMaska", "bonus-poharMaska",
                                                            "bonus-soubojMaska"};
constexpr std::array<const char*, 3> kEpilogueEndLabels = {"bonus-fotografovaniend", "bonus-poharend",
                                                           "bonus-soubojend"};
// The digit clips show 0 on their frame 10.
constexpr int kEpilogueZeroFrame = 10;

}  // namespace

// Walks the card keys in order, skipping flag keys. Each key holding a nonzero number adds one.
// `left` counts down the current level's group, and at its end the running total is logged. For
// example, after 11 card keys it writes "total 1:" followed by the count so far. Totals are
// cumulative, so "total 2:" covers the first 35 keys. After the sixth group the loop breaks, so
// later keys are ignored.
int Level06Scene10::getNumberOfAllCards() {
    const auto& global = core::WorldModel::instance()->levels.at(0);
    int total = 0;
    size_t group = 0;
    int left = kEpilogueLevelCards[0];
    for (std::string_view key : core::WorldModel::cardKeys()) {
        if (core::WorldModel::isCardFlag(key)) continue;
        // A missing key reads as an empty value, which is not a number and so does not count.
        const platform::Value& value = global.hasOwnProperty(key) ? global[key] : platform::Value();
        if (value.isNumber() && value.toNumber() != 0) ++total;
        if (--left == 0) {
            epilogueWrite(cat("total ", group + 1, ":", total));
            if (++group == kEpilogueLevelCards.size()) break;
            left = kEpilogueLevelCards[group];
        }
    }
    return total;
}

// Thresholds are inclusive: 90 cards give 1 present, 91 give 2, 114 give 2 and 115 give 3.
int Level06Scene10::presentsFor(int totalCards) {
    if (totalCards >= THREE_PRESENTS_FROM) return 3;
    if (totalCards >= TWO_PRESENTS_FROM) return 2;
    return 1;
}

void Level06Scene10::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    movie().play();
    // The mask stays still until a tap, a skip or the game's end plays it.
    clip("maska")->stop();
    epilogueShell().setAchievements("ach_part9");
    // Counted before the listeners start, so the first frame's `showNumber` already has the
    // totals.
    computeNumberOfCards();
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene10::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene10::enterFrameHandler);
}

void Level06Scene10::enterMusicHandler() {
    sounds()->playMusic("10podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
}

void Level06Scene10::computeNumberOfCards() {
    _totalCards = getNumberOfAllCards();
    _numberOfPresents = presentsFor(_totalCards);
    allowMenu(true);
    auto level = levelAs();
    if (level->objectivesSprite) {
        // Hides the objectives sprite's "mapa" child when it exists.
        if (auto mapa = level->objectivesSprite->getChildByName("mapa")) mapa->setVisible(false);
    }
}

void Level06Scene10::partyFrameHandler(platform::Event& event) {
    if (frameStep()) reactToLabel();
    // The mask is followed on every pass, nested ones too: its covered frame may come inside a jump.
    maskStep();
    showNumber();
    // Recorded on every pass, the opening picture's too: a label is answered once per frame it shows.
    sceneFrameHandler(&event);
}

// Each label is matched in order, and the first match wins. The three row labels offer one, two or
// three presents. "choose" jumps to the landing for the present count. The remaining labels start
// voice and film sounds. Any other label is then checked against the mask and end label lists.
void Level06Scene10::reactToLabel() {
    auto manager = sounds();
    if (atLabel(kEpilogueRows[0])) {
        fEnter1();
        frameCheck = false;
    } else if (atLabel(kEpilogueRows[1])) {
        fEnter2();
        frameCheck = false;
    } else if (atLabel(kEpilogueRows[2])) {
        fEnter3();
        frameCheck = false;
    } else if (atLabel("choose")) {
        // With two presents, index 1 selects "dva-bonusy". `_numberOfPresents` is at least 1 after
        // entry, so the index is never negative.
        movie().gotoAndPlay(labelFrame(kEpilogueLandings[size_t(_numberOfPresents - 1)]));
        manager->playSound("10pristanou_darky", PRESENT_CHANNEL, 0, 0);
    } else if (atLabel("hlas")) {
        manager->playSound("10povidani_STOP", VOICE_CHANNEL, 0, 0);
    } else if (atLabel("poharSound")) {
        filmSounds("10pohar_hudba", "10pohar_zvuky");
    } else if (atLabel("fotoSound")) {
        filmSounds("10foto_hudba", "10foto_zvuky");
    } else if (atLabel("soubojSound")) {
        filmSounds("10star_hudba", "");
    } else if (atLabel("soubojSound1")) {
        manager->playSound("10star_01mece", FILM_SOUND_CHANNEL, 0, 0);
    } else if (atLabel("soubojSound1b")) {
        manager->playSound("10star_01mece", FILM_SOUND2_CHANNEL, 0, 0);
    } else if (atLabel("soubojSound2")) {
        manager->playSound("10star_02prvni_bitka", FILM_SOUND_CHANNEL, 0, 0);
    } else if (atLabel("soubojSound3")) {
        manager->fadeInSound(1.0, "10star_03prestane_prvni", FILM_SOUND2_CHANNEL, 0);
    } else {
        // A film's mask label: the skip button is hidden and the menu disabled while the mask
        // covers the change into the film.
        for (const char* label : kEpilogueMaskLabels) {
            if (!atLabel(label)) continue;
            gap(clip("maska"), 1);
            manager->playSound("10objevi_scena", PRESENT_CHANNEL, 0, 0);
            skipButton(false);
            levelAs()->disableMenuHandler();
            return;
        }
        // A film's end label: back to the row, the bed faded up to 1 and the film's music and
        // sound channels faded out.
        for (const char* label : kEpilogueEndLabels) {
            if (!atLabel(label)) continue;
            gotoPresents();
            manager->fadeTo(1.0, MUSIC_CHANNEL, 1, 0);
            manager->fadeOutMusic(1.0, FILM_MUSIC_CHANNEL, true);
            manager->fadeOutMusic(1.0, FILM_SOUND_CHANNEL, true);
            return;
        }
    }
}

void Level06Scene10::filmSounds(const std::string& music, const std::string& track) {
    auto manager = sounds();
    manager->fadeInSound(1.0, music, FILM_MUSIC_CHANNEL, 3);
    // An empty track skips the effects channel; the duel film passes "" for this reason.
    if (!track.empty()) manager->playSound(track, FILM_SOUND_CHANNEL, 0, 500);
    // The bed is faded to 0 under the film's music; a film's end or skip fades it back to 1.
    manager->fadeTo(1.0, MUSIC_CHANNEL, 0, 0);
}

void Level06Scene10::maskStep() {
    auto maska = findClip("maska");
    if (!maska) return;
    // The covered frame counts only once every offered film has begun. The timeline is stopped and
    // the mask held covered. The pending `gotoPresents`, scheduled by a skip, is cancelled so the
    // row cannot return over the ending.
    if (maska->currentFrame() == MASK_LAST) {
        gas(maska, 1);
    } else if (maska->currentFrame() == MASK_COVERED && allFilmsStarted()) {
        movie().stop();
        maska->gotoAndStop(MASK_HELD);
        killDelayedCallsTo(platform::callback(this, &Level06Scene10::gotoPresents));
        endGameHandler(false);
    }
}

void Level06Scene10::showNumber() {
    // Runs once, on the first pass where "uvod.text2" exists.
    if (numberOfSet) return;
    auto text2 = findClip("uvod.text2");
    if (!text2) return;
    numberOfSet = true;
    // Splits the count into digits. For 123: hundreds 1, rest 23, tens 2, ones 3. A 0 digit shows
    // frame 10. The count never exceeds 123, so one hundreds flag is enough.
    const int hundreds = _totalCards > 99 ? 1 : 0;
    const int rest = _totalCards - 100 * hundreds;
    const int tens = rest > 9 ? rest / 10 : 0;
    const int ones = rest - 10 * tens;
    auto n0 = clip("uvod.text2.n0");
    auto n1 = clip("uvod.text2.n1");
    auto n2 = clip("uvod.text2.n2");
    n0->gotoAndStop(ones == 0 ? kEpilogueZeroFrame : ones);
    n1->gotoAndStop(tens == 0 ? kEpilogueZeroFrame : tens);
    n2->gotoAndStop(hundreds == 1 ? 1 : kEpilogueZeroFrame);
    text2->gotoAndStop(_numberOfPresents);
    // Leading zeros are hidden. 7 shows only n0, 45 shows n1 and n0. 100 keeps all three, since
    // tens and ones become frame 10.
    if (_totalCards < 100) {
        n2->setVisible(false);
        if (tens == 0) n1->setVisible(false);
    }
}

void Level06Scene10::enterFrameHandler(platform::Event&) {
    // Reopens each present's guard every frame, so `offerPresent` moves a present to its offered
    // frame at most once between two frames.
    fd1 = 1;
    fd2 = 1;
    fd3 = 1;
}

void Level06Scene10::gotoPresents() {
    movie().stop();
    // `_numberOfPresents - 1` picks the row, e.g. 3 presents give "bonus-rozcesti".
    standAt(kEpilogueRows[size_t(_numberOfPresents - 1)]);
    skipButton(false);
    allowMenu(true);
}

void Level06Scene10::fEnter1() {
    offerPresents(1);
}
void Level06Scene10::fEnter2() {
    offerPresents(2);
}
void Level06Scene10::fEnter3() {
    offerPresents(3);
}

void Level06Scene10::offerPresents(int count) {
    movie().stop();
    for (int present = 1; present <= count; ++present)
        offerPresent(present);
    // Rows with only seen films left end the game directly, without the mask.
    if (allFilmsStarted()) endGameHandler(false);
}

void Level06Scene10::offerPresent(int present) {
    const auto& p = kEpiloguePresents[size_t(present - 1)];
    // A present whose film has started is stopped and hidden and gets no tap area.
    if (bonusPlayed(present)) {
        auto box = clip(p.clip);
        box->stop();
        box->setVisible(false);
        return;
    }
    using Tap = void (Level06Scene10::*)();
    static constexpr std::array<Tap, 3> taps = {&Level06Scene10::buttonPoharHandler,
                                                &Level06Scene10::buttonFotoHandler,
                                                &Level06Scene10::buttonSoubojHandler};
    aClick(p.button, taps[size_t(present - 1)]);
    // However often the row is handled between two frames, the present is set once.
    int& guard = frameGuard(present);
    if (guard == 0) return;
    guard = 0;
    clip(p.clip)->gotoAndStop(PRESENT_OFFERED);
}

void Level06Scene10::buttonPoharHandler() {
    presentTapped(1);
}
void Level06Scene10::buttonFotoHandler() {
    presentTapped(2);
}
void Level06Scene10::buttonSoubojHandler() {
    presentTapped(3);
}

void Level06Scene10::presentTapped(int present) {
    // All three areas are disarmed, so one tap starts one film.
    for (const auto& p : kEpiloguePresents)
        rClick(p.button);
    sounds()->playSound("10objevi_scena", PRESENT_CHANNEL, 0, 0);
    clip("maska")->gotoAndPlay(2);
    menuOff();
    using Start = void (Level06Scene10::*)();
    static constexpr std::array<Start, 3> starts = {&Level06Scene10::startFilm1, &Level06Scene10::startFilm2,
                                                    &Level06Scene10::startFilm3};
    // The film starts FILM_DELAY (17) frames later, behind the mask that plays from frame 2.
    delayedCall(FILM_DELAY, starts[size_t(present - 1)], true);
}

void Level06Scene10::startFilm1() {
    startFilm(1);
}
void Level06Scene10::startFilm2() {
    startFilm(2);
}
void Level06Scene10::startFilm3() {
    startFilm(3);
}

void Level06Scene10::startFilm(int present) {
    // Marked before the jump, so the row shown after this film hides this present.
    bonusPlayed(present) = true;
    const char* film = kEpiloguePresents[size_t(present - 1)].film;
    filmsStarted_.emplace_back(film);
    skipButton(true);
    movie().gotoAndPlay(labelFrame(film));
}

void Level06Scene10::skipButtonHandler() {
    epilogueWrite("6_10 skipButtonHandler");
    levelAs()->disableMenuHandler();
    // If every film has started, the mask ending begins. Otherwise the picture is covered and the
    // row returns after 17 frames. The bed is raised again, and channels 9 to 13 are faded.
    if (allFilmsStarted()) {
        endGameHandler(true);
        return;
    }
    clip("maska")->gotoAndPlay(2);
    delayedCall(FILM_DELAY, &Level06Scene10::gotoPresents, true);
    auto manager = sounds();
    manager->fadeTo(1.0, MUSIC_CHANNEL, 1, 0);
    for (int channel = PRESENT_CHANNEL; channel <= 13; ++channel)
        manager->fadeOutMusic(0.6, channel, true);
}

void Level06Scene10::endGameHandler(bool maska) {
    // The row of presents is handled twice per return and the mask may close meanwhile: one end.
    if (gameEnded_ || (maska && maskEnding_)) return;
    epilogueWrite(cat("endGameHandler m:", maska));
    auto manager = sounds();
    for (int channel : {MUSIC_CHANNEL, VOICE_CHANNEL, PRESENT_CHANNEL, FILM_MUSIC_CHANNEL, FILM_SOUND_CHANNEL,
                        FILM_SOUND2_CHANNEL})
        manager->fadeOutMusic(1.9, channel, true);
    // The mask path only schedules the mask after MASK_DELAY (33) frames and sets `maskEnding_`,
    // so repeated skips schedule it once. `gameEnded_` stays false, and the game ends when
    // `maskStep` sees the covered frame.
    if (maska) {
        maskEnding_ = true;
        levelAs()->disableMenuHandler();
        delayedCall(MASK_DELAY, &Level06Scene10::playMask, true);
        return;
    }
    // Set before the slot is deleted, so any later call returns at the guard above.
    gameEnded_ = true;
    core::DataSaver::instance()->deleteAutoSlot();
    // The scene's own call: the level's teardown ends it if the game is left another way first.
    delayedCall(MENU_DELAY, &Level06Scene10::backToMenu, true);
}

void Level06Scene10::playMask() {
    clip("maska")->gotoAndPlay(2);
}

void Level06Scene10::backToMenu() {
    epilogueShell().backToMenu();
}

bool& Level06Scene10::bonusPlayed(int present) {
    // Any number other than 1 or 2 selects the third present, as does `frameGuard` below.
    return present == 1 ? bonusPlayed1 : present == 2 ? bonusPlayed2 : bonusPlayed3;
}

int& Level06Scene10::frameGuard(int present) {
    return present == 1 ? fd1 : present == 2 ? fd2 : fd3;
}

bool Level06Scene10::allFilmsStarted() {
    for (int present = 1; present <= _numberOfPresents; ++present)
        if (!bonusPlayed(present)) return false;
    // False while no presents are counted, so nothing can end the game before entry's count.
    return _numberOfPresents > 0;
}

void Level06Scene10::skipButton(bool visible) {
    epilogueShell().setSkipButtonVisible(visible);
}

void Level06Scene10::menuOff() {
    allowMenu(false);
    levelAs()->disableMenuHandler();
}

void Level06Scene10::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene10::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene10::enterFrameHandler);
    sounds()->fadeOutMusic(2, MUSIC_CHANNEL, true);
}

}  // namespace verdigrove::level06::scenes
