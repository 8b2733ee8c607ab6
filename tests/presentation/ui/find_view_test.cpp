// The hit view: word wrap, group separation, colours per palette, the
// selection band and what it copies, scrolling and its limits, the
// accessible text, and collections no search would make.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "find_test_support.h"
#include "presentation/hit_style.h"
#include "presentation/ui/find_selection.h"
#include "support/contrast.h"

namespace vokra::test {
namespace {

class FindViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFindDirection(0);
    c_ = CharWidth();
  }
  int c_ = 0;
};

// Sends a mouse event with the left button held as a real drag has it.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) {
  QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

void Drag(QWidget* w, QPoint from, QPoint to) {
  Mouse(w, QEvent::MouseButtonPress, from);
  Mouse(w, QEvent::MouseMove, to);
  Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The left edge of the first run of a block with this text.
int RunX(const FindView& view, int block, const char* text) {
  for (const FindRun& run : view.layout().Block(block).runs)
    if (run.text == QLatin1String(text)) return run.x;
  ADD_FAILURE() << "no run " << text;
  return 0;
}

// The middle of a block's n-th line, in view coordinates.
int LineMiddle(const FindView& view, int block, int line) {
  const FindBlockLayout& b = view.layout().Block(block);
  return b.top + line * b.lineHeight + b.lineHeight / 2 - view.ScrollPosition();
}

TEST_F(FindViewTest, WrapsWordsWhereTheyNoLongerFitAtTwoWidths) {
  auto collection = MakeCollection({{"aaaa bbbb cccc dddd", {{5, 4}}}});
  // Every word is preceded by its blank: " aaaa" ends at 5c, " bbbb" at 10c.
  // At 11c the blank after bbbb no longer fits (10c + c is not below 11c):
  // it opens the next line at the left edge.
  struct Case {
    int width;
    std::vector<QString> lines;
  } cases[] = {
      {100, {" aaaa bbbb cccc dddd"}},
      {11, {" aaaa bbbb", " cccc dddd"}},
      {10, {" aaaa ", "bbbb cccc", " dddd"}},  // the blank fits, the word does not
  };
  for (const Case& k : cases) {
    auto view = MakeView(*collection, k.width * c_, 400);
    EXPECT_EQ(LinesOf(view->layout(), 0), k.lines) << "width " << k.width;
    const FindBlockLayout& block = view->layout().Block(0);
    EXPECT_EQ(collection->Block(0)->rect.bottom, static_cast<int>(k.lines.size()) * block.lineHeight);
  }
}

TEST_F(FindViewTest, AWordWiderThanTheViewOverflowsALineOfItsOwn) {
  // A mark at the very start is drawn attached: no blank before "ab".
  auto collection = MakeCollection({{"ab abcdefghijklmnop cd", {{0, 2}}}});
  auto view = MakeView(*collection, 8 * c_, 400);
  // The blank before the long word still fits after "ab"; the word does not
  // and wraps; at the left edge it still does not fit, so the next run wraps again.
  EXPECT_EQ(LinesOf(view->layout(), 0), (std::vector<QString>{"ab ", "abcdefghijklmnop", " cd"}));
  // A word that does not fit even at the left edge leaves the line before it empty.
  HitCollection alone;
  HitBlock block;
  block.AddItem(std::string(1, '\x11') + " abcdefghijklmnop", NoMarkStarts(), NoMarkValues(), 2);  // glued: no blank
  alone.AddArray(block);
  auto narrow = MakeView(alone, 4 * c_, 400);
  const FindBlockLayout& b = narrow->layout().Block(0);
  ASSERT_EQ(b.runs.size(), 1u);
  EXPECT_EQ(b.runs[0].x, 0);
  EXPECT_EQ(b.runs[0].bottom, b.top + 2 * b.lineHeight);
}

TEST_F(FindViewTest, BlocksOfDifferentGroupsAreSeparatedByAnEmptyLine) {
  auto collection = MakeCollection({{"a", {{0, 1}}, 2}, {"b", {{0, 1}}, 2}, {"c", {{0, 1}}, 3},
                                    {"d", {{0, 1}}, 0}, {"e", {{0, 1}}, 1}, {"f", {{0, 1}}, 2}});
  auto view = MakeView(*collection, 400, 400);
  const int lh = view->layout().Block(0).lineHeight;
  std::vector<int> tops;
  for (int b = 0; b < view->layout().BlockCount(); ++b) tops.push_back(view->layout().Block(b).top / lh);
  // 2 -> 3 separates; 3 -> 0 and 0 -> 1 do not (group 0 on either side); 1 -> 2 does.
  EXPECT_EQ(tops, (std::vector<int>{0, 1, 3, 4, 5, 7}));
  EXPECT_EQ(collection->extent.bottom, 8 * lh);
}

TEST_F(FindViewTest, ColoursAndFontsFollowThePaletteOfTheBlock) {
  // Normal palette: base text TEXT1 in slot 1, the mark WORD in slot 2, the
  // annotation TEXT2 in slot 3. A first item of group 1 typed on the foreign
  // side takes the other palette: base TEXT2/slot 3, mark WORD/slot 4, annotation TEXT1/slot 1.
  struct Case {
    int group;
    int base[2], mark[2], note[2];
  } cases[] = {
      {2, {kColourText1, kFindFont1}, {kColourWord, kFindFont2}, {kColourText2, kFindFont3}},
      {1, {kColourText2, kFindFont3}, {kColourWord, kFindFont4}, {kColourText1, kFindFont1}},
  };
  for (const Case& k : cases) {
    auto collection = MakeCollection({{"my house", {{3, 5}}, k.group, "dum"}});
    auto view = MakeView(*collection, 400, 100);
    auto runOf = [&](const QString& text) {
      for (const FindRun& run : view->layout().Block(0).runs)
        if (run.text == text) return std::vector<int>{run.colour, run.font};
      return std::vector<int>{};
    };
    EXPECT_EQ(runOf("my"), std::vector<int>(k.base, k.base + 2)) << "group " << k.group;
    EXPECT_EQ(runOf("house"), std::vector<int>(k.mark, k.mark + 2)) << "group " << k.group;
    EXPECT_EQ(runOf("dum"), std::vector<int>(k.note, k.note + 2)) << "group " << k.group;

    // And on screen: the marked word is drawn in red on white.
    const QImage image = view->grab().toImage();
    const FindRun* mark = nullptr;
    for (const FindRun& run : view->layout().Block(0).runs)
      if (run.text == QLatin1String("house")) mark = &run;
    ASSERT_NE(mark, nullptr);
    int red = 0;
    for (int x = mark->x; x < mark->x + mark->width; ++x)
      for (int y = 0; y < mark->bottom; ++y) {
        const QColor p = image.pixelColor(x, y);
        if (p.red() > 200 && p.green() < 80 && p.blue() < 80) ++red;
      }
    EXPECT_GT(red, 10) << "group " << k.group;
    EXPECT_EQ(image.pixelColor(view->width() - 2, view->height() - 2), QColor(Qt::white));
  }
}

// Under a dark palette the view is dark too, and its text stays readable
// (at least 4.5:1) under both.
TEST_F(FindViewTest, ADarkPaletteDrawsADarkViewWithReadableText) {
  auto collection = MakeCollection({{"my house", {{3, 5}}, 2, "dum"}});
  for (bool dark : {false, true}) {
    auto view = MakeView(*collection, 400, 100);
    if (dark) {
      QPalette palette = view->palette();
      palette.setColor(QPalette::Base, QColor(0x1E, 0x1F, 0x22));
      palette.setColor(QPalette::Window, QColor(0x2B, 0x2D, 0x30));
      palette.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
      view->setPalette(palette);
    }
    const FindBlockLayout& block = view->layout().Block(0);
    const auto my = std::find_if(block.runs.begin(), block.runs.end(),
                                 [](const FindRun& run) { return run.text == QLatin1String("my"); });
    ASSERT_NE(my, block.runs.end());
    const QRect area(my->x, my->bottom - block.lineHeight - view->ScrollPosition(), my->width, block.lineHeight);
    const DrawnContrast drawn = MeasureDrawnContrast(view->grab().toImage(), area);
    EXPECT_GE(drawn.ratio, 4.5) << (dark ? "dark" : "light");
    if (dark) EXPECT_LT(RelativeLuminance(drawn.background), 0.1);
    else EXPECT_EQ(drawn.background, QColor(Qt::white));
  }
}

TEST_F(FindViewTest, DragSelectionAcrossBlocksCopiesTailHeadAndABreak) {
  auto collection = MakeCollection({{"one two three", {{4, 3}}}, {"four five six", {{5, 4}}}, {"seven", {{0, 5}}}});
  auto view = MakeView(*collection, 400, 200);
  // From inside "two" (after its "t") to inside "five" (after "fi").
  const int twoX = RunX(*view, 0, "two");
  const int fiveX = RunX(*view, 1, "five");
  Drag(view.get(), QPoint(twoX + c_ + c_ / 2, LineMiddle(*view, 0, 0)),
       QPoint(fiveX + 2 * c_ + 1, LineMiddle(*view, 1, 0)));
  EXPECT_TRUE(view->HasSelection());
  ASSERT_TRUE(view->CopySelection());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("wo three\nfour fi"));

  // A drag back up selects the same band (reading order decides the start).
  Drag(view.get(), QPoint(fiveX + 2 * c_ + 1, LineMiddle(*view, 1, 0)),
       QPoint(twoX + c_ + c_ / 2, LineMiddle(*view, 0, 0)));
  EXPECT_EQ(view->SelectedText(), QStringLiteral("wo three\nfour fi"));

  // Start and end at the same x on one line: nothing.
  Drag(view.get(), QPoint(twoX + c_, LineMiddle(*view, 0, 0)), QPoint(twoX + c_, LineMiddle(*view, 0, 0)));
  EXPECT_FALSE(view->HasSelection());
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  EXPECT_FALSE(view->CopySelection());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(FindViewTest, WrappedLinesOfOneBlockAreJoinedByTheBlankBetweenWords) {
  auto collection = MakeCollection({{"aaaa bbbb cccc dddd", {{5, 4}}}});
  auto view = MakeView(*collection, 11 * c_, 200);
  Drag(view.get(), QPoint(2 * c_ + 1, LineMiddle(*view, 0, 0)), QPoint(3 * c_ + 1, LineMiddle(*view, 0, 1)));
  EXPECT_EQ(view->SelectedText(), QStringLiteral("aaa bbbb cc"));
}

TEST_F(FindViewTest, ContextMenuCopiesOnlyWithASelection) {
  auto collection = MakeCollection({{"one two", {{4, 3}}}});
  auto view = MakeView(*collection, 400, 100);
  view->ShowContextMenu(QPoint(10, 10));
  ASSERT_NE(view->ContextMenu(), nullptr);
  EXPECT_FALSE(view->ContextMenu()->actions().at(0)->isEnabled());
  Drag(view.get(), QPoint(1, LineMiddle(*view, 0, 0)), QPoint(20 * c_, LineMiddle(*view, 0, 0)));
  view->ShowContextMenu(QPoint(10, 10));
  ASSERT_TRUE(view->ContextMenu()->actions().at(0)->isEnabled());
  QApplication::clipboard()->clear();
  view->ContextMenu()->actions().at(0)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one two"));  // without the blank that begins the line
  view->ContextMenu()->close();
}

TEST_F(FindViewTest, ScrollingStaysWithinItsRangeAndClearsTheSelection) {
  std::vector<BlockSpec> blocks;
  for (int i = 0; i < 40; ++i) blocks.push_back({"line " + std::to_string(i), {{5, 2}}});
  auto collection = MakeCollection(blocks);
  auto view = MakeView(*collection, 300, 200);
  ASSERT_TRUE(view->ScrollBarShown());
  EXPECT_LT(view->TextWidth(), 300);
  const int lh = view->LineStep();
  EXPECT_EQ(view->ScrollMaximum(), 40 * lh - 200);

  view->ScrollBy(FindView::Scroll::LineUp);
  EXPECT_EQ(view->ScrollPosition(), 0);
  view->ScrollBy(FindView::Scroll::LineDown);
  EXPECT_EQ(view->ScrollPosition(), lh);
  view->ScrollBy(FindView::Scroll::PageUp);
  EXPECT_EQ(view->ScrollPosition(), 0);
  view->ScrollBy(FindView::Scroll::PageDown);
  EXPECT_EQ(view->ScrollPosition(), 200);
  view->ScrollBy(FindView::Scroll::Bottom);
  EXPECT_EQ(view->ScrollPosition(), view->ScrollMaximum());
  view->ScrollBy(FindView::Scroll::PageDown);
  view->ScrollBy(FindView::Scroll::LineDown);
  EXPECT_EQ(view->ScrollPosition(), view->ScrollMaximum());

  // The last block is drawn at the bottom and can be selected there.
  Drag(view.get(), QPoint(1, 200 - lh / 2), QPoint(200, 200 - lh / 2));
  EXPECT_EQ(view->SelectedText(), QStringLiteral("line 39"));
  view->ScrollBy(FindView::Scroll::LineDown);  // nothing moves, the selection still goes
  EXPECT_FALSE(view->HasSelection());

  // Showing the view delivers the size it was laid out for: nothing moves.
  const int shownAt = view->ScrollPosition();
  view->show();
  EXPECT_EQ(view->ScrollPosition(), shownAt);

  // The wheel over the view moves one line a notch; keys scroll while the view has the focus.
  view->ScrollBy(FindView::Scroll::Top);
  QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view.get(), &wheel);
  EXPECT_EQ(view->ScrollPosition(), lh);
  view->InstallKeyFilter();
  view->setFocus();
  if (view->hasFocus()) {
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &end);
    EXPECT_EQ(view->ScrollPosition(), view->ScrollMaximum());
  }
  view->RemoveKeyFilter();
  view->ScrollBy(FindView::Scroll::Top);
  QKeyEvent downUp(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(view.get(), &downUp);
  EXPECT_EQ(view->ScrollPosition(), lh);  // without the filter the release scrolls

  // A collection that fits hides the bar and gives no room to scroll.
  auto few = MakeCollection({{"one", {{0, 3}}}});
  auto small = MakeView(*few, 300, 200);
  EXPECT_FALSE(small->ScrollBarShown());
  EXPECT_EQ(small->TextWidth(), 300);
  small->ScrollBy(FindView::Scroll::Bottom);
  EXPECT_EQ(small->ScrollPosition(), 0);
}

TEST_F(FindViewTest, ExposesItsTextAndMarkedWordsToAccessibility) {
  auto collection = MakeCollection({{"my house", {{3, 5}}, 2, "dum"}, {"the cat", {{4, 3}}}});
  auto view = MakeView(*collection, 400, 100);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
  ASSERT_NE(accessible, nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  EXPECT_EQ(all, QStringLiteral(" my house dum\n the cat"));
  int start = 0, end = 0;
  EXPECT_TRUE(text->attributes(static_cast<int>(all.indexOf(QLatin1String("house"))), &start, &end)
                  .contains(QLatin1String("marked:true")));
  EXPECT_EQ(all.mid(start, end - start), QStringLiteral("house"));
  EXPECT_TRUE(text->attributes(1, &start, &end).contains(QLatin1String("marked:false")));
  EXPECT_EQ(accessible->text(QAccessible::Name), view->accessibleName());
}

TEST_F(FindViewTest, TheSelectionBandIsTheAccessibleTextSelection) {
  std::vector<BlockSpec> blocks = {{"one two three", {{4, 3}}}, {"four five six", {{5, 4}}}};
  for (int i = 0; i < 30; ++i) blocks.push_back({"line " + std::to_string(i), {{5, 2}}});
  auto collection = MakeCollection(blocks);
  auto view = MakeView(*collection, 400, 120);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(view.get())->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = view->layout().PlainText();
  auto selected = [&] {
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    return all.mid(start, end - start);
  };
  EXPECT_EQ(text->selectionCount(), 0);

  // A drag reads back as the offsets of what it copies.
  Drag(view.get(), QPoint(RunX(*view, 0, "two") + c_ + c_ / 2, LineMiddle(*view, 0, 0)),
       QPoint(RunX(*view, 1, "five") + 2 * c_ + 1, LineMiddle(*view, 1, 0)));
  EXPECT_EQ(text->selectionCount(), 1);
  EXPECT_EQ(selected(), QStringLiteral("wo three\n four fi"));

  // Setting a selection selects what a drag over the same characters would,
  // scrolling to it when it is out of sight; line feeds at its ends are dropped.
  const int line20 = static_cast<int>(all.indexOf(QLatin1String("line 20")));
  struct Case {
    int start, end;
    QString wanted;  // as copied
  } cases[] = {
      {5, 8, QStringLiteral("two")},
      {0, 14, QStringLiteral("one two three")},  // no blank begins a line
      {9, 20, QStringLiteral("three\nfour")},
      {13, 15, QStringLiteral("e")},  // "e" and the line feed after it
      {line20, line20 + 9, QStringLiteral("line 20")},  // nor a break ends the copy
  };
  for (const Case& k : cases) {
    text->setSelection(0, k.start, k.end);
    EXPECT_EQ(view->SelectedText(), k.wanted) << k.start << ".." << k.end;
  }
  EXPECT_GT(view->ScrollPosition(), 0);
  EXPECT_EQ(selected(), QStringLiteral("line 20\n "));

  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
  EXPECT_FALSE(view->HasSelection());
  text->setSelection(0, 3, 3);  // empty
  EXPECT_FALSE(view->HasSelection());
}

TEST_F(FindViewTest, CollectionsNoSearchMakesAreDrawnAndScrolled) {
  HitCollection collection;
  for (int i = 0; i < 10000; ++i) AddBlock(collection, {"sentence " + std::to_string(i) + " with words", {{0, 8}}});
  AddBlock(collection, {std::string(5000, 'w'), {{0, 5000}}});
  HitBlock empty;
  collection.AddArray(empty);                                       // no item at all
  AddBlock(collection, {"", {}});                                    // an empty text
  AddBlock(collection, {"short", {{3, 40}, {90, 2}, {-5, 3}}});      // marks past the end
  AddBlock(collection, {"tail", {{0, 4}}, 2, std::string(1, '\x0A')});
  auto view = MakeView(collection, 500, 300);
  EXPECT_TRUE(view->ScrollBarShown());
  EXPECT_FALSE(view->grab().isNull());
  view->ScrollBy(FindView::Scroll::Bottom);
  EXPECT_FALSE(view->grab().isNull());
  Drag(view.get(), QPoint(1, 1), QPoint(450, 290));
  EXPECT_FALSE(view->SelectedText().isEmpty());
  for (int i = 0; i < 50; ++i) view->ScrollBy(FindView::Scroll::PageUp);
  EXPECT_FALSE(view->grab().isNull());
  // The long word: on a line of its own, selectable inside.
  const int longBlock = 10000;
  view->ScrollBy(FindView::Scroll::Top);
  while (view->layout().Block(longBlock).top > view->ScrollPosition() + 100 &&
         view->ScrollPosition() < view->ScrollMaximum())
    view->ScrollBy(FindView::Scroll::PageDown);
  const int y = LineMiddle(*view, longBlock, 1);
  if (y > 0 && y < 300) {
    Drag(view.get(), QPoint(3 * c_ + 1, y), QPoint(6 * c_ + 1, y));
    EXPECT_EQ(view->SelectedText(), QStringLiteral("www"));
  }
}

TEST(FindSelectionTest, RunsAreClassifiedAgainstTheBand) {
  // Runs 10 pixels per character, lines 20 pixels high.
  auto edge = [](int n) { return n * 10; };
  const HitRect band{25, 30, 45, 70};  // from (25,30) to (45,70)
  struct Case {
    HitRect run;
    int runClass, from, to;
  } cases[] = {
      {{0, 40, 50, 60}, 1, 0, 5},    // inside: the whole run
      {{0, 60, 50, 80}, 2, 0, 4},    // last line: left of 45 (edges 10..40 below 45)
      {{0, 20, 50, 40}, 3, 2, 5},    // first line: from 25 on
      {{0, 0, 50, 20}, 0, 0, 0},     // above
      {{0, 80, 50, 100}, 0, 0, 0},   // below
  };
  for (const Case& k : cases) {
    const SelectedSpan span = SelectedPart(band, k.run, 5, edge);
    EXPECT_EQ(span.runClass, k.runClass) << k.run.top;
    EXPECT_EQ(span.from, k.from) << k.run.top;
    EXPECT_EQ(span.to, k.to) << k.run.top;
  }
  // A band on one line: between L and R, nothing when L == R.
  EXPECT_EQ(SelectedPart({15, 35, 35, 36}, {0, 30, 50, 50}, 5, edge).from, 1);
  EXPECT_EQ(SelectedPart({15, 35, 35, 36}, {0, 30, 50, 50}, 5, edge).to, 3);
  EXPECT_EQ(SelectedPart({15, 35, 15, 36}, {0, 30, 50, 50}, 5, edge).runClass, 0);
  const HitRect up = SelectionBand({40, 70}, {10, 30});
  EXPECT_EQ(up.left, 10);
  EXPECT_EQ(up.bottom, 70);
}

}  // namespace
}  // namespace vokra::test
