#pragma once

#include "platform/tween/TweenMax.h"

namespace platform {

// The smaller kit of the same family: here the same engine with the same static API.
using TweenLite = TweenMax;

}  // namespace platform
