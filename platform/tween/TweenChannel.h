#pragma once

#include <string>
#include <vector>

namespace platform {

// What a plugin adds to one running tween: it holds the start and end state it read when the tween
// started and writes the state for an eased ratio.
class TweenChannel {
  public:
    virtual ~TweenChannel() = default;

    // 0 is the start state, 1 the end; overshooting eases go beyond.
    virtual void render(double ratio) = 0;
    // After the final render of a tween that completed.
    virtual void finish() {}
    // Stops writing the named properties (a newer tween took them over). Returns true when nothing
    // is left to write. By default a channel writes its properties together and gives all of them up.
    virtual bool kill(const std::vector<std::string>& names);

    // Names of the properties written, which overwriting compares.
    const std::vector<std::string>& properties() const { return properties_; }

  protected:
    std::vector<std::string> properties_;
};

}  // namespace platform
