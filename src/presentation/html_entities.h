#pragma once
// Character references of web-page text (&eacute;, &#268;, &#x10D;) turned
// into the characters they stand for, as UTF-8, where one of the three code
// pages of the rich text's font table (1250, 1251, 1252) holds the
// character; any other reference stays as it stands. &amp;, &lt;, &gt; and
// &nbsp; are left to the conversion rules that have always handled them.
#include <string>
#include <string_view>

namespace vokra {

// The character a named reference (without "&" and ";") stands for; 0 when
// the name is unknown or its character is in none of the three code pages.
char32_t HtmlEntityCharacter(std::string_view name);

// Replaces the references of `text`; a backslash or brace that a reference
// gives is written as rich-text escape, so that it stays text.
std::string DecodeHtmlEntities(std::string_view text);

}  // namespace vokra
