#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace verdigrove::level06::scenes {

// Scene 10: the epilogue and the end of the game. It counts the cards found in the whole game (the
// three story flags of "tresnak" are no cards), shows the number and offers one, two or three bonus films
// by it (91 cards two, 115 three) as presents. A tapped present covers the picture with the mask and
// starts its film 17 frames later, with the shell's skip button; the film's end or its skip brings the
// presents back, the seen ones hidden. Once every offered film has started, the game ends: the auto slot
// goes and 50 frames later the shell returns to the menu. A skipped last film first covers the picture
// and ends the game when the mask is closed.
//
// The end can be reached three times in a few frames (the row of presents handled inside its jump and
// again on the next frame, and the mask's covered frame); the game ends once.
class Level06Scene10 : public Level06SceneBase {
  public:
    static constexpr int PRESENTS = 3;
    // The presents' offered frame, the mask's frames (covered, held at the end, last).
    static constexpr int PRESENT_OFFERED = 32;
    static constexpr int MASK_COVERED = 15;
    static constexpr int MASK_HELD = 16;
    static constexpr int MASK_LAST = 46;
    // Frames from a tap to the film, from a skip to the presents, from a skipped last film to the mask,
    // from the end of the game to the menu.
    static constexpr int FILM_DELAY = 17;
    static constexpr int MASK_DELAY = 33;
    static constexpr int MENU_DELAY = 50;
    static constexpr int TWO_PRESENTS_FROM = 91;
    static constexpr int THREE_PRESENTS_FROM = 115;
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int VOICE_CHANNEL = 8;
    static constexpr int PRESENT_CHANNEL = 9;
    static constexpr int FILM_MUSIC_CHANNEL = 10;
    static constexpr int FILM_SOUND_CHANNEL = 11;
    static constexpr int FILM_SOUND2_CHANNEL = 12;

    // The cards found in the whole game, as the world model holds them: a key counts when it holds a
    // number other than 0 (a key an old save lacks counts as not found). Writes "total 1:" … "total 6:".
    static int getNumberOfAllCards();
    // Bonus films offered for a card count: 1, 2 or 3.
    static int presentsFor(int totalCards);

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;
    void skipButtonHandler() override;

    std::string className() const override { return "Level06Scene10"; }

    int totalCards() const { return _totalCards; }
    int numberOfPresents() const { return _numberOfPresents; }
    bool numberSet() const { return numberOfSet; }
    // The bonus films started, in the order they were.
    const std::vector<std::string>& filmsStarted() const { return filmsStarted_; }
    // The game's end has begun (the auto slot gone, the menu on its way).
    bool gameEnded() const { return gameEnded_; }

  protected:
    void computeNumberOfCards();
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);
    // Back to the row of presents: a stop on its label, handled inside the jump and on the next frame.
    void gotoPresents();
    // The rows of one, two and three presents.
    void fEnter1();
    void fEnter2();
    void fEnter3();
    void buttonPoharHandler();
    void buttonFotoHandler();
    void buttonSoubojHandler();
    // `maska` true: the last film was skipped; the game ends when the mask has covered the picture.
    void endGameHandler(bool maska = false);

    int _numberOfPresents = 0;
    bool numberOfSet = false;
    bool bonusPlayed1 = false;
    bool bonusPlayed2 = false;
    bool bonusPlayed3 = false;
    int _totalCards = 0;
    int fd1 = 0;
    int fd2 = 0;
    int fd3 = 0;

  private:
    void reactToLabel();
    void maskStep();
    void showNumber();
    void offerPresents(int count);
    void offerPresent(int present);
    void presentTapped(int present);
    void startFilm(int present);
    void startFilm1();
    void startFilm2();
    void startFilm3();
    void playMask();
    void backToMenu();
    bool& bonusPlayed(int present);
    int& frameGuard(int present);
    bool allFilmsStarted();
    void filmSounds(const std::string& music, const std::string& track);
    void skipButton(bool visible);
    void menuOff();

    std::vector<std::string> filmsStarted_;
    bool gameEnded_ = false;
    bool maskEnding_ = false;
};

}  // namespace verdigrove::level06::scenes
