#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// An affine map of (red, green, blue, alpha) in 0…255: colour transforms, the alpha property and
// colour-matrix filters are all of this form, so a chain of them down the display list folds into
// one. Clamping happens once at the end, which differs from the runtime only for chains that push
// a channel out of range and back.
class ColorOp {
  public:
    ColorOp();  // identity

    static ColorOp fromColorTransform(const ColorTransform& ct, double alpha = 1);
    // The 20 numbers of a colour-matrix filter, row by row: red, green, blue, alpha; each row the
    // factors of r, g, b, a and an offset.
    static ColorOp fromColorMatrix(const std::vector<double>& matrix);

    // `outer` applied after `inner`.
    friend ColorOp operator*(const ColorOp& outer, const ColorOp& inner);

    bool isIdentity() const { return identity_; }
    // True when nothing drawn through it can show: its alpha is always 0.
    bool hidesEverything() const;

    // Straight (not premultiplied) channels in, clamped straight channels out.
    void apply(float& r, float& g, float& b, float& a) const;

  private:
    float m_[4][5];
    bool identity_ = true;
};

}  // namespace platform
