#pragma once
// English words spoken two ways by their use: "live" (to live, a live show),
// "read" (to read, had read), "wind" (the wind, to wind), "wound" (the
// wound, had wound). espeak-ng tells the uses apart from the word before
// them, so a word that can be a verb is spoken three more times: after "to",
// after "the" and after "had". Each stressed pronunciation that differs from
// the word alone is added after it, separated by ", " ("laɪv, lɪv").
//
// A word espeak-ng speaks one way in every use keeps that one pronunciation
// ("lead" is always liːd to it: the metal's lɛd is not known).
#include <functional>
#include <string>
#include <unordered_set>

#include "grammar_writer.h"

namespace vokra::make {

class EnglishHeteronyms {
 public:
  // ipaOfText: the IPA espeak-ng gives a text of one or more words.
  // verbs: the lower-case words that can be verbs (the others are spoken once).
  EnglishHeteronyms(IpaSource ipaOfText, std::unordered_set<std::string> verbs)
      : ipaOf_(std::move(ipaOfText)), verbs_(std::move(verbs)) {}

  // The pronunciations of a word (UTF-8), the word alone's first; empty when
  // espeak-ng has none.
  std::string Ipa(const std::string& utf8Word) const;
  // How many of the words asked for got more than one pronunciation.
  long spokenTwoWays() const { return static_cast<long>(twoWays_.size()); }

 private:
  IpaSource ipaOf_;
  std::unordered_set<std::string> verbs_;
  mutable std::unordered_set<std::string> twoWays_;
};

}  // namespace vokra::make
