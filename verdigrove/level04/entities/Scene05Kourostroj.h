#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

// The mutant machine of house 5 (the scene clip `kourostroj`). Three levers feed it: the first pull
// of a run draws a random head, the second adds a body and the third legs, the animal of each added
// part chosen by the lever and the part added before (`BODY`, `LEGS`). The part clips `n1`-`n3` show
// the machine's inner state and carry the run from stage to stage; the machine clip plays one
// animation per stage. A pure chicken releases house 5's chicken (`kure05` of record 1), a pure frog
// or snail a frog or snail that stays in the room, each worth a card; the 24 mutants stand until
// their end button cancels them.
//
// The frog and the snail hop from place to place when tapped; two of their places sit on levers 1
// and 3, whose pulls then go to the animal. A pull before the machine has come to rest (its clip or a
// part clip still moving, or the pulled part clip at no rest for the stage) could add no part: it is
// ignored, counting nothing and playing nothing, so the levers and the door stay as they are.
class Scene05Kourostroj : public core::entities::Entity {
  public:
    // The animals, in head-draw order; a head draw of r (0-2) gives animal r.
    enum Animal { KURE = 0, ZABA = 1, SNEK = 2 };
    static constexpr int ANIMALS = 3;
    // The animal a lever (1-3, as index 0-2) adds as the body, by the head; as the legs, by the body.
    static constexpr std::array<std::array<int, 3>, 3> BODY{
        {{KURE, SNEK, ZABA}, {ZABA, KURE, SNEK}, {SNEK, ZABA, KURE}}};
    static constexpr std::array<std::array<int, 3>, 3> LEGS{
        {{ZABA, KURE, SNEK}, {KURE, SNEK, ZABA}, {SNEK, ZABA, KURE}}};

    // The machine clip's stage labels.
    static std::string headLabel(int head);
    static std::string bodyLabel(int head, int body);
    static std::string legsLabel(int head, int body, int legs);
    // "kure", "zaba", "snek"; "" for anything else.
    static std::string animalName(int animal);
    // The animal of a name, -1 for "" and unknown names.
    static int animalOf(const std::string& name);

    // Part clip frames.
    static constexpr int PART_IDLE = 1;
    static constexpr int FIRST_PULL = 2;
    static constexpr int FIRST_PULL_END = 30;
    static constexpr int MIXING = 121;
    static constexpr int HEAD_DRAW = 129;
    static constexpr int BACK_TO_IDLE = 130;
    static constexpr int IDLE_REACHED = 138;
    // By animal: leaving its rest, left (then on to the next rest), towards its rest, the frame
    // before the rest, the rest, and the pull segment that starts from the rest and its end.
    static constexpr std::array<int, 3> LEAVING{139, 157, 174};
    static constexpr std::array<int, 3> LEFT{147, 165, 182};
    static constexpr std::array<int, 3> TOWARDS{148, 166, 183};
    static constexpr std::array<int, 3> BEFORE_REST{154, 172, 189};
    static constexpr std::array<int, 3> REST{155, 173, 190};
    static constexpr std::array<int, 3> PULL_FROM_REST{31, 61, 91};
    static constexpr std::array<int, 3> PULL_END{60, 90, 120};

    // The released animals' clips: the chicken waits at 32 and is put away at 68; the frog's and
    // the snail's four places, and where each loops back to.
    static constexpr int KURE_WAIT = 32;
    static constexpr int KURE_GONE = 68;
    static constexpr std::array<int, 4> ZABA_PLACES{16, 27, 38, 49};
    static constexpr int ZABA_LOOP = 60;
    static constexpr int ZABA_LOOP_TO = 15;
    static constexpr std::array<int, 4> SNEK_PLACES{36, 200, 230, 370};
    static constexpr int SNEK_LOOP = 392;
    static constexpr int SNEK_LOOP_TO = 35;
    // The poppy head's segment for each lever.
    static constexpr std::array<int, 3> POPPY_SEGMENT{2, 49, 96};

    static constexpr int ANIMAL_CHANNEL = 4;
    static constexpr int SNAIL_CHANNEL = 3;
    static constexpr int HEAD_CHANNEL = 11;
    static constexpr int LEGS_CHANNEL = 12;
    static constexpr int CANCEL_CHANNEL = 13;
    static constexpr int LEVER_CHANNEL = 14;
    static constexpr int LOOPED = 1000000;
    static constexpr double MUTANT_FADE = 0.3;
    // Seconds from the tap on the chicken to its walk and the party's joy.
    static constexpr double TAKE_DELAY = 0.2;

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // Arms the three levers (one registration each, also when they are armed already).
    void addButtons();
    // The levers, the end button and the animals stop answering taps (the party leaves).
    void disarm();

    int strojLevel = 0;
    std::string frameLabelCheck;
    int kureFrame = 0;
    int zabaFrame = 0;
    int snekFrame = 0;
    int n1Frame = 0;
    int n2Frame = 0;
    int n3Frame = 0;
    int currentPaka = 0;
    std::string lastPart;
    int lastHlava = 0;
    int currentHlava = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

    void chooseFrom();
    void chooseKureLastPart();
    void chooseZabaLastPart();
    void chooseSnekLastPart();
    void strojhandler();
    void mutantSoundHandler();
    void b1Handler();
    void b2Handler();
    void b3Handler();
    void endButtonHandler();
    void kureTakeHandler();
    void zabaHandler();
    void snekHandler();

  private:
    void armLevers();
    void disarmLevers();
    bool coveredLever(int lever);
    bool canAddPart(int lever) const;
    void pull(int lever);
    void drawHead();
    void chooseAfter(int animal);
    void resetMachine();
    void stageEnd();
    void release(int animal);
    void animalRules();
    void chickenLeaves();
    void playParts(int frame);
    void stopParts(int frame);
    std::shared_ptr<platform::MovieClip> part(int lever) const;
    std::shared_ptr<platform::MovieClip> poppyHead() const;
    int gotoStartAt() const;
    void setDoorShown(bool shown) const;
    platform::Value& houseRecord() const;
    platform::Value& chickens() const;
};

}  // namespace verdigrove::level04::entities
