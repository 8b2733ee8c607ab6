#include "dictionary/corpus/corpus_record.h"

#include <algorithm>

namespace vokra {

namespace {

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Where the key's words stand in the record: preceded by a space and
// followed by a space, else ".", else "?"; else where the matcher found it.
int LocateKey(const std::string& text, std::string_view core, int keyOffset, const CaseFold& fold) {
  if (!core.empty()) {
    const std::string folded = fold.Fold(text);
    const std::string word = " " + fold.Fold(core);
    for (char follower : {' ', '.', '?'}) {
      const size_t at = folded.find(word + follower);
      if (at != std::string::npos) return static_cast<int>(at) + 1;
    }
  }
  return keyOffset;
}

// Reads a rewritten link "\x03<digits>\x04" at text[i]; returns its length
// (0 when malformed) and the value.
size_t ParseLink(const std::string& text, size_t i, std::int64_t* value) {
  size_t j = i + 1;
  std::int64_t v = 0;
  while (j < text.size() && j - i <= 9 && text[j] >= '0' && text[j] <= '9') v = v * 10 + (text[j++] - '0');
  if (j == i + 1 || j >= text.size() || static_cast<unsigned char>(text[j]) != kLinkEnd) return 0;
  *value = v;
  return j + 1 - i;
}

}  // namespace

std::string LinkedRecordText(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size() && out.size() < kLinkedRecordBytes;) {
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c == kRecordEnd) break;
    if (c == kLinkMark) {
      i += kLinkBytes;
      continue;
    }
    // Hidden bytes (separators, line breaks, other controls) become spaces.
    out += c < 0x20 ? ' ' : raw[i];
    ++i;
  }
  return std::string(TrimSpaces(out));
}

HitBlockDraft CorpusRecordToBlock(const std::string& recordText, int keyOffset,
                                  std::string_view key, int fileKind,
                                  const ParallelRecordReader& parallel, const CaseFold& fold) {
  const std::string_view core = TrimSpaces(key);
  int markStart = LocateKey(recordText, core, keyOffset, fold);
  markStart = std::clamp(markStart, 0, static_cast<int>(recordText.size()));
  const int markEnd = std::min(markStart + static_cast<int>(core.size()),
                               static_cast<int>(recordText.size()));

  HitBlockDraft block;
  HitItemDraft first;
  std::vector<HitItemDraft> annotations;
  bool linkFound = false;
  int newStart = -1, newEnd = -1;
  std::string& out = first.text;
  for (size_t i = 0; i <= recordText.size();) {
    if (static_cast<int>(i) == markStart && newStart < 0) newStart = static_cast<int>(out.size());
    if (static_cast<int>(i) >= markEnd && newEnd < 0 && newStart >= 0) newEnd = static_cast<int>(out.size());
    if (i == recordText.size()) break;
    const unsigned char c = static_cast<unsigned char>(recordText[i]);
    if (c == kRecordEnd || c == kSeparator) {
      ++i;
    } else if (c == '\r' || c == '\n') {
      out += ' ';
      out += static_cast<char>(c == '\r' ? kHitCodeCarriageReturn : kHitCodeLineFeed);
      out += ' ';
      ++i;
    } else if (c == kLinkMark) {
      std::int64_t value = 0;
      const size_t length = ParseLink(recordText, i, &value);
      if (length == 0) {
        ++i;
        continue;
      }
      linkFound = true;
      i += length;
      std::string linked;
      if (static_cast<int>(annotations.size()) < kMaxAnnotations && value >= 1 &&
          parallel && parallel(value - 1, &linked) && !linked.empty()) {
        // The link leaves one space in the text: the annotation is inserted
        // there and takes its place.
        HitItemDraft annotation;
        annotation.text = std::move(linked);
        annotation.group = kGroupLinked;
        annotation.Mark(0, static_cast<int>(out.size()), 0);
        annotations.push_back(std::move(annotation));
        out += ' ';
      }
    } else {
      out += static_cast<char>(c);
      ++i;
    }
  }
  if (newStart >= 0 && newEnd > newStart) first.Mark(0, newStart, newEnd - newStart);
  first.group = fileKind == kCorpusGrammarFile ? kGroupGrammar : linkFound ? kGroupLinked : kGroupPlain;
  block.items.push_back(std::move(first));
  for (auto& annotation : annotations) block.items.push_back(std::move(annotation));
  return block;
}

}  // namespace vokra
