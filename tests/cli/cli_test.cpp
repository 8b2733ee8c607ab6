// vokra-cli run as a user and a script run it: each subcommand as its own
// process on a small set made here, checked by output and exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/dict_test_set.h"
#include "dictionary/forms/phonetic.h"
#include "grammar_writer.h"
#include "session/list_rows.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "session/word_lookup.h"
#include "storage/db_table.h"
#include "support/child_process.h"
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
// standard input and a scratch folder as its per-user data folder; prepare
// (when given) runs in the child just before the program starts.
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& home,
              const std::string& input = "", const std::function<void()>& prepare = {}) {
  const auto in = home / "stdin", out = home / "stdout", err = home / "stderr";
  std::ofstream(in, std::ios::binary) << input;
  const pid_t child = fork();
  if (child == 0) {
    const int fds[3] = {open(in.c_str(), O_RDONLY), open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                        open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int i = 0; i < 3; ++i)
      if (fds[i] < 0 || dup2(fds[i], i) < 0) _exit(126);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    if (prepare) prepare();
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

// Run in the child before the program starts: drops root to "nobody", so
// that file permissions apply (an ordinary user's own files are chmodded).
void AsOrdinaryUser() {
  if (geteuid() != 0) return;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(125);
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
  CliRun Run(const std::vector<std::string>& args, const std::string& input = "",
             const std::function<void()>& prepare = {}) {
    return RunCli(args, dir_.path(), input, prepare);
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

// Editing locked by TRNLOCK=on, and a set the user may only read: every
// change is refused with the catalog's message, exit 2, and nothing is
// written; a write that goes through prints the record as stored.
TEST_F(CliTest, ChangesOfASetThatMayNotBeChangedAreRefused) {
  const std::string refused = "This dictionary cannot be changed";
  const auto locked = [] { setenv("TRNLOCK", "On", 1); };
  const auto asReader = AsOrdinaryUser;
  const std::vector<std::vector<std::string>> changes = {{"set", "write", set_, "2", "cat", "kočka", "n"},
                                                         {"set", "write", set_, "0", "cat", "kočka", "n"},
                                                         {"set", "delete", set_, "2"},
                                                         {"set", "undelete", set_, "2"}};
  const std::string before = Run({"set", "info", set_}).out;
  std::filesystem::permissions(set_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  for (const auto& prepare : {std::function<void()>(locked), std::function<void()>(asReader)}) {
    for (const auto& change : changes) {
      SCOPED_TRACE(change[1] + " " + change[3]);
      const CliRun run = Run(change, "", prepare);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(refused), std::string::npos) << run.err;
    }
  }
  std::filesystem::permissions(set_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_EQ(Run({"set", "info", set_}).out, before);
  EXPECT_EQ(Run({"set", "read", set_, "2"}).out, "2\tdog\tpes\tn\t\n");
  const CliRun added = Run({"set", "write", set_, "0", "cat", "kočka", "n"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "6\tcat\tkočka\tn\t\n");
}

// A set's index whose header (its list of tags) is gone: re-indexing
// knows the set's tags, for one index named or for both.
TEST_F(CliTest, ReindexRebuildsASetIndexWhoseHeaderIsGone) {
  const std::string base = set_.substr(0, set_.size() - 4);
  const std::string forward = base + ".CDX";
  const std::string reverse = (std::filesystem::path(set_).parent_path() / "CZEN.CDX").string();
  const auto loseHeader = [](const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write(std::string(1024, '\0').data(), 1024);
  };
  const std::string found = "found\t1\n2\tdog\tpes\tn\t\n";
  loseHeader(forward);
  EXPECT_EQ(Run({"lookup", set_, "--rows", "1", "dog"}).status, 2);
  CliRun run = Run({"index", "reindex", set_, forward});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "ANGL\t5 keys\n");
  EXPECT_EQ(Run({"lookup", set_, "--rows", "1", "dog"}).out.substr(0, found.size()), found);

  loseHeader(forward);
  loseHeader(reverse);
  run = Run({"index", "reindex", set_});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, forward + "\nANGL\t5 keys\n" + reverse + "\nCSKY\t5 keys\n");
  EXPECT_EQ(Run({"lookup", set_, "--rows", "1", "dog"}).out.substr(0, found.size()), found);
  EXPECT_EQ(Run({"lookup", set_, "--direction", "1", "--rows", "1", "dům"}).status, 0);
}

// A set on a disk with room for a few bytes only: adding a pair says the
// disk is full, naming the file, and adds nothing.
TEST_F(CliTest, APairTheDiskCannotTakeIsRefusedWithItsReason) {
  const std::filesystem::path disk = dir_ / "disk";
  const int result = test::OnSmallDisk(disk.string(), 256 * 1024, [&] {
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(set_).parent_path()))
      std::filesystem::copy_file(file.path(), disk / file.path().filename());
    const std::string set = (disk / std::filesystem::path(set_).filename()).string();
    const std::string before = Run({"set", "info", set}).out;
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), block.size())) {
      }
    }
    std::filesystem::resize_file(disk / "filler", std::filesystem::file_size(disk / "filler") - 8192);
    const CliRun run = Run({"set", "write", set, "0", "zebra", "zebra", "n"});
    if (run.status != 2 || !run.out.empty()) return 10;
    if (run.err.find("The disk is full: " + disk.string() + "/") == std::string::npos) return 11;
    if (Run({"set", "info", set}).out != before) return 12;
    return Run({"lookup", set, "--rows", "1", "zebra"}).out.find("zebra\tzebra") == std::string::npos ? 0 : 13;
  });
  if (result == test::kNoSmallDisk) GTEST_SKIP() << "no small disk can be mounted here";
  EXPECT_EQ(result, 0);
}

// Files of a set that are missing, damaged or not readable are named, with
// the reason.
TEST_F(CliTest, FilesOfASetThatCannotBeUsedAreNamed) {
  const std::filesystem::path folder = std::filesystem::path(set_).parent_path();
  const std::string continuation = (folder / "ENCZ2.DBF").string();
  ASSERT_EQ(Run({"set", "write", set_, "5", "hotel", "a hotel by the sea, with a garden", "n"}).status, 0);
  ASSERT_TRUE(std::filesystem::remove(continuation));
  CliRun run = Run({"set", "info", set_});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("readonly\t1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("The continuation table " + continuation + " is missing"), std::string::npos) << run.err;
  run = Run({"set", "write", set_, "5", "hotel", "a hotel by the sea", "n"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");

  const std::string reverse = (folder / "CZEN.CDX").string();
  std::ofstream(reverse, std::ios::binary | std::ios::trunc) << std::string(2048, '\0');
  run = Run({"lookup", set_, "--direction", "1", "dům"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("the index " + reverse + " is missing or damaged"), std::string::npos) << run.err;

  std::filesystem::permissions(set_, std::filesystem::perms::none);
  run = Run({"lookup", set_, "dog"}, "", AsOrdinaryUser);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("permission denied: " + set_), std::string::npos) << run.err;
  std::filesystem::permissions(set_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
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

namespace vokra {
namespace {

// The window's input box and vokra-cli look words up through the same
// session: the same words give the same rows and pronunciation lines. The
// German set's labels are shortened by the list ("r Pl." is shown "r"), and
// the pronunciation line's article follows the label as shown.
TEST_F(CliTest, LookupShowsWhatTheWindowsSessionShows) {
  const std::filesystem::path folder = dir_ / "de";
  std::filesystem::create_directories(folder);
  test::SetShape shape;
  shape.name = "DECZ";
  test::EngineEnvironment environment(dir_.path());
  const std::string set = test::CreateSet(folder, shape);
  const std::vector<std::string> words = {"Hund", "Katze", "Haus"};
  {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("DE", set, 0, 0));
    ASSERT_GT(test::AddPair(engine, "Hund", "pes", "n", "r Pl."), 0);
    ASSERT_GT(test::AddPair(engine, "Katze", "ko\x9Aka", "n", "e"), 0);
    ASSERT_GT(test::AddPair(engine, "Haus", "d\xF9m", "n", "s"), 0);
  }
  const make::GrammarWriteResult written = make::WriteGrammarTable(
      make::GrammarFilesIn(folder.string(), "DE"), words,
      [](const std::string& word) { return word == "Hund" ? "hunt" : word == "Katze" ? "katse" : "haus"; }, {});
  ASSERT_EQ(written.rows, 3);

  struct Case {
    std::string typed;  // UTF-8
    bool bothDirections;
  };
  const Case cases[] = {{"Hund", false}, {"Katze", false}, {"Hau", false}, {"kočka", true}, {"dům", true}};
  for (const Case& c : cases) {
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("DE", set, 0, 0));
    MainOptions options;
    options.Set(MainOption::BothDirections, c.bothDirections);
    LookupHistory history;
    const bool czech = c.typed != "Hund" && c.typed != "Katze" && c.typed != "Hau";
    const LookupResult result =
        WordLookup(engine, options, history).LookupInput(FromUtf8(c.typed, CodePage::Cp1250), true);
    const std::vector<WordListRow> rows = ReadWordListRows(engine, 3, TypeColours{}, StoredListRules());
    const std::string line = RowPronunciationLine(engine.Companions(), rows.front(), engine.Direction());
    std::string expected = "found\t" + std::string(result.found ? "1" : "0") + "\n";
    if (result.directionChanged) expected += "direction\t" + std::to_string(engine.Direction()) + "\n";
    for (const WordListRow& row : rows)
      expected += std::to_string(row.record) + "\t" + ToUtf8(row.headword, CodePage::Cp1250) + "\t" +
                  ToUtf8(row.translation, CodePage::Cp1250) + "\t";
    expected += "pronunciation\t" + PhoneticToIpa(line, CodePage::Cp1250) + "\n";

    std::vector<std::string> args = {"lookup", set, "--rows", "3", c.typed};
    if (c.bothDirections) args.insert(args.begin() + 2, "--both-directions");
    const CliRun run = Run(args);
    ASSERT_EQ(run.status, 0) << c.typed << ": " << run.err;
    // The rows' type and label columns are the stored ones: compared up to
    // the translation.
    std::string shown;
    std::istringstream lines(run.out);
    for (std::string text; std::getline(lines, text);) {
      const size_t third = text.find('\t', text.find('\t', text.find('\t') + 1) + 1);
      const bool row = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
      shown += row ? text.substr(0, third + 1) : text + "\n";
    }
    EXPECT_EQ(shown, expected) << c.typed;
    EXPECT_EQ(result.directionChanged, czech) << c.typed;
    // "r Pl." is shown "r": the line names the article.
    if (c.typed == "Hund") EXPECT_NE(run.out.find("\npronunciation\t der Hund ("), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace vokra
