#pragma once
// Key bytes of the compound index. Character keys are the text, blank padded
// to the key length. Numbers (and dates, as day numbers) are 8-byte IEEE
// doubles stored big-endian with the sign bit flipped for values >= 0 and
// every bit inverted for negatives, so that plain byte order is numeric order.
#include <cstdint>
#include <string>
#include <string_view>

namespace vokra::cdx {

constexpr int kNumericKeyLength = 8;

std::string NumericKey(double value);
double NumericFromKey(std::string_view key);  // 0 when the key is not 8 bytes

// Day number of a calendar date (the Julian day count xBase dates use);
// 0 for an empty or invalid "YYYYMMDD".
long DayNumberFromText(std::string_view yyyymmdd);
// "YYYYMMDD" of a day number, 8 blanks for 0.
std::string TextFromDayNumber(long day);

// Decimal text of a number key as `index walk` prints it: integers without
// a fraction, others with up to 10 significant decimals, no trailing zeros.
std::string FormatNumber(double value);

}  // namespace vokra::cdx
