#include "text/thumb_index.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/alphabet.h"
#include "text/case_tables.h"

namespace vokra {
namespace {

struct LabelList {
  std::vector<std::string> labels;
  int placeholders = 0;  // leading "''" labels
};

// placeholders times "''", then each capital followed by each second
// letter; the last label of the list is replaced by lastLabel.
LabelList BuildList(std::string_view capitals, std::string_view seconds, std::string lastLabel) {
  LabelList list;
  list.placeholders = static_cast<int>(seconds.size());
  list.labels.assign(seconds.size(), "''");
  for (char capital : capitals) {
    for (char second : seconds) list.labels.push_back(std::string{capital, second});
  }
  list.labels.back() = std::move(lastLabel);
  return list;
}

const LabelList& CzechList() {
  // A B C Č D Ď E Ě F G H I J K L M N Ň O P Q R Ř S Š T Ť U V W X Y Z Ž
  static const LabelList list = BuildList(
      "ABC\xC8" "D\xCF" "E\xCC" "FGHIJKLMN\xD2" "OPQR\xD8S\x8AT\x8DUVWXYZ\x8E", " aeiouy",
      "\x8Ev");
  return list;
}

const LabelList& RussianList() {
  // А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Э Ю Я, then
  // blank а е ё и о у ы э ю я (code page 1251)
  static const LabelList list = BuildList(
      "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4"
      "\xD5\xD6\xD7\xD8\xD9\xDD\xDE\xDF",
      " \xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF", "\xDF\xF9");
  return list;
}

const LabelList& LatinList() {
  static const LabelList list = BuildList("ABCDEFGHIJKLMNOPQRSTUVWXYZ", " aeiouy", "Zy");
  return list;
}

const LabelList& ListOf(int thumbClass) {
  if (thumbClass == kThumbClassCzech) return CzechList();
  if (thumbClass == kThumbClassRussian) return RussianList();
  return LatinList();
}

std::string Comparable(std::string_view text, bool foreignSide) {
  std::string key = ToLowerCE(text);
  EncodeKey(key, foreignSide);
  return key;
}

bool ByteLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

int ThumbLabelCount(int thumbClass) { return static_cast<int>(ListOf(thumbClass).labels.size()); }

std::string ThumbLabel(int index, int thumbClass) {
  const auto& labels = ListOf(thumbClass).labels;
  index = std::clamp(index, 0, static_cast<int>(labels.size()) - 1);
  return labels[index];
}

int ThumbIndex(int thumbClass, bool foreignSide, std::string_view word) {
  if (word.empty()) return 0;
  const LabelList& list = ListOf(thumbClass);
  std::string head(word.substr(0, 2));
  if (head.size() < 2) head.push_back(' ');
  const std::string key = Comparable(head, foreignSide);
  const int count = static_cast<int>(list.labels.size());
  // A word that sorts before the first letter label begins with no letter:
  // it belongs to the leading "''" place.
  if (ByteLess(key, Comparable(list.labels[list.placeholders], foreignSide))) return 0;
  for (int i = list.placeholders; i < count; ++i) {
    if (!ByteLess(Comparable(list.labels[i], foreignSide), key)) return i;
  }
  return count;
}

}  // namespace vokra
