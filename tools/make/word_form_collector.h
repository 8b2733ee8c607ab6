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
#include <unordered_set>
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
  long stemAlternations = 0;  // forms added by AddStemAlternations
};

// How many distinct Czech forms of the spelling dictionary lead to a Czech
// headword: they are one, or the table gives them one as their base.
struct FormReach {
  long forms = 0;
  long reached = 0;
};

class WordFormCollector {
 public:
  // The pairs of the set (UTF-8) give the headwords of both sides.
  explicit WordFormCollector(const std::vector<WordPair>& pairs);

  // Offers one form of a base word (UTF-8).
  void Offer(FormLanguage language, const std::string& form, const std::string& base);
  // Offers a form the spelling dictionary yields (UTF-8), base being the
  // dictionary word it comes from; notes it for CzechReach and for the stem
  // alternations.
  void OfferSpellingForm(FormLanguage language, const std::string& form, const std::string& base);
  // After the spelling dictionaries: adds the stem-alternation forms of the
  // Czech noun headwords (see stem_alternation.h) that the spelling
  // dictionary lists as words of their own and derives from no other word.
  void AddStemAlternations();
  FormReach CzechReach() const;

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
  void AddCandidates(const std::vector<WordPair>& pairs);
  // The id of the headword a base stands for, or -1.
  long HeadwordOf(const Side& side, const std::string& base) const;
  bool IsHeadword(const std::string& form) const;

  struct Candidate {
    std::uint32_t noun;         // headword id
    bool ownWord = false;       // the spelling dictionary lists it as a word
    bool otherBase = false;     // ... or derives it from another word
  };

  Side english_, czech_;
  std::vector<std::string> spellings_;  // headword ids -> cp1250 spelling
  std::vector<bool> czechIds_;          // headword ids -> on the Czech side
  std::unordered_map<std::string, Candidate> candidates_;  // cp1250 form
  std::unordered_set<std::string> czechSpellingForms_;     // cp1250
  // form -> headword ids, in offer order
  std::unordered_map<std::string, std::vector<std::uint32_t>> forms_;
  WordFormStats stats_;
};

}  // namespace vokra::make
