#pragma once
// Message strings of the interface language, by number. Catalogs live in
// data/lang/<code>.txt as UTF-8 lines "NUMBER<tab>TEXT"; inside the program
// texts are single-byte (code page 1250), like all core text. A string that
// the catalog lacks is the empty text.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vokra {

// Turns a catalog's UTF-8 text into the core's single-byte text (the text
// module's FromUtf8); the platform layer sits below it and cannot call it.
using TextConverter = std::function<std::string(const std::string& utf8)>;

class MessageCatalog {
 public:
  // Reads a catalog file; false when it cannot be read. Lines starting with
  // '#' and blank lines are ignored; "\t", "\n" and "\\" escapes are decoded.
  // Without a converter the texts are kept as UTF-8.
  bool Load(const std::filesystem::path& file, const TextConverter& convert = {});
  // Adds or replaces a string (single-byte text).
  void Set(int number, std::string text) { strings_[number] = std::move(text); }
  // The string, or "" when there is none.
  const std::string& Get(int number) const;
  bool Empty() const { return strings_.empty(); }

 private:
  std::map<int, std::string> strings_;
};

// The catalog of the current interface language. Before one is loaded it
// holds the fixed strings that name files, sections and keys, which are the
// same in every language.
MessageCatalog& Catalog();
// The catalog file of a language code ("CZ", "EN", ...).
std::filesystem::path CatalogFile(const std::string& code);
// Loads data/lang/<code>.txt from the program's data folder into Catalog();
// falls back to Czech ("CZ") when that language has no catalog. The fixed
// strings are always there.
bool LoadInterfaceLanguage(const std::string& code, const TextConverter& convert = {});
// Shorthand for Catalog().Get(number).
const std::string& MessageString(int number);

// Message strings 2000 + n name the language numbers n by code ("CZ", "LA",
// "EN", "DE", "RU", ... "HR"); numbers run from 0 to 14.
constexpr int kFirstLanguageCodeString = 2000;
const std::string& LanguageCode(int languageNumber);
// The language number whose code is `code`; none for the empty code and for
// a code no language has.
std::optional<int> FindLanguageCode(std::string_view code);
// FindLanguageCode, 0 (Czech) when there is none.
int LanguageNumberOfCode(std::string_view code);

}  // namespace vokra
