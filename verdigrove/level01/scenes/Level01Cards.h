#pragma once

#include <string>

namespace verdigrove::core {
class Level;
class LevelModel;
}  // namespace verdigrove::core

namespace verdigrove::level01::scenes {

// The cards that level 1's scenes and props hand out, written to the world model's global record.
class Level01Cards {
  public:
    // Gives the card `key` unless it has been found already: the next place in the order of
    // discovery, the card corner highlighted, the level's highlight run. True when it was given.
    static bool award(core::Level& level, const std::string& key);

    // The twig card `vetvicka`, shared by scenes 8 and 10 and run after every twig tap in either:
    // scene 10's twigs 1, 2 and 4 bent, its twig 3 bent twice and scene 8's two twigs bent twice.
    static bool vetevCheck(const core::LevelModel& model, core::Level& level);
};

}  // namespace verdigrove::level01::scenes
