#pragma once
// The main window's result lists: the generated word list (131, 32849,
// Ctrl+Enter in the input box), the list search (134, 32869), the search by
// word type (32904) and the history list (1200, 32876). Each builds its
// rows, shows them in the results window and moves the dictionary to the
// row chosen there. The list search and the search by word type share one
// store: asking again for the same text in the same direction shows the
// stored rows without scanning, on the row the window last stood on.
#include <string>
#include <vector>

#include "dictionary/set/list_search.h"

class QWidget;

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;
class ResultsWindow;
struct ResultsLook;

class MainWindowSearches {
 public:
  MainWindowSearches(MainWindow& window, CDictEngine& engine);

  void AddCommands(CommandTable& commands);

  void BuildGeneratedList();
  void SearchList();
  void SearchByType();
  void ShowHistory();

  const StoredResults& Found() const { return found_; }
  const StoredResults& Generated() const { return generated_; }
  // How many scans of the whole set ran (for tests of the stored results).
  int Scans() const { return scans_; }

 private:
  // The list search and the search by word type after their dialog.
  void RunFoundList(int kind, const std::string& typeList, bool dialogChanged);
  std::vector<ResultRow> Scan(const ListSearchRequest& request);
  // Shows a store in the results window: the chosen row, or -1.
  int ShowResults(int mode, StoredResults& store, int titleMessage, bool reopen);
  ResultsLook Look() const;
  // Lets the window export its rows; `name` is the suggested file name.
  void OfferExport(ResultsWindow& results, const std::string& name);
  void KeepInputBoxVisible(QWidget& results) const;
  // Back to the word list: refilled, with `row` selected, the input focused.
  void Finish(int row);
  std::string InputText() const;
  long Limit() const;

  MainWindow& window_;
  CDictEngine& engine_;
  StoredResults found_;
  StoredResults generated_;
  std::vector<ResultRow> history_;
  int scans_ = 0;
};

}  // namespace vokra
