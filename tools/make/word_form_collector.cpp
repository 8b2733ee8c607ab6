#include "word_form_collector.h"

#include <algorithm>

#include "stem_alternation.h"
#include "text/case_tables.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

namespace {

// UTF-8 -> cp1250; false when a character has no place in the code page.
bool ToCp1250(const std::string& utf8, std::string* out) {
  *out = FromUtf8(utf8, CodePage::Cp1250);
  return std::count(out->begin(), out->end(), '?') == std::count(utf8.begin(), utf8.end(), '?');
}

}  // namespace

WordFormCollector::WordFormCollector(const std::vector<WordPair>& pairs, bool foreignCapitalsMatter)
    : foreignCapitalsMatter_(foreignCapitalsMatter) {
  for (const WordPair& pair : pairs) {
    AddHeadword(english_, pair.english);
    AddHeadword(czech_, pair.czech);
  }
  AddCandidates(pairs);
}

// The stem-alternation candidates of the one-word, lower-case Czech headwords
// that are nouns: a pair gives them the type N or P, or no pair a type.
void WordFormCollector::AddCandidates(const std::vector<WordPair>& pairs) {
  std::unordered_map<std::string, std::pair<bool, bool>> typed;  // core -> noun, other type
  for (const WordPair& pair : pairs) {
    std::string czech;
    if (!ToCp1250(pair.czech, &czech)) continue;
    auto& [noun, other] = typed[TrimLeft(CoreOf(czech))];
    noun = noun || pair.type == "N" || pair.type == "P";
    other = other || !(pair.type.empty() || pair.type == "N" || pair.type == "P");
  }
  for (const auto& [core, types] : typed) {
    if ((!types.first && types.second) || ToLowerCE(core) != core) continue;
    auto headword = czech_.exact.find(core);
    if (headword == czech_.exact.end()) continue;
    for (std::string& form : StemAlternationCandidates(core))
      candidates_.emplace(std::move(form), Candidate{headword->second});
  }
}

void WordFormCollector::AddHeadword(Side& side, const std::string& utf8) {
  std::string text;
  if (!ToCp1250(utf8, &text)) return;
  const std::string core = TrimLeft(CoreOf(text));
  // The marks of the form text ("*", "/", "<", ">") cannot be part of a base.
  if (core.empty() || core.find_first_of("*<>") != std::string::npos) return;
  auto [at, added] = side.exact.emplace(core, static_cast<std::uint32_t>(spellings_.size()));
  if (!added) return;
  spellings_.push_back(core);
  czechIds_.push_back(&side == &czech_);
  side.folded.emplace(ToLowerCE(core), at->second);
}

long WordFormCollector::HeadwordOf(const Side& side, const std::string& base) const {
  if (auto at = side.exact.find(base); at != side.exact.end()) return at->second;
  if (&side == &english_ && foreignCapitalsMatter_) return -1;
  if (auto at = side.folded.find(ToLowerCE(base)); at != side.folded.end()) return at->second;
  return -1;
}

bool WordFormCollector::IsHeadword(const Side& side, const std::string& form) const {
  if (&side == &english_ && foreignCapitalsMatter_) return side.exact.count(form) > 0;
  return side.folded.count(ToLowerCE(form)) > 0;
}

long WordFormCollector::BaseId(const Side& side, const std::string& base) const {
  std::string base1250;
  if (!ToCp1250(base, &base1250)) return -2;
  return HeadwordOf(side, base1250);
}

bool WordFormCollector::AddForm(const Side& side, const std::string& form, std::uint32_t id) {
  if (IsHeadword(side, form)) {
    ++stats_.formIsHeadword;
    return false;
  }
  std::vector<std::uint32_t>& bases = forms_[form];
  if (std::find(bases.begin(), bases.end(), id) != bases.end()) return true;
  bases.push_back(id);
  ++stats_.kept;
  return true;
}

long WordFormCollector::OfferTo(const Side& side, const std::string& form, const std::string& base,
                                std::string* form1250) {
  ++stats_.offered;
  const long id = BaseId(side, base);
  if (id == -2 || !ToCp1250(form, form1250)) {
    ++stats_.notCp1250;
    return -1;
  }
  if (id < 0) {
    ++stats_.baseNotHeadword;
    return -1;
  }
  return AddForm(side, *form1250, static_cast<std::uint32_t>(id)) ? id : -1;
}

void WordFormCollector::Offer(FormLanguage language, const std::string& form,
                              const std::string& base) {
  std::string form1250;
  const long id = OfferTo(language == FormLanguage::kEnglish ? english_ : czech_, form, base, &form1250);
  if (id < 0) return;
  std::vector<std::uint32_t>& listed = listed_[form1250];
  if (std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(static_cast<std::uint32_t>(id));
}

void WordFormCollector::OfferSpellingForm(FormLanguage language, const std::string& form,
                                          const std::string& base,
                                          const std::vector<std::string>& guesses) {
  const Side& side = language == FormLanguage::kEnglish ? english_ : czech_;
  std::string base1250;
  const long id = BaseId(side, base);
  auto listed = id == -1 && ToCp1250(base, &base1250) ? listed_.find(base1250) : listed_.end();
  if (listed != listed_.end()) {
    std::string form1250;
    ++stats_.offered;
    if (!ToCp1250(form, &form1250)) ++stats_.notCp1250;
    else
      for (std::uint32_t listedId : std::vector<std::uint32_t>(listed->second))
        if (czechIds_[listedId] == (language == FormLanguage::kCzech)) AddForm(side, form1250, listedId);
  } else {
    auto guess = std::find_if(guesses.begin(), guesses.end(),
                              [&](const std::string& g) { return id == -1 && BaseId(side, g) >= 0; });
    std::string form1250;
    OfferTo(side, form, guess == guesses.end() ? base : *guess, &form1250);
  }
  std::string form1250;
  if (language != FormLanguage::kCzech || !ToCp1250(form, &form1250)) return;
  czechSpellingForms_.insert(form1250);
  auto candidate = candidates_.find(form1250);
  if (candidate == candidates_.end()) return;
  if (form == base) candidate->second.ownWord = true;
  else candidate->second.otherBase = true;
}

void WordFormCollector::AddStemAlternations() {
  for (const auto& [form, candidate] : candidates_) {
    if (!candidate.ownWord || candidate.otherBase) continue;
    if (czech_.folded.count(ToLowerCE(form))) continue;
    std::vector<std::uint32_t>& bases = forms_[form];
    if (std::find(bases.begin(), bases.end(), candidate.noun) != bases.end()) continue;
    bases.push_back(candidate.noun);
    ++stats_.stemAlternations;
  }
}

FormReach WordFormCollector::CzechReach() const {
  FormReach reach;
  for (const std::string& form : czechSpellingForms_) {
    ++reach.forms;
    bool reached = czech_.folded.count(ToLowerCE(form)) > 0;
    if (auto at = forms_.find(form); !reached && at != forms_.end())
      reached = std::any_of(at->second.begin(), at->second.end(),
                            [&](std::uint32_t id) { return czechIds_[id]; });
    reach.reached += reached;
  }
  return reach;
}

std::vector<WordFormEntry> WordFormCollector::Entries() const {
  std::vector<WordFormEntry> entries;
  entries.reserve(forms_.size());
  for (const auto& [form, bases] : forms_) {
    std::string text;
    for (std::uint32_t id : bases) {
      if (!text.empty()) text += '/';
      text += spellings_[id] + '*';
    }
    entries.push_back({form, std::move(text)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const WordFormEntry& a, const WordFormEntry& b) { return a.form < b.form; });
  return entries;
}

}  // namespace vokra::make
