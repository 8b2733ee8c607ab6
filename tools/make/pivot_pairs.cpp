#include "pivot_pairs.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace vokra::make {

namespace {

// How many Czech translations of an English word, and English words of a
// German sense, take part.
constexpr size_t kCzechPerEnglish = 10;
constexpr size_t kEnglishPerSense = 8;
// Candidates a German word keeps before the two-sided ranking.
constexpr size_t kCandidatesPerGerman = 30;
constexpr int kConfirmRank = 3;
constexpr double kClash = 0.2;
// A line of another word, where the German word is a further alternative.
constexpr double kOtherLine = 0.3;

// The English text as words are matched: notes dropped, ASCII lower case.
std::string EnglishKey(const std::string& english) {
  std::string key = CleanTransItem(english, nullptr);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

// Nouns and plurals go together; an empty type goes with anything.
bool Clash(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  auto kind = [](const std::string& t) { return t == "P" ? std::string("N") : t; };
  return kind(a) != kind(b);
}

struct Translation {
  std::uint32_t czech;  // id
  std::uint32_t rank;
  std::string type;
};

struct Candidate {
  std::uint32_t german, czech;
  double forward = 0, backward = 0;  // sums over the English words
  std::vector<std::uint32_t> pivots;  // English ids, strongest first
  std::vector<double> pivotWeights;
};

class Interner {
 public:
  std::uint32_t Id(const std::string& text) {
    auto [it, added] = ids_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(text);
    return it->second;
  }
  long Find(const std::string& text) const {
    auto it = ids_.find(text);
    return it == ids_.end() ? -1L : static_cast<long>(it->second);
  }
  const std::string& Text(std::uint32_t id) const { return texts_[id]; }
  size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<std::string> texts_;
};

}  // namespace

std::string ShortVowels(const std::string& czech) {
  static const std::pair<const char*, const char*> kLong[] = {
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ý", "y"}, {"ú", "u"}, {"ů", "u"}};
  std::string out = czech;
  for (const auto& [longVowel, shortVowel] : kLong)
    for (size_t at; (at = out.find(longVowel)) != std::string::npos;) out.replace(at, 2, shortVowel);
  return out;
}

std::vector<std::string> CzechVerbWithoutPrefix(const std::string& verb) {
  static const char* const kPrefixes[] = {"na", "za", "u", "po", "vy", "při", "s", "z", "o", "od",
                                          "pro", "do", "roz", "pře", "ob", "v", "vz", "ode", "pod"};
  std::vector<std::string> plain;
  const bool infinitive = verb.size() > 2 && (verb.back() == 't' || verb.compare(verb.size() - 2, 2, "ci") == 0);
  if (verb.find(' ') != std::string::npos || !infinitive) return plain;
  for (const char* prefix : kPrefixes) {
    const size_t n = std::char_traits<char>::length(prefix);
    if (verb.size() >= n + 3 && verb.compare(0, n, prefix) == 0) plain.push_back(ShortVowels(verb.substr(n)));
  }
  return plain;
}

std::vector<PivotPair> PivotGermanCzech(const PivotInput& input, PivotStats* stats) {
  Interner english, czech, german;
  // English -> Czech in the English set's order; Czech -> English by the
  // strength of the pair.
  std::vector<std::vector<Translation>> czechOf;
  struct Back {
    std::uint32_t english;
    double strength;
  };
  std::vector<std::vector<Back>> englishOf;
  std::vector<long> frequency;
  std::vector<std::string> czechType;
  const auto& ec = *input.englishCzech;
  std::unordered_set<std::uint64_t> pairsSeen;
  for (size_t i = 0; i < ec.size(); ++i) {
    const std::uint32_t e = english.Id(EnglishKey(ec[i].english));
    const std::uint32_t c = czech.Id(ec[i].czech);
    if (czechOf.size() <= e) czechOf.resize(e + 1);
    if (englishOf.size() <= c) englishOf.resize(c + 1), frequency.resize(c + 1);
    auto& list = czechOf[e];
    if (!pairsSeen.insert((std::uint64_t{e} << 32) | c).second) continue;
    ++frequency[c];
    const double strength = i < input.strengths->size() ? (*input.strengths)[i] : 0.0;
    englishOf[c].push_back({e, strength});
    if (list.size() < kCzechPerEnglish)
      list.push_back({c, static_cast<std::uint32_t>(list.size()), ec[i].type});
  }
  if (input.czechEnglish)
    for (const WordPair& p : *input.czechEnglish) {
      const long c = czech.Find(p.english);
      const long e = english.Find(EnglishKey(p.czech));
      if (c < 0 || e < 0) continue;
      // A pair of the Czech-English source counts as the Czech word's best.
      for (Back& b : englishOf[c])
        if (b.english == static_cast<std::uint32_t>(e)) b.strength += 1e6;
    }
  for (auto& list : englishOf)
    std::stable_sort(list.begin(), list.end(), [](const Back& a, const Back& b) { return a.strength > b.strength; });

  // German -> English weights, and English -> German ranks.
  struct Sense {
    std::uint32_t english;
    double weight;
  };
  std::vector<std::vector<Sense>> sensesOf;
  std::vector<std::string> germanType, germanGender;
  std::vector<int> lastLine, lineRank;
  struct Ranked {
    std::uint32_t german;
    double key;  // position in the line's English list, then line
  };
  std::vector<std::vector<Ranked>> germanOf(english.size());
  auto frequencyOf = [&](const std::string& g) {
    return input.germanFrequency ? input.germanFrequency(g) : 0L;
  };
  for (const GermanSense& s : *input.senses) {
    const std::uint32_t g = german.Id(s.german);
    if (sensesOf.size() <= g) {
      sensesOf.resize(g + 1), germanType.resize(g + 1), germanGender.resize(g + 1);
      lastLine.resize(g + 1, -1), lineRank.resize(g + 1, -1);
    }
    // The type of the word's first line of its own (else its first line).
    if (germanType[g].empty() || (s.position == 0 && lineRank[g] < 0))
      germanType[g] = s.type, germanGender[g] = s.gender;
    // The word's own lines (it comes first) in file order: its senses by
    // weight; a line of another word it is an alternative in weighs less.
    double lineWeight = kOtherLine / (1.0 + 0.5 * s.position);
    if (s.position == 0) {
      if (lastLine[g] != s.line) lastLine[g] = s.line, ++lineRank[g];
      lineWeight = 1.0 / (1.0 + lineRank[g]);
    }
    const double common = static_cast<double>(frequencyOf(s.german));
    for (size_t p = 0; p < s.english.size() && p < kEnglishPerSense; ++p) {
      const long e = english.Find(EnglishKey(s.english[p]));
      if (e < 0) continue;
      const double weight = lineWeight / (1.0 + 0.5 * static_cast<double>(p));
      auto& list = sensesOf[g];
      auto it = std::find_if(list.begin(), list.end(), [&](const Sense& x) { return x.english == e; });
      if (it == list.end()) list.push_back({static_cast<std::uint32_t>(e), weight});
      else it->weight = std::max(it->weight, weight);
      germanOf[e].push_back({g, static_cast<double>(p) * 1e9 - common});
    }
  }
  // The rank of a German word among an English word's German words.
  std::unordered_map<std::uint64_t, std::uint32_t> germanRank;
  for (std::uint32_t e = 0; e < germanOf.size(); ++e) {
    auto& list = germanOf[e];
    std::stable_sort(list.begin(), list.end(), [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
    std::uint32_t rank = 0;
    for (const Ranked& r : list)
      if (germanRank.emplace((std::uint64_t{e} << 32) | r.german, rank).second) ++rank;
  }
  auto czechRank = [&](std::uint32_t c, std::uint32_t e) {
    const auto& list = englishOf[c];
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].english == e) return static_cast<double>(i);
    return static_cast<double>(list.size());
  };

  // Candidates of every German word.
  std::vector<Candidate> candidates;
  for (std::uint32_t g = 0; g < sensesOf.size(); ++g) {
    if (sensesOf[g].empty()) continue;
    if (stats) ++stats->germanWords;
    std::unordered_map<std::uint32_t, Candidate> mine;
    for (const Sense& s : sensesOf[g]) {
      if (s.english >= czechOf.size()) continue;
      for (const Translation& t : czechOf[s.english]) {
        Candidate& c = mine[t.czech];
        c.german = g, c.czech = t.czech;
        const double clash = Clash(germanType[g], t.type) ? kClash : 1.0;
        const double forward = clash * s.weight / (1.0 + t.rank);
        const double backward = clash / ((1.0 + czechRank(t.czech, s.english)) *
                                         (1.0 + germanRank[(std::uint64_t{s.english} << 32) | g]));
        auto at = std::find(c.pivots.begin(), c.pivots.end(), s.english);
        if (at != c.pivots.end()) continue;
        c.forward += forward;
        c.backward += backward;
        c.pivots.push_back(s.english);
        c.pivotWeights.push_back(forward + backward);
      }
    }
    std::vector<Candidate> list;
    for (auto& [id, c] : mine) list.push_back(std::move(c));
    std::sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
      return a.forward != b.forward ? a.forward > b.forward : a.czech < b.czech;
    });
    if (list.size() > kCandidatesPerGerman) list.resize(kCandidatesPerGerman);
    for (Candidate& c : list) candidates.push_back(std::move(c));
  }
  if (stats) stats->candidates = static_cast<long>(candidates.size());

  // Ranks seen from both sides (candidates are grouped by German word,
  // forward order).
  std::vector<int> forwardRank(candidates.size()), backwardRank(candidates.size());
  for (size_t i = 0, k = 0; i < candidates.size(); ++i) {
    k = (i > 0 && candidates[i].german == candidates[i - 1].german) ? k + 1 : 0;
    forwardRank[i] = static_cast<int>(k);
  }
  {
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      const Candidate& x = candidates[a];
      const Candidate& y = candidates[b];
      if (x.czech != y.czech) return x.czech < y.czech;
      return x.backward != y.backward ? x.backward > y.backward : a < b;
    });
    for (size_t i = 0, k = 0; i < order.size(); ++i) {
      k = (i > 0 && candidates[order[i]].czech == candidates[order[i - 1]].czech) ? k + 1 : 0;
      backwardRank[order[i]] = static_cast<int>(k);
    }
  }

  // A German verb's Czech verb with a prefix (napsat, uvařit) lends its
  // evidence and score to the plain verb among the same candidates (psát,
  // vařit): the plain, imperfective verb is the general translation.
  std::vector<long> prefixedOf(candidates.size(), -1);
  for (size_t first = 0; first < candidates.size();) {
    size_t end = first;
    while (end < candidates.size() && candidates[end].german == candidates[first].german) ++end;
    if (germanType[candidates[first].german] == "V") {
      std::unordered_map<std::string, size_t> plain;
      for (size_t i = first; i < end; ++i) plain.emplace(ShortVowels(czech.Text(candidates[i].czech)), i);
      for (size_t i = first; i < end; ++i)
        for (const std::string& stem : CzechVerbWithoutPrefix(czech.Text(candidates[i].czech)))
          if (auto at = plain.find(stem); at != plain.end() && at->second != i && prefixedOf[at->second] < 0)
            prefixedOf[at->second] = static_cast<long>(i);
    }
    first = end;
  }
  auto evidenced = [&](size_t i) {
    const Candidate& c = candidates[i];
    return c.pivots.size() >= 2 || (forwardRank[i] < kConfirmRank && backwardRank[i] < kConfirmRank);
  };

  std::vector<PivotPair> kept;
  for (size_t i = 0; i < candidates.size(); ++i) {
    Candidate& c = candidates[i];
    PivotPair p;
    p.confirmed = forwardRank[i] < kConfirmRank && backwardRank[i] < kConfirmRank;
    if (const long x = prefixedOf[i]; x >= 0 && evidenced(static_cast<size_t>(x))) {
      const Candidate& prefixed = candidates[static_cast<size_t>(x)];
      p.aspectOf = czech.Text(prefixed.czech);
      c.forward = std::max(c.forward, prefixed.forward + 0.001);
      c.backward = std::max(c.backward, prefixed.backward);
    }
    if (c.pivots.size() == 1) {
      const std::uint32_t e = c.pivots[0];
      p.unambiguous = czechOf[e].size() == 1 && input.senseCount &&
                      input.senseCount(english.Text(e)) == 1;
    }
    if (c.pivots.size() < 2 && !p.confirmed && !p.unambiguous && p.aspectOf.empty()) {
      if (stats) ++stats->noEvidence;
      continue;
    }
    p.score = c.forward + c.backward;
    if (p.score < input.threshold) {
      if (stats) ++stats->belowThreshold;
      continue;
    }
    std::vector<size_t> byWeight(c.pivots.size());
    for (size_t k = 0; k < byWeight.size(); ++k) byWeight[k] = k;
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [&](size_t a, size_t b) { return c.pivotWeights[a] > c.pivotWeights[b]; });
    for (size_t k : byWeight) p.pivots.push_back(english.Text(c.pivots[k]));
    p.pair.english = german.Text(c.german);
    p.pair.czech = czech.Text(c.czech);
    p.pair.type = germanType[c.german];
    p.pair.label = germanGender[c.german];
    p.czechFrequency = frequency[c.czech];
    kept.push_back(std::move(p));
  }
  // Within a German word: score, then the Czech word's frequency.
  std::stable_sort(kept.begin(), kept.end(), [&](const PivotPair& a, const PivotPair& b) {
    const long ga = german.Find(a.pair.english), gb = german.Find(b.pair.english);
    if (ga != gb) return ga < gb;
    if (a.score != b.score) return a.score > b.score;
    return a.czechFrequency > b.czechFrequency;
  });
  if (stats) stats->kept = static_cast<long>(kept.size());
  return kept;
}

std::string EvidenceLine(const PivotPair& p) {
  char score[32];
  std::snprintf(score, sizeof score, "%.3f", p.score);
  std::string pivots;
  for (const std::string& e : p.pivots) pivots += (pivots.empty() ? "" : ",") + e;
  std::string evidence;
  if (p.pivots.size() > 1) evidence = std::to_string(p.pivots.size()) + " pivots";
  if (p.confirmed) evidence += std::string(evidence.empty() ? "" : ", ") + "confirmed";
  if (p.unambiguous) evidence += std::string(evidence.empty() ? "" : ", ") + "unambiguous";
  if (!p.aspectOf.empty()) evidence += std::string(evidence.empty() ? "" : ", ") + "plain verb of " + p.aspectOf;
  return p.pair.english + "\t" + p.pair.czech + "\t" + score + "\t" + pivots + "\t" + evidence;
}

}  // namespace vokra::make
