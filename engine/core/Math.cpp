/*
 * Turns directions, transforms and camera ranges into quaternions and 4x4 matrices, applies
 * matrices to points, and grows boxes. Matrices act on column vectors, so the right-hand factor of
 * a product takes effect first, and TRS depends on that. Translate, Scale, Rotate and Ortho start
 * from a default Matrix4x4, which is the identity, and write just the elements that differ;
 * Perspective has to clear it first. No state is kept between calls.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    // Normalized returns either a unit vector or zero, so this asks whether forward was too short
    // to have a direction.
    if (f.SqrMagnitude() < kEpsilon) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // With up parallel to f the cross product vanishes, and world right takes the place of up.
    // Looking straight up with the default up, f = (0, 1, 0) gives r = (0, 0, 1) and then u = (1,
    // 0, 0).
    if (r.SqrMagnitude() < kEpsilon) r = Vector3::Cross(Vector3::right(), f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // In every branch s is four times the component written as 0.25f * s, and the others are
    // divided by it, so the branch picks a component that is well away from zero. Facing (0, 0,
    // -1) with the default up gives a diagonal of -1, 1, -1 and a trace of -1; m11 is the largest,
    // s is 4 and the result is (0, 1, 0, 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
            r(row, c) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1);
    // A w of almost zero has no finite projection; dividing by 1 then returns the undivided
    // coordinates instead of infinities.
    float w = std::fabs(r.w) < 1e-12f ? 1.f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

// Drops w without dividing, which matches MultiplyPoint when the bottom row is 0, 0, 0, 1, as in
// the matrices TRS builds.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1);
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column adds nothing, so directions are rotated and scaled but not
    // moved.
    Vector4 r = *this * Vector4(v, 0);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r(row, c) = (*this)(c, row);
    return r;
}

// Inverts through cofactors: inv holds the adjugate, in the same column-major order as m, and
// dividing it by the determinant gives the inverse. The determinant reuses four of those
// cofactors, so they must be computed first.
Matrix4x4 Matrix4x4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A singular matrix yields all zeros, not the identity, and callers can test for that. The
    // limit is absolute: a uniform scale of 1e-7 has a determinant near 1e-21 and counts as
    // singular.
    if (std::fabs(det) < 1e-20f) {
        for (float& v : r.m) v = 0;
        return r;
    }
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    // The columns of a rotation matrix are the images of the three axes, so rotating each axis
    // gives the matrix directly.
    Vector3 cx = q * Vector3::right(), cy = q * Vector3::up(), cz = q * Vector3::forward();
    r(0, 0) = cx.x;
    r(1, 0) = cx.y;
    r(2, 0) = cx.z;
    r(0, 1) = cy.x;
    r(1, 1) = cy.y;
    r(2, 1) = cy.z;
    r(0, 2) = cz.x;
    r(1, 2) = cz.y;
    r(2, 2) = cz.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scale acts first, then rotation, then translation. With scale 2, no rotation and position
    // (1, 0, 0), the point (3, 0, 0) goes to 6 and then to 7 on x.
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    float t = 1.f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
    Matrix4x4 r;
    // The identity's 1 at (3, 3) would otherwise be added to the clip w, which has to be the view
    // depth alone.
    for (float& v : r.m) v = 0;
    r(0, 0) = t / aspect;
    r(1, 1) = t;
    // Depth n lands on -1 and f on 1 after the divide by w. For n = 1 and f = 3 the two terms are
    // 2 and -3, so z = 1 gives -1 / 1 and z = 3 gives 3 / 3. n and f must differ.
    r(2, 2) = (f + n) / (f - n);
    r(2, 3) = -2 * f * n / (f - n);
    r(3, 2) = 1;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r;
    // Each axis is scaled to a width of 2 and then shifted to centre on zero: l = 0 and rt = 10
    // give 0.2 and -1, so 0 maps to -1 and 10 to 1. Opposite planes must differ.
    r(0, 0) = 2 / (rt - l);
    r(1, 1) = 2 / (t - b);
    r(2, 2) = 2 / (f - n);
    r(0, 3) = -(rt + l) / (rt - l);
    r(1, 3) = -(t + b) / (t - b);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

// Both corners are read before center and extents change, since each is derived from the two
// together. A default Bounds is a point at the origin, so the origin stays inside: adding (4, 0,
// 0) gives center (2, 0, 0) and extents (2, 0, 0).
void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

} // namespace engine
