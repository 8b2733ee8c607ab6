#pragma once
// The results window: one modal window that shows a result list in the
// four columns of the word list and lets the user choose a row. Mode 0 is
// the generated word list, 1 the list search and the search by word type,
// 2 the look-up history (with the copy-all and clear buttons).
//
// A single click on a row, a double click or Enter chooses it (OK);
// Escape or the close button cancel. Either way the row selected at
// closing is remembered, so that the caller can open the list on it next
// time. The window keeps its place and size in "Screen Layout 2".
#include <QDialog>
#include <functional>
#include <vector>

#include "session/list_colours.h"
#include "app/word_list_model.h"
#include "dictionary/set/list_search.h"
#include "trainer/pair_export.h"

class QPushButton;
class QScrollBar;
class QTableView;

namespace vokra {

class WordListDelegate;

// What the window borrows from the word list: the fonts and selection
// colours (its delegate), the languages, direction and row colours (its
// model) and the row height; and what it needs to know of the set.
struct ResultsLook {
  WordListDelegate* delegate = nullptr;
  const WordListModel* style = nullptr;
  int rowHeight = 20;
  bool setOpen = false;
  bool labels = false;     // the set has a label column
  int languageNumber = 0;
  long limit = 1000;       // "NUMLIST"
};

class ResultsWindow : public QDialog {
  Q_OBJECT
 public:
  enum Mode { kGeneratedList = 0, kFoundList = 1, kHistory = 2 };

  ResultsWindow(int mode, const ResultsLook& look, QWidget* parent = nullptr);

  int Mode() const { return mode_; }
  void SetTitle(const QString& title) { title_ = title; }
  // Shows the copy-all and clear buttons.
  void SetButtons(bool on) { buttons_ = on; }
  void SetRememberedRow(int row) { rememberedRow_ = row; }
  // The rows to show (the caller's store, read when the window opens).
  void SetRows(const std::vector<ResultRow>& rows) { rows_ = &rows; }
  // What the clear button empties besides the columns.
  void SetClearAction(std::function<void()> clear) { clear_ = std::move(clear); }
  // Offers "Export to CSV…" and "Export to Anki…" for the rows shown (a
  // button with a menu beside the others, and the list's context menu);
  // `exportRows` writes them.
  using RowsExport = std::function<void(const WordListModel& rows, ExportFormat format)>;
  void SetExport(RowsExport exportRows) { export_ = std::move(exportRows); }

  // Fills, places and shows the window modally: true when a row was chosen.
  bool Run();
  int RowCount() const { return rowCount_; }
  int ChosenRow() const { return chosenRow_; }
  int RememberedRow() const { return rememberedRow_; }

  // The buttons' work, and what the window shows.
  void CopyAll();
  QString CopyAllText() const;
  void Clear();
  void ExportRows(ExportFormat format);
  void Choose();
  int SelectedRow() const;
  void SelectRow(int row);
  QTableView* view() const { return view_; }
  QScrollBar* scrollBar() const { return scroll_; }
  const WordListModel& model() const { return model_; }

 public slots:
  void reject() override;  // Escape, the close button, the frame

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildWidgets();
  void Fill();
  void Place();
  void SizeColumns();
  void StoreMaximised();
  void StoreRect();
  void OnSelectionChanged();

  int mode_;
  ResultsLook look_;
  QString title_ = QStringLiteral(" ");
  bool buttons_ = false;
  const std::vector<ResultRow>* rows_ = nullptr;
  std::function<void()> clear_;
  RowsExport export_;
  int rowCount_ = 0, chosenRow_ = 0, rememberedRow_ = 0;
  bool initialised_ = false;
  TypeColours colours_;
  WordListModel model_;

  QTableView* view_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* exportButton_ = nullptr;
};

}  // namespace vokra
