#pragma once
// The synonym table of the home language, from a MyThes thesaurus
// (mythes-cs: th_cs_CZ_v2.dat).
//
// Thesaurus layout (UTF-8): a first line naming the encoding, then entries
//   word|n
//   (kind)|synonym|synonym...     n meaning lines
// Each meaning line together with its entry word is one synonym group.
//
// Table written (code page 1250), read by the phrase search to widen a
// home-language query:
//   SYNON.DBF    SLOVO C 30 (a word), CISLO C 6 (its group number)
//   SYNON1.CDX   tag SLOVO on SLOVO
//   SYNON2.CDX   tag CISLO on CISLO
// A word belonging to several groups has a row per group.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "storage/db_table.h"

namespace vokra::make {

constexpr int kSynonymWordWidth = 30;

using SynonymGroup = std::vector<std::string>;  // UTF-8 words

// The groups of a thesaurus file. False with a message when the file cannot
// be read or is not UTF-8; damaged entries (a bad count, missing lines) are
// read as far as they make sense.
bool ReadThesaurusGroups(const std::string& datPath, std::vector<SynonymGroup>* groups,
                         std::string* error);
// The same for the text of such a file.
bool ParseThesaurusGroups(const std::string& text, std::vector<SynonymGroup>* groups,
                          std::string* error);

// Keeps of each group the single words that are headwords (in order, each
// once); a group keeps its place when two or more remain and it is not a
// repetition of an earlier group with the same words.
std::vector<SynonymGroup> KeepHeadwordGroups(const std::vector<SynonymGroup>& groups,
                                             const std::unordered_set<std::string>& headwords);

struct SynonymWriteResult {
  long groups = 0;
  long rows = 0;
  std::string error;  // empty on success
};

// Writes SYNON.DBF and its two indexes into the folder, replacing older
// files. Group numbers run from 1 in the order given; words that do not fit
// code page 1250 or the column are left out.
SynonymWriteResult WriteSynonymTable(DbContext& context, const std::filesystem::path& folder,
                                     const std::vector<SynonymGroup>& groups);

}  // namespace vokra::make
