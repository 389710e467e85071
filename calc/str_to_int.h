#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

// Reads a signed 32-bit integer from an entry's UTF-8 text.
//
// Accepts leading blanks and tabs, one sign, and a base prefix: $, x or X, 0x or
// 0X for hexadecimal, % for binary, & for octal, none for decimal. Decimal texts
// must lie in -2147483648..2147483647; the other bases take any 32-bit pattern,
// so $FFFFFFFF reads as -1. Anything after the digits, including a blank, is an
// error, and so is a text longer than 255 bytes.
//
// Throws EConvertError with the message `"<text>" is an invalid integer`.
std::int32_t StrToInt(std::string_view text);

}  // namespace calc
