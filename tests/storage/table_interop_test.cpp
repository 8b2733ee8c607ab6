// Tables written by us read right in independent software (python3-dbf).
#include <gtest/gtest.h>

#include <cstdio>

#include "dbf_test_support.h"
#include "storage/db_table.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

std::string RunCommand(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  *status = ::pclose(pipe);
  return out;
}

bool PythonDbfAvailable() {
  int status = -1;
  RunCommand("/usr/bin/python3 -c 'import dbf' 2>/dev/null", &status);
  return status == 0;
}

TEST(TableInteropTest, PythonDbfReadsOurRows) {
  if (!PythonDbfAvailable()) GTEST_SKIP() << "python3-dbf is not installed";
  test::ScratchDir dir;
  const std::string path = (dir / "lesson.dbf").string();
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.create(context, path, "WORD C 20,COUNT N 7.2,SEEN D 8,OK L 1"), 0);
  struct Row {
    const char* word;  // code page 1250
    const char* count;
    const char* seen;
    const char* ok;
  };
  const Row rows[] = {{"\x9akola", "12.5", "20240229", "T"},
                      {"\xe8" "aj s citr\xf3nem", "-3", "19991231", "F"},
                      {"", "", "", ""}};
  for (const Row& row : rows)
    ASSERT_EQ(AppendRecord(table, [&] {
                DbField(table, "WORD").assign(row.word);
                DbField(table, "COUNT").assign(row.count);
                DbField(table, "SEEN").assign(row.seen);
                return DbField(table, "OK").assign(row.ok);
              }),
              0);
  ASSERT_EQ(table.go(2), 0);
  ASSERT_EQ(LockedWrite(table, [&] { return table.deleteRecord(); }), 0);
  table.close();

  const std::string script =
      "import dbf\n"
      "t = dbf.Table('" + path + "')\n"
      "t.open()\n"
      "print(len(t))\n"
      "for r in t:\n"
      "    print('|'.join([str(dbf.is_deleted(r)), r[0].rstrip(), str(r[1]), str(r[2]), str(r[3])]))\n";
  int status = -1;
  const std::string out = RunCommand("/usr/bin/python3 -c \"" + script + "\" 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out,
            "3\n"
            "False|\xc5\xa1kola|12.5|2024-02-29|True\n"
            "True|\xc4\x8d" "aj s citr\xc3\xb3nem|-3.0|1999-12-31|False\n"
            "False||None|None|None\n");
}

}  // namespace
}  // namespace vokra
