// vokra-cli table info|dump|create|apply, run as scripts run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "dbf_test_support.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

std::filesystem::path CliPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "cli" /
         "vokra-cli";
}

struct CliRun {
  int status;
  std::string out;
};

CliRun Cli(const std::string& args, const std::string& input = "") {
  test::ScratchDir scratch;
  test::WriteBytes(scratch / "in", input);
  const std::string command =
      "'" + CliPath().string() + "' " + args + " < '" + (scratch / "in").string() + "' 2>/dev/null";
  CliRun run{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(TableCliTest, CreateApplyInfoDump) {
  if (!std::filesystem::exists(CliPath())) GTEST_SKIP() << "vokra-cli is not built";
  test::ScratchDir dir;
  const std::string table = "'" + (dir / "t.dbf").string() + "'";
  CliRun r = Cli("table create " + table + " --columns 'ANGL C 8,CSKY C 6,N N 5.1'",
              "dog,pes,3\n\"a, \"\"b\"\"\",\xc5\xa1kola,-2.25\ncat\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Cli("table create " + table + " --columns 'A C 1'").status, 2);  // exists already

  r = Cli("table apply " + table, "2\tANGL\tzebra\n0\tCSKY\t\\x9a\\\\\\t\n1\t*\t1\n9\tANGL\tx\n");
  EXPECT_EQ(r.status, 1);  // record 9 is not there; the other edits went through
  EXPECT_EQ(r.out, "appended\t4\n");
  EXPECT_EQ(Cli("table apply " + table, "x\n").status, 2);
  EXPECT_EQ(Cli("table apply " + table, "1\t*\t2\n").status, 2);

  r = Cli("table info " + table);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "records\t4\ndeleted\t1\nfield\tANGL\tC\t8\t0\nfield\tCSKY\tC\t6\t0\nfield\tN\tN\t5\t1\n");
  r = Cli("table dump " + table);
  EXPECT_EQ(r.out,
            "1\t*\tdog     \tpes   \t  3.0\n"
            "2\t-\tzebra   \t\xc5\xa1kola \t -2.3\n"
            "3\t-\tcat     \t      \t     \n"
            "4\t-\t        \t\xc5\xa1\\\t   \t     \n");
  r = Cli("table dump " + table + " --raw --from 2 --count 1");
  EXPECT_EQ(r.out, "2\t-\tzebra   \t\\x9akola \t -2.3\n");
  r = Cli("table dump " + table + " --raw --from 4");
  EXPECT_EQ(r.out, "4\t-\t        \t\\x9a\\\\\\t   \t     \n");
  EXPECT_EQ(Cli("table dump " + table + " --from 9").out, "");

  test::WriteBytes(dir / "bad.dbf", "\x03junk");
  EXPECT_EQ(Cli("table info '" + (dir / "bad.dbf").string() + "'").status, 2);
  EXPECT_EQ(Cli("table dump '" + (dir / "none.dbf").string() + "'").status, 2);
  EXPECT_EQ(Cli("table frobnicate").status, 2);
}

}  // namespace
}  // namespace vokra
