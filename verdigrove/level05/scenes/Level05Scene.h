#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "verdigrove/core/LevelSceneOf.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05 {
class Level05;
class Lucerny;
class Znacky;
namespace entities {
class PylLampion;
class PylPohyb;
}  // namespace entities
}  // namespace verdigrove::level05

namespace verdigrove::level05::scenes {

// What most scenes of level 5 repeat beyond the framework, written once: the lantern and sign
// drivers and the drifting pollen made at the set-up and ended by the teardown, the lantern bearer's
// swarm made when the party comes to rest and ended by the exits, and the walk-in chosen by the scene
// the party came from. A scene calls, in its set-up, `decorate(...)` and `arrive(...)`; in its rest
// reaction `startSwarm()`; in every exit handler `endSwarm()` first; in its "frameConstructed" pass
// `driveSwarm()` and in its "enterFrame" pass `driveDecorations()`:
//
//   decorate({.lanterns = 81, .signs = 4, .pollen = {{"p1_1", 200}, {"p1_2", 49}}});
//   arrive(2, {{1, "Roz01-z-vchod-do-roz01"}, {4, "Roz01-z-bulva-do-roz01"}}, "roz01-krizovatka01");
class Level05Scene : public core::LevelSceneOf<Level05SoundManager> {
  public:
    Level05Scene();
    ~Level05Scene() override;

    // The drivers and entities, null outside their time (public for the entities and the tests).
    std::shared_ptr<Lucerny> lucerny;
    std::shared_ptr<Znacky> znacky;
    std::shared_ptr<entities::PylLampion> pylLampion;
    std::shared_ptr<entities::PylPohyb> pylPohyb;

  protected:
    struct Decorations {
        // Lanterns "l1" … "l<lanterns>" and signs "z1" … "z<signs>" of the scene movie.
        int lanterns = 0;
        int signs = 0;
        // Children of the movie's "pyl" and the frame each starts on; none: no drifting pollen.
        std::vector<std::pair<std::string, int>> pollen{};
    };
    struct Arrival {
        int from;
        std::string walk;
    };

    void decorate(const Decorations& decorations);
    // The walk-in of the scene the party came from, ended standing at `restLabel`; a game resumed in
    // the scene (its own id as the previous one) stands there at once; any other id starts nothing.
    // True when the party walks or stands.
    bool arrive(int ownId, const std::vector<Arrival>& arrivals, const std::string& restLabel,
                double out = 1);
    // A new swarm, unless one is there already (the rest reaction runs twice).
    void startSwarm();
    void endSwarm();
    // The way out by the exit `button`: the swarm ended, the exit taps removed (`removeExits`) and the
    // exits hidden, the tapped exit blinking, the level's buttons blocked, what else the scene ends on
    // its way out (`leaving`), the walk out to `sceneId`.
    void leave(const std::string& button, const std::string& walk, int sceneId);
    // The scene's exit taps removed; a scene with exits replaces it.
    virtual void removeExits() {}
    // What a scene ends besides its exits once the party is on its way out (a creature's tap, a drag),
    // just before the walk starts; a scene with such things replaces it.
    virtual void leaving() {}
    void driveSwarm();
    void driveDecorations();

    std::shared_ptr<Level05> level05() const;
};

}  // namespace verdigrove::level05::scenes
