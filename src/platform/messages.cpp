#include "platform/messages.h"

#include <fstream>
#include <iterator>

#include "platform/folders.h"

namespace vokra {

namespace {

constexpr const char* kLanguageCodes[] = {"CZ", "LA", "EN", "DE", "RU", "IT", "FR", "ES",
                                          "SK", "PL", "HU", "PT", "SV", "FI", "HR"};
constexpr int kLanguageCodeCount = static_cast<int>(std::size(kLanguageCodes));

// Strings that name files, sections and keys: the same in every language.
void AddFixedStrings(MessageCatalog& catalog) {
  catalog.Set(10, "Dictionary");
  catalog.Set(11, "Tag");
  catalog.Set(13, "Language");
  catalog.Set(17, ".CDX");
  catalog.Set(19, "FillInput");
  catalog.Set(20, "AllowSeveral");
  catalog.Set(21, "Restart");
  catalog.Set(28, "Flags");
  catalog.Set(29, "CZ");
  catalog.Set(31, "ListColors");
  catalog.Set(32, "Options");
  catalog.Set(46, "DisplayFonts");
  catalog.Set(49, "VOKRADIR");
  catalog.Set(132, "TypeColors");
  catalog.Set(32798, "Layouts");
  catalog.Set(61263, "GRAM.DBF");
  catalog.Set(2101, "CZ.DBF");
  for (int i = 0; i < kLanguageCodeCount; ++i) {
    catalog.Set(kFirstLanguageCodeString + i, kLanguageCodes[i]);
    if (i >= 1) catalog.Set(2101 + i, std::string(kLanguageCodes[i]) + "CZ.DBF");
  }
}

MessageCatalog MakeDefaultCatalog() {
  MessageCatalog catalog;
  AddFixedStrings(catalog);
  return catalog;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[++i];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool MessageCatalog::Load(const std::filesystem::path& file, const TextConverter& convert) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    int number = 0;
    bool digits = true;
    for (size_t i = 0; i < tab; ++i) {
      if (line[i] < '0' || line[i] > '9' || number > 10000000) {
        digits = false;
        break;
      }
      number = number * 10 + (line[i] - '0');
    }
    if (!digits) continue;
    std::string text = Unescape(line.substr(tab + 1));
    Set(number, convert ? convert(text) : text);
  }
  return true;
}

const std::string& MessageCatalog::Get(int number) const {
  static const std::string empty;
  auto it = strings_.find(number);
  return it == strings_.end() ? empty : it->second;
}

MessageCatalog& Catalog() {
  static MessageCatalog catalog = MakeDefaultCatalog();
  return catalog;
}

std::filesystem::path CatalogFile(const std::string& code) {
  return ProgramFolder() / "lang" / (code + ".txt");
}

bool LoadInterfaceLanguage(const std::string& code, const TextConverter& convert) {
  MessageCatalog catalog = MakeDefaultCatalog();
  bool loaded = catalog.Load(CatalogFile(code), convert);
  if (!loaded && code != "CZ") loaded = catalog.Load(CatalogFile("CZ"), convert);
  AddFixedStrings(catalog);  // a catalog can never change the names of files and keys
  Catalog() = std::move(catalog);
  return loaded;
}

const std::string& MessageString(int number) { return Catalog().Get(number); }

const std::string& LanguageCode(int languageNumber) {
  return MessageString(kFirstLanguageCodeString + languageNumber);
}

std::optional<int> FindLanguageCode(std::string_view code) {
  if (code.empty()) return std::nullopt;
  for (int n = 0; n < kLanguageCodeCount; ++n)
    if (LanguageCode(n) == code) return n;
  return std::nullopt;
}

int LanguageNumberOfCode(std::string_view code) { return FindLanguageCode(code).value_or(0); }

}  // namespace vokra
