#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An independent statement of the entry rules, to check the real parser by:
// a regular expression takes the text apart and arbitrary-width arithmetic
// gives the value, so no wrap-around or digit loop is shared with the parser.
namespace model {

// The value of an entry, or nothing when it is not an integer.
std::optional<std::int32_t> StrToInt(std::string_view text);

// The message an entry that is not an integer is refused with.
std::string RefusalOf(std::string_view text);

// The two captions for three edge texts that are all integers.
struct Captions {
  std::string volume;
  std::string surface;
};
Captions CaptionsOf(std::int32_t a, std::int32_t b, std::int32_t c);

}  // namespace model
