/*
 * Computes the expected value, refusal and captions that the fuzzers compare the real code with.
 * StrToInt strips the head with a regular expression, adds up the digits in unbounded integers,
 * and only then applies the limit and folds the result into 32 bits.
 */
#include "model.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <regex>

namespace model {
namespace {

using Big = boost::multiprecision::cpp_int;

// Blanks and tabs, an optional sign, and an optional base prefix; whatever
// follows must be the digits.
const std::regex kHead(R"(^[ \t]*([+-]?)(\$|x|X|%|&|0[xX])?)");

int BaseOf(const std::string& prefix) {
  if (prefix.empty()) return 10;
  if (prefix == "%") return 2;
  if (prefix == "&") return 8;
  return 16;
}

// Letters above F are not lowered but are not in the digit list either, so G is refused in any
// base.
std::optional<int> DigitIn(char c, int base) {
  static const std::string kDigits = "0123456789abcdef";
  const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
  const auto position = kDigits.find(lower);
  if (position == std::string::npos || static_cast<int>(position) >= base) return std::nullopt;
  return static_cast<int>(position);
}

}  // namespace

std::optional<std::int32_t> StrToInt(std::string_view text) {
  if (text.empty() || text.size() > 255) return std::nullopt;
  const std::string whole(text);
  std::smatch head;
  // Every part of the pattern is optional, so the search always matches, if only with an empty
  // head.
  std::regex_search(whole, head, kHead);
  const bool negative = head[1] == "-";
  const int base = BaseOf(head[2]);

  // A NUL ends the text; the digits before it still have to be there.
  std::string digits = head.suffix();
  if (digits.empty()) return std::nullopt;
  digits = digits.substr(0, digits.find('\0'));
  if (digits.empty()) return std::nullopt;

  Big value = 0;
  for (const char c : digits) {
    const std::optional<int> digit = DigitIn(c, base);
    if (!digit) return std::nullopt;
    value = value * base + *digit;
  }
  const Big two_to_31 = Big(1) << 31;
  // Only decimal limits depend on the sign: -2147483648 passes, 2147483648 does not.
  const Big limit = base != 10 ? (Big(1) << 32) - 1 : negative ? two_to_31 : two_to_31 - 1;
  if (value > limit) return std::nullopt;

  // The modulo matters for a negated zero, where 2^32 - 0 has to come back to 0. For -$80000000
  // the pattern is 2^31, which the next line turns into -2^31.
  Big pattern = (negative ? (Big(1) << 32) - value : value) % (Big(1) << 32);
  if (pattern >= two_to_31) pattern -= Big(1) << 32;
  return static_cast<std::int32_t>(pattern);
}

std::string RefusalOf(std::string_view text) {
  return "\"" + std::string(text) + "\" is an invalid integer";
}

Captions CaptionsOf(std::int32_t a, std::int32_t b, std::int32_t c) {
  const Big volume = Big(a) * b * c;
  // Widening the first factor of each product keeps it exact: 2147483647, 2 and 1 give
  // 12884901886.
  const Big surface = (Big(a) * b + Big(a) * c + Big(b) * c) * 2;
  return {"Objem valca je" + volume.str(), "Obsah kváadra je" + surface.str()};
}

}  // namespace model
