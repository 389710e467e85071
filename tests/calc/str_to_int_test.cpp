/*
 * Checks the text-to-integer conversion from two tables and a few direct calls. Rows of accepted
 * text are compared with the value returned; rows of refused text must throw EConvertError with a
 * message that quotes the whole input. Many rows come in pairs on either side of a limit, such as
 * 255 and 256 characters, so a change to one table often needs its counterpart in the other. The
 * last test passes views into longer literals, which the tables cannot do because they store each
 * text as a string of its own.
 */
#include "calc/str_to_int.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/convert_error.h"
#include "table.h"
#include "throws_with_message.h"

namespace calc {
namespace {

using table::PrintTo;

using namespace std::string_literals;

struct Accepted {
  table::Tag tag;
  // A std::string and not a C string, so that a row can hold a NUL and text after it.
  std::string text;
  // Signed 32 bits. Hexadecimal, binary and octal digits fill the bit pattern, so a value with the
  // top bit set is negative here.
  std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReadsTheValue) {
  // The quotes make leading blanks and tabs visible in a failure message.
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The sign is applied after the 32-bit pattern is read: "-$FFFFFFFF" is -1 negated, so 1, while
// "-$80000000" negates the lowest value and wraps back to it. Leading zeros don't count towards
// the digit limits but do count towards the length: 253 of them and "12" make 255 characters, the
// longest text taken. The s suffix keeps the NUL and what follows it in the string; without it the
// text would end at the NUL. The lowest value is written as -2147483647 - 1 because 2147483648
// does not fit an int.
const Accepted kAccepted[] = {
    {"digit", "7", 7},
    {"zero", "0", 0},
    {"minus_zero", "-0", 0},
    {"plus", "+7", 7},
    {"minus", "-6", -6},
    {"leading_blanks", "  42", 42},
    {"leading_tab", "\t42", 42},
    {"blanks_and_tabs_before_sign", " \t -12", -12},
    {"decimal_max", "2147483647", 2147483647},
    {"decimal_min", "-2147483648", -2147483647 - 1},
    {"plus_decimal_max", "+2147483647", 2147483647},
    {"leading_zeros_do_not_count_towards_limits", "00000000000012", 12},
    {"zeros_only_keep_the_last", "000", 0},
    {"dollar_hex", "$1F", 31},
    {"lowercase_hex_digits", "$ff", 255},
    {"every_capital_hex_letter", "$ABCDEF", 0xABCDEF},
    {"every_small_hex_letter", "$abcdef", 0xABCDEF},
    {"x_hex", "x1F", 31},
    {"capital_x_hex", "X1F", 31},
    {"zero_x_hex", "0x10", 16},
    {"minus_zero_capital_x_hex", "-0X10", -16},
    {"hex_all_ones_is_minus_one", "$FFFFFFFF", -1},
    {"hex_sign_bit", "$80000000", -2147483647 - 1},
    {"minus_hex_all_ones_is_one", "-$FFFFFFFF", 1},
    {"minus_hex_sign_bit", "-$80000000", -2147483647 - 1},
    {"hex_leading_zero_beyond_eight_digits", "$0FFFFFFFF", -1},
    {"dollar_then_zero", "$0", 0},
    {"binary", "%101", 5},
    {"binary_all_ones", "%11111111111111111111111111111111", -1},
    {"octal", "&17", 15},
    {"octal_max", "&37777777777", -1},
    {"dollar_hex_after_zero_x_digit", "0x0", 0},
    {"length_255_with_leading_blanks", std::string(253, ' ') + "12", 12},
    {"length_255_with_leading_zeros", std::string(253, '0') + "12", 12},
    {"nul_ends_the_text",
     "5\0"
     "9"s,
     5},
    {"nul_after_skipped_zero_reads_zero",
     "0\0"
     "9"s,
     0},
    {"nul_after_hex_zero_reads_zero", "$0\0"s, 0},
};

// googletest needs the names of the rows to be unique within a suite, so a new row needs a tag not
// yet used in its table.
INSTANTIATE_TEST_SUITE_P(Rules, StrToIntAccepts, testing::ValuesIn(kAccepted), table::TagName());

struct Rejected {
  table::Tag tag;
  std::string text;
  std::string message;  // the refused text quoted exactly as typed
};

class StrToIntRejects : public testing::TestWithParam<Rejected> {};

TEST_P(StrToIntRejects, WithTheTextQuotedAsTyped) {
  const std::string& text = GetParam().text;
  // The call is wrapped in a lambda so that the matcher makes it and can catch what it throws.
  EXPECT_THAT([&] { StrToInt(text); }, ThrowsWithMessage<EConvertError>(GetParam().message));
}

// Overflow rows are chosen to expose wrapping: 4294967299 is 2^32 + 3 and would come out as 3, and
// "$100000000" and "&40000000000" are both 2^32 and would come out as 0. The colon follows '9' in
// ASCII, so it catches a digit range that is one too wide. A NUL ends the text, so it is refused
// where no digit came before it. Literals are split after "\xA0" because a hex escape would
// otherwise take in the digits that follow.
const Rejected kRejected[] = {
    {"empty", "", R"("" is an invalid integer)"},
    {"blanks_only", "   ", R"("   " is an invalid integer)"},
    {"trailing_blank", "42 ", R"("42 " is an invalid integer)"},
    {"blanks_around_and_between_digits", " 1 2 ", R"(" 1 2 " is an invalid integer)"},
    {"blank_after_sign", "- 5", R"("- 5" is an invalid integer)"},
    // Only blanks and tabs are skipped: no other white space, as isspace would.
    {"newline_before_digits", "\n42", "\"\n42\" is an invalid integer"},
    {"carriage_return_before_digits", "\r42", "\"\r42\" is an invalid integer"},
    {"vertical_tab_before_digits", "\v42", "\"\v42\" is an invalid integer"},
    {"form_feed_before_digits", "\f42", "\"\f42\" is an invalid integer"},
    {"no_break_space_before_digits",
     "\xC2\xA0"
     "42",
     "\"\xC2\xA0"
     "42\" is an invalid integer"},
    {"lone_minus", "-", R"("-" is an invalid integer)"},
    {"lone_plus", "+", R"("+" is an invalid integer)"},
    {"two_signs", "+-7", R"("+-7" is an invalid integer)"},
    {"double_minus", "--7", R"("--7" is an invalid integer)"},
    {"decimal_point", "1.5", R"("1.5" is an invalid integer)"},
    {"thousands_separator", "1,000", R"("1,000" is an invalid integer)"},
    {"letters", "abc", R"("abc" is an invalid integer)"},
    {"hex_digit_in_decimal", "12a", R"("12a" is an invalid integer)"},
    {"decimal_over_max", "2147483648", R"("2147483648" is an invalid integer)"},
    {"decimal_under_min", "-2147483649", R"("-2147483649" is an invalid integer)"},
    {"decimal_wraps_a_32_bit_accumulator", "4294967299", R"("4294967299" is an invalid integer)"},
    {"decimal_far_over", "99999999999999999999", R"("99999999999999999999" is an invalid integer)"},
    {"hex_nine_digits", "$100000000", R"("$100000000" is an invalid integer)"},
    {"minus_hex_nine_digits", "-$100000000", R"("-$100000000" is an invalid integer)"},
    {"binary_33_digits", "%100000000000000000000000000000000",
     R"("%100000000000000000000000000000000" is an invalid integer)"},
    {"octal_over_32_bits", "&40000000000", R"("&40000000000" is an invalid integer)"},
    {"digit_beyond_binary", "%102", R"("%102" is an invalid integer)"},
    {"digit_beyond_octal", "&8", R"("&8" is an invalid integer)"},
    {"lone_dollar", "$", R"("$" is an invalid integer)"},
    {"lone_x", "x", R"("x" is an invalid integer)"},
    {"lone_zero_x", "0x", R"("0x" is an invalid integer)"},
    {"prefix_only_at_start", "00x10", R"("00x10" is an invalid integer)"},
    {"two_prefixes", "$$1", R"("$$1" is an invalid integer)"},
    {"sign_after_prefix", "$-1", R"("$-1" is an invalid integer)"},
    {"g_is_no_hex_digit", "$1G", R"("$1G" is an invalid integer)"},
    {"colon_after_nine_is_no_hex_digit", "$1:", R"("$1:" is an invalid integer)"},
    {"length_256_with_leading_blanks", std::string(254, ' ') + "12",
     '"' + std::string(254, ' ') + "12\" is an invalid integer"},
    {"length_256_with_leading_zeros", std::string(254, '0') + "12",
     '"' + std::string(254, '0') + "12\" is an invalid integer"},
    {"fullwidth_digit", "\xEF\xBC\x91", "\"\xEF\xBC\x91\" is an invalid integer"},
    {"arabic_indic_digit", "\xD9\xA1", "\"\xD9\xA1\" is an invalid integer"},
    {"lone_nul", "\0"s, "\"\0\" is an invalid integer"s},
    {"nul_after_sign", "-\0"s, "\"-\0\" is an invalid integer"s},
    {"nul_after_prefix", "$\0"s, "\"$\0\" is an invalid integer"s},
    {"nul_after_blank", " \0"s, "\" \0\" is an invalid integer"s},
};

INSTANTIATE_TEST_SUITE_P(Rules, StrToIntRejects, testing::ValuesIn(kRejected), table::TagName());

// A caller may hand over part of a longer text: what lies past the end of the
// part is never read, neither a digit nor a base prefix.
TEST(StrToInt, ReadsNothingPastTheEndOfItsText) {
  // The view shares the literal's memory, so '3' still lies right behind the part; a std::string
  // copy would have a NUL there and hide an overrun.
  const std::string_view digits = "123";
  EXPECT_EQ(StrToInt(digits.substr(0, 2)), 12);
  // Reading on after the sign would find "$5" and give -5.
  const std::string_view sign_before_a_prefix = "-$5";
  EXPECT_THAT([&] { StrToInt(sign_before_a_prefix.substr(0, 1)); },
              ThrowsWithMessage<EConvertError>(R"("-" is an invalid integer)"));
  // Skipping blanks must stop at the end of the view, or the 7 would be reached.
  const std::string_view blanks_before_a_digit = "  7";
  EXPECT_THAT([&] { StrToInt(blanks_before_a_digit.substr(0, 1)); },
              ThrowsWithMessage<EConvertError>(R"(" " is an invalid integer)"));
  // Here the blanks fill the whole part, and looking for a sign after them would find "-5".
  const std::string_view blanks_before_a_sign = "  -5";
  EXPECT_THAT([&] { StrToInt(blanks_before_a_sign.substr(0, 2)); },
              ThrowsWithMessage<EConvertError>(R"("  " is an invalid integer)"));
}

}  // namespace
}  // namespace calc
