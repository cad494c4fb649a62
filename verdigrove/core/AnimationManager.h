#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace verdigrove::core {

// Base of the per-frame decoration managers (level 2 sways its bushes and fruits with two of them).
// It keeps the current scene's clips with three per-clip counters and runs `enterFramehandler` once
// a frame while a list is set; the test against the finger and the animation are the subclass's.
//
// A subclass overrides `enterFramehandler` with one pass over `_animations` by index, counting
// `_allowTweens[i]` down by one a frame and calling `animate(i)` when the counter is below 0 and its
// own test says so; `animate` re-arms the counter and starts the clip's tweens round
// `_baseRotations[i]`. The base neither stops the clips nor kills their tweens.
class AnimationManager : public platform::Sprite {
  public:
    using Animations = std::vector<std::shared_ptr<platform::DisplayObject>>;

    // `init` is the subclass's private token (so that only its own `instance` makes one); unused here.
    explicit AnimationManager(const void* init = nullptr);

    // Forgets the clips and stops the per-frame pass; the counters keep their entries.
    virtual void destroy();
    // Destroys the previous list (through an override of destroy too), then starts on this one with
    // every counter at 0.
    virtual void setAnimations(const Animations& value);
    template <class T>
    void setAnimations(const std::vector<std::shared_ptr<T>>& value) {
        setAnimations(Animations(value.begin(), value.end()));
    }

    std::string className() const override { return "AnimationManager"; }

  protected:
    virtual void enterFramehandler(platform::Event& event) {}
    virtual void animate(int index) {}

    Animations _animations;
    std::vector<int> _allowTweens;
    std::vector<int> _baseRotations;
    std::vector<int> _targetDistances;
};

}  // namespace verdigrove::core
