// Composition, inversion and rotation of the painter's 2D affine transform.

#include <cmath>

#include "platform/render/Painter.h"

namespace gb {

// Applies this transform first, then `outer`. Moving by (5, 0) and then scaling by 2 gives tx = 2
// * 5 = 10.
Transform2D Transform2D::Then(const Transform2D& outer) const {
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            outer.a * tx + outer.c * ty + outer.tx,
            outer.b * tx + outer.d * ty + outer.ty};
}

Transform2D Transform2D::Inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse. Identity keeps a division by zero,
    // infinity or NaN out of the results.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return Identity();
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Transform2D Transform2D::Rotate(float degrees) {
    float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace gb
