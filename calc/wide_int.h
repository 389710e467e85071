#pragma once

#include <version>

// Boost's cpp_int.hpp includes <iostream>, though <istream> and <ostream>
// declare all that its stream operators use. Before GCC 13, libstdc++ sets up
// the standard streams at start-up for every file that includes <iostream>,
// which maps pages of its locale code that nothing else in the program
// touches: 384 KiB of memory. <iostream>'s own include guard, defined around
// Boost's header, keeps it out. <version> above tells which library this is.
#if defined(__GLIBCXX__) && _GLIBCXX_RELEASE < 13 && !defined(_GLIBCXX_IOSTREAM)
#include <istream>
#include <ostream>
#define _GLIBCXX_IOSTREAM 1
#include <boost/multiprecision/cpp_int.hpp>
#undef _GLIBCXX_IOSTREAM
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif

namespace calc {

// Holds a box's volume and surface area exactly. Three 32-bit edges multiply to
// at most 94 bits (-2147483648 cubed), which no built-in type holds on every
// target; 128 bits from a portable fixed-width type do.
using WideInt = boost::multiprecision::int128_t;

}  // namespace calc
