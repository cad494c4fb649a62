#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level05 {

// The water creatures of an underwater maze scene. A finger sweeping across a creature excites it:
// its timeline races ahead by hand, three frames a frame, then two, then one, and after 99 frames it
// plays on by itself again; its body clip "telo" (where it has one) is always stepped by hand, one
// frame faster than the creature. The scene is told of every touched creature, once per frame in
// which the finger's stroke meets it.
//
// The owner sets its handler (`setScene`), hands the creature clips over (`setPrisery`, index i the
// clip "b<i+1>") and calls `destroy` when it is left. The watcher draws nothing and is never on the
// display list; it only listens to the frames.
class VodaPrisery : public platform::Sprite {
  public:
    // The creature's timeline is stepped by hand while its excitement is above these shares of
    // `counterMax`: three frames a frame above the first, two above the second, one above 0.
    static constexpr double FAST_SHARE = 0.66;
    static constexpr double MEDIUM_SHARE = 0.33;

    VodaPrisery();
    // Ends like `destroy`.
    ~VodaPrisery() override;

    // The scene told of each touched creature (its index 0 … N-1), once per touching frame; kept over
    // `destroy` and new creature sets.
    void setScene(std::function<void(int)> priseraOverHandler);
    // The creatures to watch, all calm; an earlier set is let go first (see `destroy`). An empty
    // entry (a clip the movie lacks) keeps its index and is never touched or stepped.
    void setPrisery(std::vector<std::shared_ptr<platform::MovieClip>> clips);
    // Stops every creature where it stands, forgets them and stops listening to frames. Harmless
    // twice or before any creatures were handed over.
    void destroy();

    // Excitement one touch gives, in frames.
    int counterMax = 100;

    // 0 not touched since the creatures were handed over, 1 touched at least once.
    const std::vector<int>& states() const { return _states; }
    // Excitement left; lowered every frame without limit.
    const std::vector<int64_t>& counters() const { return _counters; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& prisery() const { return _prisery; }

    std::string className() const override { return "VodaPrisery"; }

  private:
    void enterFramehandler(platform::Event& event);
    // The frames a creature is stepped by hand this frame; 0: it plays by itself.
    int stepOf(size_t index) const;
    // The clip to `frame` when it has that frame, else back to its first.
    static void stepTo(platform::MovieClip& clip, int frame);

    std::function<void(int)> scene;
    std::vector<int> _states;
    std::vector<int64_t> _counters;
    std::vector<std::shared_ptr<platform::MovieClip>> _prisery;
    // Counts the creature sets, so a frame pass whose handler replaced the set stops there.
    uint64_t _generation = 0;
};

}  // namespace verdigrove::level05
