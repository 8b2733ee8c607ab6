// The converter's RTF opened by an independent reader, unrtf: real pages
// that Debian packages install and hand-made fragments must show their words
// in order. unrtf knows no font character sets, so its letters outside ASCII
// are not compared; our own reader checks those. Skipped without unrtf.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "presentation/html_to_rtf.h"
#include "presentation/rtf_to_text.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

namespace fs = std::filesystem;

bool UnrtfInstalled() { return std::system("unrtf --version >/dev/null 2>&1") == 0; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string UnrtfText(const fs::path& rtf) {
  std::string command = "unrtf --text '" + rtf.string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    pclose(pipe);
  }
  // Its banner lines start with "###".
  std::string text;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    if (out.compare(start, 3, "###") != 0) text.append(out, start, end - start).push_back('\n');
    start = end + 1;
  }
  return text;
}

// Replaces an element and everything inside it by a blank, matching the name
// in any case.
void RemoveElements(std::string& html, const std::string& open, const std::string& close) {
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  std::string folded = lower(html);
  std::string out;
  size_t copied = 0;
  for (size_t at = folded.find(open); at != std::string::npos; at = folded.find(open, copied)) {
    size_t end = folded.find(close, at + open.size());
    out.append(html, copied, at - copied).push_back(' ');
    copied = end == std::string::npos ? html.size() : end + close.size();
  }
  out.append(html, copied, std::string::npos);
  html = out;
}

// What a browser would show, roughly: no scripts, styles, titles, comments
// or tags.
std::string VisibleText(std::string html) {
  size_t doctype = html.find("<!DOCTYPE");
  if (doctype != std::string::npos) html.erase(0, doctype);
  RemoveElements(html, "<script", "</script>");
  RemoveElements(html, "<style", "</style>");
  RemoveElements(html, "<title", "</title>");
  RemoveElements(html, "<!--", "-->");
  RemoveElements(html, "<", ">");
  RemoveElements(html, "&", ";");
  return html;
}

// Runs of three or more ASCII letters.
std::vector<std::string> AsciiWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word.push_back(c);
      continue;
    }
    if (word.size() >= 3) words.push_back(word);
    word.clear();
  }
  return words;
}

// The share of `words` found in `text` one after another, and the first
// few that were not. A word counts when it comes soon after the one before,
// so that one missing word does not make a far later hit skip the rest.
double FoundInOrder(const std::vector<std::string>& words, const std::string& text, std::string& missing) {
  constexpr size_t kNear = 2000;
  size_t at = 0, found = 0;
  for (const auto& word : words) {
    size_t hit = text.find(word, at);
    if (hit == std::string::npos || hit - at > kNear) {
      if (missing.size() < 200) missing += word + " ";
      continue;
    }
    ++found;
    at = hit + word.size();
  }
  return words.empty() ? 1.0 : static_cast<double>(found) / words.size();
}

std::vector<fs::path> InstalledPages() {
  std::vector<fs::path> pages;
  for (const char* path :
       {"/usr/share/doc/ninja-build/manual.html", "/usr/share/doc/ccache/manual.html",
        "/usr/share/doc/espeak-ng/docs/dictionary.html", "/usr/share/doc/espeak-ng/docs/languages.html",
        "/usr/share/doc/espeak-ng/docs/voices.html", "/usr/share/doc/espeak-ng/README.html"})
    if (fs::exists(path)) pages.push_back(path);
  return pages;
}

struct Reading {
  std::string html, unrtf, ours;
};

Reading Read(const fs::path& page, const test::ScratchDir& scratch) {
  Reading reading;
  reading.html = ReadFile(page);
  if (reading.html.size() > kHtmlToRtfMaxLength) reading.html.resize(kHtmlToRtfMaxLength);
  std::string rtf = HtmlToRtf(reading.html);
  fs::path rtfPath = scratch / (page.stem().string() + ".rtf");
  std::ofstream(rtfPath, std::ios::binary) << rtf;
  reading.unrtf = UnrtfText(rtfPath);
  reading.ours = RtfToPlainText(rtf);
  return reading;
}

TEST(HtmlToRtfInAnotherReader, InstalledPagesKeepTheirWords) {
  if (!UnrtfInstalled()) GTEST_SKIP() << "unrtf is not installed";
  auto pages = InstalledPages();
  if (pages.empty()) GTEST_SKIP() << "no documentation pages installed";
  test::ScratchDir scratch;
  for (const auto& page : pages) {
    Reading reading = Read(page, scratch);
    auto words = AsciiWords(VisibleText(reading.html));
    std::string missing;
    EXPECT_GE(FoundInOrder(words, reading.unrtf, missing), 0.98) << page << " missing: " << missing;
    missing.clear();
    EXPECT_GE(FoundInOrder(words, reading.ours, missing), 0.98) << page << " missing: " << missing;
  }
}

TEST(HtmlToRtfInAnotherReader, HandMadeFragmentsKeepEveryWord) {
  if (!UnrtfInstalled()) GTEST_SKIP() << "unrtf is not installed";
  test::ScratchDir scratch;
  for (const char* name : {"table_list.html", "fonts_colours.html", "czech_cyrillic.html"}) {
    Reading reading = Read(test::SourcePath("tests/presentation/data/html/") / name, scratch);
    auto words = AsciiWords(VisibleText(reading.html));
    std::string missing;
    EXPECT_EQ(FoundInOrder(words, reading.unrtf, missing), 1.0) << name << " missing: " << missing;
    EXPECT_EQ(FoundInOrder(words, reading.ours, missing), 1.0) << name << " missing: " << missing;
  }
  // Letters outside ASCII, through our reader.
  Reading czech = Read(test::SourcePath("tests/presentation/data/html/czech_cyrillic.html"), scratch);
  for (const char* phrase :
       {"Příliš žluťoučký kůň úpěl ďábelské ódy.", "Съешь же ещё этих мягких французских булок",
        "Déjà vu", "naïve café", "Dashes – and — quotes „české“ and ’single’ and the euro €"})
    EXPECT_NE(czech.ours.find(phrase), std::string::npos) << phrase << "\n" << czech.ours;
}

}  // namespace
}  // namespace vokra
