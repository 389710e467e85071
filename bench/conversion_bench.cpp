// The entry conversion and the caption formatting against the standard
// library's std::from_chars and std::to_chars on the same values.
#include <benchmark/benchmark.h>

#include "conversion_cases.h"

namespace {

// Registers one case of `name` for each of `values`, each timing `convert` on
// its value and labelled with the value as text.
template <class Values, class Convert, class Label>
void RegisterEach(const char* name, const Values& values, Convert convert, Label label) {
  for (std::size_t i = 0; i < std::size(values); ++i) {
    benchmark::RegisterBenchmark(bench::CaseName(name, i).c_str(),
                                 [&value = values[i], convert, label](benchmark::State& state) {
                                   state.SetLabel(label(value));
                                   for (auto _ : state) benchmark::DoNotOptimize(convert(value));
                                 });
  }
}

std::string Text(std::string_view entry) { return std::string(entry); }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace bench;
  RegisterEach(kEntryComparison.conversion, kEntries, ConvertEntry, Text);
  RegisterEach(kEntryComparison.standard, kDecimalEntries, FromChars, Text);
  const auto caption = [](const calc::WideInt& volume) { return calc::IntToStr(volume); };
  RegisterEach(kVolumeComparison.conversion, kVolumes, FormatVolume, caption);
  RegisterEach(kVolumeComparison.standard, kVolumesWithin64Bits, ToChars,
               [](long long volume) { return std::to_string(volume); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
