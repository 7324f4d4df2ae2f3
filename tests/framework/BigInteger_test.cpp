/*
 * Checks the arbitrary-size integer, the 32-bit word store beneath it and the helpers that print
 * money amounts. Most tests walk a table whose expected results are written out as text, so a
 * failure names its row. The values gather around the edges of 32-bit words, where carries,
 * borrows and sign words come into play. A seeded random test ties division, multiplication and
 * addition together by identities instead of fixed results.
 */
#include "framework/BigInteger.h"

#include <gtest/gtest.h>

#include "framework/BigIntegerText.h"
#include "framework/RandomHelper.h"

namespace QX {
namespace {

BigInteger Big(const char* text) { return BigInteger(text); }

TEST(BigIntegerTest, PrintsInEveryForm) {
    struct Case {
        const char* decimal;
        const char* hex;    // two's complement digits
        const char* base16; // magnitude only
        const char* base36;
    };
    // Hex shows the two's complement words, and a negative value starts with at least one word of
    // FFFFFFFF: -1 prints as two words, where a single one would read as 4294967295. The base 16
    // and 36 columns give the magnitude without a sign.
    const std::vector<Case> cases = {
        {"0", "0", "0", "0"},
        {"1", "1", "1", "1"},
        {"-1", "FFFFFFFFFFFFFFFF", "1", "1"},
        {"2147483648", "80000000", "80000000", "zik0zk"},
        {"-2147483648", "FFFFFFFF80000000", "80000000", "zik0zk"},
        {"4294967295", "FFFFFFFF", "ffffffff", "1z141z3"},
        {"4294967296", "100000000", "100000000", "1z141z4"},
        {"-4294967296", "FFFFFFFF00000000", "100000000", "1z141z4"},
        {"9223372036854775807", "7FFFFFFFFFFFFFFF", "7fffffffffffffff", "1y2p0ij32e8e7"},
        {"-9223372036854775808", "FFFFFFFF8000000000000000", "8000000000000000", "1y2p0ij32e8e8"},
        {"18446744073709551616", "10000000000000000", "10000000000000000", "3w5e11264sgsg"},
        {"-18446744073709551615", "FFFFFFFF0000000000000001", "ffffffffffffffff", "3w5e11264sgsf"},
        {"1000000000000000000000000000000", "C9F2C9CD04674EDEA40000000", "c9f2c9cd04674edea40000000",
         "2oy99wnkl1c76diocq9s"},
        {"-10000000000000000000000007", "FFFFFFFFFFF7BA6AE9EBFEB7B5FFFFF9", "84595161401484a000007",
         "198exbvshgpunuk1z"},
        {"79228162514264337593543950335", "FFFFFFFFFFFFFFFFFFFFFFFF", "ffffffffffffffffffffffff",
         "7oiylpimjg5u2ca1ypr"},
        {"-79228162495817593519834398721", "FFFFFFFF00000000FFFFFFFFFFFFFFFF", "ffffffff0000000000000001",
         "7oiylpeqe24t0659hxd"},
    };
    for (const Case& c : cases) {
        BigInteger value = Big(c.decimal);
        EXPECT_EQ(value.ToString(), c.decimal);
        EXPECT_EQ(value.ToHexString(), c.hex) << c.decimal;
        EXPECT_EQ(value.ToString(16), c.base16) << c.decimal;
        EXPECT_EQ(value.ToString(36), c.base36) << c.decimal;
        // Reading the printed forms back gives the value again.
        EXPECT_EQ(BigInteger(c.base36, 36), BigInteger::Abs(value)) << c.decimal;
        // The text carries no sign, so it is compared with the absolute value, here through the
        // binary form.
        EXPECT_EQ(BigInteger(c.base16, 16).ToString(2), BigInteger::Abs(value).ToString(2)) << c.decimal;
    }
}

TEST(BigIntegerTest, ParsesInSeveralRadixes) {
    struct Case {
        const char* text;
        int radix;
        const char* decimal;
    };
    // Letters count in either case, outer spaces and leading zeros are dropped, and a lone minus
    // reads as 0. "zz" in radix 36 is 35 * 36 + 35 = 1295.
    const std::vector<Case> cases = {
        {"-12", 10, "-12"},
        {" 7f ", 16, "127"},
        {"7F", 16, "127"},
        {"-ff", 16, "-255"},
        {"101", 2, "5"},
        {"zz", 36, "1295"},
        {"-", 10, "0"},
        {"0000000000000000000042", 10, "42"},
        {"FFFFFFFFFFFFFFFFFFFFFFFF", 16, "79228162514264337593543950335"},
        {"-100000000", 16, "-4294967296"},
    };
    for (const Case& c : cases) EXPECT_EQ(BigInteger(c.text, c.radix).ToString(), c.decimal) << c.text;
}

TEST(BigIntegerTest, BadTextsAndRadixesAreRefused) {
    // Returns the message of the std::out_of_range that the call throws, which tells a bad digit
    // from a bad radix. Another kind of exception would escape and fail the test.
    auto errorOf = [](auto make) -> std::string {
        try {
            make();
        } catch (const std::out_of_range& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(errorOf([] { BigInteger("12a"); }), "digits");
    // The 9 is a digit, but not in radix 8.
    EXPECT_EQ(errorOf([] { BigInteger("19", 8); }), "digits");
    EXPECT_EQ(errorOf([] { BigInteger("1-2"); }), "digits");
    // A minus is accepted in front, a plus is not.
    EXPECT_EQ(errorOf([] { BigInteger("+5"); }), "digits");
    EXPECT_EQ(errorOf([] { BigInteger("   "); }), "digits");
    EXPECT_EQ(errorOf([] { BigInteger(5).ToString(37); }), "radix");
    // Radix 2 and 36 work in the tests above, so 1 and 37 are the nearest refused values.
    EXPECT_EQ(errorOf([] { BigInteger(5).ToString(1); }), "radix");
}

TEST(BigIntegerTest, ArithmeticTable) {
    struct Case {
        const char *a, *b, *sum, *difference, *product, *quotient, *remainder, *andBits, *orBits, *xorBits;
    };
    // Division cuts toward zero and the remainder takes the dividend's sign: -7 / 2 is -3 with
    // remainder -1. Bit operations treat a negative as two's complement with endless sign bits: -7
    // ends in 1001, so -7 | 2 ends in 1011, which is -5.
    const std::vector<Case> cases = {
        {"7", "2", "9", "5", "14", "3", "1", "2", "7", "5"},
        {"-7", "2", "-5", "-9", "-14", "-3", "-1", "0", "-5", "-5"},
        {"7", "-2", "5", "9", "-14", "-3", "1", "6", "-1", "-7"},
        {"-7", "-2", "-9", "-5", "14", "3", "-1", "-8", "-1", "7"},
        {"-1", "10", "9", "-11", "-10", "0", "-1", "10", "-1", "-11"},
        {"4294967296", "4294967295", "8589934591", "1", "18446744069414584320", "1", "1", "0", "8589934591",
         "8589934591"},
        {"18446744073709551621", "-4294967296", "18446744069414584325", "18446744078004518917",
         "-79228162514264337615018786816", "-4294967296", "5", "18446744073709551616", "-4294967291",
         "-18446744078004518907"},
        {"-79228162514264337593543950335", "4294967297", "-79228162514264337589248983038",
         "-79228162514264337597838917632", "-340282367000166625977638945021017194495", "-18446744069414584320",
         "-4294967295", "1", "-79228162514264337589248983039", "-79228162514264337589248983040"},
        {"1000000000000000000000000012345", "1000000000000007", "1000000000000001000000000012352",
         "999999999999999000000000012338", "1000000000000007000000000012345000000000086415", "999999999999993", "12394",
         "155486406049793", "1000000000000000844513593962559", "1000000000000000689027187912766"},
        {"-10000000000000000000000000000000000000000", "-100000000000000000003",
         "-10000000000000000000100000000000000000003", "-9999999999999999999899999999999999999997",
         "1000000000000000000030000000000000000000000000000000000000000", "99999999999999999997", "-9",
         "-10000000000000000000078543373436643704832", "-21456626563356295171",
         "10000000000000000000057086746873287409661"},
        {"2147483648", "2147483648", "4294967296", "0", "4611686018427387904", "1", "0", "2147483648", "2147483648",
         "0"},
        {"-5", "1180591620717411303424", "1180591620717411303419", "-1180591620717411303429", "-5902958103587056517120",
         "0", "-5", "1180591620717411303424", "-5", "-1180591620717411303429"},
        {"4294967295", "4294967295", "8589934590", "0", "18446744065119617025", "1", "0", "4294967295", "4294967295",
         "0"},
        {"39614081257132168796771975168", "27670116110564327425", "39614081284802284907336302593",
         "39614081229462052686207647743", "1096126227998177188692377705794344433538721382400", "1431655765",
         "9223372035423120043", "0", "39614081284802284907336302593", "39614081284802284907336302593"},
    };
    for (const Case& c : cases) {
        const BigInteger a = Big(c.a), b = Big(c.b);
        const std::string pair = std::string(c.a) + " and " + c.b;
        EXPECT_EQ((a + b).ToString(), c.sum) << pair;
        EXPECT_EQ((a - b).ToString(), c.difference) << pair;
        EXPECT_EQ((a * b).ToString(), c.product) << pair;
        EXPECT_EQ((a / b).ToString(), c.quotient) << pair;
        EXPECT_EQ((a % b).ToString(), c.remainder) << pair;
        EXPECT_EQ((a & b).ToString(), c.andBits) << pair;
        EXPECT_EQ((a | b).ToString(), c.orBits) << pair;
        EXPECT_EQ((a ^ b).ToString(), c.xorBits) << pair;
        EXPECT_EQ(a.ToString(), c.a) << "operands stay unchanged";
    }
}

TEST(BigIntegerTest, DivisionAgreesWithMultiplicationOnRandomValues) {
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    RandomHelper::SetSeed(2024);
    auto randomValue = [] {
        std::string text = RandomHelper::Range(0, 2) ? "-" : "";
        int length = RandomHelper::Range(1, 80);
        // The upper bound of Range is exclusive, so the first digit is 1 to 9. No value is zero,
        // which keeps the division below defined.
        text += static_cast<char>('1' + RandomHelper::Range(0, 9));
        for (int i = 1; i < length; ++i) text += static_cast<char>('0' + RandomHelper::Range(0, 10));
        return BigInteger(text);
    };
    for (int i = 0; i < 500; ++i) {
        BigInteger a = randomValue(), b = randomValue();
        BigInteger quotient, remainder;
        BigInteger::Divide(a, b, quotient, remainder);
        ASSERT_EQ(quotient * b + remainder, a) << a.ToString() << " / " << b.ToString();
        // The identity above would also hold for a wrong quotient with a remainder to match. This
        // bound and the sign check below leave one possible answer.
        ASSERT_LT(BigInteger::Abs(remainder), BigInteger::Abs(b));
        ASSERT_TRUE(remainder.IsZero() || remainder.IsNegative() == a.IsNegative());
        ASSERT_EQ(a - b + b, a);
        ASSERT_EQ(-(-a), a);
    }
}

TEST(BigIntegerTest, DivisionByZeroIsAnError) {
    EXPECT_THROW(BigInteger(5) / BigInteger(0), DivideByZeroError);
    // A default-constructed value is zero.
    EXPECT_THROW(BigInteger(5) % BigInteger(), DivideByZeroError);
}

TEST(BigIntegerTest, ShiftsTable) {
    struct Case {
        const char* value;
        int count;
        const char *left, *right;
    };
    // A right shift rounds down, unlike division: -5 >> 1 is -3, while -5 / 2 would be -2. A
    // negative count shifts the other way, so -7 << -1 gives -4 and -7 >> -1 gives -14.
    const std::vector<Case> cases = {
        {"1", 31, "2147483648", "0"},
        {"1", 32, "4294967296", "0"},
        {"-5", 1, "-10", "-3"},
        {"-1", 100, "-1267650600228229401496703205376", "-1"},
        {"-1099511627776", 33, "-9444732965739290427392", "-128"},
        {"18446744073709551619", 65, "680564733841876927037429679305793732608", "0"},
        {"-18446744073709551619", 1, "-36893488147419103238", "-9223372036854775810"},
        {"12345", 0, "12345", "12345"},
        {"-7", -1, "-4", "-14"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((Big(c.value) << c.count).ToString(), c.left) << c.value << " << " << c.count;
        EXPECT_EQ((Big(c.value) >> c.count).ToString(), c.right) << c.value << " >> " << c.count;
    }
}

TEST(DigitsArrayTest, ShiftsMoveBitsInsideTheStoreAndReportTheUsedCount) {
    DigitsArray one(std::vector<std::uint32_t>{1, 0, 0});
    EXPECT_EQ(one.Count(), 3);
    // Word 0 is the lowest. Bit 0 moves to bit 33, which is bit 1 of word 1, so that word becomes
    // 2 and two words are in use.
    EXPECT_EQ(one.ShiftLeft(33), 2);
    EXPECT_EQ(one[0], 0u);
    EXPECT_EQ(one[1], 2u);
    EXPECT_THROW(one.ShiftLeft(64), std::overflow_error) << "bit 33 would leave a 96-bit store";
    EXPECT_EQ(one[1], 2u) << "a refused shift changes nothing";
    EXPECT_EQ(one.ShiftRight(33), 1);
    EXPECT_EQ(one, DigitsArray(std::vector<std::uint32_t>{1}));

    // -2 shifted right is -1: the sign comes in from the top.
    DigitsArray negative(std::vector<std::uint32_t>{0xFFFFFFFEu, 0xFFFFFFFFu});
    // Still two words in use, since the upper one carries the sign.
    EXPECT_EQ(negative.ShiftRight(1), 2);
    EXPECT_EQ(negative[0], DigitsArray::AllBits);
    EXPECT_TRUE(negative.IsNegative());
    EXPECT_THROW(negative.ShiftLeft(1), std::overflow_error) << "its sign bits fill the top of the store";

    // Growing keeps the value: -2 << 40, and 2^31 << 1 stays positive.
    DigitsArray grown(std::vector<std::uint32_t>{0xFFFFFFFEu, 0xFFFFFFFFu});
    grown.ShiftLeftWithoutOverflow(40);
    EXPECT_GT(grown.Count(), 2);
    EXPECT_EQ(grown, (BigInteger(-2) << 40).digits());
    // The zero word on top makes this +2^31 and not a negative number. The shifted bit moves into
    // it, so no growth is needed.
    DigitsArray high(std::vector<std::uint32_t>{0x80000000u, 0});
    EXPECT_EQ(high.ShiftLeftWithoutOverflow(1), 2);
    EXPECT_EQ(high, BigInteger(std::uint64_t{1} << 32).digits());
}

TEST(DigitsArrayTest, CopiesGoBetweenTheStoreAndPlainArrays) {
    DigitsArray digits = DigitsArray::WithSize(4);
    // Count is the size of the store, DataUsed the words that hold the value. A fresh store has
    // four of the former and none of the latter.
    EXPECT_EQ(digits.Count(), 4);
    EXPECT_EQ(digits.DataUsed(), 0);
    EXPECT_TRUE(digits.IsZero());
    const std::vector<std::uint32_t> source = {5, 6, 7};
    // Takes two words of the source from index 1 on, 6 and 7, and puts them at the start of the
    // store.
    digits.CopyFrom(source, 1, 0, 2);
    EXPECT_EQ(digits.DataUsed(), 2);
    EXPECT_EQ(digits[1], 7u);
    std::vector<std::uint32_t> target(5, 9);
    digits.CopyTo(target, 1, 3);
    // Three words are written from index 1 on: the two used ones and a zero from the unused part.
    // The 9s on both sides stay.
    EXPECT_EQ(target, (std::vector<std::uint32_t>{9, 6, 7, 0, 9}));
    // The ranges overrun in turn the source (2 + 2 of 3), the store (3 + 2 of 4) and the target (3
    // + 3 of 5).
    EXPECT_THROW(digits.CopyFrom(source, 2, 0, 2), std::out_of_range);
    EXPECT_THROW(digits.CopyFrom(source, 0, 3, 2), std::out_of_range);
    EXPECT_THROW(digits.CopyTo(target, 3, 3), std::out_of_range);
    EXPECT_THROW(DigitsArray::WithSize(2, 3), std::out_of_range);
}

TEST(BigIntegerTest, ComparesNumerically) {
    // Strictly ascending, so the positions alone tell the expected result for each pair.
    // Neighbours differ in sign, in word count or across bit 31, where a plain comparison of words
    // would go wrong.
    const std::vector<BigInteger> ascending = {
        -(BigInteger(1) << 70),
        -(BigInteger(1) << 40),
        BigInteger(-4294967296LL),
        BigInteger(-2147483648LL),
        BigInteger(-1),
        BigInteger(0),
        BigInteger(1),
        BigInteger(2147483648LL),
        BigInteger(4294967295LL),
        BigInteger(1) << 40,
        BigInteger(1) << 70,
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            int expected = i < j ? -1 : i > j ? 1 : 0;
            EXPECT_EQ(BigInteger::Compare(ascending[i], ascending[j]), expected) << i << " " << j;
            EXPECT_EQ(ascending[i] == ascending[j], i == j);
            EXPECT_EQ(ascending[i] < ascending[j], i < j);
            EXPECT_EQ(ascending[i] >= ascending[j], i >= j);
        }
    }
    EXPECT_EQ(ascending[3].CompareTo(ascending[3]), 0);
}

TEST(BigIntegerTest, UnaryOperations) {
    BigInteger value = -255;
    EXPECT_EQ(value.ToString(), "-255");
    EXPECT_EQ(value.ToString(16), "ff");
    // The complement of x is -x - 1, so -255 gives 254 and 0 gives -1.
    EXPECT_EQ((~value).ToString(), "254");
    EXPECT_EQ((~BigInteger(0)).ToString(), "-1");
    EXPECT_EQ(BigInteger::Abs(value).ToString(), "255");
    EXPECT_EQ((-BigInteger(0)).ToString(), "0");
    // The result is +2^31. Its top bit is set, yet no sign word precedes it in the hex form.
    EXPECT_EQ(BigInteger::Negate(BigInteger(-2147483648LL)).ToHexString(), "80000000");
    BigInteger counter = BigInteger(4294967295LL);
    EXPECT_EQ((counter++).ToString(), "4294967295");
    // The increment carried into a second word, and the decrement below has to drop it again.
    EXPECT_EQ(counter.ToHexString(), "100000000");
    EXPECT_EQ((--counter).ToString(), "4294967295");
    EXPECT_EQ(BigInteger::Increment(-1), BigInteger(0));
    EXPECT_EQ(BigInteger::Decrement(0).ToHexString(), "FFFFFFFFFFFFFFFF");
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_TRUE((BigInteger(1) - 1).IsZero());
    EXPECT_FALSE(BigInteger(-1).IsZero());
}

// The highest byte comes first and is never read as a sign: FF is 255, and the nine bytes starting
// with 80 are positive.
TEST(BigIntegerTest, ReadsBigEndianBytes) {
    const std::vector<std::uint8_t> twoToThe32{0x01, 0x00, 0x00, 0x00, 0x00};
    const std::vector<std::uint8_t> high{0xFF};
    const std::vector<std::uint8_t> nine{0x80, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(BigInteger(twoToThe32).ToString(), "4294967296");
    EXPECT_EQ(BigInteger(high).ToString(), "255");
    EXPECT_EQ(BigInteger(nine).ToHexString(), "800102030405060708");
    // With three arguments the middle one is the offset, so bytes 1 to 4 are read. With two, the
    // number is the length from the start.
    EXPECT_EQ(BigInteger(nine, 1, 4).ToHexString(), "1020304");
    EXPECT_EQ(BigInteger(nine, 2).ToHexString(), "8001");
    EXPECT_EQ(BigInteger(std::span<const std::uint8_t>()).ToString(), "0");
    // The offset lies past the single byte, which is refused even for a length of zero.
    EXPECT_THROW(BigInteger(high, 2, 0), std::out_of_range);
    EXPECT_THROW(BigInteger(nine, 5, 5), std::out_of_range);
    EXPECT_THROW(BigInteger(nine, 10), std::out_of_range);
}

// Pairs a limit of the target type with a value just outside it. The conversion throws there
// instead of cutting bits off.
TEST(BigIntegerTest, NarrowingConversions) {
    EXPECT_EQ(BigInteger(-32768).ToInt16(), -32768);
    EXPECT_THROW(BigInteger(32768).ToInt16(), std::overflow_error);
    EXPECT_EQ(BigInteger(65535).ToUInt16(), 65535);
    EXPECT_THROW(BigInteger(-1).ToUInt16(), std::overflow_error);
    EXPECT_EQ(BigInteger(-2147483648LL).ToInt32(), INT32_MIN);
    EXPECT_THROW(BigInteger(2147483648LL).ToInt32(), std::overflow_error);
    EXPECT_EQ(BigInteger(4294967295u).ToUInt32(), 4294967295u);
    EXPECT_EQ(Big("-9223372036854775808").ToInt64(), INT64_MIN);
    EXPECT_THROW(Big("9223372036854775808").ToInt64(), std::overflow_error);
    EXPECT_EQ(Big("18446744073709551615").ToUInt64(), UINT64_MAX);
    EXPECT_THROW(Big("18446744073709551616").ToUInt64(), std::overflow_error);
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
}

TEST(BigIntegerTextTest, ShortMoneyTexts) {
    struct Case {
        BigInteger value;
        const char *big, *shortText;
    };
    // Amounts are cut, not rounded: 999999 stays 999.99K. Negative ones print in plain digits. The
    // long form ends at suffix A and the short one at B, so larger values just grow more digits in
    // front: 12345678901234567890 is 12.34Y in one and 12345678901.2B in the other.
    const std::vector<Case> cases = {
        {999, "999", "999"},
        {1000, "1.00K", "1.0K"},
        {999999, "999.99K", "999.9K"},
        {1000000, "1.00M", "1.0M"},
        {1234567, "1.23M", "1.2M"},
        {1005000, "1.00M", "1.0M"},
        {-5000, "-5000", "-5000"},
        {Big("1000000000000000000000000000000000000000000000000000000000000000000000000000000"), "1.00A",
         "1000000000000000000000000000000000000000000000000000000000000000000000.0B"},
        {Big("1000000000000000000000000000000000000000000000000000000000000000000000000000000000"), "1000.00A",
         "1000000000000000000000000000000000000000000000000000000000000000000000000.0B"},
        {Big("12345678901234567890"), "12.34Y", "12345678901.2B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::FormatBigMoney(c.value), c.big) << c.value.ToString();
        EXPECT_EQ(BigIntToShortHelper::BigToShortString(c.value), c.shortText) << c.value.ToString();
    }
    EXPECT_EQ(BigIntToShortHelper::GetString1(1234567, 1000000, "M"), "1.2M");
}

TEST(BigIntegerTextTest, CurrencyGroups) {
    struct Case {
        const char* text;
        int offset;
        const char* grouped;
    };
    // Groups are counted from the right and the sign is left out of the count, so "-123456"
    // doesn't get a comma after the minus. An offset of 0 turns grouping off, and 2 makes "12345"
    // into "1,23,45".
    for (Case c : {Case{"1234567", 3, "1,234,567"}, Case{"123", 3, "123"}, Case{"1234", 3, "1,234"},
                   Case{"-123456", 3, "-123,456"}, Case{"-12", 3, "-12"}, Case{"123456", 0, "123456"},
                   Case{"12345", 2, "1,23,45"}, Case{"", 3, ""}}) {
        EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(c.text, c.offset), c.grouped) << c.text;
    }
}

} // namespace
} // namespace QX
