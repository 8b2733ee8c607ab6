#include "app/main_window_searches.h"

#include <QLineEdit>

#include "app/main_window.h"
#include "app/pair_export_dialog.h"
#include "app/progress_window.h"
#include "app/qt_text.h"
#include "app/results_window.h"
#include "app/word_list_view.h"
#include "app/word_type_dialog.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/generated_list.h"
#include "platform/message_sink.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "widgets/wait_cursor.h"

namespace vokra {
namespace {

constexpr int kNothingFound = 1003;
constexpr int kFoundTitle = 1004;
constexpr int kGeneratedTitle = 1005;
constexpr int kHistoryTitle = 61233;
// A scan that ends sooner shows no progress window at all.
constexpr int kProgressAfterMs = 300;

}  // namespace

MainWindowSearches::MainWindowSearches(MainWindow& window, CDictEngine& engine)
    : window_(window), engine_(engine) {}

void MainWindowSearches::AddCommands(CommandTable& commands) {
  auto open = [this] { return engine_.IsOpen(); };
  commands.Add({.id = CommandId::GeneratedList,
                .picture = CommandPicture::GeneratedList,
                .inputKeys = {QKeySequence(Qt::CTRL | Qt::Key_Return)},
                .group = MenuGroup::SearchLists,
                .run = [this] { BuildGeneratedList(); },
                .enabled = open});
  commands.Add({.id = CommandId::SearchList,
                .picture = CommandPicture::ListSearch,
                .shortcut = QKeySequence::Find,
                .group = MenuGroup::SearchLists,
                .run = [this] { SearchList(); },
                .enabled = open});
  commands.Add({.id = CommandId::SearchByType,
                .group = MenuGroup::SearchLists,
                .run = [this] { SearchByType(); },
                .enabled = open});
  commands.Add({.id = CommandId::HistoryList,
                .group = MenuGroup::DictionaryHistory,
                .run = [this] { ShowHistory(); },
                .enabled = open});
}

std::string MainWindowSearches::InputText() const {
  return FromQString(window_.input()->text(),
                     CodePageOfSide(engine_.LanguageNumber(), engine_.Direction() == 0));
}

long MainWindowSearches::Limit() const { return GeneratedListLimit(Profile()); }

ResultsLook MainWindowSearches::Look() const {
  ResultsLook look;
  look.delegate = window_.list()->delegate();
  look.style = &window_.model();
  look.rowHeight = window_.list()->RowHeight();
  look.setOpen = engine_.IsOpen();
  look.labels = engine_.HasLabel();
  look.languageNumber = engine_.LanguageNumber();
  look.limit = Limit();
  return look;
}

void MainWindowSearches::OfferExport(ResultsWindow& results, const std::string& name) {
  results.SetExport([this, &results, name](const WordListModel& rows, ExportFormat format) {
    ExportRowsWithDialog(&results, engine_, rows, 0, rows.rowCount(), format, name);
  });
}

// The results window opens where it was left, unless there it would hide
// the main window's input box.
void MainWindowSearches::KeepInputBoxVisible(QWidget& results) const {
  const WindowRect rect = window_.ClearOfInputBox({results.x(), results.y(), results.width(), results.height()});
  results.move(rect.x, rect.y);
  results.resize(rect.width, rect.height);
}

int MainWindowSearches::ShowResults(int mode, StoredResults& store, int titleMessage, bool reopen) {
  ResultsWindow results(mode, Look(), &window_);
  KeepInputBoxVisible(results);
  results.SetTitle(Msg(titleMessage) + QStringLiteral(" (") + QString::number(store.Rows().size()) +
                   QStringLiteral("x)"));
  results.SetRows(store.Rows());
  results.SetRememberedRow(reopen ? store.RememberedRow() : 0);
  OfferExport(results, store.Text());
  const bool chosen = results.Run();
  store.SetRememberedRow(results.RememberedRow());
  const int row = results.ChosenRow();
  return chosen && row >= 0 && row < static_cast<int>(store.Rows().size()) ? row : -1;
}

void MainWindowSearches::Finish(int row) {
  window_.RefreshList();
  window_.list()->SelectRow(row);
  window_.input()->setFocus();
}

// ---- Generated word list ------------------------------------------------

void MainWindowSearches::BuildGeneratedList() {
  if (!engine_.IsOpen()) return;
  const std::string text = InputText();
  const bool reopen = generated_.Matches(kGeneratedList, text, engine_.Direction());
  if (!reopen) {
    generated_.Restart(kGeneratedList, text, engine_.Direction());
    if (text.empty()) return;
    GeneratedListRequest request;
    request.text = text;
    request.searchOn = window_.options().On(MainOption::SearchOn);
    request.limit = Limit();
    request.sortLength = GetSetting(Setting::SortListNum);
    const WaitCursor wait;
    generated_.SetRows(BuildGeneratedRows(engine_, request));
  }
  if (generated_.Rows().empty()) return;
  const long before = engine_.CurrentRecord();
  const int row = ShowResults(ResultsWindow::kGeneratedList, generated_, kGeneratedTitle, reopen);
  // The separator row stands for no record.
  const long record = row >= 0 ? generated_.Rows()[row].record : 0;
  engine_.GoRecord(record > 0 ? record : before);
  Finish(record > 0 ? 0 : window_.list()->SelectedRow());
}

// ---- List search and search by word type --------------------------------

void MainWindowSearches::SearchList() {
  if (!engine_.IsOpen()) return;
  RunFoundList(kListSearch, {}, false);
}

void MainWindowSearches::SearchByType() {
  if (!engine_.IsOpen()) return;
  std::string typeList;
  bool changed = false;
  if (engine_.HasType() && !WordTypeDialog::Ask(&window_, &typeList, &changed)) return;
  RunFoundList(kTypeSearch, typeList, changed);
}

void MainWindowSearches::RunFoundList(int kind, const std::string& typeList, bool dialogChanged) {
  const std::string text = InputText();
  const int rowBefore = window_.list()->SelectedRow();
  const bool reopen = !dialogChanged && found_.Matches(kind, text, engine_.Direction());
  if (!reopen) {
    found_.Restart(kind, text, engine_.Direction());
    ListSearchRequest request;
    request.text = text;
    request.byType = kind == kTypeSearch;
    request.typeList = typeList;
    request.limit = Limit();
    request.sortLength = GetSetting(Setting::SortListNum);
    if (text.empty() && (!request.byType || typeList.empty())) return Finish(rowBefore);
    found_.SetRows(Scan(request));
  }
  if (found_.Rows().empty()) {
    Messages().ShowMessage(kNothingFound);
    return Finish(rowBefore);
  }
  const long before = engine_.CurrentRecord();
  const int row = ShowResults(ResultsWindow::kFoundList, found_, kFoundTitle, reopen);
  engine_.GoRecord(row >= 0 ? found_.Rows()[row].record : before);
  Finish(row >= 0 ? 0 : rowBefore);
}

std::vector<ResultRow> MainWindowSearches::Scan(const ListSearchRequest& request) {
  if (!HasSomethingToFind(request)) return {};
  const WaitCursor wait;
  ProgressWindow progress(&window_);
  progress.OpenAfter(kProgressAfterMs);
  engine_.SetPump(&progress);
  ++scans_;
  std::vector<ResultRow> rows = RunListSearch(
      engine_, request, [&progress](int percent) { progress.SetPercent(percent); },
      [&progress](long found) { progress.SetFound(found); });
  engine_.SetPump(nullptr);
  progress.Finish();
  return rows;
}

// ---- History list ---------------------------------------------------------

void MainWindowSearches::ShowHistory() {
  if (!engine_.IsOpen()) return;
  LookupHistory& history = window_.history();
  const long before = engine_.CurrentRecord();
  history_.clear();
  for (int i = 0; i < history.Count(); ++i) {
    engine_.GoRecord(history.At(i));
    ResultRow row;
    if (ReadResultRow(engine_, &row)) history_.push_back(std::move(row));
  }
  engine_.GoRecord(before);
  ResultsWindow results(ResultsWindow::kHistory, Look(), &window_);
  KeepInputBoxVisible(results);
  results.SetButtons(true);
  results.SetTitle(Msg(kHistoryTitle));
  results.SetRows(history_);
  results.SetClearAction([&history] { history.Clear(); });
  OfferExport(results, {});
  const bool chosen = results.Run();
  const int row = results.ChosenRow();
  if (chosen && row >= 0 && row < history.Count() && row < static_cast<int>(history_.size()))
    engine_.GoRecord(history_[row].record);
  Finish(0);
}

}  // namespace vokra
