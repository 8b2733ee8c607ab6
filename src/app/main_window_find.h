#pragma once
// The main window's phrase search: it owns the hit collection of the
// application and the search behind the found-sentence window, and
// registers command 32877 (the input text and the translations of the
// entries under it).
#include <memory>
#include <string>

#include "presentation/find_search.h"
#include "presentation/hit_collection.h"

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;

class MainWindowFind {
 public:
  MainWindowFind(MainWindow& window, CDictEngine& engine);
  ~MainWindowFind();

  void AddCommands(CommandTable& commands);

  // Opens the found-sentence window for a query typed on the side of the
  // current direction, with pairText shown when the phrase tables are missing.
  void Open(const std::string& query, const std::string& pairText);
  // The translations of the entries whose headword is `word`, joined with
  // ", "; the current record is kept.
  std::string TranslationsUnder(const std::string& word);
  // Whether the found-sentence window is open.
  static bool WindowOpen();

  HitCollection& collection() { return collection_; }
  const FindSearch& search() const { return search_; }

 private:
  void OpenForInput();

  MainWindow& window_;
  CDictEngine& engine_;
  HitCollection collection_;
  FindSearch search_;
};

}  // namespace vokra
