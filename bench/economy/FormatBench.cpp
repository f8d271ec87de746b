// The short form of money is built for every money label on every refresh.
#include <benchmark/benchmark.h>

#include <string>

#include "economy/BigIntegerFormatter.h"

namespace {

BigInteger PowerOfTen(int exponent) {
  std::string digits(static_cast<size_t>(exponent) + 1, '0');
  digits.front() = '1';
  return BigInteger::Parse(digits);
}

void BM_FormatWithSuffix_1e300(benchmark::State& state) {
  const BigInteger value = PowerOfTen(300);
  for (auto _ : state) benchmark::DoNotOptimize(BigIntegerFormatter::FormatWithSuffix(value));
}
BENCHMARK(BM_FormatWithSuffix_1e300);

// The first call pays for building the generated suffixes up to zzzz.
void BM_FormatWithSuffix_1e300_ColdList(benchmark::State& state) {
  const BigInteger value = PowerOfTen(300);
  for (auto _ : state) {
    BigIntegerFormatter::suffixes.clear();
    BigIntegerFormatter::suffixesCounterForGeneration = 0;
    benchmark::DoNotOptimize(BigIntegerFormatter::FormatWithSuffix(value));
  }
}
BENCHMARK(BM_FormatWithSuffix_1e300_ColdList);

void BM_FormatWithSuffix_Typical(benchmark::State& state) {
  const BigInteger value = BigInteger::Parse("123456789012");
  for (auto _ : state) benchmark::DoNotOptimize(BigIntegerFormatter::FormatWithSuffix(value));
}
BENCHMARK(BM_FormatWithSuffix_Typical);

}  // namespace
