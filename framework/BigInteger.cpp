/*
 * Does signed big-number arithmetic on two representations. Values live in a DigitsArray as
 * sign-extended two's complement, and addition, subtraction, bitwise operations, shifts and
 * comparison work on those digits directly. Multiplication, division, parsing, ToString and the
 * narrowing conversions use unsigned Limbs instead: Magnitude strips the sign and FromMagnitude
 * puts it back. A store given to the DigitsArray constructor must carry its sign in the top bit of
 * its last digit, which is why the helpers add a spare digit. Magnitudes are kept free of leading
 * zeros, and comparison, division and the zero test rely on that.
 */
#include "framework/BigInteger.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>

#include "framework/NumberParse.h"

namespace QX {
namespace {

using Limbs = std::vector<std::uint32_t>; // an unsigned magnitude, least significant first
constexpr std::uint64_t kBase = 1ull << 32;

// Keeps at least one digit, so zero is {0} and not an empty vector; IsZeroMagnitude and the back()
// call in the division depend on that form.
void Trim(Limbs& limbs) {
    while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
}

// Both magnitudes must be trimmed, because the digit counts are compared first: an untrimmed {5,
// 0} would rank above {7}.
int CompareMagnitudes(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Schoolbook multiplication, one row per digit of a. The product never needs more than a.size() +
// b.size() digits.
Limbs MultiplyMagnitudes(const Limbs& a, const Limbs& b) {
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t left = a[i];
        // Skipping the row is sound because product[i + b.size()] has not been written yet and is
        // still zero.
        if (left == 0) continue;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Cannot overflow: with every term at its largest, (2^32 - 1)^2 + 2 * (2^32 - 1) is
            // exactly 2^64 - 1.
            std::uint64_t t = left * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

// Divides in place; returns the remainder.
std::uint32_t DivideBySmall(Limbs& limbs, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        // The remainder is below the divisor, so current / divisor fits 32 bits. For {0, 1}, which
        // is 2^32, divided by 10, the top digit gives 0 remainder 1, then the low digit gives
        // 429496729 remainder 6.
        std::uint64_t current = (remainder << 32) | limbs[i];
        limbs[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim(limbs);
    return static_cast<std::uint32_t>(remainder);
}

// Computes limbs * factor + addend in place, the step that appends one digit while parsing: 3,
// then 3 * 10 + 0, then 30 * 10 + 5 for "305". A digit is added only for a nonzero carry, so a
// trimmed magnitude stays trimmed.
void MultiplyAddSmall(Limbs& limbs, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs) {
        std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
}

// Long division of magnitudes (Knuth's algorithm D); the divisor is not zero.
void DivideMagnitudes(const Limbs& u, const Limbs& v, Limbs& quotient, Limbs& remainder) {
    if (CompareMagnitudes(u, v) < 0) {
        quotient = {0};
        remainder = u;
        return;
    }
    // The general path below reads vn[n - 2] and so needs a divisor of at least two digits.
    if (v.size() == 1) {
        quotient = u;
        remainder = {DivideBySmall(quotient, v[0])};
        return;
    }
    const std::size_t n = v.size(), m = u.size() - n;
    // Shifting both numbers left until the divisor's top bit is set leaves the quotient unchanged
    // and keeps the estimate qhat close to the true digit. The top digit is nonzero after
    // trimming, so shift is at most 31; a top digit of 1 gives 31.
    const int shift = std::countl_zero(v.back());
    Limbs vn(n), un(u.size() + 1);
    for (std::size_t i = n; i-- > 0;) {
        vn[i] =
            (v[i] << shift) |
            (shift && i > 0 ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(v[i - 1]) >> (32 - shift)) : 0u);
    }
    // The extra top digit of un catches the bits that the shift pushes out of u.
    un[u.size()] = shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u.back()) >> (32 - shift)) : 0u;
    for (std::size_t i = u.size(); i-- > 0;) {
        un[i] =
            (u[i] << shift) |
            (shift && i > 0 ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[i - 1]) >> (32 - shift)) : 0u);
    }
    quotient.assign(m + 1, 0);
    // Finds the quotient digits from the top down; un holds what is left of the dividend after
    // each one.
    for (std::size_t j = m + 1; j-- > 0;) {
        std::uint64_t numerator = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
        // The estimate uses the top two remaining digits over the divisor's top digit, so it may
        // be too large but not too small.
        std::uint64_t qhat = numerator / vn[n - 1];
        std::uint64_t rhat = numerator % vn[n - 1];
        // Checks the estimate against the divisor's second digit and lowers it while it is too
        // large. Once rhat reaches 2^32 the test could no longer succeed, and rhat << 32 would
        // lose bits, hence the break.
        while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= kBase) break;
        }
        // Subtracts qhat * vn from the current window of un. The borrow is signed: the high half
        // of the product plus one more when t went negative, which the arithmetic shift t >> 32
        // yields as -1.
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t product = qhat * vn[i];
            std::int64_t t =
                static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFu);
            un[i + j] = static_cast<std::uint32_t>(t);
            borrow = static_cast<std::int64_t>(product >> 32) - (t >> 32);
        }
        std::int64_t top = static_cast<std::int64_t>(un[j + n]) - borrow;
        un[j + n] = static_cast<std::uint32_t>(top);
        quotient[j] = static_cast<std::uint32_t>(qhat);
        if (top < 0) { // qhat was one too large: add the divisor back
            --quotient[j];
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t t = static_cast<std::uint64_t>(un[i + j]) + vn[i] + carry;
                un[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // The carry out of this digit is dropped on purpose: it cancels the borrow that made
            // top negative.
            un[j + n] += static_cast<std::uint32_t>(carry);
        }
    }
    // What remains in the low n digits of un is the remainder still scaled by 2^shift, so it is
    // shifted back down. The quotient needs no such correction.
    remainder.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        remainder[i] = (un[i] >> shift) |
                       (shift ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(un[i + 1]) << (32 - shift)) : 0u);
    }
    Trim(quotient);
    Trim(remainder);
}

// Reads through operator[], so a count beyond DataUsed() fills the rest with sign digits.
Limbs Store(const DigitsArray& digits, std::size_t count) {
    Limbs store(count);
    for (std::size_t i = 0; i < count; ++i) store[i] = digits[i];
    return store;
}

// The absolute value as a trimmed magnitude. Negative digits are inverted and incremented, with
// the carry running upwards: {0, 0xFFFFFFFF}, which is -2^32, becomes {0, 1}.
Limbs Magnitude(const DigitsArray& digits) {
    Limbs limbs = Store(digits, static_cast<std::size_t>(digits.DataUsed()));
    if (digits.IsNegative()) {
        std::uint64_t carry = 1;
        for (std::uint32_t& limb : limbs) {
            std::uint64_t t = static_cast<std::uint64_t>(~limb) + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    Trim(limbs);
    return limbs;
}

bool IsZeroMagnitude(const Limbs& limbs) { return limbs.size() == 1 && limbs[0] == 0; }

// Inverts and adds one over one digit more than is in use. Without that digit, 0xFFFFFFFF would
// negate to the single digit 1 and read as +1; with it the result is {1, 0xFFFFFFFF}.
DigitsArray Negated(const DigitsArray& digits) {
    if (digits.IsZero()) return digits;
    Limbs store = Store(digits, static_cast<std::size_t>(digits.DataUsed()) + 1);
    std::uint64_t carry = 1;
    for (std::uint32_t& limb : store) {
        std::uint64_t t = static_cast<std::uint64_t>(~limb) + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    return DigitsArray(std::move(store));
}

// The pushed zero keeps a magnitude with its top bit set positive: {0x80000000} alone would read
// as -2^31. A zero magnitude stays zero even when negative is true.
DigitsArray FromMagnitude(Limbs magnitude, bool negative) {
    magnitude.push_back(0);
    DigitsArray digits(std::move(magnitude));
    return negative ? Negated(digits) : digits;
}

// Applies op digit by digit to the sign-extended operands. The digit past the longer one combines
// the two signs and so becomes the sign of the result: 0x80000000 | 0 stays positive because its
// extra digit is 0 | 0.
template <typename Op>
DigitsArray Bitwise(const DigitsArray& a, const DigitsArray& b, Op op) {
    std::size_t count = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())) + 1;
    Limbs store(count);
    for (std::size_t i = 0; i < count; ++i) store[i] = op(a[i], b[i]);
    return DigitsArray(std::move(store));
}

// 32 bits of the sign-extended value starting at bit `start`, which may be negative.
std::uint32_t BitsAt(const DigitsArray& digits, std::int64_t start) {
    // Rounds towards minus infinity, so that offset stays within 0 to 31. For start = -5, word is
    // -1 and offset is 27.
    std::int64_t word = start >= 0 ? start / 32 : -((-start + 31) / 32);
    int offset = static_cast<int>(start - word * 32);
    // Positions below bit 0 read as zeros, which is what a left shift brings in; positions above
    // the used digits read as the sign.
    auto digit = [&digits](std::int64_t index) { return index < 0 ? 0u : digits[static_cast<std::size_t>(index)]; };
    std::uint64_t pair = (static_cast<std::uint64_t>(digit(word + 1)) << 32) | digit(word);
    return static_cast<std::uint32_t>(pair >> offset);
}

// The value times 2^bits (bits > 0) or divided by 2^-bits rounding down (bits < 0).
DigitsArray Shifted(const DigitsArray& digits, std::int64_t bits) {
    // The two spare digits cover the partial digit that bits / 32 drops and a sign digit above it.
    // When a right shift moves out every digit, the result is 0, or -1 for a negative value.
    std::int64_t count = std::max<std::int64_t>(digits.DataUsed() + bits / 32, 0) + 2;
    Limbs store(static_cast<std::size_t>(count));
    for (std::int64_t j = 0; j < count; ++j) store[static_cast<std::size_t>(j)] = BitsAt(digits, j * 32 - bits);
    return DigitsArray(std::move(store));
}

// Returns 0 to 35, or -1 for any other character. The caller still has to check the value against
// its radix.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

// Converts through the magnitude and throws std::overflow_error when the value does not fit T.
// Unsigned targets refuse every negative value.
template <typename T>
T Narrow(const BigInteger& value, const char* typeName) {
    const Limbs magnitude = Magnitude(value.digits());
    bool negative = value.IsNegative();
    if (magnitude.size() <= 2) {
        std::uint64_t m = magnitude[0] | (magnitude.size() > 1 ? static_cast<std::uint64_t>(magnitude[1]) << 32 : 0);
        if (!negative && m <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(m);
        // The negative range reaches one further than the positive one: for Int16, -32768 has
        // magnitude 32768, which equals 32767 + 1 and passes, while 32769 throws.
        if (negative && std::numeric_limits<T>::is_signed &&
            m <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1) {
            // Negating in unsigned arithmetic avoids signed overflow for the lowest value of T.
            return static_cast<T>(0 - m);
        }
    }
    throw std::overflow_error(std::string("Value was either too large or too small for an ") + typeName + ".");
}

} // namespace

DigitsArray::DigitsArray(std::vector<std::uint32_t> store) : m_Data(std::move(store)) {
    // ResetDataUsed and operator[] expect at least one digit, so an empty store becomes zero.
    if (m_Data.empty()) m_Data.push_back(0);
    ResetDataUsed();
}

// Sets the used count as given and does not derive it from the digits, unlike the constructor that
// takes a store.
DigitsArray DigitsArray::WithSize(std::size_t size, std::size_t used) {
    if (used > size) throw std::out_of_range("used");
    DigitsArray digits;
    digits.m_Data.assign(size, 0);
    digits.m_DataUsed = static_cast<int>(used);
    digits.m_Negative = false;
    return digits;
}

// Has to run after every change to m_Data, since operator[] takes digits at or above m_DataUsed
// from m_Negative and not from the store.
void DigitsArray::ResetDataUsed() {
    m_Negative = !m_Data.empty() && (m_Data.back() & HiBitSet) != 0;
    const std::uint32_t filler = m_Negative ? AllBits : 0u;
    std::size_t used = m_Data.size();
    while (used > 1 && m_Data[used - 1] == filler) --used;
    // Puts one sign digit back after the scan has skipped them all. For {0, 0xFFFFFFFF} the scan
    // stops at 1 and this makes it 2; with only the digit 0 in use, Magnitude would lose its carry
    // and return zero.
    if (m_Negative && used < m_Data.size()) ++used;
    m_DataUsed = static_cast<int>(used);
}

bool DigitsArray::operator==(const DigitsArray& other) const {
    if (m_Negative != other.m_Negative || m_DataUsed != other.m_DataUsed) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_DataUsed); ++i)
        if (m_Data[i] != other.m_Data[i]) return false;
    return true;
}

void DigitsArray::CopyFrom(std::span<const std::uint32_t> source, std::size_t sourceOffset, std::size_t offset,
                           std::size_t length) {
    // Each offset is checked first so that the unsigned subtraction after it cannot wrap.
    if (sourceOffset > source.size() || length > source.size() - sourceOffset) throw std::out_of_range("sourceOffset");
    if (offset > m_Data.size() || length > m_Data.size() - offset) throw std::out_of_range("offset");
    std::copy_n(source.begin() + static_cast<std::ptrdiff_t>(sourceOffset), length,
                m_Data.begin() + static_cast<std::ptrdiff_t>(offset));
    // Writing the last digit of the store can change the sign as well as the used count.
    ResetDataUsed();
}

// Copies raw store digits, including those above DataUsed(), so length may go up to Count().
void DigitsArray::CopyTo(std::span<std::uint32_t> array, std::size_t offset, std::size_t length) const {
    if (length > m_Data.size()) throw std::out_of_range("length");
    if (offset > array.size() || length > array.size() - offset) throw std::out_of_range("offset");
    std::copy_n(m_Data.begin(), length, array.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The whole check runs before MoveBits, so a throw leaves the digits as they were. A negative
// store has its top bit set, so shifting it by one or more throws.
int DigitsArray::ShiftLeft(int bits) {
    if (bits < 0) throw std::out_of_range("bits");
    const std::int64_t total = static_cast<std::int64_t>(m_Data.size()) * DataSizeBits;
    // Bits at or above total - bits would leave the store.
    for (std::int64_t bit = std::max<std::int64_t>(total - bits, 0); bit < total; ++bit)
        if ((m_Data[static_cast<std::size_t>(bit / 32)] >> (bit % 32)) & 1u)
            throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    return MoveBits(bits);
}

// The new digits are filled with the sign before the move, so widening the store does not alter
// the value.
int DigitsArray::ShiftLeftWithoutOverflow(int bits) {
    if (bits < 0) throw std::out_of_range("bits");
    // Room for the shifted digits and a sign digit above them.
    m_Data.resize(m_Data.size() + static_cast<std::size_t>(bits + 31) / 32 + 1, m_Negative ? AllBits : 0u);
    return MoveBits(bits);
}

int DigitsArray::ShiftRight(int bits) {
    if (bits < 0) throw std::out_of_range("bits");
    return MoveBits(-static_cast<std::int64_t>(bits));
}

int DigitsArray::MoveBits(std::int64_t bits) {
    // Works from a copy because each new digit reads two old ones, which an in-place loop might
    // already have overwritten.
    const DigitsArray before = *this;
    for (std::size_t j = 0; j < m_Data.size(); ++j)
        m_Data[j] = BitsAt(before, static_cast<std::int64_t>(j) * 32 - bits);
    ResetDataUsed();
    return m_DataUsed;
}

// The top bit of the high digit is already the sign, so two digits are enough.
BigInteger BigInteger::FromInt64(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    return BigInteger(DigitsArray({static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)}));
}

// The third digit, zero, keeps values of 2^63 and above from reading as negative.
BigInteger BigInteger::FromUInt64(std::uint64_t value) {
    return BigInteger(DigitsArray({static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32), 0u}));
}

// Accumulates the digits from the left into a magnitude and applies the sign last. Text with
// nothing left after trimming throws std::out_of_range.
BigInteger::BigInteger(std::string_view digits, int radix) {
    std::string_view text = TrimBlanks(digits);
    if (text.empty()) throw std::out_of_range("digits");
    bool negative = text[0] == '-';
    if (negative) text.remove_prefix(1);
    Limbs magnitude{0};
    for (char c : text) {
        int value = DigitValue(c);
        // Rejects unknown characters, including inner blanks and a second '-', and digits too
        // large for the radix, such as '9' in radix 8.
        if (value < 0 || value >= radix) throw std::out_of_range("digits");
        MultiplyAddSmall(magnitude, static_cast<std::uint32_t>(radix), static_cast<std::uint32_t>(value));
    }
    m_digits = FromMagnitude(std::move(magnitude), negative);
}

BigInteger::BigInteger(std::span<const std::uint8_t> array) : BigInteger(array, 0, static_cast<int>(array.size())) {}

BigInteger::BigInteger(std::span<const std::uint8_t> array, int length) : BigInteger(array, 0, length) {}

BigInteger::BigInteger(std::span<const std::uint8_t> array, int offset, int length) {
    const auto size = static_cast<std::int64_t>(array.size());
    if (offset < 0 || offset > size) throw std::out_of_range("offset");
    // The sum is taken in 64 bits, since offset + length could overflow an int.
    if (length < 0 || length > size || static_cast<std::int64_t>(offset) + length > size)
        throw std::out_of_range("length");
    // Enough digits for any length, including 0, which yields zero; Trim removes the unused one
    // when length is a multiple of 4.
    Limbs magnitude(static_cast<std::size_t>(length) / 4 + 1, 0);
    for (int i = 0; i < length; ++i) {
        // For the bytes 01 02 03 04 05, the first has fromEnd 4 and lands in digit 1, and the
        // others form digit 0 as 0x02030405.
        int fromEnd = length - 1 - i; // byte position counted from the least significant end
        magnitude[static_cast<std::size_t>(fromEnd / 4)] |=
            static_cast<std::uint32_t>(array[static_cast<std::size_t>(offset + i)]) << (8 * (fromEnd % 4));
    }
    Trim(magnitude);
    m_digits = FromMagnitude(std::move(magnitude), false);
}

std::int16_t BigInteger::ToInt16() const { return Narrow<std::int16_t>(*this, "Int16"); }
std::uint16_t BigInteger::ToUInt16() const { return Narrow<std::uint16_t>(*this, "UInt16"); }
std::int32_t BigInteger::ToInt32() const { return Narrow<std::int32_t>(*this, "Int32"); }
std::uint32_t BigInteger::ToUInt32() const { return Narrow<std::uint32_t>(*this, "UInt32"); }
std::int64_t BigInteger::ToInt64() const { return Narrow<std::int64_t>(*this, "Int64"); }
std::uint64_t BigInteger::ToUInt64() const { return Narrow<std::uint64_t>(*this, "UInt64"); }

std::string BigInteger::ToString(int radix) const {
    if (radix < 2 || radix > 36) throw std::out_of_range("radix");
    // The loop below writes nothing for a zero magnitude, so zero needs its own answer.
    if (IsZero()) return "0";
    static constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Divide by the largest power of the radix that fits a digit, then split each remainder.
    std::uint32_t chunk = static_cast<std::uint32_t>(radix);
    int perChunk = 1;
    // Radix 10 ends with chunk 10^9 and perChunk 9; radix 2 ends with 2^31 and 31.
    while (static_cast<std::uint64_t>(chunk) * static_cast<std::uint32_t>(radix) <= 0xFFFFFFFFull) {
        chunk *= static_cast<std::uint32_t>(radix);
        ++perChunk;
    }
    Limbs magnitude = Magnitude(m_digits);
    std::string reversed;
    while (!IsZeroMagnitude(magnitude)) {
        std::uint32_t part = DivideBySmall(magnitude, chunk);
        bool last = IsZeroMagnitude(magnitude);
        // Every part but the last is padded to perChunk characters, since its leading zeros lie
        // inside the number. 1000000005 splits into 5, written as nine characters, and then 1,
        // written alone.
        for (int i = 0; i < perChunk && (!last || part != 0); ++i) {
            reversed += kCharacters[part % static_cast<std::uint32_t>(radix)];
            part /= static_cast<std::uint32_t>(radix);
        }
    }
    if (radix == 10 && IsNegative()) reversed += '-';
    return std::string(reversed.rbegin(), reversed.rend());
}

// Prints the used digits as they are stored, so a negative value shows its sign digits: -5 made
// from an integer gives FFFFFFFFFFFFFFFB. Digits below the top are padded to eight characters to
// keep their place.
std::string BigInteger::ToHexString() const {
    char text[16];
    std::size_t top = static_cast<std::size_t>(m_digits.DataUsed()) - 1;
    std::snprintf(text, sizeof text, "%X", m_digits[top]);
    std::string hex = text;
    for (std::size_t i = top; i-- > 0;) {
        std::snprintf(text, sizeof text, "%08X", m_digits[i]);
        hex += text;
    }
    return hex;
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray &a = leftSide.m_digits, &b = rightSide.m_digits;
    // The extra digit holds a carry out of the top or the sign: 0xFFFFFFFF + 1 gives {0, 1}. A
    // carry beyond it is dropped, as two's complement requires, so -1 + 1 is zero.
    std::size_t count = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())) + 1;
    Limbs store(count);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t t = static_cast<std::uint64_t>(a[i]) + b[i] + carry;
        store[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    return BigInteger(DigitsArray(std::move(store)));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    const DigitsArray &a = leftSide.m_digits, &b = rightSide.m_digits;
    std::size_t count = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())) + 1;
    Limbs store(count);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t t = static_cast<std::uint64_t>(a[i]) - b[i] - borrow;
        store[i] = static_cast<std::uint32_t>(t);
        // A negative difference wraps in 64 bits and sets the high half. In 3 - 5 the low digit
        // becomes 0xFFFFFFFE with a borrow, and the next becomes 0xFFFFFFFF, which together read
        // as -2.
        borrow = (t >> 32) ? 1 : 0;
    }
    return BigInteger(DigitsArray(std::move(store)));
}

BigInteger BigInteger::Negate(const BigInteger& value) { return BigInteger(Negated(value.m_digits)); }

// Unequal signs make the product negative; a zero product stays zero because FromMagnitude does
// not negate it.
BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    Limbs product = MultiplyMagnitudes(Magnitude(leftSide.m_digits), Magnitude(rightSide.m_digits));
    return BigInteger(FromMagnitude(std::move(product), leftSide.IsNegative() != rightSide.IsNegative()));
}

// Divides the magnitudes and then sets the signs: -7 by 2 gives 3 and 1, hence -3 and -1. A zero
// divisor throws before either output is written. quotient must be a different object from
// leftSide, whose sign is read again after quotient is assigned.
void BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide, BigInteger& quotient,
                        BigInteger& remainder) {
    if (rightSide.IsZero()) throw DivideByZeroError();
    Limbs q, r;
    DivideMagnitudes(Magnitude(leftSide.m_digits), Magnitude(rightSide.m_digits), q, r);
    quotient = BigInteger(FromMagnitude(std::move(q), leftSide.IsNegative() != rightSide.IsNegative()));
    remainder = BigInteger(FromMagnitude(std::move(r), leftSide.IsNegative()));
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient, remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return quotient;
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    BigInteger quotient, remainder;
    Divide(leftSide, rightSide, quotient, remainder);
    return remainder;
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& l, const BigInteger& r) {
    return BigInteger(Bitwise(l.m_digits, r.m_digits, [](std::uint32_t a, std::uint32_t b) { return a & b; }));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& l, const BigInteger& r) {
    return BigInteger(Bitwise(l.m_digits, r.m_digits, [](std::uint32_t a, std::uint32_t b) { return a | b; }));
}

BigInteger BigInteger::Xor(const BigInteger& l, const BigInteger& r) {
    return BigInteger(Bitwise(l.m_digits, r.m_digits, [](std::uint32_t a, std::uint32_t b) { return a ^ b; }));
}

// The second operand only satisfies Bitwise's signature. The extra digit is inverted too, which
// flips the sign: ~5 is -6.
BigInteger BigInteger::OnesComplement(const BigInteger& value) {
    return BigInteger(Bitwise(value.m_digits, value.m_digits, [](std::uint32_t a, std::uint32_t) { return ~a; }));
}

BigInteger BigInteger::LeftShift(const BigInteger& value, int shiftCount) {
    return BigInteger(Shifted(value.m_digits, shiftCount));
}

BigInteger BigInteger::RightShift(const BigInteger& value, int shiftCount) {
    // Widened before negation because the lowest int has no positive counterpart in 32 bits.
    return BigInteger(Shifted(value.m_digits, -static_cast<std::int64_t>(shiftCount)));
}

// With equal signs, two's-complement digits order correctly as unsigned numbers from the top down:
// -1 ends in 0xFFFFFFFF and -2 in 0xFFFFFFFE. operator[] supplies sign digits for the shorter
// value.
int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    if (&leftSide == &rightSide) return 0;
    const DigitsArray &a = leftSide.m_digits, &b = rightSide.m_digits;
    if (a.IsNegative() != b.IsNegative()) return a.IsNegative() ? -1 : 1;
    for (std::size_t i = static_cast<std::size_t>(std::max(a.DataUsed(), b.DataUsed())); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

} // namespace QX
