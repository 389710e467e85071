/*
 * Runs table rows through Calculate from typed text to caption: one suite compares both captions
 * with prefix and number joined, the other expects EConvertError with its exact message. The edges
 * stay text in the tables, so parsing is tested along with the arithmetic.
 */
#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/convert_error.h"
#include "table.h"
#include "throws_with_message.h"

namespace calc {
namespace {

using table::PrintTo;

// The program's own texts, byte for byte.
constexpr char kVolume[] = "Objem valca je";
constexpr char kSurface[] = "Obsah kváadra je";

struct Computed {
  table::Tag tag;
  std::array<const char*, 3> edges;
  const char* volume;
  const char* surface;
};

class CalculateComputes : public testing::TestWithParam<Computed> {};

TEST_P(CalculateComputes, ExactVolumeAndSurfaceArea) {
  const auto& [a, b, c] = GetParam().edges;
  const Captions captions = Calculate(a, b, c);
  // The number becomes a std::string first, since + cannot join two character arrays.
  EXPECT_EQ(captions.volume, kVolume + std::string(GetParam().volume));
  EXPECT_EQ(captions.surface_area, kSurface + std::string(GetParam().surface));
}

// A negative edge is computed, not refused: -1, 2, 3 has the area 2 * (-2 - 3 + 6) = 2. For
// 2147483647, 2, 1 it is 2 * (4294967294 + 2147483647 + 2) = 12884901886, past 32 bits.
const Computed kComputed[] = {
    {"numbers_directly_after_the_prefixes", {"2", "3", "4"}, "24", "52"},
    {"negative_edge", {"-1", "2", "3"}, "-6", "2"},
    {"zero_edge", {"0", "5", "7"}, "0", "70"},
    {"beyond_32_bits", {"2147483647", "2", "1"}, "4294967294", "12884901886"},
    {"exactly_2_to_32", {"65536", "65536", "1"}, "4294967296", "8590196736"},
    {"largest_edges",
     {"2147483647", "2147483647", "2147483647"},
     "9903520300447984150353281023",
     "27670116084794523654"},
    {"smallest_edges",
     {"-2147483648", "-2147483648", "-2147483648"},
     "-9903520314283042199192993792",
     "27670116110564327424"},
    {"hex_pattern_is_minus_one", {"$FFFFFFFF", "2", "3"}, "-6", "2"},
    {"leading_blank_and_hex", {" 12", "$C", "1"}, "144", "336"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, CalculateComputes, testing::ValuesIn(kComputed), table::TagName());

struct Refused {
  table::Tag tag;
  std::array<const char*, 3> edges;
  const char* message;
};

class CalculateRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CalculateRefuses, TheFirstBadEdgeInTheOrderABC) {
  const auto& edges = GetParam().edges;
  // The call sits in a lambda so that the matcher runs it and catches what it throws.
  EXPECT_THAT([&] { Calculate(edges[0], edges[1], edges[2]); },
              ThrowsWithMessage<EConvertError>(GetParam().message));
}

// Rows with several bad edges pin down which is reported: 1, 2.5, x must quote 2.5, because b is
// read before c.
const Refused kRefused[] = {
    {"all_empty", {"", "", ""}, R"("" is an invalid integer)"},
    {"first_bad_second_empty", {"abc", "", "1"}, R"("abc" is an invalid integer)"},
    {"second_and_third_bad", {"1", "2.5", "x"}, R"("2.5" is an invalid integer)"},
    {"third_bad", {"1", "2", "3 "}, R"("3 " is an invalid integer)"},
};

INSTANTIATE_TEST_SUITE_P(Entries, CalculateRefuses, testing::ValuesIn(kRefused), table::TagName());

}  // namespace
}  // namespace calc
