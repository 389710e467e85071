#include "calc/str_to_int.h"

#include <cstddef>
#include <optional>
#include <string>

#include "calc/convert_error.h"

namespace calc {
namespace {

constexpr std::size_t kMaxLength = 255;
constexpr std::uint32_t kMaxPattern = 0xFFFFFFFF;
constexpr std::uint32_t kMaxPositiveDecimal = 2147483647;
constexpr std::uint32_t kMaxNegativeDecimal = 2147483648;

std::optional<unsigned> DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// Parses `text` by the entry rules; nullopt when it is not an integer.
std::optional<std::int32_t> Parse(std::string_view text) {
  const std::size_t length = text.size();
  if (length == 0 || length > kMaxLength) return std::nullopt;

  std::size_t i = 0;
  while (i < length && (text[i] == ' ' || text[i] == '\t')) ++i;

  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }

  unsigned base = 10;
  if (i < length) {
    const char c = text[i];
    if (c == '$' || c == 'x' || c == 'X') {
      base = 16;
      i += 1;
    } else if (c == '%') {
      base = 2;
      i += 1;
    } else if (c == '&') {
      base = 8;
      i += 1;
    } else if (c == '0' && i + 1 < length && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
      base = 16;
      i += 2;
    }
  }

  // Leading zeros do not count, but the last character always stays to be read,
  // so "000" still has a digit.
  while (i + 1 < length && text[i] == '0') ++i;
  if (i == length) return std::nullopt;

  const std::uint32_t ceiling = base != 10 ? kMaxPattern
                                : negative ? kMaxNegativeDecimal
                                           : kMaxPositiveDecimal;
  const std::size_t first_digit = i;
  std::uint32_t value = 0;
  for (; i < length; ++i) {
    if (text[i] == '\0') {
      // A NUL ends the text. Right at the start it only stands for a number
      // when a skipped zero came just before it.
      if (i == first_digit && (i == 0 || text[i - 1] != '0')) return std::nullopt;
      break;
    }
    const std::optional<unsigned> digit = DigitValue(text[i]);
    if (!digit || *digit >= base) return std::nullopt;
    // Widened, so that neither the multiplication nor the addition can wrap
    // before the comparison.
    const std::uint64_t next = std::uint64_t{value} * base + *digit;
    if (next > ceiling) return std::nullopt;
    value = static_cast<std::uint32_t>(next);
  }

  // The digits are a 32-bit pattern; a minus negates it modulo 2^32.
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  if (const std::optional<std::int32_t> value = Parse(text)) return *value;
  throw EConvertError('"' + std::string(text) + "\" is an invalid integer");
}

}  // namespace calc
