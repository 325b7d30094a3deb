// Amount formatting and Decimal arithmetic against plain integers; the ratios say what
// exact money costs.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/Decimal.h"
#include "platform/core/Picture.h"

namespace {

// One pass formats a million growing amounts, so a millisecond per pass reads as a nanosecond per
// amount.
void FormatAmounts(benchmark::State& state) {
  core::Picture picture = core::Picture::Of("@n-21.2");
  core::Decimal step = *core::Decimal::Parse("1234.5678");
  for (auto _ : state) {
    core::Decimal v;
    size_t total = 0;
    for (int i = 0; i < 1'000'000; ++i) {
      v += step;
      total += picture.Format(v).size();
    }
    // Uses the total, so the compiler cannot drop the loop as dead work.
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(FormatAmounts)->Unit(benchmark::kMillisecond);

void FormatAmountsWithPrintf(benchmark::State& state) {
  for (auto _ : state) {
    int64_t v = 0;
    size_t total = 0;
    char buf[32];
    for (int i = 0; i < 1'000'000; ++i) {
      // 1234.5678 in ten-thousandths, the same step as in FormatAmounts; the division by 10000
      // turns it back for printf.
      v += 12345678;
      total += static_cast<size_t>(
          std::snprintf(buf, sizeof buf, "%21.2f", static_cast<double>(v) / 10000));
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(FormatAmountsWithPrintf)->Unit(benchmark::kMillisecond);

void DecimalMultiplyAdd(benchmark::State& state) {
  core::Decimal price = *core::Decimal::Parse("1234.5678");
  core::Decimal qty = *core::Decimal::Parse("3.25");
  for (auto _ : state) {
    core::Decimal total;
    // Adds 1234.5678 * 3.25 = 4012.34535 each time.
    for (int i = 0; i < 1'000'000; ++i) total += price * qty;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(DecimalMultiplyAdd)->Unit(benchmark::kMillisecond);

void Int64MultiplyAdd(benchmark::State& state) {
  // The same sums in ten-thousandths, as a hand-rolled fixed point would hold them.
  volatile int64_t price = 12345678, qty = 32500;
  for (auto _ : state) {
    int64_t total = 0;
    // 12345678 * 32500 / 10000 gives 40123453, or 4012.3453: the integer division drops the fifth
    // decimal. Volatile operands are loaded on each pass, so the product cannot be computed once
    // ahead of the loop. The total stays near 4.0e13, well within 64 bits.
    for (int i = 0; i < 1'000'000; ++i) total += price * qty / 10000;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(Int64MultiplyAdd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
