#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The guardian ("strazce"), reached from the wood's centre (scene 16, "centr" in the walks) by the
// exit "button16" both ways. Without the four artefacts it is a story place: the party walks in,
// arrives before the guardian and rests at "strazce-krizovatka01"; a tap on the guardian tells its
// story (card "strazce"; the first story opens the panel's artefact slots), its cues "z1" … "z8" play
// the story's voices ("z4" also gives "zlo05"). Entered with the four artefacts held it is the level's
// finale: the last cards, the level done, the menu off, the slots faded out by the level 1.5 s later,
// the walk-in, then the blank first frame and the film "strazce", after which the shell loads level 6.
// A game resumed here with the artefacts plays the finale again (cards are not given twice).
// The walks play on the scene's own timeline; the scene has no decorations.
class Level05Scene20 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 20;
    static constexpr int CENTRE_ID = 16;
    static constexpr int MUSIC_CHANNEL = 3;
    static constexpr int MURMUR_CHANNEL = 8;
    static constexpr int STEPS_CHANNEL = 16;
    static constexpr int LAST_FADED_CHANNEL = 15;
    static constexpr int ENDLESS_GUARDIAN = 1000000;
    static constexpr int ENDLESS_MURMUR = 10000000;
    static constexpr int RUNNING_LOOPS = 1000;
    static constexpr double RUNNING_VOLUME = 0.4;
    // The level fades the artefact slots out this long after the finale began (seconds).
    static constexpr double ARTEFACTS_OUT_DELAY = 1.5;
    // The panel stays open this long while the first story shows the artefact slots.
    static constexpr int SLOTS_OPEN = 75;
    static constexpr const char* REST_LABEL = "strazce-krizovatka01";
    static constexpr const char* WALK_IN = "strazce-z-centr-do-strazce";
    static constexpr const char* WALK_OUT = "strazce-z-strazce-do-centr";
    static constexpr const char* ACHIEVEMENT = "Ach-level-5";

    // How the party comes in, by the scene it came from; a scene not in the table stands as resumed.
    enum class Entry { Resumed, WalkIn };
    struct EntryCase {
        int from;
        Entry entry;
    };
    static const std::vector<EntryCase>& entries();
    static Entry entryFrom(int previousSceneId);
    // The exits: the clip, the scene it leads to and the walk out (after the departure).
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();
    // The story's cues: the label, the voice and its channel.
    struct Cue {
        const char* label;
        const char* sound;
        int channel;
    };
    static const std::vector<Cue>& cues();
    // The cards of the finale, in the order given.
    static const std::vector<std::string>& finaleCards();

    Level05Scene20();
    ~Level05Scene20() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // Each of the four artefacts of record 20 is 10 or more.
    bool artefactsHeld() const;

    std::string className() const override { return "Level05Scene20"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter();
    virtual void finaleEntry();

    void button16Handler();
    void strazceButtonHandler();

  private:
    void walkInSounds();
    void endOfWalkIn();
    void levelEnd();
    void removeHotSpots();
};

}  // namespace verdigrove::level05::scenes
