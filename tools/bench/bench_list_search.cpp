// The list search over a whole set against grep and SQLite doing the same
// count, in one run.
//
//   vokra-bench-list_search [SET.DBF]   (default: ~/.config/Verbatix/ENCZ.DBF, as vokra-make builds it)
//
// The job: count the pairs whose headword (the foreign side) contains a
// text, for a few texts. The export the peers read is one line per live
// pair holding its headword, in code page 1250, written from the set by
// this program before timing.
//  - grep: `LC_ALL=C grep -c -F -i TEXT export.txt` against
//    `vokra-cli search --count SET.DBF TEXT`, both whole processes started
//    without a shell, timed by their CPU time.
//  - SQLite: `SELECT count(*) FROM pairs WHERE headword LIKE '%TEXT%'`
//    on a table of the same lines (file database, page cache warm, the
//    statement prepared once per run) against the engine's scan in this
//    process (ScanBegin, ScanForText to the end), CPU time of this process.
//  - the table: the same scan over the headword copy against the scan that
//    reads every record of the table (how the search ran before the copy).
// vokra-cli maps the copy that an earlier search saved beside the set (the
// set's files must be older than a few seconds for a copy to be saved).
// The texts are lower-case ASCII, where all three sides fold case the same
// way; the counts must agree before a ratio is printed.
//
// Then what the progress window costs: the same scan with the window as
// the scan's pump and progress callback (offscreen Qt) against the scan
// without either.
//
// Last, the list search as the user meets it: the main window on the set,
// "house" in the input box, the command run until the results window has
// painted its rows (wall time, offscreen), against the same command asked
// again, which shows the stored rows without a search. Both count the rows
// the window shows.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_searches.h"
#include "app/progress_window.h"
#include "app/results_window.h"
#include "bench.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/scan_patterns.h"
#include "platform/message_sink.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "text/codepage.h"

namespace {

using vokra::bench::Clock;
using vokra::bench::Compare;
using vokra::bench::Side;

const std::vector<std::string> kTexts = {"ing", "dog", "tion", "house", "qu"};

// Our count: every matching pair of the set (no "NUMLIST" cap).
long ScanCount(vokra::CDictEngine& engine, const std::string& text, const vokra::ScanProgress& progress = {}) {
  const vokra::ScanPatterns patterns = vokra::ListSearchPatterns(text, engine.Direction() == 0);
  long count = 0;
  engine.ScanBegin();
  for (bool first = true; engine.ScanForText(first, patterns, progress) == 1; first = false) ++count;
  engine.ScanEnd();
  return count;
}

bool WriteExport(vokra::CDictEngine& engine, const std::string& path, std::vector<std::string>* lines) {
  std::ofstream out(path, std::ios::binary);
  engine.GoTop();
  std::string headword;
  do {
    if (!engine.ReadPair(&headword, nullptr, nullptr, nullptr)) return false;
    while (!headword.empty() && headword.back() == ' ') headword.pop_back();
    out << headword << '\n';
    lines->push_back(headword);
  } while (engine.Skip(1) == 1);
  return static_cast<bool>(out);
}

// Waits for the first paint of a results window's rows, notes the time and
// the rows, and closes the window.
class ResultsPainted : public QObject {
 public:
  QElapsedTimer clock;
  double seconds = 0;
  long rows = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && rows < 0 && !seen) {
      auto* widget = qobject_cast<QWidget*>(watched);
      auto* results = widget ? qobject_cast<vokra::ResultsWindow*>(widget->window()) : nullptr;
      if (results && widget == results->view()->viewport()) {
        seen = true;
        // Timed once this paint is done.
        QTimer::singleShot(0, results, [this, results] {
          seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
          rows = results->model().rowCount();
          results->reject();
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 public:
  bool seen = false;
};

sqlite3* MakeDatabase(const std::string& path, const std::vector<std::string>& lines) {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return nullptr;
  sqlite3_exec(db, "CREATE TABLE pairs(headword TEXT); BEGIN;", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO pairs VALUES(?)", -1, &insert, nullptr);
  for (const std::string& line : lines) {
    sqlite3_bind_text(insert, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  return db;
}

std::optional<long> SqlCount(sqlite3* db, const std::string& text) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM pairs WHERE headword LIKE ?", -1, &query, nullptr) != SQLITE_OK)
    return std::nullopt;
  const std::string pattern = "%" + text + "%";
  sqlite3_bind_text(query, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<long> count;
  if (sqlite3_step(query) == SQLITE_ROW) count = sqlite3_column_int64(query, 0);
  sqlite3_finalize(query);
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const char* home = std::getenv("HOME");
  const std::string set = argc > 1 ? argv[1] : std::string(home ? home : "") + "/.config/Verbatix/ENCZ.DBF";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vokra::CDictEngine engine;
  if (!engine.OpenSet("EN", set, 0, 0)) {
    std::fprintf(stderr, "cannot open %s\n", set.c_str());
    return 2;
  }
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "vokra-bench-list-search";
  std::filesystem::create_directories(work);
  const std::string exportPath = (work / "headwords.txt").string();
  std::vector<std::string> lines;
  if (!WriteExport(engine, exportPath, &lines)) {
    std::fprintf(stderr, "cannot write %s\n", exportPath.c_str());
    return 2;
  }
  sqlite3* db = MakeDatabase((work / "pairs.sqlite").string(), lines);
  if (!db) return 2;
  std::printf("set %s: %zu pairs\n", set.c_str(), lines.size());
  const std::string cli = vokra::bench::SelfPath();
  const std::string cliPath = (std::filesystem::path(cli).parent_path().parent_path() / "cli/vokra-cli").string();

  for (const std::string& text : kTexts) {
    Compare("search \"" + text + "\" vs grep", Clock::kChildrenCpu,
            Side{"ours", vokra::bench::ProcessCount({cliPath, "search", "--count", set, text}, "count\t", {}, 1)},
            Side{"grep", vokra::bench::ProcessCount({"grep", "-c", "-F", "-i", text, exportPath}, "",
                                                    {"LC_ALL=C"}, 1)},
            "pairs");
    Compare("search \"" + text + "\" vs SQLite LIKE", Clock::kOwnCpu,
            Side{"ours", [&] { return std::optional<long>(ScanCount(engine, text)); }},
            Side{"sqlite", [&] { return SqlCount(db, text); }}, "pairs");
    Compare("search \"" + text + "\" over the headword copy vs reading the table", Clock::kOwnCpu,
            Side{"ours", [&] { return std::optional<long>(ScanCount(engine, text)); }},
            Side{"table scan",
                 [&] {
                   engine.UseHeadwordCopies(false);
                   const long count = ScanCount(engine, text);
                   engine.UseHeadwordCopies(true);
                   return std::optional<long>(count);
                 }},
            "pairs");
  }

  // The progress window as the scan's pump and progress callback.
  vokra::ProgressWindow progress;
  progress.Open();
  Compare("progress window during a scan for \"ing\"", Clock::kOwnCpu,
          Side{"with window",
               [&] {
                 engine.SetPump(&progress);
                 const long count =
                     ScanCount(engine, "ing", [&progress](int percent) { progress.SetPercent(percent); });
                 engine.SetPump(nullptr);
                 return std::optional<long>(count);
               }},
          Side{"without", [&] { return std::optional<long>(ScanCount(engine, "ing")); }}, "pairs");
  progress.Finish();

  // Enter to the results window painted.
  vokra::Profile().setPath(work / "vokra.ini");
  setenv("VOKRADIR", std::filesystem::path(set).parent_path().c_str(), 1);
  vokra::LoadInterfaceLanguage("EN", [](const std::string& utf8) {
    return vokra::FromUtf8(utf8, vokra::CodePage::Cp1250);
  });
  engine.CloseSet();
  {
    vokra::CDictEngine windowEngine;
    vokra::MainWindowStart start;
    start.languageCode = "EN";
    vokra::MainWindow window(windowEngine, start);
    window.resize(700, 500);
    window.show();
    window.Started();
    ResultsPainted painted;
    auto search = [&](const char* text) -> std::optional<long> {
      window.input()->setText(QString::fromLatin1(text));
      painted.rows = -1;
      painted.seen = false;
      qApp->installEventFilter(&painted);
      painted.clock.start();
      window.commands().Run(vokra::CommandId::SearchList);
      qApp->removeEventFilter(&painted);
      if (painted.rows < 0) return std::nullopt;
      return painted.rows;
    };
    const vokra::bench::Timer paintTime = [&](const std::function<void()>& work) {
      work();
      return painted.seconds;
    };
    Compare("Enter to the results window painted, \"house\"", paintTime, " [wall time, offscreen]",
            Side{"ours",
                 [&] {
                   search("dog");  // another text, so that "house" is searched again
                   return search("house");
                 }},
            Side{"stored rows shown again", [&] { return search("house"); }}, "rows");
  }
  sqlite3_close(db);
  return vokra::bench::ExitStatus();
}
