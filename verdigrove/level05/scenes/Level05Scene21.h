#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::entities {
class Scene21Pychlavci;
}

namespace verdigrove::level05::scenes {

// The crossroads "roz08" with two standing places on one timeline: at "roz08-krizovatka01" paths A
// and B to "roz07" (scene 18) and the way to "roz09" (scene 24); at "roz08-krizovatka02" paths C and
// D and the way to the dead end "slepa" (scene 22). The path travels as the exit id (A 0 … D 3); the
// scene writes the exit id of its standing place on arrival from 22 and 24, so a resumed game finds
// it. Two bands of shy monsters stand here; a finger over either scares both.
class Level05Scene21 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 21;
    static constexpr int ROZ07_ID = 18;
    static constexpr int SLEPA_ID = 22;
    static constexpr int ROZ09_ID = 24;
    static constexpr int ANY_EXIT = -1;
    static constexpr int JUMP_CHANNEL = 18;
    static constexpr int NOISE_CHANNEL = 9;
    static constexpr int NOISE_LOOPS = 1000000;
    static constexpr double NOISE_FADE = 1.0;
    static constexpr int LANTERNS = 18;
    static constexpr const char* REST_LABEL1 = "roz08-krizovatka01";
    static constexpr const char* REST_LABEL2 = "roz08-krizovatka02";

    // How the party comes in: scene and exit id (ANY_EXIT: any), the walk-in (null: it stands at once),
    // the standing label it ends at, whether the footsteps start, the frames after which they fade
    // (0: none) and the exit id written (-1: none).
    struct EntryCase {
        int from;
        int exitId;
        const char* walk;
        const char* rest;
        bool stepsStart;
        int stepsOut;
        int writesExitId;
    };
    static const std::vector<EntryCase>& entries();
    // Ids outside the table (a save from elsewhere) stand at the first place.
    static const EntryCase& entryFor(int previousSceneId, int exitId);
    // The exits: the clip, its standing place (1 or 2), the walk out, the scene and exit id at its end,
    // the frames before the footsteps start and whether the party hops over.
    struct ExitCase {
        const char* button;
        int place;
        const char* walk;
        int to;
        int exitId;
        int stepsDelay;
        bool hop;
    };
    static const std::vector<ExitCase>& exits();

    Level05Scene21();
    ~Level05Scene21() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    // Both bands may be scared (again): the touch-over handler on both clips.
    void addOverListener();

    std::shared_ptr<entities::Scene21Pychlavci> pychlavciHorni;
    std::shared_ptr<entities::Scene21Pychlavci> pychlavciDolni;

    std::string className() const override { return "Level05Scene21"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter1();
    virtual void fEnter2();

    void button18CHandler();
    void button18DHandler();
    void button22Handler();
    void button18AHandler();
    void button18BHandler();
    void button24Handler();
    void pychlavciOverHandler();

  private:
    void arm(int place);
    void leave(const ExitCase& exit);
    void removePlaceExits(int place);
};

}  // namespace verdigrove::level05::scenes
