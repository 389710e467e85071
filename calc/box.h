#pragma once

#include <cstdint>

#include "calc/wide_int.h"

namespace calc {

// A rectangular box by its three edge lengths. Zero and negative edges are
// taken as they are; the results are exact for every 32-bit edge.
struct Box {
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
};

WideInt Volume(const Box& box);
WideInt SurfaceArea(const Box& box);

}  // namespace calc
