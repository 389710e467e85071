// Checks the whole calculation, from three entry texts (the input split at
// line feeds) to two captions, against the model: the exact wide results, or
// the refusal of the first bad entry.
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "calc/calculate.h"
#include "calc/convert_error.h"
#include "model.h"

namespace {

// Gives "2", "3" and "" for "2\n3": missing entries stay empty, and whatever follows a third line
// feed is dropped.
std::array<std::string, 3> SplitIntoEdges(std::string_view input) {
  std::array<std::string, 3> edges;
  for (std::string& edge : edges) {
    // Without a line feed find gives npos; taking the smaller value makes the rest of the input
    // the entry and keeps end + 1 from wrapping to 0.
    const auto end = std::min(input.find('\n'), input.size());
    edge = input.substr(0, end);
    // Steps over the line feed as well, clamped because the last piece may have none.
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return edges;
}

// Aborting is what makes the fuzzer keep the input as a failing one.
void Check(bool ok, const char* what) {
  if (ok) return;
  std::cerr << "calculation differs from the model: " << what << '\n';
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::array<std::string, 3> edges =
      SplitIntoEdges({reinterpret_cast<const char*>(data), size});
  std::array<std::int32_t, 3> values{};
  std::optional<std::string> refusal;
  // Stops at the first refused entry, since that is the one the message must quote.
  for (std::size_t i = 0; i < edges.size() && !refusal; ++i) {
    if (const auto value = model::StrToInt(edges[i])) {
      values[i] = *value;
    } else {
      refusal = model::RefusalOf(edges[i]);
    }
  }

  try {
    const calc::Captions captions = calc::Calculate(edges[0], edges[1], edges[2]);
    Check(!refusal, "accepted edges the model refuses");
    // Reached only without a refusal, so all three values are set.
    const model::Captions expected = model::CaptionsOf(values[0], values[1], values[2]);
    Check(captions.volume == expected.volume, "volume caption");
    Check(captions.surface_area == expected.surface, "surface caption");
  } catch (const calc::EConvertError& error) {
    // Has to come before the refusal is dereferenced below.
    Check(refusal.has_value(), "refused edges the model accepts");
    Check(error.Message() == *refusal, "refusal message");
  }
  return 0;
}
