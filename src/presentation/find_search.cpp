#include "presentation/find_search.h"

#include <filesystem>

#include "dictionary/phrase/phrase_search.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "dictionary/set/dict_engine.h"
#include "platform/messages.h"
#include "presentation/hit_sink.h"
#include "presentation/hit_style.h"
#include "text/text_helpers.h"

namespace vokra {

std::string NormaliseFindQuery(std::string_view query) {
  const std::string words = CollapseBlanks(query);
  if (words.empty()) return {};
  std::string out;
  if (query.front() == ' ') out += ' ';
  out += words;
  if (query.back() == ' ') out += ' ';
  return out;
}

FindSearch::FindSearch(HitCollection& collection) : collection_(collection) {}

FindSearch::~FindSearch() = default;

bool FindSearch::CanSearch(CDictEngine& engine) {
  return engine.IsOpen() && !MessageString(2101 + engine.LanguageNumber()).empty();
}

PhraseTableSet& FindSearch::TablesFor(CDictEngine& engine) {
  if (!tables_ || tablesSet_ != engine.Path()) {
    tables_ = std::make_unique<PhraseTableSet>(engine.Context());
    tables_->SetFolder(std::filesystem::path(engine.Path()).parent_path());
    tablesSet_ = engine.Path();
  }
  if (!tables_->IsOpen()) {
    tables_->Open(engine.LanguageNumber());
    if (!tables_->DamagedFile().empty() && damagedFile_) damagedFile_(tables_->DamagedFile());
  }
  return *tables_;
}

bool FindSearch::Run(CDictEngine& engine, const std::string& query, const std::string& pairText) {
  const int direction = engine.Direction();
  if (query == lastQuery_ && direction == lastDirection_ && engine.Path() == lastSet_)
    return collection_.GetSize() > 0;
  lastQuery_ = query;
  lastDirection_ = direction;
  lastSet_ = engine.Path();
  ++searches_;

  PhraseTableSet& tables = TablesFor(engine);
  CollectionHitSink sink(collection_);
  CorpusContext corpus;
  corpus.dataFolder = std::filesystem::path(engine.Path()).parent_path();
  corpus.cache = &cache_;
  const int language = engine.LanguageNumber();
  if (tables.IsOpen()) return PhraseSearch(&tables, corpus, direction, language, query, 0, sink);
  collection_.Clear();
  SetFindDirection(direction);
  const bool paired = collection_.AddPair(direction == 1, query, pairText) != 0;
  const bool found = PhraseSearch(nullptr, corpus, direction, language, query, 0, sink);
  return paired || found;
}

}  // namespace vokra
