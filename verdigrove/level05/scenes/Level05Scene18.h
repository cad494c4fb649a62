#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene18Pychlavci;
}

namespace verdigrove::level05::scenes {

// The crossroads "roz07": back to the cyclops (scene 17, "kyklop") or along one of four separate
// paths A … D to the crossroads "roz08" (scene 21); the path travels as the exit id (A 0 … D 3) both
// ways. The walks play on the scene's own timeline. The shy monsters stand here with the party, run
// off when a finger comes over them and walk along when the party leaves.
class Level05Scene18 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 18;
    static constexpr int CYCLOPS_ID = 17;
    static constexpr int CROSSROADS_ID = 21;
    static constexpr int ANY_EXIT = -1;
    static constexpr int JUMP_CHANNEL = 18;
    static constexpr int NOISE_CHANNEL = 9;
    static constexpr int NOISE_LOOPS = 1000000;
    static constexpr int LANTERNS = 22;
    static constexpr int SIGNS = 5;
    // The cyclops' way starts its footsteps this many frames after the tap.
    static constexpr int CYCLOPS_STEPS_DELAY = 12;
    static constexpr const char* REST_LABEL = "roz07-krizovatka";
    static constexpr const char* JUMP_SOUND = "skujek_seskakujeme";

    // How the party comes in: the scene it came from, the exit id (ANY_EXIT: any), the walk-in (null:
    // it stands at once) and the frames after which the footsteps fade.
    struct EntryCase {
        int from;
        int exitId;
        const char* walk;
        int stepsOut;
    };
    static const std::vector<EntryCase>& entries();
    // The case for the ids; ids outside the table (a save from elsewhere) stand as resumed.
    static const EntryCase& entryFor(int previousSceneId, int exitId);
    // The exits: the clip, the walk out, the scene and exit id at its end.
    struct ExitCase {
        const char* button;
        const char* walk;
        int to;
        int exitId;
    };
    static const std::vector<ExitCase>& exits();
    // Footstep cues inside the walks: the label and the frames after which they fade (0: they go on).
    struct StepCue {
        const char* label;
        int stepsOut;
    };
    static const std::vector<StepCue>& stepCues();

    Level05Scene18();
    ~Level05Scene18() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // The monsters may be scared (again): their touch-over handler.
    void addOverListener();

    std::shared_ptr<entities::Scene18Pychlavci> pychlavci;

    std::string className() const override { return "Level05Scene18"; }

  protected:
    virtual void enterFrameHandler(platform::Event& event);
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter();

    void button17Handler();
    void button21AHandler();
    void button21BHandler();
    void button21CHandler();
    void button21DHandler();
    void pychlavciOverHandler();

  private:
    void leave(const ExitCase& exit);
    void removeExits() override;
    void cacheLevelSounds();
};

}  // namespace verdigrove::level05::scenes
