#include "trainer_test_support.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/messages.h"
#include "platform/profile.h"
#include "text/codepage.h"
#include "trainer/lesson_names.h"
#include "trainer/lesson_shape.h"
#include "trainer_patterns.h"

namespace vokra::test {

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Unhex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// Reads a table with python3-dbf; every character column is decoded as
// code page 437 (which maps all 256 bytes) and printed back as the hex of
// its bytes, so that the trainer's character set comes through unchanged.
constexpr const char* kPythonReader = R"(
import os, sys, tempfile, dbf
# The reader wants a ".dbf" name.
link = os.path.join(tempfile.mkdtemp(), 'lesson.dbf')
os.symlink(os.path.abspath(sys.argv[1]), link)
table = dbf.Table(link, codepage='cp437')
table.open(dbf.READ_ONLY)
if sys.argv[2] == 'columns':
    for name in table.field_names:
        info = table.field_info(name)
        print(name.upper(), chr(info.field_type), info.length)
else:
    names = [n for n in ('domaci', 'cizi', 'zaznam', 'zaznamc') if n in table.field_names]
    for record in table:
        print('\t'.join('=' + record[n].rstrip(' ').encode('cp437').hex() for n in names))
table.close()
os.unlink(link)
os.rmdir(os.path.dirname(link))
)";

bool RunPython(const std::string& path, const std::string& mode, std::string* output) {
  if (::access("/usr/bin/python3", X_OK) != 0) return false;
  const std::string script = std::filesystem::path(path).parent_path() / ".read-dbf.py";
  if (std::FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs(kPythonReader, f);
    std::fclose(f);
  }
  const std::string command = "/usr/bin/python3 '" + script + "' '" + path + "' " + mode + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output->append(buffer, got);
  const int status = ::pclose(pipe);
  std::filesystem::remove(script);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PythonDbfMissing() {
  return std::system("/usr/bin/python3 -c 'import dbf' >/dev/null 2>&1") != 0;
}

}  // namespace

void TrainerTest::SetUp() {
  Profile().setPath(dir_ / "vokra.INI");
  SetMessages(&sink_);
  LoadInterfaceLanguage("CZ", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  context_.init();
  std::string error;
  ASSERT_TRUE(make::WritePatternFile(dir_ / PatternFileName('A'), &error)) << error;
  dialogs_.folder = Folder();
}

void TrainerTest::TearDown() {
  SetMessages(nullptr);
  Profile().setPath({});
}

std::string TrainerTest::Lesson(int n) const { return Folder() + LessonFileName(n, 'A'); }

TrainerResult TrainerTest::Add(const std::string& foreign, const std::string& czech) {
  TrainerRequest request;
  request.languageNumber = 2;
  request.selection.foreignWord = foreign;
  request.selection.czechWord = czech;
  return AddToTrainer(request, dialogs_, context_);
}

std::vector<int> TrainerTest::Messages() const {
  std::vector<int> numbers;
  for (const auto& entry : sink_.entries) numbers.push_back(entry.number);
  return numbers;
}

std::vector<LessonRow> ReadLesson(const std::string& path) {
  DbContext context;
  context.readOnly = true;
  DbTable table;
  std::vector<LessonRow> rows;
  if (table.open(context, path) != 0) return rows;
  DbField home(table, kHomeWordColumn), foreign(table, kForeignWordColumn),
      trainer(table, kTrainerColumn), extra(table, kTrainerExtraColumn);
  for (long r = 1; r <= table.recCount(); ++r) {
    table.go(r);
    rows.push_back({Trimmed(home.str()), Trimmed(foreign.str()), Trimmed(trainer.str()),
                    extra.valid() ? Trimmed(extra.str()) : ""});
  }
  table.close();
  return rows;
}

bool ReadLessonWithPython(const std::string& path, std::vector<LessonRow>* rows, std::string* why) {
  if (PythonDbfMissing()) {
    *why = "python3-dbf is not installed";
    return false;
  }
  std::string output;
  if (!RunPython(path, "rows", &output)) {
    *why = "python3-dbf failed: " + output;
    return false;
  }
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(Unhex(cell.substr(1)));
    cells.resize(4);
    rows->push_back({cells[0], cells[1], cells[2], cells[3]});
  }
  return true;
}

std::vector<std::string> ColumnsSeenByPython(const std::string& path) {
  std::string output;
  std::vector<std::string> columns;
  if (PythonDbfMissing() || !RunPython(path, "columns", &output)) return columns;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) columns.push_back(line);
  return columns;
}

void WriteRow(const std::string& path, long record, const LessonRow& row) {
  DbContext context;
  DbTable table;
  ASSERT_EQ(table.open(context, path), 0);
  ASSERT_EQ(table.go(record), 0);
  DbField(table, kHomeWordColumn).assign(row.home);
  DbField(table, kForeignWordColumn).assign(row.foreign);
  DbField(table, kTrainerColumn).assign(row.trainer);
  DbField(table, kTrainerExtraColumn).assign(row.trainerExtra);
  ASSERT_EQ(table.flush(), 0);
  table.close();
}

void FillLesson(const std::string& path) {
  DbContext context;
  DbTable table;
  ASSERT_EQ(table.open(context, path), 0);
  for (long r = kFirstPairRecord; r <= kLessonRecords; ++r) {
    ASSERT_EQ(table.go(r), 0);
    DbField(table, kHomeWordColumn).assign("h" + std::to_string(r));
    DbField(table, kForeignWordColumn).assign("f" + std::to_string(r));
  }
  ASSERT_EQ(table.flush(), 0);
  table.close();
}

}  // namespace vokra::test
