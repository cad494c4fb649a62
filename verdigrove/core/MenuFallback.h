#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace verdigrove::core {

// What the menu needs of its movie, and the plain menu that stands in when the packaged one cannot
// be used (missing file, rejected by the loader, or lacking children the menu binds to).
//
// Layout shared by the packaged movie and this stand-in, in the movie's 960 x 600 units: the root
// holds `introScreen` (bottom), `menu` and `skipButton`; `menu` stands at the stage centre, so its
// large chapter pictures rest at (0, -138) and slide out past x = +-1644.
class MenuFallback {
  public:
    // Children the menu binds to, as paths from the movie's root ("menu.blackBar.loadButtonIcon").
    static const std::vector<std::string>& requiredChildren();
    // The required children that `root` lacks, with " (not a timeline clip)" after those that must be
    // clips and are not; empty when the movie can be used.
    static std::vector<std::string> missingChildren(const std::shared_ptr<platform::DisplayObject>& root);
    // A fresh built-in menu movie: boxes with their names on them, the intro screen saying that the
    // menu artwork is missing, the skip button hidden and `menu` stopped on its first frame.
    static std::shared_ptr<platform::MovieClip> build();
};

}  // namespace verdigrove::core
