#include "editing/spell_dictionary.h"

#include <hunspell/hunspell.hxx>
#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <map>

#include "platform/folders.h"

namespace vokra {
namespace {

constexpr size_t kSniffBytes = 65536;

std::string ReadHead(const std::filesystem::path& path, size_t bytes, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

// Converts between two encodings named as iconv knows them; false when the
// text cannot be represented or an encoding is unknown.
bool Recode(const char* from, const char* to, const std::string& in, std::string* out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out->assign(in.size() * 4 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out->data();
  size_t dstLeft = out->size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return false;
  out->resize(out->size() - dstLeft);
  return true;
}

// Hunspell's names of encodings that iconv spells differently.
std::string IconvName(std::string name) {
  if (name.rfind("microsoft-", 0) == 0) name = name.substr(10);
  return name;
}

}  // namespace

std::optional<std::filesystem::path> UnusableSpellingFile(const std::filesystem::path& dic,
                                                          const std::filesystem::path& aff) {
  bool ok = false;
  const std::string affix = ReadHead(aff, kSniffBytes, &ok);
  if (!ok || affix.empty() || affix.find('\0') != std::string::npos) return aff;
  std::string words = ReadHead(dic, 256, &ok);
  if (!ok) return dic;
  if (words.rfind("\xEF\xBB\xBF", 0) == 0) words.erase(0, 3);
  size_t digits = 0;
  while (digits < words.size() && words[digits] >= '0' && words[digits] <= '9') ++digits;
  if (digits == 0) return dic;
  const size_t lineEnd = words.find('\n', digits);
  if (lineEnd == std::string::npos || words.find_first_not_of(" \t\r", digits) != lineEnd) return dic;
  return std::nullopt;
}

SpellDictionary::SpellDictionary(const SpellingFiles& files, CodePage cp)
    : files_(files), cp_(cp), letters_(cp) {}

SpellDictionary::~SpellDictionary() = default;

std::unique_ptr<SpellDictionary> SpellDictionary::Load(const SpellingFiles& files, CodePage cp) {
  if (UnusableSpellingFile(files.dic, files.aff)) return nullptr;
  std::unique_ptr<SpellDictionary> dictionary(new SpellDictionary(files, cp));
  dictionary->hunspell_ = std::make_unique<Hunspell>(files.aff.c_str(), files.dic.c_str());
  dictionary->encoding_ = dictionary->hunspell_->get_dict_encoding();
  dictionary->utf8_ = dictionary->encoding_.empty() || dictionary->encoding_ == "UTF-8" ||
                      dictionary->encoding_ == "utf-8";
  if (!dictionary->utf8_) {
    std::string probe;
    if (!Recode("UTF-8", IconvName(dictionary->encoding_).c_str(), "a", &probe)) return nullptr;
  }
  for (const auto& path : files.userDictionaries) dictionary->ReadUserDictionary(path);
  return dictionary;
}

bool SpellDictionary::ToDictionary(const std::string& word, std::string* out) const {
  const std::string utf8 = ToUtf8(word, cp_);
  if (utf8_) {
    *out = utf8;
    return true;
  }
  return Recode("UTF-8", IconvName(encoding_).c_str(), utf8, out);
}

bool SpellDictionary::FromDictionary(const std::string& word, std::string* out) const {
  std::string utf8;
  if (utf8_)
    utf8 = word;
  else if (!Recode(IconvName(encoding_).c_str(), "UTF-8", word, &utf8))
    return false;
  *out = FromUtf8(utf8, cp_);
  return ToUtf8(*out, cp_) == utf8;
}

void SpellDictionary::ReadUserDictionary(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string word = FromUtf8(line, cp_);
    std::string encoded;
    if (ToDictionary(word, &encoded)) hunspell_->add(encoded);
  }
}

bool SpellDictionary::IsCorrect(const std::string& word) const {
  if (ignored_.count(word)) return true;
  std::string encoded;
  if (!ToDictionary(word, &encoded)) return false;
  return hunspell_->spell(encoded);
}

std::vector<std::string> SpellDictionary::Suggest(const std::string& word, size_t limit) const {
  std::vector<std::string> result;
  std::string encoded;
  if (!ToDictionary(word, &encoded)) return result;
  for (const std::string& suggestion : hunspell_->suggest(encoded)) {
    if (result.size() >= limit) break;
    std::string text;
    if (FromDictionary(suggestion, &text)) result.push_back(text);
  }
  return result;
}

bool SpellDictionary::Add(const std::string& word) {
  if (word.empty()) return true;
  std::string encoded;
  if (ToDictionary(word, &encoded)) hunspell_->add(encoded);
  ignored_.insert(word);  // accepted also when the dictionary cannot spell it
  std::error_code ec;
  std::filesystem::create_directories(files_.userDictionary.parent_path(), ec);
  std::ofstream out(files_.userDictionary, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << ToUtf8(word, cp_) << '\n';
  out.flush();
  return static_cast<bool>(out);
}

void SpellDictionary::Ignore(const std::string& word) {
  if (!word.empty()) ignored_.insert(word);
}

namespace {

std::map<std::string, std::unique_ptr<SpellDictionary>>& LoadedDictionaries() {
  static std::map<std::string, std::unique_ptr<SpellDictionary>> loaded;
  return loaded;
}

}  // namespace

SpellDictionary* SharedSpellDictionary(const SpellingFiles& files, CodePage cp) {
  const std::string key = files.dic.string() + '\n' + std::to_string(static_cast<int>(cp));
  auto& loaded = LoadedDictionaries();
  if (auto it = loaded.find(key); it != loaded.end()) return it->second.get();
  auto dictionary = SpellDictionary::Load(files, cp);
  if (!dictionary) return nullptr;
  return (loaded[key] = std::move(dictionary)).get();
}

}  // namespace vokra
