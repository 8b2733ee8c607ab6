#pragma once
// The word-form table of an open set: maps a form the user typed (an
// inflected form, a spelling variant) to the text under which the dictionary
// holds it. The text may carry angle brackets: "base<inside>tail".
//
// Two sources, both in the program folder, named from the language's word
// list name (message string 2101 + n, e.g. "ENCZ.DBF" -> code "EN"):
//   - the table COR4EN.DBF with its index COR4EN.CDX: columns ORIG (the
//     form, key of the first tag), TRANSL (the text) or GRAM (a pointer into
//     COR4EN.DAT), and optionally ROD (a gender label);
//   - otherwise the flat file COR.EN (see flat_word_forms.h).
#include <filesystem>
#include <string>

#include "dictionary/forms/flat_word_forms.h"
#include "storage/db_table.h"

namespace vokra {

// Parts of a word-form text for LookupWordForm and SplitAngle.
constexpr int kWordFormBase = 0;    // before "<"
constexpr int kWordFormTail = 1;    // after ">"
constexpr int kWordFormInside = 2;  // between "<" and ">" (any other number too)

// Splits "base<inside>tail" and gives the requested part. False when ">"
// comes before "<" or the part is empty.
//   no "<" and no ">": base = the whole text, inside = tail = the whole text
//   only "<": inside = everything after it, tail = the inside
//   only ">": base empty, inside = everything before it, tail = after it
bool SplitAngle(const std::string& text, int part, std::string* out);

class WordFormTable {
 public:
  WordFormTable() = default;
  ~WordFormTable() { UnloadWordForms(); }
  WordFormTable(const WordFormTable&) = delete;
  WordFormTable& operator=(const WordFormTable&) = delete;

  // Where the files are looked for (default: the program folder).
  void SetFolder(const std::filesystem::path& folder) { folder_ = folder; }

  // Loads the table for language number n (named from message string
  // 2101 + n); when neither source loads and n is not 2, tries the names of
  // message string 2103 (English). True when a source is loaded.
  bool LoadWordForms(DbContext& context, int languageNumber);
  // Loads the sources named by one word-list name ("ENCZ.DBF").
  bool LoadWordFormsNamed(DbContext& context, const std::string& wordListName);
  void UnloadWordForms();
  bool WordFormsLoaded() const { return table_.isOpen() || flat_.loaded(); }
  bool TableLoaded() const { return table_.isOpen(); }
  // The table or index found damaged by the last LoadWordForms (its path), whose
  // forms are not used; empty when none.
  const std::string& DamagedFile() const { return damaged_; }

  // The requested part of the text of `form`; 1 when it is not empty, else 0.
  // A gender label found with the form is appended to `gender`.
  int LookupWordForm(const std::string& form, int part, std::string* text, std::string* gender);

 private:
  bool OpenTable(DbContext& context, const std::filesystem::path& table,
                 const std::filesystem::path& index);
  bool FindText(const std::string& form, std::string* text, std::string* gender);
  std::filesystem::path Folder() const;

  std::filesystem::path folder_;
  DbTable table_;
  DbIndex index_;
  DbField orig_, transl_, gram_, rod_;
  std::filesystem::path datPath_;
  std::string damaged_;
  FlatWordForms flat_;
};

}  // namespace vokra
