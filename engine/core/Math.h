/*
 * Supplies small value types that are copied freely and hold no resources, with the short
 * operations inline and the longer matrix and rotation work declared here and defined separately.
 * Quaternions are built from axis and angle, Euler angles or a look direction, combined with
 * operator*, and turned into matrices by Rotate and TRS. Rotation code expects unit quaternions,
 * and Normalized restores that after drift. Products of quaternions and of matrices both apply the
 * right-hand operand first. Inputs too short to have a direction mostly fall back to zero or the
 * identity instead of dividing by zero.
 */
#pragma once
// Value types of the scene: vectors, quaternions, 4x4 matrices, colours, rectangles.
// Left-handed, y up, as the game's coordinates assume; Euler angles are in degrees and
// applied Z, then X, then Y (roll, pitch, yaw), so (x, y, z) round-trips through a quaternion.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Shared cutoff for vector and quaternion lengths that are too small to divide by;
// Quaternion::Angle also uses it as its margin below a dot product of 1.
constexpr float kEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares exactly, component by component, so results that differ by rounding are unequal;
    // Approximately is the tolerant test for single floats.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // A length of kEpsilon or less gives the zero vector, so callers can test for zero instead of
    // meeting NaN. (3, 4) has length 5 and becomes (0.6, 0.8).
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > kEpsilon ? *this / m : Vector2();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping t keeps the result between a and b: t = 1.5 returns b rather than a point
        // beyond it.
        t = std::clamp(t, 0.f, 1.f);
        return a + (b - a) * t;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // This constructor and the conversion below are both implicit, so 2D and 3D vectors mix
    // without casts. Going to Vector2 silently drops z, and coming back sets it to 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    // Indexes are not checked: anything other than 0 or 1 selects z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > kEpsilon ? *this / m : Vector3();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: right cross up is forward, up cross right is back.
    // LookRotation relies on this to build its axes.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return a + (b - a) * t;
    }
    // Takes t as it is, so values outside 0 to 1 extrapolate along the line through a and b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Angle(Vector3 a, Vector3 b) {
        // One square root of the product replaces two separate lengths. Vectors too short to have
        // a direction report 0 degrees, and the clamp below stops rounding from pushing the cosine
        // past 1, where acos returns NaN. The result lies between 0 and 180 and carries no sign.
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0;
        return std::acos(std::clamp(Dot(a, b) / d, -1.f, 1.f)) * kRad2Deg;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    // Unchecked like Vector3: any index other than 0, 1 or 2 selects w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

struct Quaternion {
    // The default is the identity rotation, not zero, so a default-constructed Quaternion can be
    // used at once.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion identity() { return {}; }

    // Hamilton product, which does not commute: (a * b) * v equals a * (b * v), so b turns the
    // vector first.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Expands the quaternion into its rotation matrix and multiplies by v in place. The doubled
    // products equal a rotation only for unit length; other lengths distort the vector.
    constexpr Vector3 operator*(Vector3 v) const {
        float qx = x * 2, qy = y * 2, qz = z * 2;
        float xx = x * qx, yy = y * qy, zz = z * qz, xy = x * qy, xz = x * qz, yz = y * qz;
        float wx = w * qx, wy = w * qy, wz = w * qz;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion Normalized() const {
        // q and a scaled copy of it normalize to the same rotation; one with no usable length
        // becomes the identity.
        float m = std::sqrt(Dot(*this, *this));
        return m < kEpsilon ? identity() : Quaternion{x / m, y / m, z / m, w / m};
    }
    // Negating the vector part inverts a unit quaternion; there is no division by the squared
    // length.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Uses half the angle because the quaternion acts on a vector twice. 90 degrees about up gives
    // roughly (0, 0.707, 0, 0.707), which turns forward into right. The axis may have any usable
    // length.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float half = degrees * kDeg2Rad * 0.5f, s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first, so the order written here is the reverse of the order
        // of application. EulerAngles is derived from this exact order, and the two must change
        // together.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Angles in [0, 360).
    Vector3 EulerAngles() const {
        Quaternion q = Normalized();
        // This is the sine of the x angle, read from one element of the Y * X * Z rotation matrix;
        // the other two angles come from ratios of elements in that matrix.
        float sinX = 2 * (q.w * q.x - q.y * q.z);
        float ex, ey, ez;
        // Near 90 degrees of pitch, y and z turn about the same axis and cannot be told apart, so
        // z is set to 0 and y takes the whole turn: Euler(90, 30, 10) reads back as (90, 20, 0),
        // the same rotation. The cutoff starts at about 89.74 degrees, and it also keeps asin
        // below within its domain.
        if (std::fabs(sinX) > 0.99999f) {
            ex = std::copysign(90.f, sinX);
            ey = std::atan2(2 * (q.w * q.y - q.x * q.z), 1 - 2 * (q.y * q.y + q.z * q.z)) * kRad2Deg;
            ez = 0;
        } else {
            ex = std::asin(sinX) * kRad2Deg;
            ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) * kRad2Deg;
            ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * kRad2Deg;
        }
        // fmod keeps the sign of its input, so negative angles need the extra turn: -90 becomes
        // 270.
        auto wrap = [](float a) {
            a = std::fmod(a, 360.f);
            return a < 0 ? a + 360.f : a;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    static float Angle(Quaternion a, Quaternion b) {
        // q and -q are the same rotation, hence the absolute value, and the min keeps acos in its
        // domain. Dot products within kEpsilon of 1 read as 0, which covers rotations up to about
        // half a degree apart.
        float d = std::min(std::fabs(Dot(a, b)), 1.f);
        return d > 1 - kEpsilon ? 0 : std::acos(d) * 2 * kRad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        float d = Dot(a, b);
        // Of the two signs of b, the one on the same side as a gives the shorter arc. Without the
        // flip the blend could go the long way round.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For nearly equal rotations sin(theta) approaches zero and the weights below would lose
        // precision or divide by zero. A straight blend is close enough over so small an arc, but
        // it shortens the quaternion, so it is normalized.
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float theta = std::acos(d), s = std::sin(theta);
        // The weights move along the arc at constant speed: at t = 0 they are 1 and 0, at t = 1
        // they are 0 and 1.
        float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
};

// Column-major 4x4 matrix: m[column * 4 + row], as OpenGL takes it.
struct Matrix4x4 {
    // Starts as the identity, which the matrix builders depend on. The translation column is m[12]
    // to m[14], so (0, 3) is m[12].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    static Matrix4x4 identity() { return {}; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const; // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Returns all zeros when the matrix cannot be inverted.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion q);
    // Projections map a left-handed view space (looking along +z) into GL clip space.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the other channels, and nothing here clamps, so values above 1
    // survive until the conversion to Color32. Lerp relies on these plain operators for its
    // arithmetic.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return x + (y - x) * t;
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        // The clamp must come before the narrowing cast, because a value past 255 would wrap
        // around. Rounding to nearest turns 0.5 into 127.5 and then 128, and lets a byte survive
        // the trip through ToColor and back.
        auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border shared by two adjacent rectangles is in just one of them. Rect(0, 0, 10, 10) contains
    // (0, 0) but not (10, 10).
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons mean rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Bounds() = default;
    // Takes the full size but stores half of it: a size of 2 gives extents of 1 on either side of
    // the center.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 size() const { return extents * 2.f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void Encapsulate(Vector3 p);
    // Unlike Rect, all faces are included, so a point just passed to Encapsulate on the border
    // counts as inside, up to rounding.
    constexpr bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

} // namespace engine
