// Counts the instructions a call of each conversion takes, when run under
// callgrind (bench/report.py does so): unlike times on a shared machine, the
// counts come out the same in every run. Each case is one callgrind dump, named
// as conversion_bench names the same case. Prints the comparisons, one a line
// with its fields separated by tabs, and then the number of calls.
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
void CountEach(const char* name, const Values& values, Convert convert) {
  for (std::size_t i = 0; i < std::size(values); ++i)
    Count(bench::CaseName(name, i), values[i], convert);
}

void Print(const bench::Comparison& comparison) {
  std::printf("comparison\t%s\t%s\t%s\t%s\t%s\t%s\n", comparison.values, comparison.conversion,
              comparison.conversion_heading, comparison.standard, comparison.standard_heading,
              comparison.beyond);
}

}  // namespace

int main() {
  using namespace bench;
  CountEach(kEntryComparison.conversion, kEntries, ConvertEntry);
  CountEach(kEntryComparison.standard, kDecimalEntries, FromChars);
  CountEach(kVolumeComparison.conversion, kVolumes, FormatVolume);
  CountEach(kVolumeComparison.standard, kVolumesWithin64Bits, ToChars);
  Print(kEntryComparison);
  Print(kVolumeComparison);
  std::printf("calls %d\n", kCalls);
}
