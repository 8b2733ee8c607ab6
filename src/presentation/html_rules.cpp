#include "presentation/html_rules.h"

namespace vokra {

std::string HtmlDefaultFont::SizeWord() const {
  if (family == 20) return R"x(\fs20)x";
  if (family == 30) return R"x(\fs19)x";
  return R"x(\fs24)x";
}

namespace {
// A replacement text: each backslash of `plain` doubled, so that the format
// syntax writes it back as it stands.
std::string Literal(const std::string& plain) {
  std::string out;
  for (char c : plain) {
    if (c == '\\' || c == '$' || c == '(' || c == ')') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}
}  // namespace

std::vector<HtmlRuleText> HtmlEscapeRuleTexts() {
  return {
      // A backslash of the page's own text would otherwise start a control
      // word and swallow the word after it; doubled, it stays text.
      {R"x(\\)x", R"x(\\\\)x"},
      {R"x(([{|}]))x", R"x(\\($1))x"},
  };
}

std::vector<HtmlRuleText> HtmlDivRuleTexts() {
  return {
      {R"x(<DIV[^>]*>[\t| ]*)x", R"x(\\par )x"},
      {R"x(< */ *DIV>)x", R"x(\\par )x"},
  };
}

std::vector<HtmlRuleText> HtmlHeaderRemovalRuleTexts() {
  return {{R"x(Version.*<!DOCTYPE[^>]*>)x", ""}};
}

std::vector<HtmlRuleText> HtmlCleanupRuleTexts(const HtmlDefaultFont& font) {
  return {
      {R"x(%default_font )x", Literal(font.Code())},
      {"[\\n|\\r|\\t]", " "},
      {"<STRONG>", "<B>"},
      {"</STRONG>", "</B>"},
      {"<EM>", "<I>"},
      {"</EM>", "</I>"},
      {"&amp;", "&"},
  };
}

std::vector<HtmlRuleText> HtmlTagRuleTexts(const HtmlDefaultFont& font) {
  return {
      {R"x(<!--.*?(-->))x", ""},
      {R"x(<SCRIPT[^>]*>.*?(</SCRIPT>))x", ""},
      {R"x((<BR>)* *< */ *TD *>)x", R"x(\\tab )x"},
      {R"x((<BR>)* < */ *TH *>)x", R"x(\\tab )x"},
      {R"x(<BR>)x", R"x(\\par )x"},
      {R"x(< *P[^>]*>)x", R"x(\\par\\par )x"},
      {R"x(</P[^>]*>)x", R"x(\\par )x"},
      {R"x(< *UL>)x", R"x(\\par\\par )x"},
      {R"x(</UL>)x", R"x(\\par\\par )x"},
      {R"x(<LI>|<OL>)x", R"x(\\par\\bullet \\ )x"},
      {R"x(<OPTION[^>]*>)x", Literal(font.SizeWord()) + R"x(  \\bullet  )x"},
      {R"x(< */ *DIV>)x", R"x(\\par )x"},
      {R"x(<HR>)x", R"x(\\par{\\qc ____________________________________________________________________________}\\par)x"},
      {R"x(<B> *)x", R"x( \\b1 )x"},
      {R"x(</B>)x", R"x(\\b0 )x"},
      {R"x(<I>)x", R"x(\\I1 )x"},
      {R"x(</I>)x", R"x(\\I0 )x"},
      {R"x(<U>)x", R"x(\\ul )x"},
      {R"x(</U>)x", R"x(\\ul0 )x"},
      {R"x([\t| ]*</A>)x", R"x(\\ul0\\cf0 \\ )x"},
      {R"x(<A[^class=]*?(href=).*?(>) *)x", R"x(\\b0\\cf1\\ul )x"},
      {R"x(<CENTER>)x", R"x(\\qc  )x"},
      {R"x(</CENTER>)x", R"x(\\par \\ql  )x"},
      {R"x(<TITLE>(.*)</TITLE>)x", ""},
      {R"x((<HEAD>|</HEAD>|</source>|<source([^>]*)>))x", ""},
      {R"x(<STYLE[^>]*>.*?(</STYLE>))x", ""},
      {R"x( *class=([^ ]*))x", R"x( color=($1))x"},
      {R"x( *color=#FFFFFF)x", ""},
      {R"x( *color=silver)x", R"x( color=#C0C0C0)x"},
      {R"x( *color=gray)x", R"x( color=#808080)x"},
      {R"x( *color=maroon)x", R"x( color=#800000)x"},
      {R"x( *color=red)x", R"x( color=#FF0000)x"},
      {R"x( *color=purple)x", R"x( color=#800080)x"},
      {R"x( *color=fuchsia)x", R"x( color=#FF00FF)x"},
      {R"x( *color=green)x", R"x( color=#008000)x"},
      {R"x( *color=lime)x", R"x( color=#00FF00)x"},
      {R"x( *color=olive)x", R"x( color=#808000)x"},
      {R"x( *color=navy)x", R"x( color=#000080)x"},
      {R"x( *color=blue)x", R"x( color=#0000FF)x"},
      {R"x( *color=teal)x", R"x( color=#008080)x"},
      {R"x( *color=aqua)x", R"x( color=#00FFFF)x"},
      {R"x(< *TD *(color=[^ ]*)[^>]*>([^</TD>]*)</TD>)x", R"x(<FONT ($1)>($2)</FONT>\\par  )x"},
  };
}

std::vector<HtmlRuleText> HtmlFontRuleTexts(const HtmlDefaultFont& font) {
  return {
      {R"x(<FONT[^@|>]*>)x", ""},
      {R"x((<FONT[^>]*?(size=@([0-9]+))[^>]*>))x", R"x(($1)\\fs($3) )x"},
      {R"x((<FONT[^>]*?(face=@([0-9]+))[^>]*>))x", R"x(($1)\\f($3) )x"},
      {R"x(<FONT[^>]*?(color=@([0-9]+))[^>]*>)x", R"x(\\cf($2) )x"},
      {R"x(< */ *FONT>)x", R"x(\\<SET_DEFAULT_FONT></FONT>)x"},
      {R"x(<SET_DEFAULT_FONT>)x", Literal(font.Code())},
      {R"x(< */ *FONT>)x", R"x(\\cf0)x" + Literal(font.SizeWord()) + " "},
  };
}

std::vector<HtmlRuleText> HtmlFinalRuleTexts() {
  return {
      {R"x(<H1>)x", R"x(\\par\\b1\\fs35 )x"},
      {R"x(<H2>)x", R"x(\\par\\b1\\fs30 )x"},
      {R"x(<H3>)x", R"x(\\par\\b1\\fs26 )x"},
      {R"x(</H.?>)x", R"x(\\par\\fs24\\b0 )x"},
      {R"x(</TR>)x", R"x(\\par )x"},
      {R"x(<[^>]*>)x", ""},
      {R"x(&lt;)x", "<"},
      {R"x(&gt;)x", ">"},
      {R"x(&nbsp;)x", " "},
      {R"x(\\par[ |\\tab]*\\par[ |\\tab]*\\par)x", R"x(\\par )x"},
  };
}

std::vector<HtmlRuleText> AllHtmlRuleTexts() {
  HtmlDefaultFont font{20};
  std::vector<HtmlRuleText> all;
  for (auto stage : {HtmlEscapeRuleTexts(), HtmlDivRuleTexts(), HtmlHeaderRemovalRuleTexts(),
                     HtmlCleanupRuleTexts(font), HtmlTagRuleTexts(font), HtmlFontRuleTexts(font),
                     HtmlFinalRuleTexts()})
    all.insert(all.end(), stage.begin(), stage.end());
  return all;
}

HtmlRuleChain::HtmlRuleChain(const std::vector<HtmlRuleText>& rules) {
  rules_.reserve(rules.size());
  for (const auto& rule : rules) rules_.push_back({HtmlPattern(rule.pattern), rule.replacement});
}

std::string HtmlRuleChain::Apply(std::string text) const {
  for (const auto& rule : rules_) text = rule.pattern.ReplaceAll(text, rule.replacement);
  return text;
}

}  // namespace vokra
