#include "affix_expander.h"

#include <fstream>
#include <set>
#include <sstream>

namespace vokra::make {

namespace {

std::u32string ToU32(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out += ok ? cp : U'\uFFFD';
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::string ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (in >> field) {
    if (field[0] == '#') break;
    fields.push_back(field);
  }
  return fields;
}

bool EndsWith(const std::u32string& word, const std::u32string& tail) {
  return word.size() >= tail.size() && word.compare(word.size() - tail.size(), tail.size(), tail) == 0;
}

bool StartsWith(const std::u32string& word, const std::u32string& head) {
  return word.compare(0, head.size(), head) == 0;
}

}  // namespace

std::vector<AffixExpander::Flag> AffixExpander::ParseFlags(const std::string& text) const {
  std::vector<Flag> flags;
  switch (flagFormat_) {
    case FlagFormat::kChar:
      for (unsigned char c : text) flags.push_back(c);
      break;
    case FlagFormat::kUtf8:
      for (char32_t c : ToU32(text)) flags.push_back(c);
      break;
    case FlagFormat::kLong:
      for (size_t i = 0; i + 1 < text.size(); i += 2)
        flags.push_back((static_cast<unsigned char>(text[i]) << 8) | static_cast<unsigned char>(text[i + 1]));
      break;
    case FlagFormat::kNumber: {
      std::istringstream in(text);
      std::string part;
      while (std::getline(in, part, ','))
        if (!part.empty()) flags.push_back(static_cast<Flag>(std::strtoul(part.c_str(), nullptr, 10)));
      break;
    }
  }
  return flags;
}

std::vector<AffixExpander::CharClass> AffixExpander::ParseCondition(const std::u32string& text) {
  std::vector<CharClass> condition;
  if (text == U".") return condition;
  for (size_t i = 0; i < text.size(); ++i) {
    CharClass cls;
    if (text[i] == U'.') {
      cls.any = true;
    } else if (text[i] == U'[') {
      size_t close = text.find(U']', i + 1);
      if (close == std::u32string::npos) close = text.size();
      size_t begin = i + 1;
      if (begin < close && text[begin] == U'^') {
        cls.negated = true;
        ++begin;
      }
      cls.chars = text.substr(begin, close - begin);
      i = close;
    } else {
      cls.chars = std::u32string(1, text[i]);
    }
    condition.push_back(cls);
  }
  return condition;
}

bool AffixExpander::ConditionHolds(const std::vector<CharClass>& condition,
                                   const std::u32string& word, bool atEnd) {
  if (condition.size() > word.size()) return false;
  size_t start = atEnd ? word.size() - condition.size() : 0;
  for (size_t k = 0; k < condition.size(); ++k) {
    const CharClass& cls = condition[k];
    if (cls.any) continue;
    bool member = cls.chars.find(word[start + k]) != std::u32string::npos;
    if (member == cls.negated) return false;
  }
  return true;
}

bool AffixExpander::Has(const std::vector<Flag>& flags, Flag flag) const {
  if (flag == 0) return false;
  for (Flag f : flags)
    if (f == flag) return true;
  return false;
}

void AffixExpander::ParseAffixes(const std::string& affText) {
  std::istringstream in(affText);
  std::string line;
  // A group header "SFX A Y 3" is followed by its rules "SFX A strip add cond".
  std::map<Flag, int> expected;
  auto singleFlag = [this](const std::string& text) {
    auto flags = ParseFlags(text);
    return flags.empty() ? Flag{0} : flags[0];
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto f = Fields(line);
    if (f.empty()) continue;
    const std::string& key = f[0];
    if (key == "FLAG" && f.size() >= 2) {
      flagFormat_ = f[1] == "long" ? FlagFormat::kLong
                  : f[1] == "num"  ? FlagFormat::kNumber
                  : f[1] == "UTF-8" ? FlagFormat::kUtf8
                                   : FlagFormat::kChar;
    } else if (key == "NEEDAFFIX" && f.size() >= 2) {
      needAffix_ = singleFlag(f[1]);
    } else if (key == "CIRCUMFIX" && f.size() >= 2) {
      circumfix_ = singleFlag(f[1]);
    } else if (key == "FORBIDDENWORD" && f.size() >= 2) {
      forbidden_ = singleFlag(f[1]);
    } else if (key == "ONLYINCOMPOUND" && f.size() >= 2) {
      onlyInCompound_ = singleFlag(f[1]);
    } else if ((key == "PFX" || key == "SFX") && f.size() >= 4) {
      Flag flag = singleFlag(f[1]);
      Group& group = groups_[flag];
      if (f.size() == 4 && (f[2] == "Y" || f[2] == "N") && !expected.count(flag)) {
        group.prefix = key == "PFX";
        group.crossProduct = f[2] == "Y";
        expected[flag] = std::atoi(f[3].c_str());
        continue;
      }
      if (f.size() < 5 && !(f.size() == 4)) continue;
      Rule rule;
      rule.strip = f[2] == "0" ? U"" : ToU32(f[2]);
      std::string add = f[3];
      size_t slash = add.find('/');
      if (slash != std::string::npos) {
        rule.continuation = ParseFlags(add.substr(slash + 1));
        add = add.substr(0, slash);
      }
      rule.add = add == "0" ? U"" : ToU32(add);
      rule.condition = ParseCondition(f.size() >= 5 ? ToU32(f[4]) : U".");
      group.prefix = key == "PFX";
      group.rules.push_back(std::move(rule));
    }
  }
}

bool AffixExpander::LoadAffixes(const std::string& affPath, std::string* error) {
  std::ifstream in(affPath, std::ios::binary);
  if (!in) {
    *error = "cannot read " + affPath;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  ParseAffixes(text.str());
  return true;
}

size_t AffixExpander::ruleCount() const {
  size_t count = 0;
  for (const auto& [flag, group] : groups_) count += group.rules.size();
  return count;
}

void AffixExpander::ApplySuffixes(
    const std::u32string& word, const std::vector<Flag>& flags, int level,
    const std::u32string& base, const std::vector<Flag>& prefixFlags,
    const std::function<void(const std::u32string&, const std::vector<Flag>&, bool, bool)>& emit) const {
  for (Flag flag : flags) {
    auto it = groups_.find(flag);
    if (it == groups_.end() || it->second.prefix) continue;
    const Group& group = it->second;
    for (const Rule& rule : group.rules) {
      if (!EndsWith(word, rule.strip) || !ConditionHolds(rule.condition, word, true)) continue;
      std::u32string form = word.substr(0, word.size() - rule.strip.size()) + rule.add;
      if (form.empty()) continue;
      // The form's own flags: the continuation classes, which may allow a
      // second suffix and prefixes.
      std::vector<Flag> enabled = prefixFlags;
      enabled.insert(enabled.end(), rule.continuation.begin(), rule.continuation.end());
      // A form that needs a further affix (or the other half of a
      // circumfix), or lives only inside compounds (German "Abstrahl" of
      // "Abstrahlwinkel"), is no word by itself, but still takes its affixes.
      bool standalone = !Has(rule.continuation, needAffix_) && !Has(rule.continuation, circumfix_) &&
                        !Has(rule.continuation, onlyInCompound_);
      emit(form, enabled, group.crossProduct, standalone);
      if (level == 0 && !rule.continuation.empty())
        ApplySuffixes(form, rule.continuation, 1, base, enabled, emit);
    }
  }
}

void AffixExpander::ExpandLine(
    const std::string& dicLine,
    const std::function<void(const std::string&, const std::string&)>& emit) const {
  std::string line = dicLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t end = line.find_first_of(" \t");
  if (end != std::string::npos) line = line.substr(0, end);
  std::string wordText = line, flagText;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      ++i;
      continue;
    }
    if (line[i] == '/' && i > 0) {
      wordText = line.substr(0, i);
      flagText = line.substr(i + 1);
      break;
    }
  }
  if (wordText.empty()) return;
  std::vector<Flag> flags = ParseFlags(flagText);
  if (Has(flags, forbidden_) || Has(flags, onlyInCompound_)) return;
  const std::u32string word = ToU32(wordText);
  const std::string base = wordText;
  std::set<std::u32string> seen;
  auto output = [&](const std::u32string& form) {
    if (seen.insert(form).second) emit(ToUtf8(form), base);
  };
  if (!Has(flags, needAffix_)) output(word);

  auto applyPrefixes = [&](const std::u32string& stem, const std::vector<Flag>& enabled,
                           bool needCrossProduct) {
    for (Flag flag : enabled) {
      auto it = groups_.find(flag);
      if (it == groups_.end() || !it->second.prefix) continue;
      if (needCrossProduct && !it->second.crossProduct) continue;
      for (const Rule& rule : it->second.rules) {
        if (!StartsWith(stem, rule.strip) || !ConditionHolds(rule.condition, stem, false)) continue;
        std::u32string form = rule.add + stem.substr(rule.strip.size());
        if (!form.empty() && !Has(rule.continuation, needAffix_) &&
            !Has(rule.continuation, onlyInCompound_))
          output(form);
      }
    }
  };
  // Prefixes on the bare word (their conditions look at the word's start).
  applyPrefixes(word, flags, false);
  // Suffixes, then prefixes on each suffixed form where both allow it.
  ApplySuffixes(word, flags, 0, word, flags,
                [&](const std::u32string& form, const std::vector<Flag>& enabled, bool crossProduct,
                    bool standalone) {
                  if (standalone) output(form);
                  if (crossProduct) applyPrefixes(form, enabled, true);
                });
}

bool AffixExpander::ExpandDictionary(
    const std::string& dicPath,
    const std::function<void(const std::string&, const std::string&)>& emit,
    std::string* error) const {
  std::ifstream in(dicPath, std::ios::binary);
  if (!in) {
    *error = "cannot read " + dicPath;
    return false;
  }
  std::string line;
  std::getline(in, line);  // the word count
  while (std::getline(in, line)) ExpandLine(line, emit);
  return true;
}

}  // namespace vokra::make
