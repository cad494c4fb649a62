/*
 * Implements the 2-D affine matrix operations. `operator*` composes two matrices, and `scale`,
 * `rotate` and `concat` all go through it, so each one applies after the existing transform.
 */
#include "platform/geom/Matrix.h"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberText.h"

namespace platform {

// Example: a scale of 2 as `o` and a translation by (3,0) as `i` give tx = 2*3 = 6, so the
// translation is scaled too.
Matrix operator*(const Matrix& o, const Matrix& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

void Matrix::scale(double sx, double sy) {
    concat(Matrix(sx, 0, 0, sy, 0, 0));
}

void Matrix::rotate(double r) {
    concat(Matrix(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0));
}

// Putting `m` on the left applies it after this matrix.
void Matrix::concat(const Matrix& m) {
    *this = m * *this;
}

void Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0) {
        // The runtime leaves a singular matrix collapsed rather than failing.
        *this = Matrix(0, 0, 0, 0, -tx, -ty);
        return;
    }
    // Inverts the 2x2 part and then the translation. Example: a=d=2, tx=4 gives det=4, r.a=0.5,
    // r.tx=-(0.5*4)=-2.
    Matrix r(d / det, -b / det, -c / det, a / det, 0, 0);
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    *this = r;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are mapped because a rotation or skew can move any of them to an extreme.
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                  transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

std::string Matrix::toString() const {
    return "(a=" + numberText(a) + ", b=" + numberText(b) + ", c=" + numberText(c) + ", d=" + numberText(d) +
           ", tx=" + numberText(tx) + ", ty=" + numberText(ty) + ")";
}

}  // namespace platform
