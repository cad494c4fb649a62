#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/values/Value.h"

namespace pellvar::utils {

// The game's log sink and on-screen debug console. Every line is also handed to the platform log,
// whether the console is on or off, so tests and the runner's --console can read it.
class Console : public platform::Sprite {
  public:
    Console();

    static std::shared_ptr<Console> getInstance();

    void showToggle();
    void write(const platform::Value& str);
    void ws(const platform::Value& str);
    void cs();
    void writeln(const platform::Value& str);
    void setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    void clear();
    void setPosition(int x, int y, int width, int height, int statsX, int statsY);

    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    bool statsEnabled() const { return statsEnabled_; }
    void setStatsEnabled(bool v) { statsEnabled_ = v; }
    const std::shared_ptr<platform::TextField>& textBox() const { return textBox_; }
    const std::shared_ptr<platform::TextField>& stats() const { return stats_; }

    std::string className() const override { return "Console"; }

  private:
    static std::shared_ptr<Console> _instance;

    bool enabled_ = false;
    bool statsEnabled_ = true;
    std::shared_ptr<platform::TextField> textBox_;
    std::shared_ptr<platform::TextField> stats_;
};

}  // namespace pellvar::utils
