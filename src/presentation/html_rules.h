#pragma once
// The ordered replacement rules of the HTML-to-RTF conversion, stage by
// stage, exactly as the conversion applies them. Each stage is a list of
// (pattern, replacement) pairs; patterns are case-insensitive, "." matches
// line breaks, replacements use the extended format syntax ($n, grouping
// parentheses, \\ for one backslash). See presentation/html_pattern.h.
#include <string>
#include <vector>

#include "presentation/html_pattern.h"

namespace vokra {

struct HtmlRuleText {
  std::string pattern;
  std::string replacement;
};

// The default font of one conversion: family 10 (Times New Roman), 20 (Arial)
// or 30 (Verdana). Its code "f10"/"f20"/"f30" names the Western variant; the
// size code equals the family number.
struct HtmlDefaultFont {
  int family = 10;
  std::string Code() const { return "f" + std::to_string(family); }
  // The size control word of the size code: \fs24, \fs20 or \fs19.
  std::string SizeWord() const;
};

// Stages of the chain. Where a replacement depends on the default font, the
// font is a parameter.
std::vector<HtmlRuleText> HtmlEscapeRuleTexts();          // backslashes, then { | }
std::vector<HtmlRuleText> HtmlDivRuleTexts();             // only for pages with a source URL
std::vector<HtmlRuleText> HtmlHeaderRemovalRuleTexts();   // the clipboard description
std::vector<HtmlRuleText> HtmlCleanupRuleTexts(const HtmlDefaultFont& font);  // font code, blanks, synonyms
std::vector<HtmlRuleText> HtmlTagRuleTexts(const HtmlDefaultFont& font);
std::vector<HtmlRuleText> HtmlFontRuleTexts(const HtmlDefaultFont& font);
std::vector<HtmlRuleText> HtmlFinalRuleTexts();

// Every rule of every stage (for the default font family 20), in order.
std::vector<HtmlRuleText> AllHtmlRuleTexts();

// A compiled stage.
class HtmlRuleChain {
 public:
  explicit HtmlRuleChain(const std::vector<HtmlRuleText>& rules);
  // Applies each rule in order to the whole text.
  std::string Apply(std::string text) const;

 private:
  struct Rule {
    HtmlPattern pattern;
    std::string replacement;
  };
  std::vector<Rule> rules_;
};

}  // namespace vokra
