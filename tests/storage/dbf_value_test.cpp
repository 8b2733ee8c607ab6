// Column text and assignment for every column type.
#include "storage/dbf/dbf_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "storage/db_table.h"

namespace vokra {
namespace {

struct AssignCase {
  char type;
  int length, decimals;
  const char* text;
  int result;          // of AssignFieldText
  const char* shown;   // FieldText afterwards
};

TEST(DbfValueTest, AssignAndShowEveryType) {
  const AssignCase cases[] = {
      {'C', 5, 0, "abc", 0, "abc  "},
      {'C', 5, 0, "abcdefgh", -1, "abcde"},  // cut at the width
      {'C', 5, 0, "", 0, "     "},
      {'N', 8, 2, "3.5", 0, "    3.50"},
      {'N', 8, 2, " -12.345 ", 0, "  -12.35"},
      {'N', 8, 2, "-0.001", 0, "    0.00"},  // no negative zero
      {'N', 5, 1, "-2.25", 0, " -2.3"},       // halves round away from zero
      {'N', 5, 1, "0.05", 0, "  0.1"},
      {'N', 5, 0, "123456", -1, "*****"},   // does not fit: the overflow mark, never a cut number
      {'N', 5, 0, "12abc", -1, "    7"},    // not a number: left as it was
      {'N', 5, 0, "", 0, "     "},
      {'F', 10, 3, "1e3", 0, "  1000.000"},
      {'D', 8, 0, "20240229", 0, "20240229"},
      {'L', 1, 0, "T", 0, "T"},
      {'I', 4, 0, "-2147483648", 0, "-2147483648"},
      {'I', 4, 0, "2147483648", -1, "7"},
      {'I', 4, 0, "42", 0, "42"},
      {'B', 8, 3, "2.5", 0, "2.500"},
      {'B', 8, 0, "-7.6", 0, "-8"},
      {'Y', 8, 4, "12.345", 0, "12.35"},  // currency shows 2 decimals
      {'Y', 8, 4, "-0.005", 0, "-0.01"},
      {'Y', 8, 4, "1234567.8", 0, "1234567.80"},
      {'T', 8, 0, "20240229", 0, "2024022900:00:00"},
      {'T', 8, 0, "1999123123:59:58", 0, "1999123123:59:58"},
      {'T', 8, 0, "20230229", -1, "7"},  // no such day: left as it was
      {'T', 8, 0, "", 0, "                "},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + " " + c.text);
    FieldDescriptor f{"X", c.type, c.length, c.decimals, 1, 0};
    std::string record(1 + c.length, ' ');
    // A known earlier value, to see that failed assignments keep it.
    ASSERT_EQ(AssignFieldText(f, "7", &record), c.type == 'T' ? -1 : 0);
    if (c.type == 'T') AssignFieldText(f, "", &record);
    const int rc = AssignFieldText(f, c.text, &record);
    EXPECT_EQ(rc, c.result);
    std::string shown = FieldText(f, record);
    if (c.type == 'T' && std::string(c.shown) == "7") {
      EXPECT_EQ(shown, std::string(16, ' '));
    } else if ((c.type == 'I' || c.type == 'N') && std::string(c.shown) == "7") {
      EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), "7");
    } else {
      EXPECT_EQ(shown, c.shown);
    }
  }
}

TEST(DbfValueTest, IntegersOfColumns) {
  FieldDescriptor n{"N", 'N', 10, 2, 1, 0}, y{"Y", 'Y', 8, 4, 1, 0}, c{"C", 'C', 6, 0, 1, 0};
  std::string record(11, ' ');
  AssignFieldText(n, "-42.99", &record);
  EXPECT_EQ(FieldLong(n, record), -42);
  AssignFieldText(y, "99.9999", &record);
  EXPECT_EQ(FieldLong(y, record), 99);
  AssignFieldText(c, "abc", &record);
  EXPECT_EQ(FieldLong(c, record), 0);
}

TEST(DbfValueTest, CurrencyRoundsToCentsUpToTheLimitsOfItsStorage) {
  // Raw ten-thousandths as a hostile file may hold them, the 64-bit limits included.
  const struct {
    std::int64_t raw;
    const char* shown;
  } cases[] = {
      {49, "0.00"},
      {50, "0.01"},
      {-50, "-0.01"},
      {-49, "0.00"},
      {std::numeric_limits<std::int64_t>::max(), "922337203685477.58"},
      {std::numeric_limits<std::int64_t>::max() - 57, "922337203685477.58"},  // ...750 rounds up
      {std::numeric_limits<std::int64_t>::max() - 58, "922337203685477.57"},
      {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"},
      {std::numeric_limits<std::int64_t>::min() + 58, "-922337203685477.58"},  // ...750 rounds away
      {std::numeric_limits<std::int64_t>::min() + 59, "-922337203685477.57"},
  };
  const FieldDescriptor y{"Y", 'Y', 8, 4, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    std::string record(9, ' ');
    for (int i = 0; i < 8; ++i) record[1 + i] = static_cast<char>(std::uint64_t(c.raw) >> (8 * i));
    EXPECT_EQ(FieldText(y, record), c.shown);
    EXPECT_EQ(FieldLong(y, record), c.raw / 10000);
  }
}

TEST(DbfValueTest, JulianDaysRoundTrip) {
  EXPECT_EQ(JulianDay(2000, 1, 1), 2451545);
  for (long day : {1721426L, 2299161L, 2451545L, 2460000L, 5373484L}) {
    int y, m, d;
    CivilDate(day, &y, &m, &d);
    EXPECT_EQ(JulianDay(y, m, d), day);
  }
}

TEST(DbfValueTest, MemoColumnsAreNotAssignedInPlace) {
  FieldDescriptor memo{"M", 'M', 10, 0, 1, 0};
  std::string record(11, ' ');
  EXPECT_EQ(AssignFieldText(memo, "text", &record), kErrStructure);
  EXPECT_EQ(record, std::string(11, ' '));
}

}  // namespace
}  // namespace vokra
