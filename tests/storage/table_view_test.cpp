// DbField::view: the text str() gives, read in place.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "storage/db_table.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::ScratchDir;

TEST(TableViewTest, ViewReadsWhatStrGives) {
  ScratchDir dir;
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.create(context, (dir / "view.dbf").string(), "NAME C 10,NUL C 6,NUM I 4,AMT N 6.2,FLAG L 1"), 0);
  DbField name(table, "NAME"), nul(table, "NUL"), num(table, "NUM"), amt(table, "AMT"), flag(table, "FLAG");
  ASSERT_EQ(AppendRecord(table,
                         [&] {
                           name.assign("house");
                           nul.assign(std::string("ab\0cd", 5));
                           num.assign("-42");
                           amt.assign("3.5");
                           return flag.assign("T");
                         }),
            0);
  struct Case {
    const char* what;
    DbField* field;
    std::string expected;
  };
  const Case cases[] = {
      {"text, blank padded", &name, "house     "},
      {"text up to a NUL, as a C string reads it", &nul, "ab"},
      {"binary integer, formatted", &num, "-42"},
      {"numeric text as stored", &amt, "  3.50"},
      {"logical as stored", &flag, "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(std::string(c.field->view()), c.expected);
    EXPECT_EQ(std::string(c.field->str()), c.expected);
  }

  DbField moved = std::move(name);
  EXPECT_EQ(std::string(moved.view()), "house     ");
  EXPECT_EQ(name.view(), std::string_view()) << "a moved-from handle reads nothing";
  table.close();
  EXPECT_EQ(moved.view(), std::string_view()) << "a handle of the closed table reads nothing";
  EXPECT_EQ(DbField().view(), std::string_view());
}

}  // namespace
}  // namespace vokra
