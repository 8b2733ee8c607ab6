#pragma once
// The attribute scan of the HTML-to-RTF conversion: one walk over the text
// that turns colour, size and face attribute values into the "@" forms the
// font rules read, and collects the colour table.
#include <string>

#include "presentation/html_rules.h"

namespace vokra {

// The colour table's first entry, colour 1, used by links.
inline constexpr const char* kHtmlLinkColourEntry = R"( \red0\green0\blue125;)";

// At most this many attribute values are converted in one text. Each
// conversion rewrites every occurrence in the whole text; the cap keeps a
// hostile page with tens of thousands of distinct colours from making the
// walk quadratic. Values past it stay as they are and vanish with their tags.
inline constexpr int kHtmlMaxAttributeConversions = 500;

struct HtmlAttributeScan {
  std::string text;
  // " \red0\green0\blue125;" followed by one "\red..\green..\blue..;" entry
  // per colour converted.
  std::string colourTable;
};

HtmlAttributeScan ScanHtmlAttributes(std::string text, const HtmlDefaultFont& font);

}  // namespace vokra
