#include "table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using table::PrintTo;

struct Row {
  table::Tag tag;
  int value;
};

// A failure names its row by its tag and its own line, so that the row that
// broke is found at once, whatever line the test's assertion is on.
constexpr int kFirstRowLine = __LINE__ + 2;
const Row kRows[] = {
    {"first", 1},
    {"second", 2},
};

TEST(TableRow, IsShownByItsTagAndItsOwnLine) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(testing::PrintToString(kRows[i]), std::string(kRows[i].tag.name()) + " (the row at " +
                                                    __FILE__ + ":" +
                                                    std::to_string(kFirstRowLine + i) + ")");
  }
}

}  // namespace
