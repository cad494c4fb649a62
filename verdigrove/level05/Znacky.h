#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level05 {

// The signs of a level-5 scene: a sign lights up while the finger is over it (frames 1–10, held on
// 10) and dims when the finger leaves it or lifts (on to frame 50, back to 1; hovered again while
// dimming it comes back from frame 7). The touch manager tells which sign by its name, "z" followed by
// its place in the list ("z3" is the third). The owner hands its sign clips over once (`setZnacky`),
// may `disable` them while an item is dragged, and calls `destroy` when it is left.
class Znacky : public platform::Sprite {
  public:
    static constexpr int LIT = 10;
    static constexpr int REENTRY = 7;
    static constexpr int DIMMED = 50;
    enum State { DARK = 0, LIGHTING = 1, DIMMING = 2 };

    Znacky();
    ~Znacky() override;

    // The signs to drive, all dark and enabled; an earlier list is let go first.
    void setZnacky(const std::vector<std::shared_ptr<platform::MovieClip>>& znacky);
    void enable() { enabled = true; }
    void disable() { enabled = false; }
    // Stops every sign where it stands, drops their hover handlers, forgets them and stops listening.
    void destroy();

    // The sign named by the touch manager's last over or out: "z3" the third; a name with no number
    // after its first character (an exit's "button3") the first; none for a place outside the list
    // (the empty name of a touch end, "z0").
    std::optional<size_t> hoveredIndex() const;

    // Hovering lights signs only while true.
    bool enabled = true;
    const std::vector<int>& states() const { return _states; }
    std::string className() const override { return "Znacky"; }

    void mouseOverHandler();
    void mouseOutHandler();

  protected:
    virtual void enterFramehandler(platform::Event& event);

  private:
    std::vector<int> _states;
    std::vector<std::shared_ptr<platform::MovieClip>> _znacky;
};

}  // namespace verdigrove::level05
