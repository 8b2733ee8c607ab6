// The HTML-to-RTF conversion against the cost of one of its ~70 passes:
// one case-insensitive replace-all of "<[^>]*>" by the regex library, over
// the same text. A yardstick, not a rival doing the same job: the goal is a
// whole chain under 100 such passes (ours/peer below 100), and no page
// under the length limit taking longer than a second. A pass the regex
// library gives up on is reported as an error, without a ratio.
//
// Real pages: documentation that Debian packages install, joined and cut to
// 300,000 and 30,000 characters (a file given on the command line instead).
// Hostile pages follow, to show that no input makes the chain blow up.
//
// Times are the process's CPU time (best of three), not wall time: on a
// shared, busy machine wall time mostly measures the other processes.
#include <boost/regex.hpp>

#include <algorithm>
#include <ctime>
#include <functional>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench.h"
#include "presentation/html_to_rtf.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RealPages(size_t length, const std::vector<std::string>& files) {
  std::string text;
  for (const auto& file : files) {
    if (text.size() >= length) break;
    text += ReadFile(file);
  }
  if (text.empty()) return text;
  while (text.size() < length) text += text;  // too few pages installed: repeat them
  return text.substr(0, length);
}

std::string Repeat(const std::string& piece, size_t length) {
  std::string text;
  while (text.size() + piece.size() <= length) text += piece;
  return text;
}

void Compare(const std::string& label, const std::string& html) {
  const boost::regex oneRule("<[^>]*>", boost::regex::perl | boost::regex::icase | boost::regex::mod_s);
  const vokra::bench::Side ours{"", [&]() -> std::optional<long> {
                                  vokra::bench::KeepAlive(vokra::HtmlToRtf(html));
                                  return 1;
                                }};
  const vokra::bench::Side onePass{"one regex pass", [&]() -> std::optional<long> {
                                     try {
                                       vokra::bench::KeepAlive(boost::regex_replace(html, oneRule, ""));
                                       return 1;
                                     } catch (const std::exception&) {  // the library gave up
                                       return std::nullopt;
                                     }
                                   }};
  vokra::bench::Compare(label + " (" + std::to_string(html.size()) + " bytes)", vokra::bench::Clock::kOwnCpu,
                        ours, onePass, "page(s) converted", 3);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  if (argc > 1) files.assign(argv + 1, argv + argc);
  for (const char* candidate :
       {"/usr/share/doc/ccache/manual.html", "/usr/share/doc/ninja-build/manual.html",
        "/usr/share/doc/espeak-ng/docs/dictionary.html", "/usr/share/doc/espeak-ng/docs/phonemes.html",
        "/usr/share/doc/espeak-ng/docs/mbrola.html", "/usr/share/doc/espeak-ng/docs/voices.html"})
    if (std::filesystem::exists(candidate)) files.push_back(candidate);
  std::string big = RealPages(vokra::kHtmlToRtfMaxLength, files);
  std::string small = RealPages(30000, files);
  if (big.empty()) {
    std::printf("no HTML pages found; give some on the command line\n");
    return 0;
  }
  std::printf("real pages from %zu files\n", files.size());
  Compare("real page", big);
  Compare("real page", small);

  const size_t limit = vokra::kHtmlToRtfMaxLength;
  std::string colours;
  for (int n = 0; colours.size() + 20 <= limit; ++n) {
    char piece[24];
    std::snprintf(piece, sizeof piece, "<font color=#%06x>", n);
    colours += piece;
  }
  const std::pair<const char*, std::string> hostile[] = {
      {"unclosed comments", Repeat("<!--", limit)},
      {"unclosed tags", Repeat("<", limit)},
      {"unclosed scripts", Repeat("<script", limit)},
      {"table cells", Repeat("<td color=x ", limit)},
      {"line breaks", Repeat("<BR>", limit)},
      {"rules", Repeat("<HR>", limit)},
      {"blanks", Repeat(" ", limit)},
      {"nested bold italic", Repeat("<b><i>", limit)},
      {"distinct colours", colours},
      {"attributes", Repeat("size=1 face=a or=#abcdef", limit)},
      {"Czech letters", Repeat("\xC4\x8D", limit)},
  };
  for (const auto& [label, html] : hostile) Compare(std::string("hostile: ") + label, html);
  return vokra::bench::ExitStatus();
}
