#pragma once

#include <ostream>
#include <string>

// The rows of the parameterised tables carry a tag, a valid test name that
// says what the row is about. A table's namespace takes in `using
// table::PrintTo;`, and its suite is instantiated with GoogleTest's
// `testing::PrintToStringParamName()`, so a case is named by its row's tag and
// GoogleTest shows the tag wherever it prints the row.
namespace table {

template <class Row>
requires requires(const Row& row) { std::string(row.tag); }
void PrintTo(const Row& row, std::ostream* out) { *out << row.tag; }

}  // namespace table
