#include "find_test_support.h"

#include <QFontMetrics>
#include <map>

namespace vokra::test {

void AddBlock(HitCollection& collection, const BlockSpec& wanted) {
  HitBlock block;
  block.kind = wanted.kind;
  MarkValues starts = NoMarkStarts(), lengths = NoMarkValues();
  for (size_t i = 0; i < wanted.marks.size() && i < starts.size(); ++i) {
    starts[i] = wanted.marks[i].start;
    lengths[i] = wanted.marks[i].length;
  }
  block.AddItem(wanted.text, starts, lengths, wanted.group);
  if (!wanted.annotation.empty()) {
    MarkValues at = NoMarkStarts();
    at[0] = static_cast<int>(wanted.text.size());
    block.AddItem(wanted.annotation, at, NoMarkValues(), wanted.group);
  }
  collection.AddArray(block);
}

std::unique_ptr<HitCollection> MakeCollection(const std::vector<BlockSpec>& blocks) {
  auto collection = std::make_unique<HitCollection>();
  for (const BlockSpec& wanted : blocks) AddBlock(*collection, wanted);
  return collection;
}

QFont TestFont(bool bold) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(12);
  font.setBold(bold);
  font.setStyleHint(QFont::Monospace);
  font.setKerning(false);
  return font;
}

int CharWidth() { return QFontMetrics(TestFont()).horizontalAdvance(QLatin1Char('x')); }

std::unique_ptr<FindView> MakeView(HitCollection& collection, int width, int height) {
  auto view = std::make_unique<FindView>(nullptr, &collection);
  view->resize(width, height);
  view->SetFonts(TestFont(), TestFont(true), TestFont(), TestFont(true));
  return view;
}

std::vector<QString> LinesOf(const FindLayout& layout, int block) {
  std::map<int, QString> lines;
  for (const FindRun& run : layout.Block(block).runs) lines[run.bottom] += run.text;
  std::vector<QString> out;
  for (auto& [bottom, text] : lines) out.push_back(text);
  return out;
}

}  // namespace vokra::test
