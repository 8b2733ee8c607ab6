#include "editing/field_checker.h"

#include <algorithm>

namespace vokra {

FieldChecker::FieldChecker(SpellDictionary& dictionary, const SpellOptions& options, std::string text, size_t limit)
    : dictionary_(dictionary), options_(options), text_(std::move(text)), limit_(limit), rangeEnd_(text_.size()) {}

bool FieldChecker::Skipped(const std::string& word) const {
  const LetterClass& letters = dictionary_.Letters();
  if (word.empty() || word[0] == '_' || word.size() > kLongestWord) return true;
  auto digit = [&](char ch) { return letters.IsDigit(ch); };
  if (std::all_of(word.begin(), word.end(), digit)) return true;
  if (options_.ignoreNumbers && std::any_of(word.begin(), word.end(), digit)) return true;
  if (options_.ignoreUppercase &&
      std::none_of(word.begin(), word.end(), [&](char ch) { return letters.IsLetter(ch) && !letters.IsCapital(ch); }))
    return true;
  return false;
}

bool FieldChecker::FindNextMisspelled() {
  size_t position = current_.end;
  for (;;) {
    const auto word = NextWord(text_, position, dictionary_.Letters());
    if (!word || word->start >= rangeEnd_) return false;
    const std::string text = text_.substr(word->start, word->length());
    position = word->end;
    if (Skipped(text) || dictionary_.IsCorrect(text)) continue;
    if (auto it = replacements_.find(text); it != replacements_.end() && !it->second.empty()) {
      if (Replace(*word, it->second)) {
        position = word->start + it->second.size();
        continue;
      }
    }
    current_ = *word;
    return true;
  }
}

bool FieldChecker::Replace(WordBounds bounds, const std::string& replacement) {
  if (limit_ && text_.size() - bounds.length() + replacement.size() > limit_) return false;
  text_.replace(bounds.start, bounds.length(), replacement);
  rangeEnd_ = rangeEnd_ + replacement.size() - bounds.length();
  if (bounds.start == current_.start) current_.end = bounds.start + replacement.size();
  return true;
}

bool FieldChecker::Change(const std::string& replacement) {
  if (replacement.empty()) return false;
  return Replace(current_, replacement);
}

bool FieldChecker::ChangeAll(const std::string& replacement) {
  const std::string word = CurrentWord();
  if (!word.empty()) replacements_[word] = replacement;
  return replacement.empty() || Replace(current_, replacement);
}

}  // namespace vokra
