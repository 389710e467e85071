#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The rows of the parameterised tables carry a tag, a valid test name that
// says what the row is about, and the place of the row in its source. A
// table's namespace takes in `using table::PrintTo;`, and its suite is
// instantiated with `table::TagName()`, so a case is named by its row's tag,
// and a failure shows the tag and the file and line of the row that failed.
namespace table {

class Tag {
 public:
  // Made where a row is written: the default arguments take that place. (The
  // compilers' builtins, as clang before 15 has no std::source_location.)
  Tag(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : name_(name), file_(file), line_(line) {}

  const char* name() const { return name_; }
  std::string Place() const { return std::string(file_) + ":" + std::to_string(line_); }

 private:
  const char* name_;
  const char* file_;
  int line_;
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
