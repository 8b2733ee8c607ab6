#include "spelling_files.h"

#include <hunspell.hxx>

#include <filesystem>
#include <fstream>
#include <set>

#include "affix_expander.h"
#include "platform/messages.h"
#include "word_form_sources.h"

namespace vokra::make {

namespace {

constexpr int kMsgWordListNames = 2101;

bool CopyFile(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  std::filesystem::remove(to, ec);
  if (!std::filesystem::copy_file(from, to, ec)) {
    *error = "cannot copy " + from + " to " + to + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

std::string SpellingBaseName(int languageNumber) {
  const std::string name = MessageString(kMsgWordListNames + languageNumber);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(0, dot);
}

bool WriteSpellingFiles(const std::string& sourceAff, const std::string& sourceDic,
                        const std::string& folder, const std::string& base, SpellingCopy* copy,
                        std::string* error) {
  if (base.empty()) {
    *error = "no spelling file name for this language";
    return false;
  }
  const std::filesystem::path dir(folder);
  copy->dicPath = (dir / (base + ".DIC")).string();
  copy->affPath = (dir / (base + ".AFF")).string();
  if (!CopyFile(sourceAff, copy->affPath, error) || !CopyFile(sourceDic, copy->dicPath, error))
    return false;
  copy->words = DictionaryWordCount(copy->dicPath);
  return true;
}

std::string VerifySpellingFiles(const SpellingCopy& copy, long samples) {
  AffixExpander expander;
  std::string error;
  if (!expander.LoadAffixes(copy.affPath, &error)) return error;
  std::ifstream in(copy.dicPath, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  if (!in || !std::getline(in, line)) return "cannot read " + copy.dicPath;
  while (std::getline(in, line)) lines.push_back(line);
  if (lines.empty()) return copy.dicPath + " holds no words";

  Hunspell speller(copy.affPath.c_str(), copy.dicPath.c_str());
  const size_t step = std::max<size_t>(1, lines.size() / static_cast<size_t>(std::max(1L, samples)));
  for (size_t i = 0; i < lines.size(); i += step) {
    std::set<std::string> standalone;
    expander.ExpandLine(lines[i], [&](const std::string& form, const std::string& base) {
      if (form == base) standalone.insert(form);
    });
    for (const std::string& word : standalone)
      if (!speller.spell(word)) return "Hunspell does not accept \"" + word + "\" of " + copy.dicPath;
  }
  return {};
}

}  // namespace vokra::make
