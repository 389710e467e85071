#pragma once

// The conversions the benchmarks time and count, on the same values: the entry
// conversion against std::from_chars on the decimal entries, and the caption
// formatting against std::to_chars into a std::string on the volumes that fit
// 64 bits (the widest has no standard counterpart).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "calc/convert_error.h"
#include "calc/int_to_str.h"
#include "calc/str_to_int.h"

namespace bench {

inline constexpr std::string_view kEntries[] = {"2",         "  42", "2147483647", "-2147483648",
                                                "$FFFFFFFF", "%101", "12a"};
inline constexpr std::string_view kDecimalEntries[] = {"2", "42", "2147483647", "-2147483648"};

// Volumes as the captions get them: small, past 32 bits, and the widest.
inline const calc::WideInt kVolumes[] = {24, calc::WideInt(4294967294LL),
                                         calc::WideInt(-9223372036854775807LL) * 1073741824};
// The same volumes as std::to_chars takes them, those that fit 64 bits.
inline const long long kVolumesWithin64Bits[] = {static_cast<long long>(kVolumes[0]),
                                                 static_cast<long long>(kVolumes[1])};

// The two comparisons: a conversion against the standard library's counterpart
// on the same values. Both benchmark programs name their cases from here
// (CaseName), and conversion_instructions prints them for bench/report.py,
// which pairs the cases and heads its tables by them.
struct Comparison {
  const char* values;  // what the cases convert
  const char* conversion;
  const char* conversion_heading;
  const char* standard;
  const char* standard_heading;
  const char* beyond;  // why a value has no standard counterpart
};
inline constexpr Comparison kEntryComparison = {"entry",        "BM_StrToInt",     "StrToInt",
                                                "BM_FromChars", "std::from_chars", "not decimal"};
inline constexpr Comparison kVolumeComparison = {
    "volume",     "BM_IntToStrWide", "caption formatting",
    "BM_ToChars", "std::to_chars",   "beyond 64 bits"};

// The name of the case of `name` on its value number `index`.
inline std::string CaseName(const char* name, std::size_t index) {
  return std::string(name) + '/' + std::to_string(index);
}

inline std::int32_t ConvertEntry(std::string_view entry) {
  try {
    return calc::StrToInt(entry);
  } catch (const calc::EConvertError&) {
    return 0;
  }
}

inline std::int32_t FromChars(std::string_view entry) {
  std::int32_t value = 0;
  std::from_chars(entry.data(), entry.data() + entry.size(), value);
  return value;
}

inline std::string FormatVolume(const calc::WideInt& volume) { return calc::IntToStr(volume); }

inline std::string ToChars(long long volume) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), volume).ptr;
  return std::string(digits, end);
}

}  // namespace bench
