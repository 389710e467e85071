#pragma once

#include <string>
#include <string_view>

namespace calc {

// The two result texts, each number directly after its prefix.
struct Captions {
  std::string volume;
  std::string surface_area;
};

// The captions for the box whose edges a, b and c are typed as `a`, `b` and `c`.
//
// Throws EConvertError for the first of the three texts, in the order a, b, c,
// that is not an integer.
Captions Calculate(std::string_view a, std::string_view b, std::string_view c);

}  // namespace calc
