#pragma once

#include <string>
#include <vector>

#include "platform/tween/TweenChannel.h"
#include "platform/tween/TweenProperty.h"

namespace platform {

// Numeric properties each going from a start to an end value; each can be taken over on its own.
class PropertyChannel : public TweenChannel {
  public:
    void add(TweenProperty property, double start, double end);
    bool empty() const { return entries_.empty(); }

    void render(double ratio) override;
    bool kill(const std::vector<std::string>& names) override;

  private:
    struct Entry {
        TweenProperty property;
        double start;
        double change;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
