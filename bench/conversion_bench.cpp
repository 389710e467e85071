// The entry conversion and the caption formatting against the standard
// library's std::from_chars and std::to_chars on the same values.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>

#include "calc/convert_error.h"
#include "calc/int_to_str.h"
#include "calc/str_to_int.h"

namespace {

constexpr std::string_view kEntries[] = {"2",         "  42", "2147483647", "-2147483648",
                                         "$FFFFFFFF", "%101", "12a"};
constexpr std::string_view kDecimal[] = {"2", "42", "2147483647", "-2147483648"};

void BM_StrToInt(benchmark::State& state) {
  const std::string_view entry = kEntries[state.range(0)];
  state.SetLabel(std::string(entry));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(calc::StrToInt(entry));
    } catch (const calc::EConvertError&) {
    }
  }
}
BENCHMARK(BM_StrToInt)->DenseRange(0, std::size(kEntries) - 1);

void BM_FromChars(benchmark::State& state) {
  const std::string_view entry = kDecimal[state.range(0)];
  state.SetLabel(std::string(entry));
  for (auto _ : state) {
    std::int32_t value = 0;
    benchmark::DoNotOptimize(std::from_chars(entry.data(), entry.data() + entry.size(), value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_FromChars)->DenseRange(0, std::size(kDecimal) - 1);

// Volumes as the captions get them: small, past 32 bits, and the widest.
const calc::WideInt kVolumes[] = {24, calc::WideInt(4294967294LL),
                                  calc::WideInt(-9223372036854775807LL) * 1073741824};

void BM_IntToStrWide(benchmark::State& state) {
  const calc::WideInt volume = kVolumes[state.range(0)];
  state.SetLabel(calc::IntToStr(volume));
  for (auto _ : state) benchmark::DoNotOptimize(calc::IntToStr(volume));
}
BENCHMARK(BM_IntToStrWide)->DenseRange(0, std::size(kVolumes) - 1);

// std::to_chars into a std::string, as the caption needs, on the values that
// fit 64 bits; the widest has no standard counterpart.
void BM_ToChars(benchmark::State& state) {
  const long long volume = static_cast<long long>(kVolumes[state.range(0)]);
  state.SetLabel(std::to_string(volume));
  for (auto _ : state) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), volume).ptr;
    benchmark::DoNotOptimize(std::string(digits, end));
  }
}
BENCHMARK(BM_ToChars)->DenseRange(0, 1);

}  // namespace

BENCHMARK_MAIN();
