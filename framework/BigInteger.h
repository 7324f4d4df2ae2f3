#pragma once
// Arbitrary-precision signed integers in two's complement with 32-bit digits, used where
// prices and counts may outgrow 64 bits. Values are immutable: every operation returns a new
// value. Errors are exceptions: out-of-range texts, radices and byte ranges
// (std::out_of_range naming the argument), conversions that overflow (std::overflow_error)
// and division by zero (DivideByZeroError).
#include <compare>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QX {

class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

// The digits of a value in two's complement, least significant first, in a store of
// Count() digits of which DataUsed() are significant: above them a negative value reads as
// all ones and a non-negative one as zeros, and a negative value keeps exactly one all-ones
// digit above its significant digits. The sign is the top bit of the store's last digit.
class DigitsArray {
public:
    static constexpr std::uint32_t AllBits = 0xFFFFFFFFu;
    static constexpr std::uint32_t HiBitSet = 0x80000000u;
    static constexpr int DataSizeOf = 4;
    static constexpr int DataSizeBits = 32;

    DigitsArray() : m_Data{0}, m_DataUsed(1) {}
    // Normalises a full two's-complement digit store.
    explicit DigitsArray(std::vector<std::uint32_t> store);
    // A store of `size` zero digits with the given used count (0 by default).
    static DigitsArray WithSize(std::size_t size, std::size_t used = 0);

    std::uint32_t operator[](std::size_t index) const {
        return index < static_cast<std::size_t>(m_DataUsed) ? m_Data[index] : m_Negative ? AllBits : 0u;
    }
    int DataUsed() const { return m_DataUsed; }
    int Count() const { return static_cast<int>(m_Data.size()); }
    bool IsNegative() const { return m_Negative; }
    bool IsZero() const { return m_DataUsed == 0 || (m_DataUsed == 1 && m_Data[0] == 0); }
    // The same value, whatever the stores' sizes.
    bool operator==(const DigitsArray& other) const;

    // Copies `length` digits of the source from sourceOffset into the store from offset, and
    // normalises; throws std::out_of_range past either end.
    void CopyFrom(std::span<const std::uint32_t> source, std::size_t sourceOffset, std::size_t offset,
                  std::size_t length);
    // Copies the store's first `length` digits into the array from offset.
    void CopyTo(std::span<std::uint32_t> array, std::size_t offset, std::size_t length) const;

    // The store's bits moved up by `bits`, inside the store; std::overflow_error (and nothing
    // changed) when set bits would leave it. The new used count.
    int ShiftLeft(int bits);
    // As ShiftLeft, growing the store so that nothing leaves it.
    int ShiftLeftWithoutOverflow(int bits);
    // The store's bits moved down by `bits`, the sign copied in from the top (so a negative
    // value stays sign-filled). The new used count.
    int ShiftRight(int bits);

private:
    // DataUsed from the store: the significant digits, one sign digit above them when negative.
    void ResetDataUsed();
    // The store's bits moved up (bits > 0) or down, the sign coming in from the top; the new
    // used count.
    int MoveBits(std::int64_t bits);

    std::vector<std::uint32_t> m_Data;
    int m_DataUsed = 0;
    bool m_Negative = false;
};

class BigInteger {
public:
    BigInteger() = default;
    template <std::signed_integral T>
    BigInteger(T value) : BigInteger(FromInt64(value)) {}
    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) : BigInteger(FromUInt64(value)) {}
    // clang-format on
    // Digits '0'-'9' and 'A'-'Z' in any case, blanks around the text, an optional leading '-'.
    explicit BigInteger(std::string_view digits, int radix = 10);
    // Bytes read as an unsigned big-endian number.
    explicit BigInteger(std::span<const std::uint8_t> array);
    BigInteger(std::span<const std::uint8_t> array, int length);
    BigInteger(std::span<const std::uint8_t> array, int offset, int length);

    bool IsNegative() const { return m_digits.IsNegative(); }
    bool IsZero() const { return m_digits.IsZero(); }
    const DigitsArray& digits() const { return m_digits; }

    std::int16_t ToInt16() const;
    std::uint16_t ToUInt16() const;
    std::int32_t ToInt32() const;
    std::uint32_t ToUInt32() const;
    std::int64_t ToInt64() const;
    std::uint64_t ToUInt64() const;

    // Radix 2 to 36, lower-case letters; only radix 10 shows a minus sign.
    std::string ToString(int radix = 10) const;
    // Upper-case two's-complement digits, the top one without leading zeros.
    std::string ToHexString() const;

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Negate(const BigInteger& value);
    static BigInteger Increment(const BigInteger& value) { return Add(value, 1); }
    static BigInteger Decrement(const BigInteger& value) { return Subtract(value, 1); }
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    // Truncates towards zero.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    // Carries the dividend's sign, so that a == (a / b) * b + a % b.
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static void Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                       BigInteger& remainder);
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& value);
    // Multiplies by 2^shiftCount; a negative count shifts right.
    static BigInteger LeftShift(const BigInteger& value, int shiftCount);
    // Arithmetic: negative values fill with ones, so -5 >> 1 is -3.
    static BigInteger RightShift(const BigInteger& value, int shiftCount);
    static BigInteger Abs(const BigInteger& value) { return value.IsNegative() ? Negate(value) : value; }
    // -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& value) const { return Compare(*this, value); }
    bool Equals(const BigInteger& value) const { return m_digits == value.m_digits; }

    friend BigInteger operator+(const BigInteger& l, const BigInteger& r) { return Add(l, r); }
    friend BigInteger operator-(const BigInteger& l, const BigInteger& r) { return Subtract(l, r); }
    friend BigInteger operator*(const BigInteger& l, const BigInteger& r) { return Multiply(l, r); }
    friend BigInteger operator/(const BigInteger& l, const BigInteger& r) { return Divide(l, r); }
    friend BigInteger operator%(const BigInteger& l, const BigInteger& r) { return Modulus(l, r); }
    friend BigInteger operator&(const BigInteger& l, const BigInteger& r) { return BitwiseAnd(l, r); }
    friend BigInteger operator|(const BigInteger& l, const BigInteger& r) { return BitwiseOr(l, r); }
    friend BigInteger operator^(const BigInteger& l, const BigInteger& r) { return Xor(l, r); }
    friend BigInteger operator<<(const BigInteger& v, int n) { return LeftShift(v, n); }
    friend BigInteger operator>>(const BigInteger& v, int n) { return RightShift(v, n); }
    BigInteger operator-() const { return Negate(*this); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }
    BigInteger operator++(int) {
        BigInteger before = *this;
        ++*this;
        return before;
    }
    BigInteger operator--(int) {
        BigInteger before = *this;
        --*this;
        return before;
    }
    friend bool operator==(const BigInteger& l, const BigInteger& r) { return l.Equals(r); }
    friend std::strong_ordering operator<=>(const BigInteger& l, const BigInteger& r) { return Compare(l, r) <=> 0; }

private:
    explicit BigInteger(DigitsArray digits) : m_digits(std::move(digits)) {}
    static BigInteger FromInt64(std::int64_t value);
    static BigInteger FromUInt64(std::uint64_t value);

    DigitsArray m_digits;
};

} // namespace QX
