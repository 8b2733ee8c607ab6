// vokra-cli run as a user and a script run it: each subcommand as its own
// process on a small set made here, checked by output and exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/dict_test_set.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "trainer_patterns.h"

namespace vokra {
namespace {

struct CliRun {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs vokra-cli with these arguments (no shell between), the input on its
// standard input and a scratch folder as its per-user data folder.
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& home,
              const std::string& input = "") {
  const auto in = home / "stdin", out = home / "stdout", err = home / "stderr";
  std::ofstream(in, std::ios::binary) << input;
  const pid_t child = fork();
  if (child == 0) {
    const int fds[3] = {open(in.c_str(), O_RDONLY), open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                        open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int i = 0; i < 3; ++i)
      if (fds[i] < 0 || dup2(fds[i], i) < 0) _exit(126);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(VOKRA_CLI_PATH)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VOKRA_CLI_PATH, argv.data());
    _exit(127);
  }
  CliRun run;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "set");
    set_ = test::CreateBulkSet(dir_ / "set", {}, 2,
                               {{"dog", "pes", ' ', ' ', "n"},
                                {"dog", "hl\xED" "dat", ' ', ' ', "v"},
                                {"house", "d\xF9m", ' ', ' ', "n"},
                                {"hotel", "hotel", ' ', ' ', "n"}});
    ASSERT_FALSE(set_.empty());
    test::SetShape noIndex;
    noIndex.name = "DECZ";
    noIndex.forwardIndex = false;
    std::filesystem::create_directories(dir_ / "broken");
    noIndexSet_ = test::CreateBulkSet(dir_ / "broken", noIndex, 3, {{"hund", "pes"}});
    notATable_ = (dir_ / "broken" / "FRCZ.DBF").string();
    std::ofstream(notATable_) << "this is a letter, not a table\n";
    std::ofstream(dir_ / "page.html") << "<p>Hello <b>world</b></p>";
  }
  CliRun Run(const std::vector<std::string>& args, const std::string& input = "") {
    return RunCli(args, dir_.path(), input);
  }

  test::ScratchDir dir_;
  std::string set_, noIndexSet_, notATable_;
};

struct Case {
  const char* what;
  std::vector<std::string> args;  // "SET", "NOINDEX", "NOTABLE", "PAGE" stand for the fixtures
  int status;
  std::string out;  // the whole standard output; "~text" when it only has to contain text
  std::string err;  // a text the error output contains ("" when it must be empty)
};

TEST_F(CliTest, SubcommandsPrintWhatTheyFoundAndExitWithTheirStatus) {
  const std::string missing = (dir_ / "set" / "ITCZ.DBF").string();
  const Case cases[] = {
      {"no arguments: the usage", {}, 0, "~usage: vokra-cli COMMAND", ""},
      {"help", {"help"}, 0, "~3 busy", ""},
      {"--help", {"--help"}, 0, "~  lookup SET.DBF", ""},
      {"one command's usage", {"lookup", "--help"}, 0, "~usage: vokra-cli lookup SET.DBF", ""},
      {"help COMMAND", {"help", "search"}, 0, "~usage: vokra-cli search SET.DBF", ""},
      {"unknown command", {"frobnicate"}, 2, "", "unknown command \"frobnicate\""},

      {"lookup", {"lookup", "SET", "--rows", "3", "dog"}, 0,
       "found\t1\n2\tdog\tpes\tn\t\n3\tdog\thlídat\tv\t\n5\thotel\thotel\tn\t\npronunciation\t\n", ""},
      {"lookup, Czech side", {"lookup", "SET", "--direction", "1", "--rows", "1", "dům"}, 0,
       "found\t1\n4\tdům\thouse\tn\t\npronunciation\t\n", ""},
      {"lookup of an empty word", {"lookup", "SET", ""}, 2, "", "usage: lookup"},
      {"lookup of blanks", {"lookup", "SET", "  "}, 2, "", "usage: lookup"},
      {"lookup in a missing set", {"lookup", missing, "dog"}, 2, "", "no such file: " + missing},
      // The engine's message is printed with the text of the English catalog.
      {"lookup without the index", {"lookup", "NOINDEX", "hund"}, 2, "",
       "The dictionary index is missing.\nvokra-cli: cannot open the dictionary set"},
      {"lookup in a file that is no table", {"lookup", "NOTABLE", "chat"}, 2, "",
       "not a readable dictionary table"},

      {"search", {"search", "SET", "ous"}, 0, "4\thouse\tdům\tn\t\n", ""},
      {"search, nothing matches", {"search", "SET", "xyz"}, 1, "", ""},
      {"search --count", {"search", "SET", "--count", "o"}, 0, "count\t4\n", ""},
      {"search in a missing set", {"search", missing, "o"}, 2, "", "no such file"},

      {"phrase in a missing set", {"phrase", missing, "dog"}, 2, "", "no such file: " + missing},
      {"phrase of an empty query", {"phrase", "SET", " "}, 2, "", "usage: phrase"},
      {"phrase --results without phrase tables", {"phrase", "SET", "--results", "dog"}, 2, "",
       "no phrase tables"},

      {"set read", {"set", "read", "SET", "3"}, 0, "3\tdog\thlídat\tv\t\n", ""},
      {"set read past the end", {"set", "read", "SET", "9"}, 1, "", "no record 9"},
      {"set info", {"set", "info", "SET"}, 0, "~records\t5\n", ""},
      {"set write", {"set", "write", "SET", "5", "hotel", "penzion", "n"}, 0, "5\thotel\tpenzion\tn\t\n", ""},
      {"set without a subcommand", {"set"}, 2, "", "usage: set"},

      {"keys", {"keys", "--type", "1", "30", "S31"}, 0, "aS\n", ""},
      {"keys, Czech letters of the number row", {"keys", "--type", "2", "3", "4", "5"}, 0, "ěšč\n", ""},
      {"keys without a layout", {"keys", "30"}, 2, "", "--type"},
      {"html2rtf", {"html2rtf", "PAGE"}, 0, "~{\\rtf1", ""},
      {"html2rtf of a missing page", {"html2rtf", missing}, 2, "", "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    for (auto& a : args) {
      if (a == "SET") a = set_;
      if (a == "NOINDEX") a = noIndexSet_;
      if (a == "NOTABLE") a = notATable_;
      if (a == "PAGE") a = (dir_ / "page.html").string();
    }
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    if (!c.out.empty() && c.out[0] == '~') {
      EXPECT_NE(run.out.find(c.out.substr(1)), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
  }
}

TEST_F(CliTest, EditsOfARecordAnotherProcessHoldsExitBusy) {
  DbContext context;
  context.init();
  DbTable table;
  ASSERT_EQ(table.open(context, set_), 0);
  ASSERT_EQ(table.lock(2), 0);
  CliRun run = Run({"set", "write", set_, "2", "cat", "kočka", "n"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("record 2 is locked by another process"), std::string::npos) << run.err;
  EXPECT_EQ(Run({"set", "delete", set_, "2"}).status, 3);
  EXPECT_EQ(Run({"table", "apply", set_}, "2\tTYPE\tv\n").status, 3);
  table.unlock();
  EXPECT_EQ(Run({"set", "read", set_, "2"}).out, "2\tdog\tpes\tn\t\n");  // nothing was written
  EXPECT_EQ(Run({"set", "write", set_, "2", "cat", "kočka", "n"}).status, 0);

  // Undeleting a deleted pair another process holds: busy, not "not there".
  ASSERT_EQ(Run({"set", "delete", set_, "3"}).status, 0);
  ASSERT_EQ(table.lock(3), 0);
  run = Run({"set", "undelete", set_, "3"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("record 3 is locked by another process"), std::string::npos) << run.err;
  table.unlock();
  run = Run({"set", "undelete", set_, "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Run({"set", "info", set_}).out.find("deleted\t0\n") != std::string::npos, true);
}

}  // namespace
}  // namespace vokra

namespace vokra {
namespace {

TEST_F(CliTest, TrainerAddsThePairReachedAndExportsRows) {
  const auto trainer = dir_ / "trainer";
  std::filesystem::create_directories(trainer);
  std::string error;
  ASSERT_TRUE(make::WritePatternFile(trainer / "SA.TVA", &error)) << error;
  const std::string lesson = (trainer / "TRANSL01.TVA").string();
  CliRun run = Run({"trainer", "add", set_, "--folder", trainer.string(), "house"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "lesson\t" + lesson + "\t32\n");
  run = Run({"trainer", "add", set_, "--folder", trainer.string(), "--direction", "1", "pes"});
  EXPECT_EQ(run.out, "lesson\t" + lesson + "\t33\n");
  EXPECT_EQ(Run({"table", "dump", lesson, "--from", "32", "--count", "2", "--raw"}).out,
            "32\t-\td\\xefm" + std::string(57, ' ') + "\thouse" +  // "ů" in the trainer's set
                std::string(55, ' ') + "\t" + std::string(20, ' ') + "\t" + std::string(20, ' ') +
                "\n33\t-\tpes" + std::string(57, ' ') + "\tdog" + std::string(57, ' ') + "\t" +
                std::string(20, ' ') + "\t" + std::string(20, ' ') + "\n");
  run = Run({"trainer", "add", set_, "--folder", (dir_ / "set").string(), "dog"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("holds neither a lesson nor the pattern file"), std::string::npos) << run.err;

  const std::string notes = (dir_ / "notes.txt").string();
  run = Run({"trainer", "export", "anki", set_, "--out", notes, "--rows", "2", "dog"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "pairs\t2\n");
  EXPECT_EQ(ReadAll(notes),
            "#separator:tab\n#html:false\n#columns:Foreign\tTranslation\tPronunciation\tType\n"
            "dog\tpes\t\tn\ndog\thl\xC3\xAD" "dat\t\tv\n");
  EXPECT_EQ(Run({"trainer", "export", "csv", set_, "--out", notes, "house"}).status, 0);
  EXPECT_EQ(ReadAll(notes), "foreign,translation,pronunciation,type\r\nhouse,d\xC5\xAFm,,n\r\n");
  run = Run({"trainer", "export", "csv", set_, "--out", (dir_ / "no" / "x.csv").string(), "dog"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vokra
