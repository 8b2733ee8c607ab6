#include "presentation/html_to_rtf.h"

#include "platform/message_sink.h"
#include "presentation/html_attribute_scan.h"
#include "presentation/html_char_pass.h"
#include "presentation/html_entities.h"
#include "presentation/html_rules.h"

namespace vokra {

namespace {

// The compiled stages for one default font.
struct FamilyChains {
  explicit FamilyChains(const HtmlDefaultFont& font)
      : cleanup(HtmlCleanupRuleTexts(font)), tags(HtmlTagRuleTexts(font)), fonts(HtmlFontRuleTexts(font)) {}
  HtmlRuleChain cleanup, tags, fonts;
};

struct Chains {
  HtmlRuleChain escape{HtmlEscapeRuleTexts()};
  HtmlRuleChain divs{HtmlDivRuleTexts()};
  HtmlRuleChain headerRemoval{HtmlHeaderRemovalRuleTexts()};
  HtmlRuleChain final{HtmlFinalRuleTexts()};
  FamilyChains times{HtmlDefaultFont{10}}, arial{HtmlDefaultFont{20}}, verdana{HtmlDefaultFont{30}};

  const FamilyChains& For(const HtmlDefaultFont& font) const {
    return font.family == 20 ? arial : font.family == 30 ? verdana : times;
  }
};

const Chains& TheChains() {
  static const Chains chains;
  return chains;
}

// The face named first in the page, when it is the only one of the three or
// comes before both others; otherwise the font stays as it is.
void DetectFace(const std::string& text, HtmlDefaultFont& font) {
  struct Face {
    const char* name;
    int family;
    size_t at;
  };
  Face faces[] = {{"Arial", 20, 0}, {"Times New Roman", 10, 0}, {"Verdana", 30, 0}};
  for (auto& face : faces) face.at = text.find(face.name);
  for (int f = 0; f < 3; ++f) {
    const Face& me = faces[f];
    const Face& other1 = faces[(f + 1) % 3];
    const Face& other2 = faces[(f + 2) % 3];
    if (me.at == std::string::npos) continue;
    bool alone = other1.at == std::string::npos && other2.at == std::string::npos;
    bool first = other1.at != std::string::npos && other2.at != std::string::npos && me.at < other1.at &&
                 me.at < other2.at;
    if (alone || first) font.family = me.family;
  }
}

// The document header: the font table of three families in three variants,
// the colour-table placeholder and the default font and size.
std::string RtfHeader(const HtmlDefaultFont& font) {
  std::string header = R"({\rtf1\ansi\ansicpg1250\deff0\deflang1029{\fonttbl)";
  header += R"({\f10\froman\fcharset0 Times New Roman;})"
            R"({\f11\froman\fcharset204 Times New Roman;})"
            R"({\f12\froman\fcharset238 Times New Roman;})"
            "\t\t";
  header += R"({\f20\fswiss\fcharset0{\*\fname Arial;}Arial CE;})"
            R"({\f21\fswiss\fcharset204{\*\fname Arial;}Arial CE;})"
            R"({\f22\fswiss\fcharset238{\*\fname Arial;}Arial CE;})"
            "\t\t";
  header += R"({\f30\fswiss\fcharset0 Verdana;})"
            R"({\f31\fswiss\fcharset204 Verdana;})"
            R"({\f32\fswiss\fcharset238 Verdana;})";
  header += "}\r\n{colortbl;}\r\n";
  header += R"(\viewkind4\%default_font )" + font.SizeWord() + " ";
  return header;
}

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

std::string HtmlToRtf(std::string_view html) {
  if (html.size() > kHtmlToRtfMaxLength) {
    Messages().ShowMessage(kCopiedTextTooLong);
    return {};
  }
  const Chains& chains = TheChains();
  std::string text = chains.escape.Apply(std::string(html));

  HtmlDefaultFont font{10};
  if (text.find("SourceURL:http") != std::string::npos || text.find("SourceURL:file") != std::string::npos) {
    text = chains.divs.Apply(std::move(text));
    font.family = 20;
  }
  DetectFace(text, font);
  text = chains.headerRemoval.Apply(std::move(text));
  text = RtfHeader(font) + text;

  const FamilyChains& family = chains.For(font);
  text = family.cleanup.Apply(std::move(text));
  text = family.tags.Apply(std::move(text));

  HtmlAttributeScan scan = ScanHtmlAttributes(std::move(text), font);
  text = std::move(scan.text);
  ReplaceFirst(text, "{colortbl;}", R"({\colortbl ;)" + scan.colourTable + "}");

  text = family.fonts.Apply(std::move(text));
  text = chains.final.Apply(std::move(text));
  return EscapeForRtf(DecodeHtmlEntities(text), font.Code()[1]);
}

}  // namespace vokra
