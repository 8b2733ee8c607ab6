#include "first_translation_check.h"

#include <filesystem>
#include <sstream>

#include "dictionary/set/dict_engine.h"
#include "text/case_tables.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

namespace {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(TrimLeft(TrimRight(text.substr(start, at - start))));
  parts.push_back(TrimLeft(TrimRight(text.substr(start))));
  return parts;
}

// A code page 1250 text as compared: its core, first letter in lower case.
std::string Comparable(const std::string& text) {
  std::string core = TrimLeft(CoreOf(text));
  if (!core.empty()) core[0] = ToLowerCE(core[0]);
  return core;
}

}  // namespace

std::vector<FirstTranslationCase> ParseFirstTranslations(const std::string& text, long* badLines) {
  std::vector<FirstTranslationCase> cases;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (TrimLeft(line).empty() || TrimLeft(line)[0] == '#') continue;
    const std::vector<std::string> fields = SplitAt(line, '\t');
    const bool good = fields.size() == 3 &&
                      (fields[0] == "EN" || fields[0] == "DE" || fields[0] == "CZ") &&
                      !fields[1].empty() && !fields[2].empty();
    if (!good) {
      if (badLines) ++*badLines;
      continue;
    }
    cases.push_back({fields[0] == "CZ" ? 1 : 0, fields[1], SplitAt(fields[2], '|')});
  }
  return cases;
}

FirstTranslationResult CheckFirstTranslations(const std::string& setPath,
                                              const std::vector<FirstTranslationCase>& cases) {
  FirstTranslationResult result;
  const std::string code = std::filesystem::path(setPath).filename().string().substr(0, 2);
  for (int direction : {0, 1}) {
    CDictEngine engine;
    if (!engine.OpenSet(code, setPath, direction, 0)) {
      result.error = "cannot open " + setPath;
      return result;
    }
    for (const FirstTranslationCase& c : cases) {
      if (c.direction != direction) continue;
      ++result.checked[direction];
      const std::string headword = FromUtf8(c.headword, CodePage::Cp1250);
      const auto isAnswer = [&](const std::string& translation) {
        for (const std::string& answer : c.answers)
          if (Comparable(translation) == Comparable(FromUtf8(answer, CodePage::Cp1250)))
            return true;
        return false;
      };
      // The translations of the headword's first three rows.
      std::vector<std::string> rows;
      if (engine.FindTyped(headword) == 1) {
        for (std::string shown, translation;
             rows.size() < 3 && engine.ReadPair(&shown, &translation, nullptr, nullptr) &&
             Comparable(shown) == Comparable(headword);
             engine.Skip(1))
          rows.push_back(translation);
      }
      int row = 0;
      while (row < static_cast<int>(rows.size()) && !isAnswer(rows[row])) ++row;
      result.found[direction] += !rows.empty();
      result.right[direction] += row == 0 && !rows.empty();
      result.topThree[direction] += row < static_cast<int>(rows.size());
      if (row == 0 && !rows.empty()) continue;
      std::string answers;
      for (const std::string& answer : c.answers) answers += (answers.empty() ? "" : "|") + answer;
      std::string miss = (direction ? std::string("CZ ") : code + " ") + c.headword + ": " +
                         (rows.empty() ? "(not found)"
                                       : ToUtf8(TrimRight(rows[0]), CodePage::Cp1250)) +
                         " (not " + answers;
      if (row < static_cast<int>(rows.size())) miss += "; row " + std::to_string(row + 1);
      result.misses.push_back(miss + ")");
    }
    engine.CloseSet();
  }
  return result;
}

}  // namespace vokra::make
