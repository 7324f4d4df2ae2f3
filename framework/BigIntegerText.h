#pragma once
// Short money texts of big values.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/BigInteger.h"

namespace QX {

class StringHelper {
public:
    // The largest unit the value reaches, from K (10^3) up to A (10^78), with two decimals
    // cut, not rounded ("1.23M"); the plain number below 1000.
    static std::string FormatBigMoney(const BigInteger& num);
    // num / index with two cut decimals and the unit letter.
    static std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol);
};

class BigIntToShortHelper {
public:
    static const std::int64_t m_Billion = 1'000'000'000;
    static const std::int64_t m_Million = 1'000'000;
    static const std::int64_t m_Thousand = 1'000;

    // B, M or K with one cut decimal ("1.2M"); the plain number below 1000.
    static std::string BigToShortString(const BigInteger& num);
    static std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol);
    // The same text through the formatter.
    static std::string GetString1(const BigInteger& num, const BigInteger& index, std::string_view sympol);
};

class BigIntHelper {
public:
    // Inserts ',' between groups of `offset` digits counted from the right ("1,234,567"); a
    // leading '-' stays in front. An offset of 0 or less inserts nothing.
    static std::string Convert2CurrencyFormat(std::string_view msg, std::int32_t offset);
};

} // namespace QX
