#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level05 {

// The lanterns of a level-5 scene: a lantern lights up while a moving finger passes within 60 units
// of it (frames 1–9, held on 9) and dims when the finger has gone or stops (on to frame 22, back to
// 1). The owner hands its lantern clips over once (`setLucernas`) and calls `destroy` when it is left;
// the driver draws nothing and only listens to the frames.
class Lucerny : public platform::Sprite {
  public:
    static constexpr int LIT = 9;
    static constexpr int DIMMED = 22;
    static constexpr int REACH = 60;
    // 0 dark, 1 lighting (or lit), 2 dimming.
    enum State { DARK = 0, LIGHTING = 1, DIMMING = 2 };

    Lucerny();
    ~Lucerny() override;

    // The lanterns to drive, all dark; an earlier list is let go first (its clips stopped where they
    // stand). An element that is no clip is skipped.
    void setLucernas(const std::vector<std::shared_ptr<platform::MovieClip>>& lucernas);
    // Stops every lantern where it stands, forgets them and stops listening to frames.
    void destroy();

    const std::vector<int>& states() const { return _states; }
    std::string className() const override { return "Lucerny"; }

  protected:
    virtual void enterFramehandler(platform::Event& event);

  private:
    std::vector<std::shared_ptr<platform::MovieClip>> _lucernas;
    std::vector<int> _states;
};

}  // namespace verdigrove::level05
