#pragma once

#include <cstdint>
#include <string>

#include "calc/wide_int.h"

namespace calc {

// Decimal digits without leading zeros or grouping, after a hyphen-minus when
// the value is negative: 0 is "0", -6 is "-6".
std::string IntToStr(std::int32_t value);
std::string IntToStr(const WideInt& value);

}  // namespace calc
