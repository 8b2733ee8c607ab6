#pragma once
// The search behind the found-sentence window: a typed query normalised,
// then the phrase search over the phrase tables of the open dictionary set,
// or, without them, the word pair and the corpus search. The result stays
// in the hit collection, and the same query in the same direction on the
// same set is answered from it without searching again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/corpus/corpus_file_cache.h"
#include "presentation/hit_collection.h"

namespace vokra {

class CDictEngine;
class PhraseTableSet;

// Trims the query and joins its words with single blanks; a blank is put
// back at the start and at the end where the query had one (they anchor the
// search at word boundaries). Empty when nothing but blanks was typed.
std::string NormaliseFindQuery(std::string_view query);

class FindSearch {
 public:
  explicit FindSearch(HitCollection& collection);
  ~FindSearch();
  FindSearch(const FindSearch&) = delete;
  FindSearch& operator=(const FindSearch&) = delete;

  // Whether the engine can be searched: a set is open and its language has
  // a data file name.
  static bool CanSearch(CDictEngine& engine);
  // Searches for a normalised query typed on the side of the engine's
  // direction; pairText is shown with the query when the phrase tables are
  // missing. True when the collection holds at least one block after.
  bool Run(CDictEngine& engine, const std::string& query, const std::string& pairText);

  // How many searches ran (a reused result is no search).
  int SearchesRun() const { return searches_; }
  // Where the per-user copies of corpus files go.
  void SetLocalFolder(const std::filesystem::path& folder) { cache_.SetLocalFolder(folder); }
  // Told the path of a phrase table found damaged when the tables are
  // opened for a search (which then goes without them).
  void SetDamagedFileHandler(std::function<void(const std::string&)> handler) {
    damagedFile_ = std::move(handler);
  }

 private:
  PhraseTableSet& TablesFor(CDictEngine& engine);

  HitCollection& collection_;
  CorpusFileCache cache_;
  std::unique_ptr<PhraseTableSet> tables_;
  std::function<void(const std::string&)> damagedFile_;
  std::string tablesSet_;  // the set the tables belong to
  std::string lastQuery_, lastSet_;
  int lastDirection_ = -1;
  int searches_ = 0;
};

}  // namespace vokra
