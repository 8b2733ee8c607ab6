#pragma once
// Expands a Hunspell dictionary (.dic word list + .aff affix rules) into
// every word form with the dictionary word it comes from: the source of the
// form -> base table. Handles what the Czech and English dictionaries use:
// flag formats (single character, long, numeric, UTF-8), prefix and suffix
// rules with strip, add and conditions, continuation classes (two suffix
// levels, suffix-enabled prefixes), prefix-suffix cross products, NEEDAFFIX,
// CIRCUMFIX and FORBIDDENWORD. Compounding is not expanded.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vokra::make {

class AffixExpander {
 public:
  // Reads the rules; false with a message when the file cannot be read.
  bool LoadAffixes(const std::string& affPath, std::string* error);
  // Parses rules from text (for tests).
  void ParseAffixes(const std::string& affText);

  // Calls emit(form, base) for every form of one .dic line ("word/FLAGS"
  // with optional morphology after blanks); the base itself is emitted first
  // unless it needs an affix. Forms may repeat.
  void ExpandLine(const std::string& dicLine,
                  const std::function<void(const std::string& form, const std::string& base)>& emit) const;

  // Expands a whole .dic file (its first line is the word count).
  bool ExpandDictionary(const std::string& dicPath,
                        const std::function<void(const std::string&, const std::string&)>& emit,
                        std::string* error) const;

  size_t ruleCount() const;

 private:
  using Flag = std::uint32_t;
  struct CharClass {
    std::u32string chars;
    bool negated = false;
    bool any = false;
  };
  struct Rule {
    std::u32string strip;
    std::u32string add;
    std::vector<Flag> continuation;
    std::vector<CharClass> condition;
  };
  struct Group {
    bool prefix = false;
    bool crossProduct = false;
    std::vector<Rule> rules;
  };

  std::vector<Flag> ParseFlags(const std::string& text) const;
  static std::vector<CharClass> ParseCondition(const std::u32string& text);
  static bool ConditionHolds(const std::vector<CharClass>& condition, const std::u32string& word, bool atEnd);
  bool Has(const std::vector<Flag>& flags, Flag flag) const;
  void ApplySuffixes(const std::u32string& word, const std::vector<Flag>& flags, int level,
                     const std::u32string& base, const std::vector<Flag>& prefixFlags,
                     const std::function<void(const std::u32string&, const std::vector<Flag>&,
                                              bool crossProduct, bool standalone)>& emit) const;

  enum class FlagFormat { kChar, kLong, kNumber, kUtf8 };
  FlagFormat flagFormat_ = FlagFormat::kChar;
  std::map<Flag, Group> groups_;
  Flag needAffix_ = 0, circumfix_ = 0, forbidden_ = 0, onlyInCompound_ = 0;
};

}  // namespace vokra::make
