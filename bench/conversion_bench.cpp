// The entry conversion and the caption formatting against the standard
// library's std::from_chars and std::to_chars on the same values.
#include <benchmark/benchmark.h>

#include "conversion_cases.h"

namespace {

void BM_StrToInt(benchmark::State& state) {
  const std::string_view entry = bench::kEntries[state.range(0)];
  state.SetLabel(std::string(entry));
  for (auto _ : state) benchmark::DoNotOptimize(bench::ConvertEntry(entry));
}
BENCHMARK(BM_StrToInt)->DenseRange(0, std::size(bench::kEntries) - 1);

void BM_FromChars(benchmark::State& state) {
  const std::string_view entry = bench::kDecimalEntries[state.range(0)];
  state.SetLabel(std::string(entry));
  for (auto _ : state) benchmark::DoNotOptimize(bench::FromChars(entry));
}
BENCHMARK(BM_FromChars)->DenseRange(0, std::size(bench::kDecimalEntries) - 1);

void BM_IntToStrWide(benchmark::State& state) {
  const calc::WideInt& volume = bench::kVolumes[state.range(0)];
  state.SetLabel(calc::IntToStr(volume));
  for (auto _ : state) benchmark::DoNotOptimize(bench::FormatVolume(volume));
}
BENCHMARK(BM_IntToStrWide)->DenseRange(0, std::size(bench::kVolumes) - 1);

void BM_ToChars(benchmark::State& state) {
  const auto volume = static_cast<long long>(bench::kVolumes[state.range(0)]);
  state.SetLabel(std::to_string(volume));
  for (auto _ : state) benchmark::DoNotOptimize(bench::ToChars(volume));
}
BENCHMARK(BM_ToChars)->DenseRange(0, bench::kVolumesWithin64Bits - 1);

}  // namespace

BENCHMARK_MAIN();
