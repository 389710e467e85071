#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <source_location>
#include <string>

// The rows of the parameterised tables carry a tag, a valid test name that
// says what the row is about, and the place of the row in its source. A
// table's namespace takes in `using table::PrintTo;`, and its suite is
// instantiated with `table::TagName()`, so a case is named by its row's tag,
// and a failure shows the tag and the file and line of the row that failed.
namespace table {

class Tag {
 public:
  // Made where a row is written, which is where the row's place is taken.
  Tag(const char* name, std::source_location row = std::source_location::current())
      : name_(name), row_(row) {}

  const char* name() const { return name_; }
  std::string Place() const {
    return std::string(row_.file_name()) + ":" + std::to_string(row_.line());
  }

 private:
  const char* name_;
  std::source_location row_;
};

template <class Row>
requires requires(const Row& row) { row.tag.name(); }
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.tag.name() << " (the row at " << row.tag.Place() << ")";
}

// Names a table's cases by their rows' tags.
struct TagName {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return info.param.tag.name();
  }
};

}  // namespace table
