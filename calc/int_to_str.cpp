#include "calc/int_to_str.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace calc {
namespace {

// Wide values are written in pieces of 19 decimal digits, the most that fit a
// 64-bit word, so that std::to_chars does the digit work.
constexpr std::uint64_t kPiece = 10'000'000'000'000'000'000u;
constexpr int kPieceDigits = 19;

template <class Integer>
std::string Decimal(Integer value) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return std::string(digits, end);
}

char* WritePiece(char* out, std::uint64_t piece) {
  char digits[kPieceDigits];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), piece).ptr;
  out = std::fill_n(out, kPieceDigits - (end - digits), '0');
  return std::copy(digits, end, out);
}

}  // namespace

std::string IntToStr(std::int32_t value) { return Decimal(value); }

std::string IntToStr(const WideInt& value) {
  // Most boxes' results fit 64 bits.
  static const WideInt kMin64 = std::numeric_limits<std::int64_t>::min();
  static const WideInt kMax64 = std::numeric_limits<std::int64_t>::max();
  if (value >= kMin64 && value <= kMax64) return Decimal(static_cast<std::int64_t>(value));

  std::array<std::uint64_t, 3> pieces{};  // 128 bits need at most 39 digits
  std::size_t count = 0;
  WideInt rest = abs(value);
  do {
    WideInt quotient, piece;
    divide_qr(rest, WideInt{kPiece}, quotient, piece);
    pieces[count++] = static_cast<std::uint64_t>(piece);
    rest = quotient;
  } while (rest != 0);

  char text[1 + 3 * kPieceDigits];
  char* end = text;
  if (value < 0) *end++ = '-';
  end = std::to_chars(end, std::end(text), pieces[--count]).ptr;
  while (count > 0) end = WritePiece(end, pieces[--count]);
  return std::string(text, end);
}

}  // namespace calc
