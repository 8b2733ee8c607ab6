#pragma once
// Collections and fonts for the hit view's tests: a fixed-pitch font makes
// every width a multiple of one character's advance.
#include <QFont>
#include <QString>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "presentation/hit_collection.h"
#include "presentation/ui/find_view.h"

// Readable QStrings in test failures (found by argument-dependent look-up).
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vokra::test {

struct MarkSpec {
  int start = -1;
  int length = 0;
};

// A block with one item (and optional annotations appended at its end).
struct BlockSpec {
  BlockSpec(std::string text_, std::vector<MarkSpec> marks_ = {}, int group_ = 2, std::string annotation_ = {},
            int kind_ = kBlockPlain)
      : text(std::move(text_)), marks(std::move(marks_)), group(group_), annotation(std::move(annotation_)),
        kind(kind_) {}
  std::string text;
  std::vector<MarkSpec> marks;
  int group = 2;
  std::string annotation;  // appended after the text under the annotation code
  int kind = kBlockPlain;
};

void AddBlock(HitCollection& collection, const BlockSpec& wanted);
std::unique_ptr<HitCollection> MakeCollection(const std::vector<BlockSpec>& blocks);

QFont TestFont(bool bold = false);
// The advance of one character of TestFont.
int CharWidth();

// A view of a collection with the test fonts, sized and laid out.
std::unique_ptr<FindView> MakeView(HitCollection& collection, int width, int height);

// The lines of a laid-out block as text (runs joined by line).
std::vector<QString> LinesOf(const FindLayout& layout, int block);

}  // namespace vokra::test
