/*
 * Holds the logic the stand's props share: their state in house 4's record, keyed by `name`, and
 * how a prop waiting at "button" is restored.
 */
#include "verdigrove/level04/entities/Scene04Prop.h"

#include "verdigrove/core/LevelModel.h"

namespace verdigrove::level04::entities {

platform::Value& Scene04Prop::state() const {
    // `name` must already be set; an empty name would read a different key.
    return model()->scenes.at(4)[name];
}

bool Scene04Prop::playOrStandAtButton() {
    const int value = state().toInt();
    // For example, state 0 plays the first run, 1 stands at "button", and 2 returns false and
    // leaves the clip untouched.
    if (value == FIRST_RUN) {
        clipRef().play();
    } else if (value == ARMED) {
        clipRef().gotoAndStop(labelFrame("button"));
    } else {
        return false;
    }
    return true;
}

}  // namespace verdigrove::level04::entities
