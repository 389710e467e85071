#include "calc/str_to_int.h"

#include <array>
#include <cstddef>
#include <string>

#include "calc/convert_error.h"

namespace calc {
namespace {

constexpr std::size_t kMaxLength = 255;
constexpr std::uint64_t kMaxPattern = 0xFFFFFFFF;
constexpr std::uint64_t kMaxPositiveDecimal = 2147483647;
constexpr std::uint64_t kMaxNegativeDecimal = 2147483648;

// The value of each byte as a digit; kNoDigit, above every base, for the rest.
constexpr unsigned kNoDigit = 255;
constexpr std::array<unsigned char, 256> kDigitValues = [] {
  std::array<unsigned char, 256> values{};
  values.fill(kNoDigit);
  for (int i = 0; i < 10; ++i) values['0' + i] = static_cast<unsigned char>(i);
  for (int i = 0; i < 6; ++i) {
    values['A' + i] = static_cast<unsigned char>(10 + i);
    values['a' + i] = static_cast<unsigned char>(10 + i);
  }
  return values;
}();

// Kept out of line, so that building the message costs the accepted texts nothing.
[[noreturn, gnu::noinline]] void Refuse(std::string_view text) {
  throw EConvertError('"' + std::string(text) + "\" is an invalid integer");
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  if (text.empty() || text.size() > kMaxLength) Refuse(text);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;

  while (p < end && (*p == ' ' || *p == '\t')) ++p;

  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) {
    negative = *p == '-';
    ++p;
  }

  unsigned base = 10;
  if (p < end) {
    if (*p == '$' || *p == 'x' || *p == 'X') {
      base = 16;
      p += 1;
    } else if (*p == '%') {
      base = 2;
      p += 1;
    } else if (*p == '&') {
      base = 8;
      p += 1;
    } else if (*p == '0' && end - p > 1 && (p[1] == 'x' || p[1] == 'X')) {
      base = 16;
      p += 2;
    }
  }

  // Leading zeros do not count, but the last character always stays to be read,
  // so "000" still has a digit.
  while (end - p > 1 && *p == '0') ++p;
  if (p == end) Refuse(text);

  const std::uint64_t ceiling = base != 10 ? kMaxPattern
                                : negative ? kMaxNegativeDecimal
                                           : kMaxPositiveDecimal;
  const char* const first_digit = p;
  // Held at or below the ceiling after every digit, so 64 bits never wrap.
  std::uint64_t value = 0;
  for (; p < end; ++p) {
    const unsigned digit = kDigitValues[static_cast<unsigned char>(*p)];
    if (digit >= base) {
      if (*p != '\0') Refuse(text);
      // A NUL ends the text. Right at the start it only stands for a number
      // when a skipped zero came just before it.
      if (p == first_digit && (p == begin || p[-1] != '0')) Refuse(text);
      break;
    }
    value = value * base + digit;
    if (value > ceiling) Refuse(text);
  }

  // The digits are a 32-bit pattern; a minus negates it modulo 2^32.
  const auto pattern = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

}  // namespace calc
