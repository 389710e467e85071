#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace calc {

// Holds a box's volume and surface area exactly. Three 32-bit edges multiply to
// at most 94 bits (-2147483648 cubed), which no built-in type holds on every
// target; 128 bits from a portable fixed-width type do.
using WideInt = boost::multiprecision::int128_t;

}  // namespace calc
