#include "presentation/hit_markup.h"

#include <algorithm>
#include <cstring>

#include "presentation/hit_style.h"

namespace vokra {

namespace {

struct Palette {
  int base, markAfterSpace, annotation, markInWord, baseAttached;
};

constexpr Palette kNormalPalette{kStyleText1, kStyleMark1, kStyleText2, kStyleMark1Attached,
                                 kStyleText1Attached};
constexpr Palette kAlternativePalette{kStyleText2, kStyleMark2, kStyleText1, kStyleMark2Attached,
                                      kStyleText2Attached};

bool IsSeparatorPunct(char c) { return c != '\0' && std::strchr("!?.;:,", c) != nullptr; }

// Whether a mark placed after `preceding` continues a word. Scanning
// backwards: a space or punctuation says "after a gap" (unless a control
// byte was seen since, which makes the gap belong to a style token), any
// other control byte is part of a style token, the first ordinary byte ends
// the scan.
bool ContinuesWord(const std::string& preceding) {
  int state = 0;
  for (size_t i = preceding.size(); i-- > 0;) {
    const unsigned char c = static_cast<unsigned char>(preceding[i]);
    if (c == ' ' || IsSeparatorPunct(static_cast<char>(c))) {
      state = state == 2 ? 0 : 1;
    } else if (c < 0x20) {
      state = 2;
    } else {
      break;
    }
  }
  return state != 1;
}

class MarkupComposer {
 public:
  MarkupComposer(const HitItem& first, int direction)
      : item_(first),
        text_(first.text),
        palette_(first.group == 1 && direction == 0 ? kAlternativePalette : kNormalPalette) {}

  std::string Compose(const std::vector<const HitItem*>& annotations) {
    if (!item_.HasUsedMark()) return text_;
    Code(palette_.base);
    out_ += ' ';
    mark_ = item_.NextUsedMark();
    for (const HitItem* annotation : annotations) InsertAnnotation(*annotation);
    if (marksPending_) {
      EmitMarks(/*inAnnotationPass=*/false);
    }
    EmitRest();
    return out_;
  }

 private:
  int Length() const { return static_cast<int>(text_.size()); }

  // text[from, to) clipped to the text.
  std::string Slice(int from, int to) const {
    from = std::clamp(from, 0, Length());
    to = std::clamp(to, from, Length());
    return text_.substr(from, to - from);
  }

  void Code(int code) { out_ += static_cast<char>(code); }

  // " <code> <segment>" when the segment is not empty.
  void EmitSegment(const std::string& segment, int code) {
    if (segment.empty()) return;
    out_ += ' ';
    Code(code);
    out_ += ' ';
    out_ += segment;
  }

  int BaseOrOverride(bool useOverride) const {
    return useOverride && item_.styleOverride != 0 ? item_.styleOverride : palette_.base;
  }

  void InsertAnnotation(const HitItem& annotation) {
    int m = annotation.NextUsedMark();
    if (m >= kMarksPerItem || annotation.text.empty()) return;
    if (annotation.marks[m].start < pos_) return;
    while (m < kMarksPerItem) {
      const FindMark& at = annotation.marks[m];
      if (marksPending_ && at.start >= item_.marks[mark_].start) {
        EmitMarks(/*inAnnotationPass=*/true);
        continue;  // the same annotation mark again, now after the marks
      }
      if (at.start >= pos_) {
        EmitSegment(Slice(pos_, at.start),
                    attachNext_ ? palette_.baseAttached : BaseOrOverride(true));
        attachNext_ = false;
        out_ += ' ';
        Code(at.code <= 0 ? palette_.annotation : at.code);
        out_ += ' ';
        out_ += annotation.text;
        pos_ = at.start + 1;  // the character at the insertion point is dropped
      }
      m = annotation.NextUsedMark(m + 1);
    }
  }

  // Emits every mark of the first item from the current one on. Inside the
  // annotation pass base text may carry the item's override and marks may be
  // synonym marks; after it, the plain palette codes are used.
  void EmitMarks(bool inAnnotationPass) {
    marksPending_ = false;
    for (int m = mark_; m < kMarksPerItem; m = item_.NextUsedMark(m + 1)) {
      FindMark mark = item_.marks[m];
      // A mark overlapping text already shown is cut to what is left of it,
      // so no text appears twice.
      if (mark.start < pos_) {
        if (mark.length <= 0 || mark.start + mark.length <= pos_) continue;
        mark.length -= pos_ - mark.start;
        mark.start = pos_;
      }
      const std::string segment = Slice(pos_, mark.start);
      EmitSegment(segment, BaseOrOverride(inAnnotationPass));
      const bool inWord = ContinuesWord(segment.empty() ? out_ : segment);
      out_ += ' ';
      if (inWord)
        Code(palette_.markInWord);
      else if (inAnnotationPass && mark.code >= 1)
        Code(kStyleSynonym);
      else
        Code(palette_.markAfterSpace);
      out_ += ' ';
      if (mark.length > 0) {
        const int end = mark.start + mark.length;
        if (end <= Length()) out_ += text_.substr(mark.start, mark.length);
        if (end + 1 <= Length()) {
          const char next = text_[end];
          attachNext_ = next != ' ' && !IsSeparatorPunct(next);
        }
        pos_ = end;
      }
    }
    out_ += ' ';
    Code(attachNext_ ? palette_.baseAttached : BaseOrOverride(inAnnotationPass));
    out_ += ' ';
  }

  void EmitRest() {
    EmitSegment(Slice(pos_, Length()), attachNext_ ? palette_.baseAttached : palette_.base);
  }

  const HitItem& item_;
  const std::string& text_;
  const Palette palette_;
  std::string out_;
  int pos_ = 0;
  int mark_ = 0;
  bool marksPending_ = true;
  bool attachNext_ = false;
};

}  // namespace

std::string ComposeHitMarkup(const HitItem& first, const std::vector<const HitItem*>& annotations,
                             int direction) {
  return MarkupComposer(first, direction).Compose(annotations);
}

}  // namespace vokra
