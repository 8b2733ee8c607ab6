#pragma once
// The phrase tables of a language: a parallel corpus of sentence pairs with
// a word index over each side, plus the word-form and synonym tables used
// to widen a home-language query. Files live in the program folder; xx is
// the language's two-letter code (message 2101 + n), yy that of message
// 2103:
//   slot 0  "CS"xx"TCX"  + .CDX   word index, home side   SLOVO, OD, POCET
//   slot 1  xx"CSTCX"    + .CDX   word index, foreign side
//   slot 2  "CS"xx"TCX2"          postings, home side      VETA
//   slot 3  xx"CSTCX2"            postings, foreign side
//   slot 4  xx"TCX70"             sentences                VETA, BARVA
//   slot 5  "COR4"yy + .CDX, "COR4"yy"2.CDX"   word forms  ORIG, TRANSL
//   slot 6  "SYNON" + "SYNON1.CDX", "SYNON2.CDX"          SLOVO, CISLO
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_result.h"
#include "dictionary/phrase/phrase_tables.h"
#include "storage/db_table.h"

namespace vokra {

constexpr int kPhraseSlots = 7;
constexpr int kDefaultDisplayLimit = 750;

class PhraseTableSet : public PhraseTables {
 public:
  explicit PhraseTableSet(DbContext& context) : context_(context) {}
  ~PhraseTableSet() override { Close(); }
  PhraseTableSet(const PhraseTableSet&) = delete;
  PhraseTableSet& operator=(const PhraseTableSet&) = delete;

  // Where the files are looked for (the program folder).
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  // The largest number of hits; by default the "Display" setting of "Tools".
  void SetDisplayLimit(int limit) { displayLimit_ = limit; }
  int DisplayLimit() const;

  // Opens the seven slots for a language number. 1 when all could be
  // opened; when one of the first five fails, everything opened is closed
  // again and the result is 0.
  int Open(int languageNumber);
  bool IsOpen() const override;
  void Close();
  // A table or index of the last Open that exists but could not be read (its
  // path); empty when none. Without one of the first five slots the phrase
  // search is off; the other slots only widen a query.
  const std::string& DamagedFile() const { return damaged_; }

  int Search(int direction, std::string_view query, std::vector<PhraseResult>* results) override;
  void BuildHitBlocks(int direction, const std::vector<PhraseResult>& results,
                      std::string_view queryWords, HitSink& sink) const override;

  // Slot numbers.
  enum : int {
    kHomeWords = 0, kForeignWords = 1, kHomePostings = 2, kForeignPostings = 3,
    kSentences = 4, kWordForms = 5, kSynonyms = 6
  };

 private:
  struct Slot {
    DbTable table;
    DbIndex first;
    DbIndex second;
    DbTag firstTag;
    DbTag secondTag;
    bool open = false;
  };
  // A sentence found for a query word.
  struct Posting {
    long discovery = 0;
    std::string word;      // the search word that found it
    bool synonym = false;
  };
  using PostingSet = std::map<std::string, Posting>;  // keyed by the three-character number

  bool OpenSlot(int slot, const std::string& data, const std::string& index1,
                const std::string& index2);
  void CloseSlot(int slot);
  std::string FilePath(const std::string& name, bool bareName) const;

  std::vector<PhraseWord> ExpandWord(const PhraseWord& word, int direction);
  void ExpandHomeWord(const PhraseWord& word, std::vector<PhraseWord>* list);
  void AddFormsOf(const std::string& pattern, bool synonym, std::vector<PhraseWord>* list);
  PostingSet CollectPostings(const std::vector<PhraseWord>& words, int direction);
  bool ReadSentencePair(long sentence, std::string* foreign, std::string* home, bool* marked);

  DbContext& context_;
  std::filesystem::path folder_;
  int displayLimit_ = -1;
  std::array<Slot, kPhraseSlots> slots_;
  std::string damaged_;
};

}  // namespace vokra
