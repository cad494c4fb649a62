#include "verdigrove/level05/entities/PylPohyb.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"

namespace verdigrove::level05::entities {

using pellvar::utils::Console;

PylPohyb::PylPohyb() = default;

PylPohyb::~PylPohyb() = default;

void PylPohyb::movieSetHandler() {
    initPyl();
}

void PylPohyb::initPyl() {
    Console::getInstance()->write("initPyl 1");
    Console::getInstance()->write("initPyl 2");
    _states.assign(pyl.size(), 0);
    for (const auto& [name, frame] : pyl) {
        // A name the movie lacks is skipped: the list belongs to the scene, the movie to its artist.
        auto grain = findClip(name);
        if (!grain) continue;
        grain->gotoAndPlay(frame);
        if (auto inner = std::dynamic_pointer_cast<platform::MovieClip>(grain->getChildByName("p")))
            inner->stop();
    }
    enterFrameExecute = true;
}

void PylPohyb::exitSceneHandler() {
    enterFrameExecute = false;
}

}  // namespace verdigrove::level05::entities
