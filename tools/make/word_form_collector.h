#pragma once
// Chooses the entries of the word-form table: which typed forms lead to
// which headwords of the dictionary set.
//
// A form is kept when its base word is a headword of the set on the side of
// the form's language (English forms -> English headwords, Czech forms ->
// Czech headwords) and the form is not a headword itself (the lookup finds
// those directly; compared without regard to capitals, as the lookup does).
// A headword counts by its core: the text before "(" and "/", trimmed.
//
// The text of a form is its base spelled as the headword is, followed by
// "*" (the base must match a headword exactly); a form of several bases
// lists them all, separated by "/", in the order they were offered:
// "leaf*/leave*". Readers take the first one as the base.
//
// All text is code page 1250; forms and bases that do not fit it are not kept.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

enum class FormLanguage { kEnglish, kCzech };

struct WordFormEntry {
  std::string form;  // cp1250
  std::string text;  // cp1250: "base*" or "base1*/base2*"
};

struct WordFormStats {
  long offered = 0;
  long kept = 0;            // offers that added a form or a base to a form
  long baseNotHeadword = 0;
  long formIsHeadword = 0;
  long notCp1250 = 0;
};

class WordFormCollector {
 public:
  // The pairs of the set (UTF-8) give the headwords of both sides.
  explicit WordFormCollector(const std::vector<WordPair>& pairs);

  // Offers one form of a base word (UTF-8).
  void Offer(FormLanguage language, const std::string& form, const std::string& base);

  // Every kept form with its text, in byte order of the forms.
  std::vector<WordFormEntry> Entries() const;
  size_t formCount() const { return forms_.size(); }
  const WordFormStats& stats() const { return stats_; }

 private:
  struct Side {
    // headword core -> its spelling; lower-cased core -> its spelling.
    std::unordered_map<std::string, std::uint32_t> exact, folded;
  };
  void AddHeadword(Side& side, const std::string& utf8);
  // The id of the headword a base stands for, or -1.
  long HeadwordOf(const Side& side, const std::string& base) const;
  bool IsHeadword(const std::string& form) const;

  Side english_, czech_;
  std::vector<std::string> spellings_;  // headword ids -> cp1250 spelling
  // form -> headword ids, in offer order
  std::unordered_map<std::string, std::vector<std::uint32_t>> forms_;
  WordFormStats stats_;
};

}  // namespace vokra::make
