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
  for (std::size_t i = 0; i < 10; ++i) values['0' + i] = static_cast<unsigned char>(i);
  for (std::size_t i = 0; i < 6; ++i) {
    values['A' + i] = static_cast<unsigned char>(10 + i);
    values['a' + i] = static_cast<unsigned char>(10 + i);
  }
  return values;
}();

// Kept out of line, so that building the message costs the accepted texts nothing.
[[noreturn, gnu::noinline]] void Refuse(std::string_view text) {
  throw EConvertError('"' + std::string(text) + "\" is an invalid integer");
}

// Reads the base prefix at p, if there is one, and moves p past it.
unsigned ReadBase(const char*& p, const char* end) {
  if (p == end) return 10;
  switch (*p) {
    case '$':
    case 'x':
    case 'X':
      p += 1;
      return 16;
    case '%':
      p += 1;
      return 2;
    case '&':
      p += 1;
      return 8;
    case '0':
      if (end - p > 1 && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        return 16;
      }
      return 10;
    default:
      return 10;
  }
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  if (text.empty() || text.size() > kMaxLength) Refuse(text);
  const char* p = text.data();
  const char* const end = p + text.size();

  while (p < end && (*p == ' ' || *p == '\t')) ++p;

  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) {
    negative = *p == '-';
    ++p;
  }

  const unsigned base = ReadBase(p, end);
  if (p == end) Refuse(text);

  const std::uint64_t ceiling = base != 10 ? kMaxPattern
                                : negative ? kMaxNegativeDecimal
                                           : kMaxPositiveDecimal;
  const char* const first_digit = p;
  // Held at or below the ceiling after every digit, so 64 bits never wrap, and
  // leading zeros add nothing to the value, so they never count towards it.
  std::uint64_t value = 0;
  for (; p < end; ++p) {
    const unsigned digit = kDigitValues[static_cast<unsigned char>(*p)];
    if (digit >= base) {
      // A NUL ends the text, provided a digit came before it.
      if (*p != '\0' || p == first_digit) Refuse(text);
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
