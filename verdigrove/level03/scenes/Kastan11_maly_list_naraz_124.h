#pragma once

#include "platform/timeline/MovieClip.h"

namespace verdigrove::level03::scenes {

// A clip symbol of scene 9's movie: it plays its first six frames once and holds on frame 6.
class Kastan11_maly_list_naraz_124 : public platform::MovieClip {
  public:
    static constexpr const char* SYMBOL = "Kastan11_maly_list_naraz_124";

    Kastan11_maly_list_naraz_124();

    // Makes the movies' symbol of this name an instance of this class.
    static void bindSymbol();

    std::string className() const override { return SYMBOL; }

  private:
    void frame6();
};

}  // namespace verdigrove::level03::scenes
