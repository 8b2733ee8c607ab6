#include "presentation/html_entities.h"

#include <algorithm>
#include <iterator>

#include "text/codepage.h"

namespace vokra {
namespace {

struct NamedEntity {
  std::string_view name;
  char32_t character;
};

// Every named reference of HTML whose character one of the code pages 1250,
// 1251 and 1252 holds, sorted by name (byte order).
constexpr NamedEntity kNamedEntities[] = {
    {"AElig", 0x00C6}, {"Aacute", 0x00C1}, {"Abreve", 0x0102}, {"Acirc", 0x00C2}, {"Acy", 0x0410},
    {"Agrave", 0x00C0}, {"Aogon", 0x0104}, {"Aring", 0x00C5}, {"Atilde", 0x00C3}, {"Auml", 0x00C4},
    {"Bcy", 0x0411}, {"Breve", 0x02D8}, {"CHcy", 0x0427}, {"COPY", 0x00A9}, {"Cacute", 0x0106},
    {"Ccaron", 0x010C}, {"Ccedil", 0x00C7}, {"Cedilla", 0x00B8}, {"CenterDot", 0x00B7},
    {"CloseCurlyDoubleQuote", 0x201D}, {"CloseCurlyQuote", 0x2019}, {"DJcy", 0x0402}, {"DScy", 0x0405},
    {"DZcy", 0x040F}, {"Dagger", 0x2021}, {"Dcaron", 0x010E}, {"Dcy", 0x0414}, {"DiacriticalAcute", 0x00B4},
    {"DiacriticalDot", 0x02D9}, {"DiacriticalDoubleAcute", 0x02DD}, {"DiacriticalGrave", 0x0060},
    {"DiacriticalTilde", 0x02DC}, {"Dot", 0x00A8}, {"DoubleDot", 0x00A8}, {"Dstrok", 0x0110}, {"ETH", 0x00D0},
    {"Eacute", 0x00C9}, {"Ecaron", 0x011A}, {"Ecirc", 0x00CA}, {"Ecy", 0x042D}, {"Egrave", 0x00C8},
    {"Eogon", 0x0118}, {"Euml", 0x00CB}, {"Fcy", 0x0424}, {"GJcy", 0x0403}, {"Gcy", 0x0413}, {"HARDcy", 0x042A},
    {"Hacek", 0x02C7}, {"Hat", 0x005E}, {"IEcy", 0x0415}, {"IOcy", 0x0401}, {"Iacute", 0x00CD},
    {"Icirc", 0x00CE}, {"Icy", 0x0418}, {"Igrave", 0x00CC}, {"Iukcy", 0x0406}, {"Iuml", 0x00CF},
    {"Jcy", 0x0419}, {"Jsercy", 0x0408}, {"Jukcy", 0x0404}, {"KHcy", 0x0425}, {"KJcy", 0x040C}, {"Kcy", 0x041A},
    {"LJcy", 0x0409}, {"Lacute", 0x0139}, {"Lcaron", 0x013D}, {"Lcy", 0x041B}, {"Lstrok", 0x0141},
    {"Mcy", 0x041C}, {"NJcy", 0x040A}, {"Nacute", 0x0143}, {"Ncaron", 0x0147}, {"Ncy", 0x041D},
    {"NewLine", 0x000A}, {"NonBreakingSpace", 0x00A0}, {"Ntilde", 0x00D1}, {"OElig", 0x0152},
    {"Oacute", 0x00D3}, {"Ocirc", 0x00D4}, {"Ocy", 0x041E}, {"Odblac", 0x0150}, {"Ograve", 0x00D2},
    {"OpenCurlyDoubleQuote", 0x201C}, {"OpenCurlyQuote", 0x2018}, {"Oslash", 0x00D8}, {"Otilde", 0x00D5},
    {"Ouml", 0x00D6}, {"Pcy", 0x041F}, {"PlusMinus", 0x00B1}, {"QUOT", 0x0022}, {"REG", 0x00AE},
    {"Racute", 0x0154}, {"Rcaron", 0x0158}, {"Rcy", 0x0420}, {"SHCHcy", 0x0429}, {"SHcy", 0x0428},
    {"SOFTcy", 0x042C}, {"Sacute", 0x015A}, {"Scaron", 0x0160}, {"Scedil", 0x015E}, {"Scy", 0x0421},
    {"THORN", 0x00DE}, {"TRADE", 0x2122}, {"TSHcy", 0x040B}, {"TScy", 0x0426}, {"Tab", 0x0009},
    {"Tcaron", 0x0164}, {"Tcedil", 0x0162}, {"Tcy", 0x0422}, {"Uacute", 0x00DA}, {"Ubrcy", 0x040E},
    {"Ucirc", 0x00DB}, {"Ucy", 0x0423}, {"Udblac", 0x0170}, {"Ugrave", 0x00D9}, {"UnderBar", 0x005F},
    {"Uring", 0x016E}, {"Uuml", 0x00DC}, {"Vcy", 0x0412}, {"VerticalLine", 0x007C}, {"YAcy", 0x042F},
    {"YIcy", 0x0407}, {"YUcy", 0x042E}, {"Yacute", 0x00DD}, {"Ycy", 0x042B}, {"Yuml", 0x0178}, {"ZHcy", 0x0416},
    {"Zacute", 0x0179}, {"Zcaron", 0x017D}, {"Zcy", 0x0417}, {"Zdot", 0x017B}, {"aacute", 0x00E1},
    {"abreve", 0x0103}, {"acirc", 0x00E2}, {"acute", 0x00B4}, {"acy", 0x0430}, {"aelig", 0x00E6},
    {"agrave", 0x00E0}, {"angst", 0x00C5}, {"aogon", 0x0105}, {"apos", 0x0027}, {"aring", 0x00E5},
    {"ast", 0x002A}, {"atilde", 0x00E3}, {"auml", 0x00E4}, {"bcy", 0x0431}, {"bdquo", 0x201E},
    {"breve", 0x02D8}, {"brvbar", 0x00A6}, {"bsol", 0x005C}, {"bull", 0x2022}, {"bullet", 0x2022},
    {"cacute", 0x0107}, {"caron", 0x02C7}, {"ccaron", 0x010D}, {"ccedil", 0x00E7}, {"cedil", 0x00B8},
    {"cent", 0x00A2}, {"centerdot", 0x00B7}, {"chcy", 0x0447}, {"circ", 0x02C6}, {"circledR", 0x00AE},
    {"colon", 0x003A}, {"comma", 0x002C}, {"commat", 0x0040}, {"copy", 0x00A9}, {"curren", 0x00A4},
    {"dagger", 0x2020}, {"dblac", 0x02DD}, {"dcaron", 0x010F}, {"dcy", 0x0434}, {"ddagger", 0x2021},
    {"deg", 0x00B0}, {"die", 0x00A8}, {"div", 0x00F7}, {"divide", 0x00F7}, {"djcy", 0x0452}, {"dollar", 0x0024},
    {"dot", 0x02D9}, {"dscy", 0x0455}, {"dstrok", 0x0111}, {"dzcy", 0x045F}, {"eacute", 0x00E9},
    {"ecaron", 0x011B}, {"ecirc", 0x00EA}, {"ecy", 0x044D}, {"egrave", 0x00E8}, {"eogon", 0x0119},
    {"equals", 0x003D}, {"eth", 0x00F0}, {"euml", 0x00EB}, {"euro", 0x20AC}, {"excl", 0x0021}, {"fcy", 0x0444},
    {"fnof", 0x0192}, {"frac12", 0x00BD}, {"frac14", 0x00BC}, {"frac34", 0x00BE}, {"gcy", 0x0433},
    {"gjcy", 0x0453}, {"grave", 0x0060}, {"half", 0x00BD}, {"hardcy", 0x044A}, {"hellip", 0x2026},
    {"iacute", 0x00ED}, {"icirc", 0x00EE}, {"icy", 0x0438}, {"iecy", 0x0435}, {"iexcl", 0x00A1},
    {"igrave", 0x00EC}, {"iocy", 0x0451}, {"iquest", 0x00BF}, {"iukcy", 0x0456}, {"iuml", 0x00EF},
    {"jcy", 0x0439}, {"jsercy", 0x0458}, {"jukcy", 0x0454}, {"kcy", 0x043A}, {"khcy", 0x0445}, {"kjcy", 0x045C},
    {"lacute", 0x013A}, {"laquo", 0x00AB}, {"lbrace", 0x007B}, {"lbrack", 0x005B}, {"lcaron", 0x013E},
    {"lcub", 0x007B}, {"lcy", 0x043B}, {"ldquo", 0x201C}, {"ldquor", 0x201E}, {"ljcy", 0x0459},
    {"lowbar", 0x005F}, {"lpar", 0x0028}, {"lsaquo", 0x2039}, {"lsqb", 0x005B}, {"lsquo", 0x2018},
    {"lsquor", 0x201A}, {"lstrok", 0x0142}, {"macr", 0x00AF}, {"mcy", 0x043C}, {"mdash", 0x2014},
    {"micro", 0x00B5}, {"midast", 0x002A}, {"middot", 0x00B7}, {"mldr", 0x2026}, {"nacute", 0x0144},
    {"ncaron", 0x0148}, {"ncy", 0x043D}, {"ndash", 0x2013}, {"njcy", 0x045A}, {"not", 0x00AC},
    {"ntilde", 0x00F1}, {"num", 0x0023}, {"numero", 0x2116}, {"oacute", 0x00F3}, {"ocirc", 0x00F4},
    {"ocy", 0x043E}, {"odblac", 0x0151}, {"oelig", 0x0153}, {"ogon", 0x02DB}, {"ograve", 0x00F2},
    {"ordf", 0x00AA}, {"ordm", 0x00BA}, {"oslash", 0x00F8}, {"otilde", 0x00F5}, {"ouml", 0x00F6},
    {"para", 0x00B6}, {"pcy", 0x043F}, {"percnt", 0x0025}, {"period", 0x002E}, {"permil", 0x2030},
    {"plus", 0x002B}, {"plusmn", 0x00B1}, {"pm", 0x00B1}, {"pound", 0x00A3}, {"quest", 0x003F},
    {"quot", 0x0022}, {"racute", 0x0155}, {"raquo", 0x00BB}, {"rbrace", 0x007D}, {"rbrack", 0x005D},
    {"rcaron", 0x0159}, {"rcub", 0x007D}, {"rcy", 0x0440}, {"rdquo", 0x201D}, {"rdquor", 0x201D},
    {"reg", 0x00AE}, {"rpar", 0x0029}, {"rsaquo", 0x203A}, {"rsqb", 0x005D}, {"rsquo", 0x2019},
    {"rsquor", 0x2019}, {"sacute", 0x015B}, {"sbquo", 0x201A}, {"scaron", 0x0161}, {"scedil", 0x015F},
    {"scy", 0x0441}, {"sect", 0x00A7}, {"semi", 0x003B}, {"shchcy", 0x0449}, {"shcy", 0x0448}, {"shy", 0x00AD},
    {"softcy", 0x044C}, {"sol", 0x002F}, {"strns", 0x00AF}, {"sup1", 0x00B9}, {"sup2", 0x00B2},
    {"sup3", 0x00B3}, {"szlig", 0x00DF}, {"tcaron", 0x0165}, {"tcedil", 0x0163}, {"tcy", 0x0442},
    {"thorn", 0x00FE}, {"tilde", 0x02DC}, {"times", 0x00D7}, {"trade", 0x2122}, {"tscy", 0x0446},
    {"tshcy", 0x045B}, {"uacute", 0x00FA}, {"ubrcy", 0x045E}, {"ucirc", 0x00FB}, {"ucy", 0x0443},
    {"udblac", 0x0171}, {"ugrave", 0x00F9}, {"uml", 0x00A8}, {"uring", 0x016F}, {"uuml", 0x00FC},
    {"vcy", 0x0432}, {"verbar", 0x007C}, {"vert", 0x007C}, {"yacute", 0x00FD}, {"yacy", 0x044F},
    {"ycy", 0x044B}, {"yen", 0x00A5}, {"yicy", 0x0457}, {"yucy", 0x044E}, {"yuml", 0x00FF}, {"zacute", 0x017A},
    {"zcaron", 0x017E}, {"zcy", 0x0437}, {"zdot", 0x017C}, {"zhcy", 0x0436},
};

constexpr size_t kLongestName = 32;

bool HeldByACodePage(char32_t character) {
  std::string utf8;
  AppendUtf8(utf8, character);
  for (CodePage page : {CodePage::Cp1250, CodePage::Cp1251, CodePage::Cp1252}) {
    const std::string single = FromUtf8(utf8, page);
    if (single.size() == 1 && (single[0] != '?' || character == U'?')) return true;
  }
  return false;
}

// The character of a numeric reference's digits ("268", "x10D"); 0 when
// they are malformed or name no character a code page holds. Numbers 128 to
// 159 are read as code page 1252 bytes, as browsers read them.
char32_t NumericCharacter(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 7) return 0;
  char32_t value = 0;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return 0;
    value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  if (value >= 0x80 && value <= 0x9F) {
    const std::string utf8 = ToUtf8(std::string(1, static_cast<char>(value)), CodePage::Cp1252);
    size_t at = 0;
    value = NextCodePoint(utf8, at);
    return value == 0xFFFD || value < 0xA0 ? 0 : value;
  }
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return HeldByACodePage(value) ? value : 0;
}

}  // namespace

char32_t HtmlEntityCharacter(std::string_view name) {
  const auto* end = std::end(kNamedEntities);
  const auto* found = std::lower_bound(std::begin(kNamedEntities), end, name,
                                       [](const NamedEntity& e, std::string_view n) { return e.name < n; });
  return found != end && found->name == name ? found->character : 0;
}

std::string DecodeHtmlEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t amp = text.find('&', i);
    if (amp == std::string_view::npos) break;
    out.append(text, i, amp - i);
    i = amp + 1;
    const size_t semicolon = text.find(';', i);
    if (semicolon == std::string_view::npos || semicolon - i > kLongestName || semicolon == i) {
      out.push_back('&');
      continue;
    }
    const std::string_view name = text.substr(i, semicolon - i);
    const char32_t character = name[0] == '#' ? NumericCharacter(name.substr(1)) : HtmlEntityCharacter(name);
    if (character == 0) {
      out.push_back('&');
      continue;
    }
    if (character == U'\\' || character == U'{' || character == U'}') out.push_back('\\');
    AppendUtf8(out, character);
    i = semicolon + 1;
  }
  out.append(text, i, std::string_view::npos);
  return out;
}

}  // namespace vokra
