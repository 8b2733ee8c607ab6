#include "trainer/pair_export.h"

#include <unistd.h>

#include <cstdio>

#include "dictionary/forms/phonetic.h"

namespace vokra {

namespace {

struct Layout {
  char separator;
  const char* lineEnd;
  const char* header;
};

Layout LayoutOf(ExportFormat format) {
  if (format == ExportFormat::kAnki)
    return {'\t', "\n",
            "#separator:tab\n#html:false\n#columns:Foreign\tTranslation\tPronunciation\tType\n"};
  return {',', "\r\n", "foreign,translation,pronunciation,type\r\n"};
}

void AppendField(std::string& out, const std::string& text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string FormatPairs(const std::vector<ExportPair>& pairs, ExportFormat format,
                        CodePage foreignCodePage) {
  const Layout layout = LayoutOf(format);
  std::string out = layout.header;
  for (const ExportPair& pair : pairs) {
    const std::string fields[] = {ToUtf8(pair.foreign, foreignCodePage),
                                  ToUtf8(pair.translation, CodePage::Cp1250),
                                  PhoneticToIpa(pair.pronunciation, foreignCodePage),
                                  ToUtf8(pair.type, CodePage::Cp1250)};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      if (i > 0) out += layout.separator;
      AppendField(out, fields[i], layout.separator);
    }
    out += layout.lineEnd;
  }
  return out;
}

bool WritePairs(const std::string& path, const std::vector<ExportPair>& pairs, ExportFormat format,
                CodePage foreignCodePage) {
  const std::string text = FormatPairs(pairs, format, foreignCodePage);
  const std::string temp = path + "." + std::to_string(::getpid()) + ".new";
  std::remove(temp.c_str());  // left by a process of the same number that died
  std::FILE* file = std::fopen(temp.c_str(), "wbx");
  if (!file) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fclose(file) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace vokra
