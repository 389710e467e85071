// Counts the instructions a call of each conversion takes, when run under
// callgrind (bench/report.py does so): unlike times on a shared machine, the
// counts come out the same in every run. Each case is one callgrind dump,
// named like its Google Benchmark case; the number of calls is printed.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

#include "conversion_cases.h"

namespace {

constexpr int kCalls = 10'000;

template <class Value, class Convert>
void Count(const std::string& name, const Value& value, Convert convert) {
  CALLGRIND_ZERO_STATS;
  for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(convert(value));
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

template <class Values, class Convert>
void CountEach(const char* name, const Values& values, int count, Convert convert) {
  for (int i = 0; i < count; ++i)
    Count(std::string(name) + '/' + std::to_string(i), values[i], convert);
}

}  // namespace

int main() {
  CountEach("BM_StrToInt", bench::kEntries, std::size(bench::kEntries), bench::ConvertEntry);
  CountEach("BM_FromChars", bench::kDecimalEntries, std::size(bench::kDecimalEntries),
            bench::FromChars);
  CountEach("BM_IntToStrWide", bench::kVolumes, std::size(bench::kVolumes), bench::FormatVolume);
  CountEach(
      "BM_ToChars", bench::kVolumes, bench::kVolumesWithin64Bits,
      [](const calc::WideInt& volume) { return bench::ToChars(static_cast<long long>(volume)); });
  std::printf("calls %d\n", kCalls);
}
