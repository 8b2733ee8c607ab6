#pragma once
// Column values inside record bytes: the text a column shows, and storing a
// text into a column. Character, numeric (N F), date (D, YYYYMMDD) and
// logical columns hold text as stored. Binary columns:
//   I  4-byte little-endian signed integer
//   B  8-byte little-endian IEEE double, shown with the column's decimals
//   Y  currency, 8-byte little-endian integer of ten-thousandths, shown with 2 decimals
//   T  date-time: 4-byte Julian day number, 4-byte milliseconds after midnight,
//      shown as "YYYYMMDDhh:mm:ss" (blank when the day is 0)
#include <string>
#include <string_view>

#include "storage/record_layout.h"

namespace vokra {

// The column text of a record (the whole record, flag byte first).
std::string FieldText(const FieldDescriptor& field, std::string_view record);

// The column's value as an integer: binary columns by value, text columns
// by the leading integer of their text (0 when there is none).
long FieldLong(const FieldDescriptor& field, std::string_view record);

// Stores text into the column of the record. Character, date and logical
// columns: blank padded, cut at the width. Numeric columns: the number is
// written right-aligned with the column's decimals; one that does not fit
// fills the column with '*'. Binary columns: the text is read as a number
// (date-time as YYYYMMDD[hh:mm:ss]). Returns 0, or -1 when the text was cut
// or did not fit, or when a numeric column was given text that is not a
// number (the column is then left as it was). Memo columns are not
// assigned here: kErrStructure.
int AssignFieldText(const FieldDescriptor& field, std::string_view text, std::string* record);

// Julian day number of a Gregorian date, and back.
long JulianDay(int year, int month, int day);
void CivilDate(long julianDay, int* year, int* month, int* day);

}  // namespace vokra
