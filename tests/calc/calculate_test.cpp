#include "calc/calculate.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/convert_error.h"

namespace calc {
namespace {

constexpr char kVolume[] = "Objem valca je";
constexpr char kSurface[] =
    "Obsah kv\xC3\xA1"
    "adra je";

// A window stand-in that records what the calculation reads and shows.
class FakeView : public BoxView {
 public:
  explicit FakeView(std::array<std::string, 3> edges) : edges_(std::move(edges)) {}

  std::string EdgeText(Edge edge) const override {
    const auto index = static_cast<std::size_t>(edge);
    read.push_back(index);
    return edges_[index];
  }
  void ShowVolume(const std::string& caption) override { volume = caption; }
  void ShowSurfaceArea(const std::string& caption) override { surface = caption; }

  mutable std::vector<std::size_t> read;
  std::optional<std::string> volume;
  std::optional<std::string> surface;

 private:
  std::array<std::string, 3> edges_;
};

TEST(Calculate, CaptionsAreThePrefixesFollowedDirectlyByTheNumbers) {
  FakeView view({"2", "3", "4"});
  Calculate(view);
  EXPECT_EQ(view.volume, "Objem valca je24");
  EXPECT_EQ(view.surface,
            "Obsah kv\xC3\xA1"
            "adra je52");
  EXPECT_EQ(std::string(kSurface).size(), 17u);
  EXPECT_EQ(view.read, (std::vector<std::size_t>{0, 1, 2}));
}

struct Computed {
  const char* tag;
  std::array<std::string, 3> edges;
  const char* volume;
  const char* surface;
};

void PrintTo(const Computed& row, std::ostream* out) { *out << row.tag; }

class CalculateComputes : public testing::TestWithParam<Computed> {};

TEST_P(CalculateComputes, ExactVolumeAndSurfaceArea) {
  FakeView view(GetParam().edges);
  Calculate(view);
  EXPECT_EQ(view.volume, kVolume + std::string(GetParam().volume));
  EXPECT_EQ(view.surface, kSurface + std::string(GetParam().surface));
}

const Computed kComputed[] = {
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

INSTANTIATE_TEST_SUITE_P(Boxes, CalculateComputes, testing::ValuesIn(kComputed),
                         [](const auto& info) { return std::string(info.param.tag); });

struct Refused {
  const char* tag;
  std::array<std::string, 3> edges;
  const char* message;
  std::vector<std::size_t> read;
};

void PrintTo(const Refused& row, std::ostream* out) { *out << row.tag; }

class CalculateRefuses : public testing::TestWithParam<Refused> {};

TEST_P(CalculateRefuses, TheFirstBadEdgeAndReadsNoFurther) {
  FakeView view(GetParam().edges);
  try {
    Calculate(view);
    FAIL() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
  EXPECT_EQ(view.read, GetParam().read);
  EXPECT_FALSE(view.volume);
  EXPECT_FALSE(view.surface);
}

const Refused kRefused[] = {
    {"all_empty", {"", "", ""}, R"("" is an invalid integer)", {0}},
    {"first_bad_second_empty", {"abc", "", "1"}, R"("abc" is an invalid integer)", {0}},
    {"second_bad", {"1", "2.5", "x"}, R"("2.5" is an invalid integer)", {0, 1}},
    {"third_bad", {"1", "2", "3 "}, R"("3 " is an invalid integer)", {0, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Entries, CalculateRefuses, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(Calculate, RepeatedWithTheSameEntriesGivesTheSameCaptions) {
  FakeView view({"7", "-8", "9"});
  Calculate(view);
  const auto first = std::make_pair(view.volume, view.surface);
  Calculate(view);
  EXPECT_EQ(std::make_pair(view.volume, view.surface), first);
}

}  // namespace
}  // namespace calc
