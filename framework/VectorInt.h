/*
 * Provides two- and three-component integer vectors that can be used in constant expressions. Each
 * operator computes its components in 64 bits and passes the results through the shared Wrap or
 * Divide helper, so both types follow the same overflow rules. The operators return new values,
 * and Set is the one member that changes a vector in place.
 */
#pragma once
// Integer vectors. Arithmetic wraps around on overflow; division truncates towards zero and
// a division by zero gives zero components.
#include <cstdint>

namespace QX {

namespace vector_int_detail {
// Two's-complement wrap-around of a result that may not fit 32 bits.
constexpr std::int32_t Wrap(std::int64_t value) {
    // Unsigned conversion keeps the low 32 bits, which are then read as signed: 2147483648 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::int32_t Divide(std::int32_t value, std::int32_t divisor) {
    // Widening matters for -2147483648 / -1: the quotient 2147483648 does not fit 32 bits, so it
    // is formed in 64 and wrapped back to -2147483648.
    return divisor == 0 ? 0 : Wrap(std::int64_t{value} / divisor);
}
} // namespace vector_int_detail

struct Vector2Int {
    std::int32_t x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
    static constexpr Vector2Int zero() { return {}; }
    constexpr void Set(std::int32_t x_, std::int32_t y_) {
        x = x_;
        y = y_;
    }
    constexpr bool operator==(const Vector2Int&) const = default;

    constexpr Vector2Int operator+(Vector2Int o) const {
        using vector_int_detail::Wrap;
        // Widening one operand makes the whole sum 64-bit; adding in 32 bits would be undefined on
        // overflow before Wrap could act.
        return {Wrap(std::int64_t{x} + o.x), Wrap(std::int64_t{y} + o.y)};
    }
    constexpr Vector2Int operator-(Vector2Int o) const {
        using vector_int_detail::Wrap;
        return {Wrap(std::int64_t{x} - o.x), Wrap(std::int64_t{y} - o.y)};
    }
    // Going through subtraction keeps the wrap rule: negating -2147483648 gives the same value
    // again.
    constexpr Vector2Int operator-() const { return Vector2Int{} - *this; }
    constexpr Vector2Int operator*(std::int32_t s) const {
        using vector_int_detail::Wrap;
        // The product of two 32-bit values fits 64 bits. For example, 65536 * 65536 is 4294967296,
        // whose low 32 bits are 0.
        return {Wrap(std::int64_t{x} * s), Wrap(std::int64_t{y} * s)};
    }
    constexpr Vector2Int operator/(std::int32_t d) const {
        using vector_int_detail::Divide;
        // (7, -7) / 2 gives (3, -3), because each component is cut towards zero.
        return {Divide(x, d), Divide(y, d)};
    }
};
// A member operator needs the vector on the left, so this free one allows 2 * v as well.
constexpr Vector2Int operator*(std::int32_t s, Vector2Int v) { return v * s; }

struct Vector3Int {
    std::int32_t x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int zero() { return {}; }
    constexpr void Set(std::int32_t x_, std::int32_t y_, std::int32_t z_) {
        x = x_;
        y = y_;
        z = z_;
    }
    constexpr bool operator==(const Vector3Int&) const = default;

    constexpr Vector3Int operator+(Vector3Int o) const {
        using vector_int_detail::Wrap;
        // Each component wraps by itself, so an overflow in one does not carry into the others.
        return {Wrap(std::int64_t{x} + o.x), Wrap(std::int64_t{y} + o.y), Wrap(std::int64_t{z} + o.z)};
    }
    constexpr Vector3Int operator-(Vector3Int o) const {
        using vector_int_detail::Wrap;
        return {Wrap(std::int64_t{x} - o.x), Wrap(std::int64_t{y} - o.y), Wrap(std::int64_t{z} - o.z)};
    }
    constexpr Vector3Int operator-() const { return Vector3Int{} - *this; }
    constexpr Vector3Int operator*(std::int32_t s) const {
        using vector_int_detail::Wrap;
        return {Wrap(std::int64_t{x} * s), Wrap(std::int64_t{y} * s), Wrap(std::int64_t{z} * s)};
    }
    constexpr Vector3Int operator/(std::int32_t d) const {
        using vector_int_detail::Divide;
        // The zero test is made for each component, so (9, -9, 5) / 0 is (0, 0, 0).
        return {Divide(x, d), Divide(y, d), Divide(z, d)};
    }
};
constexpr Vector3Int operator*(std::int32_t s, Vector3Int v) { return v * s; }

} // namespace QX
