/*
 * Turns big integers into short display text by picking the largest unit that fits, then printing
 * the whole part, a few truncated decimals and the unit's letter. A separate helper puts commas
 * into a number that is already text.
 */
#include "framework/BigIntegerText.h"

#include <utility>
#include <vector>

#include "framework/Format.h"

namespace QX {
namespace {

// The money units from the top down, made once.
const std::vector<std::pair<BigInteger, const char*>>& MoneyUnits() {
    static const std::vector<std::pair<BigInteger, const char*>> units = [] {
        const char* letters[] = {"K", "M", "B", "T", "Q", "Y", "U", "P", "E", "R", "N", "G", "H",
                                 "L", "S", "V", "X", "Z", "D", "F", "W", "O", "C", "I", "J", "A"};
        std::vector<std::pair<BigInteger, const char*>> list;
        BigInteger threshold(1000);
        for (const char* letter : letters) {
            list.emplace_back(threshold, letter);
            threshold = threshold * 1000;
        }
        // Built upwards from 10^3 to 10^78, then reversed so that the first threshold a number
        // reaches is its largest unit.
        return std::vector<std::pair<BigInteger, const char*>>(list.rbegin(), list.rend());
    }();
    return units;
}

} // namespace

// Numbers below 1000, negative ones included, reach no threshold and are printed in full.
std::string StringHelper::FormatBigMoney(const BigInteger& num) {
    for (const auto& [threshold, letter] : MoneyUnits()) {
        if (num >= threshold) return GetString(num, threshold, letter);
    }
    return num.ToString();
}

// Truncates to hundredths: 1234567 with index 1000000 leaves 234567, and 234567 / 10000 is 23,
// giving 1.23. index must be at least 100, or index / 100 is zero and the division throws.
std::string StringHelper::GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    BigInteger decimals = (num % index) / (index / 100);
    return Format("{0}.{1:D2}{2}", (num / index).ToString(), decimals.ToInt32(), sympol);
}

// Tests the units from the largest down, as a smaller one would also match a larger number.
std::string BigIntToShortHelper::BigToShortString(const BigInteger& num) {
    if (num >= m_Billion) return GetString(num, m_Billion, "B");
    if (num >= m_Million) return GetString(num, m_Million, "M");
    if (num >= m_Thousand) return GetString(num, m_Thousand, "K");
    return num.ToString();
}

// Keeps one truncated decimal: 1234567 with index 1000000 gives 234567 / 100000 = 2, hence 1.2.
// index must be at least 10.
std::string BigIntToShortHelper::GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    return (num / index).ToString() + "." + ((num % index) / (index / 10)).ToString() + std::string(sympol);
}

std::string BigIntToShortHelper::GetString1(const BigInteger& num, const BigInteger& index, std::string_view sympol) {
    return Format("{0}.{1}", (num / index).ToString(), ((num % index) / (index / 10)).ToString()) + std::string(sympol);
}

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, std::int32_t offset) {
    std::string text;
    // The sign is set aside first; otherwise "-123" with offset 3 would get a comma right after
    // the minus.
    if (!msg.empty() && msg[0] == '-') {
        text += '-';
        msg.remove_prefix(1);
    }
    for (std::size_t i = 0; i < msg.size(); ++i) {
        text += msg[i];
        std::size_t following = msg.size() - i - 1;
        // Groups are counted from the end: in "1234567" with offset 3, commas follow the
        // characters with 6 and 3 still to come. An offset of zero or less adds none and never
        // reaches the modulo.
        if (offset > 0 && following > 1 && following % static_cast<std::size_t>(offset) == 0) text += ',';
    }
    return text;
}

} // namespace QX
