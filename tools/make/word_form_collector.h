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
//
// Where the foreign language tells capitals apart in its index (German:
// trank is not Trank), its forms and bases are compared with the headwords
// exactly.
//
// A spelling-dictionary word whose base is no headword leads its forms to
// the headwords the listed forms give that word (trank -> trinken makes
// tranken lead to trinken too), or else to the first of the caller's
// guessed bases that is a headword (Häuser -> Haus).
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
  explicit WordFormCollector(const std::vector<WordPair>& pairs, bool foreignCapitalsMatter = false);

  // Offers one form of a base word (UTF-8), as a list of forms gives it.
  void Offer(FormLanguage language, const std::string& form, const std::string& base);
  // Offers a form the spelling dictionary yields (UTF-8), base being the
  // dictionary word it comes from and guesses bases to try when that word
  // is neither a headword nor a listed form; notes it for CzechReach and for
  // the stem alternations.
  void OfferSpellingForm(FormLanguage language, const std::string& form, const std::string& base,
                         const std::vector<std::string>& guesses = {});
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
  bool IsHeadword(const Side& side, const std::string& form) const;
  // Adds a cp1250 form of headword id; false when the form is a headword.
  bool AddForm(const Side& side, const std::string& form, std::uint32_t id);
  // Offers a form (UTF-8) of base (UTF-8); the headword id it was added
  // to, or -1. *form1250 gets the form in cp1250.
  long OfferTo(const Side& side, const std::string& form, const std::string& base,
               std::string* form1250);
  // The headword a base (UTF-8) stands for, or -1 (or -2 when outside cp1250).
  long BaseId(const Side& side, const std::string& base) const;

  struct Candidate {
    std::uint32_t noun;         // headword id
    bool ownWord = false;       // the spelling dictionary lists it as a word
    bool otherBase = false;     // ... or derives it from another word
  };

  Side english_, czech_;
  bool foreignCapitalsMatter_;
  // cp1250 forms offered by Offer (lists of forms) -> their headword ids.
  std::unordered_map<std::string, std::vector<std::uint32_t>> listed_;
  std::vector<std::string> spellings_;  // headword ids -> cp1250 spelling
  std::vector<bool> czechIds_;          // headword ids -> on the Czech side
  std::unordered_map<std::string, Candidate> candidates_;  // cp1250 form
  std::unordered_set<std::string> czechSpellingForms_;     // cp1250
  // form -> headword ids, in offer order
  std::unordered_map<std::string, std::vector<std::uint32_t>> forms_;
  WordFormStats stats_;
};

}  // namespace vokra::make
