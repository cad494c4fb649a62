/*
 * Makes the clip stop on its sixth frame: the constructor registers `frame6` as a frame script,
 * and `bindSymbol` ties the library symbol to this class.
 */
#include "verdigrove/level03/scenes/Kastan11_maly_list_naraz_124.h"

#include "platform/timeline/SymbolLibrary.h"

namespace verdigrove::level03::scenes {

Kastan11_maly_list_naraz_124::Kastan11_maly_list_naraz_124() {
    // Frame scripts count from zero, so 5 is the sixth frame.
    addFrameScript(5, platform::callback(this, &Kastan11_maly_list_naraz_124::frame6));
}

void Kastan11_maly_list_naraz_124::bindSymbol() {
    platform::SymbolLibrary::instance().bindClass<Kastan11_maly_list_naraz_124>(SYMBOL);
}

void Kastan11_maly_list_naraz_124::frame6() {
    stop();
}

}  // namespace verdigrove::level03::scenes
