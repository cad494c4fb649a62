#pragma once

namespace platform {

// What a tween does to other tweens of the same target (the kit's numbered modes).
enum class Overwrite {
    // Leaves them alone.
    None = 0,
    // When created, kills every other tween of the target, running or waiting.
    All = 1,
    // When it starts (after its delay), takes the properties it tweens away from the other running
    // tweens of the target; a tween left with nothing to tween is killed. The default.
    Auto = 2,
    // When it starts, kills the other running tweens of the target.
    Concurrent = 3,
    // When it starts, kills every other tween of the target, running or waiting.
    AllOnStart = 4,
    // When it starts, kills the tweens of the target that were created before it.
    Preexisting = 5,
};

}  // namespace platform
