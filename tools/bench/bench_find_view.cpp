// The hit view on a full result list: the found sentences of a query over
// the phrase tables of the English-Czech set (750 blocks, the display
// limit) laid out and painted for the first time, and then scrolled line by
// line, each step painting the whole view again.
//
//   vokra-bench-find_view [SET.DBF [QUERY]]   (default: ~/.config/Verbatix/ENCZ.DBF, as vokra-make
//                                              builds it, and "of")
//
// The peer is Qt's own rich text, as a QTextBrowser shows it: a
// QTextDocument holding the same blocks as runs of the same words in the
// same four fonts and colours (built with QTextCursor, the cheapest ordinary
// way; no HTML to parse), laid out for the same text width (its whole size
// asked for, as a scrolling view needs it) and painted into an image of the
// same size; a scroll step moves it by the same line height and paints the
// visible part again. Both sides count the blocks they laid out and must
// agree, and both must have painted text into their image, before a ratio
// is printed. The collection is built before timing; the peer's runs are
// read from our layout of it before timing too, so the peer never pays for
// reading the hit markup. CPU time of this process (offscreen Qt), best of
// five rounds; our absolute figures are printed against the goals: first
// paint under 50 ms, a scroll step within one frame (16.7 ms).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "dictionary/corpus/corpus_file_cache.h"
#include "dictionary/phrase/phrase_search.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "presentation/hit_sink.h"
#include "presentation/hit_style.h"
#include "presentation/ui/find_dialog.h"
#include "presentation/ui/find_view.h"
#include "storage/db_table.h"
#include "text/language.h"

namespace {

using vokra::bench::Side;
using vokra::kLanguageEnglish;

constexpr int kDisplayLimit = 750;
constexpr int kScrollSteps = 100;
constexpr double kFirstPaintGoal = 0.050;
constexpr double kFrame = 1.0 / 60;
// The view inside the found-sentence window at its default size (640 x 480).
constexpr int kViewWidth = 640 - 2 * vokra::kFindViewMargin;
constexpr int kViewHeight = 480 - vokra::kFindViewMarginTop - vokra::kFindViewMargin;

QColor ToQColor(vokra::Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Rows of the image holding anything but the background: painted text.
long InkedRows(const QImage& image, QRgb background) {
  long rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) != (background | 0xFF000000u)) {
        ++rows;
        break;
      }
  }
  return rows;
}

int LineCount(const vokra::FindLayout& layout) {
  int lines = 0;
  for (int b = 0; b < layout.BlockCount(); ++b) {
    int bottom = -1;
    for (const vokra::FindRun& run : layout.Block(b).runs)
      if (run.bottom != bottom) ++lines, bottom = run.bottom;
  }
  return lines;
}

// The peer's input: each block's runs with the font and colour they are
// drawn in, and whether an empty line separates the block from the one before.
struct PeerRun {
  QString text;
  int font = 0;
  int colour = 0;
};
struct PeerBlock {
  std::vector<PeerRun> runs;
  bool separated = false;
};

std::vector<PeerBlock> PeerBlocks(const vokra::FindLayout& layout) {
  std::vector<PeerBlock> blocks;
  int previousBottom = 0;
  for (int b = 0; b < layout.BlockCount(); ++b) {
    const vokra::FindBlockLayout& block = layout.Block(b);
    PeerBlock peer;
    peer.separated = block.top > previousBottom;
    previousBottom = block.bottom;
    for (const vokra::FindRun& run : block.runs) {
      if (!peer.runs.empty() && peer.runs.back().font == run.font && peer.runs.back().colour == run.colour)
        peer.runs.back().text += run.text;
      else
        peer.runs.push_back({run.text, run.font, run.colour});
    }
    blocks.push_back(std::move(peer));
  }
  return blocks;
}

// The same blocks as a QTextDocument, laid out for `width`.
class PeerDocument {
 public:
  PeerDocument(const std::vector<PeerBlock>& blocks, const vokra::FindFonts& fonts, int width, int lineHeight) {
    document_.setDocumentMargin(0);
    const vokra::FindColourSet& colours = vokra::FindColours();
    QTextCursor cursor(&document_);
    QTextBlockFormat plain, separated;
    separated.setTopMargin(lineHeight);
    bool first = true;
    for (const PeerBlock& block : blocks) {
      if (!first) cursor.insertBlock(block.separated ? separated : plain);
      else if (block.separated) cursor.setBlockFormat(separated);
      first = false;
      for (const PeerRun& run : block.runs) {
        QTextCharFormat format;
        format.setFont(fonts.Font(run.font));
        format.setForeground(ToQColor(colours[static_cast<size_t>(run.colour)]));
        cursor.insertText(run.text, format);
      }
    }
    document_.setTextWidth(width);
    height_ = document_.size().height();  // lays the whole document out
  }
  int BlockCount() const { return document_.blockCount(); }
  double Height() const { return height_; }
  int LineCount() const {
    int lines = 0;
    for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) lines += b.layout()->lineCount();
    return lines;
  }
  void Paint(QImage* image, int scroll) {
    QPainter painter(image);
    painter.fillRect(image->rect(), ToQColor(vokra::FindColours()[vokra::kColourBackground]));
    painter.translate(0, -scroll);
    document_.drawContents(&painter, QRectF(0, scroll, image->width(), image->height()));
  }

 private:
  QTextDocument document_;
  double height_ = 0;
};

// Our view of the collection at the window's default size, laid out.
std::unique_ptr<vokra::FindView> MakeView(vokra::HitCollection& collection, const std::array<QFont, 4>& fonts) {
  auto view = std::make_unique<vokra::FindView>(nullptr, &collection);
  view->resize(kViewWidth, kViewHeight);
  view->SetFonts(fonts[0], fonts[1], fonts[2], fonts[3]);
  return view;
}

void PaintView(vokra::FindView& view, QImage* image) {
  view.render(image, QPoint(), QRegion(), QWidget::DrawWindowBackground);  // the scroll bar left out
}

const char* GoalText(double seconds, double goal) { return seconds < goal ? "met" : "missed"; }

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto made = vokra::bench::MadeSet(argc, argv);
  if (!made) return 2;
  const fs::path set = *made;
  const std::string query = argc > 2 ? argv[2] : "of";
  QApplication app(argc, argv);

  // The found sentences, as the found-sentence window gets them.
  vokra::SetLanguageNumber(kLanguageEnglish);
  vokra::DbContext context;
  context.init();
  context.readOnly = true;
  vokra::PhraseTableSet tables(context);
  tables.SetFolder(set.parent_path());
  tables.SetDisplayLimit(kDisplayLimit);
  tables.Open(kLanguageEnglish);
  if (!tables.IsOpen()) {
    std::fprintf(stderr, "no phrase tables beside %s\n", set.c_str());
    return 2;
  }
  vokra::HitCollection collection;
  vokra::CollectionHitSink sink(collection);
  vokra::CorpusFileCache cache;
  vokra::CorpusContext corpus;
  corpus.dataFolder = set.parent_path();
  corpus.cache = &cache;
  vokra::PhraseSearch(&tables, corpus, 0, kLanguageEnglish, query, 0, sink);
  std::printf("query \"%s\": %d blocks (display limit %d), view %d x %d\n", query.c_str(), collection.GetSize(),
              kDisplayLimit, kViewWidth, kViewHeight);
  if (collection.GetSize() == 0) {
    vokra::bench::ReportFailure("found sentences", "the query found nothing");
    return vokra::bench::ExitStatus();
  }

  const QFont font(QStringLiteral("DejaVu Sans"), 12);  // the program's default font of both sides
  const std::array<QFont, 4> fonts = vokra::FindSlotFonts(font, font);
  const auto reference = MakeView(collection, fonts);
  const vokra::FindLayout& layout = reference->layout();
  const std::vector<PeerBlock> peerBlocks = PeerBlocks(layout);
  const int textWidth = reference->TextWidth();
  const int lineStep = reference->LineStep();
  const QRgb background = ToQColor(vokra::FindColours()[vokra::kColourBackground]).rgb();
  QImage ourImage(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
  QImage peerImage(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);

  // Each side's result: the blocks it laid out, when it painted text.
  auto painted = [&](const QImage& image, long blocks) -> std::optional<long> {
    if (InkedRows(image, background) == 0) return std::nullopt;
    return blocks;
  };

  const Side oursFirst{"ours", [&]() -> std::optional<long> {
                         const auto view = MakeView(collection, fonts);
                         PaintView(*view, &ourImage);
                         return painted(ourImage, view->layout().BlockCount());
                       }};
  const Side peerFirst{"QTextDocument", [&]() -> std::optional<long> {
                         PeerDocument document(peerBlocks, reference->fonts(), textWidth, lineStep);
                         document.Paint(&peerImage, 0);
                         return painted(peerImage, document.BlockCount());
                       }};
  const auto first = vokra::bench::Compare("layout and first paint of the found sentences",
                                           vokra::bench::Clock::kOwnCpu, oursFirst, peerFirst, "blocks laid out");

  // Scrolling: both laid out once; each step moves one line down and paints.
  const auto view = MakeView(collection, fonts);
  PeerDocument document(peerBlocks, reference->fonts(), textWidth, lineStep);
  std::printf("  wrapped into lines: ours %d lines, %d px high; QTextDocument %d lines, %.0f px high\n",
              LineCount(layout), layout.TotalHeight(), document.LineCount(), document.Height());
  const Side oursScroll{"ours", [&]() -> std::optional<long> {
                          view->ScrollBy(vokra::FindView::Scroll::Top);
                          long moved = 0;
                          for (int step = 0; step < kScrollSteps; ++step) {
                            const int before = view->ScrollPosition();
                            view->ScrollBy(vokra::FindView::Scroll::LineDown);
                            PaintView(*view, &ourImage);
                            if (view->ScrollPosition() > before && InkedRows(ourImage, background) > 0) ++moved;
                          }
                          return moved;
                        }};
  const Side peerScroll{"QTextDocument", [&]() -> std::optional<long> {
                          long moved = 0;
                          const int bottom = static_cast<int>(document.Height()) - kViewHeight;
                          for (int step = 0, y = 0; step < kScrollSteps; ++step) {
                            const int next = std::min(y + lineStep, bottom);
                            document.Paint(&peerImage, next);
                            if (next > y && InkedRows(peerImage, background) > 0) ++moved;
                            y = next;
                          }
                          return moved;
                        }};
  const auto scroll = vokra::bench::Compare(
      "scroll step (one line down, the whole view painted)",
      [](const std::function<void()>& work) { return vokra::bench::CpuSecondsOf(work) / kScrollSteps; },
      " [CPU time per step, mean of " + std::to_string(kScrollSteps) + " steps, both in this process]", oursScroll,
      peerScroll, "steps that moved and painted");

  if (first)
    std::printf("goal: first paint under %.0f ms: ours %.3f ms, %s\n", kFirstPaintGoal * 1e3, first->ours * 1e3,
                GoalText(first->ours, kFirstPaintGoal));
  if (scroll)
    std::printf("goal: scroll step within one frame (%.1f ms): ours %.3f ms, %s\n", kFrame * 1e3,
                scroll->ours * 1e3, GoalText(scroll->ours, kFrame));
  return vokra::bench::ExitStatus();
}
