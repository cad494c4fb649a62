#pragma once

#include <string>

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// The runtime's 2-D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double ma, double mb, double mc, double md, double mtx, double mty)
        : a(ma), b(mb), c(mc), d(md), tx(mtx), ty(mty) {}

    void identity() { *this = Matrix(); }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);
    // This matrix followed by `m` (the runtime's concat).
    void concat(const Matrix& m);
    void invert();
    Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Bounding box of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    bool operator==(const Matrix&) const = default;
    std::string toString() const;
};

// `inner` then `outer`: maps a child's local space through its parent's.
Matrix operator*(const Matrix& outer, const Matrix& inner);

}  // namespace platform
