#pragma once

namespace platform {

// A static body never moves by itself (walls, floors); a dynamic one falls, collides and rolls.
enum class BodyType { STATIC, DYNAMIC };

}  // namespace platform
