// Multiplying, dividing and printing 1,000-digit decimal numbers.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/BigInteger.h"

namespace {

QX::BigInteger Digits(int count, char first) {
    std::string text;
    // Steps by 7 modulo 10, which passes through all ten digits before repeating: '3' gives 3, 0,
    // 7, 4, 1, 8 and so on.
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + (first - '0' + i * 7) % 10);
    // A leading zero would leave the number a digit short.
    if (text[0] == '0') text[0] = '9';
    return QX::BigInteger(text);
}

void BM_Multiply1000Digits(benchmark::State& state) {
    const QX::BigInteger a = Digits(1000, '3'), b = Digits(1000, '8');
    for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_Multiply1000Digits);

void BM_Divide2000By1000Digits(benchmark::State& state) {
    // The factors begin 307 and 529, so their product has the full 2,000 digits; it is made
    // outside the timed loop.
    const QX::BigInteger a = Digits(1000, '3') * Digits(1000, '5'), b = Digits(1000, '8');
    for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
BENCHMARK(BM_Divide2000By1000Digits);

void BM_Print1000Digits(benchmark::State& state) {
    const QX::BigInteger a = Digits(1000, '3');
    for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_Print1000Digits);

} // namespace
