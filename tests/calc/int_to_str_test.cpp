/*
 * Checks both overloads of IntToStr against literal texts, at zero, on both signs and at range
 * limits.
 */
#include "calc/int_to_str.h"

#include <gtest/gtest.h>

#include <limits>

namespace calc {
namespace {

TEST(IntToStr, WritesPlainDecimal) {
  const std::pair<std::int32_t, const char*> kCases[] = {
      {0, "0"},
      {7, "7"},
      {-6, "-6"},
      {1000000, "1000000"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(IntToStr(value), text);
}

TEST(IntToStr, WritesWideValuesInTheSameFormat) {
  // A WideInt, so that the cubes below are multiplied in wide arithmetic and not in 32 bits.
  const WideInt kMin32 = std::numeric_limits<std::int32_t>::min();
  // Values beyond 64 bits are written in 19-digit pieces: 10000000000000000005 splits into 1 and
  // 5, so the 5 needs 18 zeros before it. The maximum, with 39 digits, takes three pieces.
  const std::pair<WideInt, const char*> kCases[] = {
      {0, "0"},
      {-6, "-6"},
      {WideInt{1} << 32, "4294967296"},
      {kMin32 * kMin32 * kMin32, "-9903520314283042199192993792"},
      {-kMin32 * kMin32 * kMin32, "9903520314283042199192993792"},
      {WideInt{1000000000000000000} * 10 + 5, "10000000000000000005"},
      {-(WideInt{1000000000000000000} * 10 - 1), "-9999999999999999999"},
      {std::numeric_limits<WideInt>::max(), "340282366920938463463374607431768211455"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(IntToStr(value), text);
}

}  // namespace
}  // namespace calc
