// Key expressions evaluated on record bytes that hold any text at all.
#include "storage/cdx/cdx_expression.h"

#include <gtest/gtest.h>

#include "cdx_test_support.h"

namespace vokra {
namespace {

// Date arithmetic with a number read from the record: VAL() of a column can
// give any double (huge, infinite, not a number); a day without a text gives
// the blank date instead of converting an out-of-range number.
TEST(CdxExpressionTest, DatePlusAnyNumberFromTheRecord) {
  test::MemoryRecords records({{"D", 'D', 8}, {"T", 'C', 24}});
  std::string error;
  auto expression = CdxExpression::compile("DTOS(D+VAL(T))", records.layout, &error);
  ASSERT_TRUE(expression) << error;
  const std::string blank(8, ' ');
  const struct {
    const char* text;
    std::string shown;
  } cases[] = {
      {"1", "20240301"},           {"-29", "20240131"},      {"1e300", blank},
      {"-1e300", blank},           {"9.3e18", blank},        {"-9.3e18", blank},
      {"inf", blank},              {"-inf", blank},          {"nan", blank},
      {"3000000", blank},          {"-2460369", blank},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const long recno = records.append({"20240229", c.text});
    EXPECT_EQ(expression->evaluate(records.rows[recno - 1]).text, c.shown);
  }
}

}  // namespace
}  // namespace vokra
