#include "form_reach_check.h"

#include <filesystem>
#include <sstream>

#include "dictionary/set/dict_engine.h"
#include "dictionary/set/plain_lookup.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

std::vector<FormReachCase> ParseFormReachList(const std::string& text, long* badLines) {
  std::vector<FormReachCase> cases;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (TrimLeft(line).empty() || TrimLeft(line)[0] == '#') continue;
    const size_t tab = line.find('\t');
    FormReachCase c;
    if (tab != std::string::npos) {
      c.form = TrimRight(TrimLeft(line.substr(0, tab)));
      c.headword = TrimRight(TrimLeft(line.substr(tab + 1)));
    }
    if (c.form.empty() || c.headword.empty() || c.headword.find('\t') != std::string::npos) {
      if (badLines) ++*badLines;
      continue;
    }
    cases.push_back(c);
  }
  return cases;
}

FormReachResult CheckFormReach(const std::string& setPath, const std::vector<FormReachCase>& cases) {
  FormReachResult result;
  CDictEngine engine;
  const std::string code = std::filesystem::path(setPath).filename().string().substr(0, 2);
  if (!engine.OpenSet(code, setPath, 0, 0)) {
    result.error = "cannot open " + setPath;
    return result;
  }
  for (const FormReachCase& c : cases) {
    ++result.checked;
    PlainLookup(engine, FromUtf8(c.form, CodePage::Cp1250), true);
    std::string headword, translation;
    engine.ReadPair(&headword, &translation, nullptr, nullptr);
    const std::string reached = ToUtf8(TrimRight(CoreOf(headword)), CodePage::Cp1250);
    if (reached == c.headword) {
      ++result.reached;
      continue;
    }
    result.misses.push_back(c.form + ": " + reached + " (not " + c.headword + ")");
  }
  engine.CloseSet();
  return result;
}

}  // namespace vokra::make
