/*
 * Builds SoundManager path entries from sound names. The file name is derived by stripping a
 * "scene" or "s" prefix that is followed by two digits.
 */
#include "verdigrove/core/SoundLists.h"

#include <cctype>

#include "platform/values/Text.h"

namespace verdigrove::core {

std::string SoundLists::fileOf(const std::string& name) {
    // "scene" is tried before "s", so "scene14x" loses the whole word rather than only its first
    // letter.
    for (const std::string prefix : {"scene", "s"}) {
        // rfind at position 0 is a starts-with test, and the size check makes sure two characters
        // follow the prefix.
        if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 2) continue;
        if (std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
            std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]))) {
            return name.substr(prefix.size());
        }
    }
    // Any other name, such as "s1a" or "sceneX", is its own file.
    return name;
}

SoundManager::PathEntry SoundLists::own(const std::string& name) {
    return {fileOf(name), name};
}

SoundManager::PathEntry SoundLists::named(const std::string& file, const std::string& name) {
    return {file, name};
}

SoundManager::PathEntry SoundLists::core(const std::string& name) {
    // The third element "core" is what makes doLoad read the file from the core prefix.
    return {name, name, "core"};
}

void SoundLists::numbered(SoundManager::SoundList& list, const std::string& stem, int first, int last,
                          const std::string& tail) {
    // The bounds are inclusive, and first > last adds nothing. For example, stem "scene1" with 4
    // to 5 adds "scene14" and "scene15", with files "14" and "15".
    for (int n = first; n <= last; ++n)
        list.push_back(own(platform::cat(stem, n, tail)));
}

}  // namespace verdigrove::core
