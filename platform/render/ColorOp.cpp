/*
 * Builds 4×5 colour matrices that map straight (r, g, b, a) plus a constant offset column,
 * composes them, and applies them with a single clamp at the end. An identity flag lets
 * composition and apply() skip the arithmetic when a side changes nothing.
 */
#include "platform/render/ColorOp.h"

#include <algorithm>

namespace platform {

// Diagonal ones and a zero offset column; identity_ keeps its default of true.
ColorOp::ColorOp() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            m_[r][c] = r == c ? 1.f : 0.f;
}

ColorOp ColorOp::fromColorTransform(const ColorTransform& ct, double alpha) {
    ColorOp op;
    // The alpha property folds into the alpha multiplier: alphaMultiplier 0.8 with alpha 0.5 gives
    // 0.4.
    const double mult[4] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier,
                            ct.alphaMultiplier * alpha};
    const double offset[4] = {ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset};
    for (int r = 0; r < 4; ++r) {
        op.m_[r][r] = static_cast<float>(mult[r]);
        op.m_[r][4] = static_cast<float>(offset[r]);
        // The flag stays true only if every channel keeps multiplier 1 and offset 0.
        if (mult[r] != 1 || offset[r] != 0) op.identity_ = false;
    }
    return op;
}

ColorOp ColorOp::fromColorMatrix(const std::vector<double>& matrix) {
    ColorOp op;
    // A list shorter than 20 numbers yields the identity.
    if (matrix.size() < 20) return op;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            op.m_[r][c] = static_cast<float>(matrix[static_cast<size_t>(r * 5 + c)]);
    // Marked as non-identity even when the numbers happen to form one.
    op.identity_ = false;
    return op;
}

ColorOp operator*(const ColorOp& outer, const ColorOp& inner) {
    if (inner.identity_) return outer;
    if (outer.identity_) return inner;
    ColorOp out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Inner is treated as having a fifth row (0, 0, 0, 0, 1), so only the offset column
            // picks up outer's own offset.
            float v = c == 4 ? outer.m_[r][4] : 0.f;
            for (int k = 0; k < 4; ++k)
                v += outer.m_[r][k] * inner.m_[k][c];
            out.m_[r][c] = v;
        }
    }
    out.identity_ = false;
    return out;
}

bool ColorOp::hidesEverything() const {
    // With zero alpha factors and an offset of 0 or below, alpha clamps to 0 whatever the input.
    return m_[3][0] == 0 && m_[3][1] == 0 && m_[3][2] == 0 && m_[3][3] == 0 && m_[3][4] <= 0;
}

void ColorOp::apply(float& r, float& g, float& b, float& a) const {
    if (identity_) return;
    const float in[4] = {r, g, b, a};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        const float* m = m_[row];
        // Each channel is clamped to 0…255 here, after all the folded steps.
        out[row] = std::clamp(m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4], 0.f, 255.f);
    }
    r = out[0];
    g = out[1];
    b = out[2];
    a = out[3];
}

}  // namespace platform
