#include "dictionary/forms/pronunciation_line_builder.h"

#include <cstring>
#include <vector>

#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/grm_file.h"
#include "dictionary/forms/text_pointer.h"
#include "text/case_tables.h"
#include "text/language.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {

std::string Trimmed(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') + 1 - begin));
}

// Pronunciations may come bracketed ("[haus]"); the line brackets them itself.
std::string Unbracketed(std::string_view text) {
  std::string t = Trimmed(text);
  std::size_t begin = t.find_first_not_of('[');
  if (begin == std::string::npos) return {};
  std::size_t end = t.find_last_not_of(']');
  return t.substr(begin, end + 1 - begin);
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  const int count = WordCount(text);
  for (int i = 1; i <= count; ++i) words.push_back(WordAt(text, i));
  return words;
}

bool IsMiss(int status) { return status == kGrammarTableMiss || status == kGrammarNoSource; }

// "the" before a vowel is "ði:", otherwise "ðə".
std::string EnglishArticle(const std::string& nextWord) {
  const char first = nextWord.empty() ? '\0' : ToLowerCE(nextWord[0]);
  const bool vowel = first != '\0' && std::strchr("aeiouy", first) != nullptr;
  return std::string(1, kPhoneticEth) + (vowel ? std::string("i:") : std::string(1, kPhoneticSchwa));
}

std::string GermanArticle(const std::string& gender) {
  const std::string g = Trimmed(gender);
  if (g == "r") return "der ";
  if (g == "s") return "das ";
  if (g == "e") return "die ";
  return {};
}

}  // namespace

void PronunciationLineBuilder::SetFiles(const PronunciationFiles& files) {
  files_ = files;
  damaged_.clear();
  ClearCache();
}

void PronunciationLineBuilder::ClearCache() {
  cached_ = false;
  cachedPhrase_.clear();
  cachedGender_.clear();
  cachedLine_.clear();
  cachedFound_ = false;
}

namespace {

// A file that exists but is shorter than a place the grammar list points to
// has been cut short (or the list belongs to another file).
bool EndsBefore(const std::filesystem::path& file, std::int64_t end) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return !error && static_cast<std::int64_t>(size) < end;
}

}  // namespace

std::string PronunciationLineBuilder::TextOf(int status, const std::string& value) const {
  if (status == kGrammarTableHit) {
    const std::string text = ReadPointerTarget(files_.pronunciationFile, value);
    TextPointer pointer;
    if (text.empty() && DecodePointer(value, &pointer) && pointer.length > 0 &&
        EndsBefore(files_.pronunciationFile, pointer.offset + pointer.length))
      damaged_ = files_.pronunciationFile.string();
    return Unbracketed(text);
  }
  if (status == kGrammarTextHit) {
    const std::int64_t offset = ParseGrmOffset(value);
    if (offset < 0) return {};
    if (EndsBefore(files_.grammarTextFile, offset + 1)) damaged_ = files_.grammarTextFile.string();
    return Unbracketed(ReadGrmEntry(files_.grammarTextFile, offset));
  }
  return {};
}

int PronunciationLineBuilder::PronunciationLine(const std::string& phrase, const std::string& gender,
                                                std::string* line, bool* found) {
  const int language = LanguageNumber();
  if (cached_ && phrase == cachedPhrase_ && gender == cachedGender_ && language == cachedLanguage_) {
    *line = cachedLine_;
    *found = cachedFound_;
    return 1;
  }
  if (Build(phrase, gender, line, found) == 0) return 0;
  cached_ = true;
  cachedPhrase_ = phrase;
  cachedGender_ = gender;
  cachedLanguage_ = language;
  cachedLine_ = *line;
  cachedFound_ = *found;
  return 1;
}

int PronunciationLineBuilder::Build(const std::string& phrase, const std::string& gender,
                                    std::string* line, bool* found) {
  const int language = LanguageNumber();
  line->clear();
  *found = false;
  std::vector<std::string> words = SplitWords(PunctuationToBlanks(phrase));
  if (language == kLanguageGerman && words.size() > 1) words.resize(1);

  bool pronunciationFound = false;
  std::string lastWord;
  for (std::size_t i = 0; i < words.size();) {
    const std::string word = words[i];
    if (word.size() == 1 && word[0] == kEndOfWords) break;
    std::string value, label;
    auto lookup = [&](const std::string& w) {
      int status = grammar_.LookupGrammar(w, &value, &label);
      if (!label.empty()) *found = true;
      return status;
    };
    int status = lookup(word);
    if (IsMiss(status) && language != kLanguageGerman) {
      status = lookup(ToLowerCEPrefix(Trimmed(word), 4));
      const std::size_t hyphen = word.find('-');
      if (IsMiss(status) && hyphen != std::string::npos) {
        // Look the two halves up as words of their own, from this position.
        std::string split = word;
        split[hyphen] = ' ';
        std::vector<std::string> halves = SplitWords(split);
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(i), halves.begin(), halves.end());
        continue;
      }
    }
    if (status == kGrammarNoSource) {
      line->clear();
      return 0;
    }
    std::string text = TextOf(status, value);
    if (language == kLanguageEnglish && ToLowerCE(word) == "the" && i + 1 < words.size())
      text = EnglishArticle(words[i + 1]);
    if (text.empty())
      text = ToUpperCE(word);
    else
      pronunciationFound = true;
    text = Trimmed(text.substr(0, text.find(';')));
    if (!line->empty()) line->push_back(' ');
    *line += text;
    lastWord = word;
    ++i;
  }

  if (!line->empty()) {
    if (!pronunciationFound)
      line->clear();
    else if (language == kLanguageGerman)
      *line = GermanArticle(gender) + lastWord + " (" + *line + ")";
    else
      *line = "[" + *line + "]";
    if (!line->empty()) line->insert(0, " ");
  }
  return 1;
}

}  // namespace vokra
