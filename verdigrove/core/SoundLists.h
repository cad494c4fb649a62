#pragma once

#include <string>

#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core {

// How the levels' sound lists name their files. A sound is played by its name; its file lies in the
// level's folder under the name itself, except that a name "sceneNN…" or "sNN…" (NN two digits) lives
// in the file without that prefix ("scene14leze_zizala" in "14leze_zizala"). Files that depart from the
// rule are named, and the shared files of the core folder are marked as such:
//
//   paths[4] = {SoundLists::own("04podklad"), SoundLists::named("podklad_mesto2", "podklad_mesto"),
//               SoundLists::core("juchu")};
class SoundLists {
  public:
    // A sound of the level's folder, its file by the rule.
    static SoundManager::PathEntry own(const std::string& name);
    // A sound of the level's folder whose file departs from the rule.
    static SoundManager::PathEntry named(const std::string& file, const std::string& name);
    // A shared file of the core folder.
    static SoundManager::PathEntry core(const std::string& name);
    // `stem` + n + `tail` for n = first … last, each by the rule, appended to `list`.
    static void numbered(SoundManager::SoundList& list, const std::string& stem, int first, int last,
                         const std::string& tail = "");
    // The file the rule gives a name.
    static std::string fileOf(const std::string& name);
};

}  // namespace verdigrove::core
