// The main window's word list: filling, the alphabet scale with its thumb
// tip, keys, wheel and selection.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include "session/list_display.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "platform/settings/settings_keys.h"
#include "text/text_helpers.h"

namespace vokra {

void MainWindow::FillWordList() {
  const int selected = list_->SelectedRow();
  const ListRules rules = StoredListRules();
  const QSignalBlocker block(list_->selectionModel());
  model_.Fill(engine_, list_->VisibleRows(), typeColours_, rules);
  list_->SelectRow(std::min(selected, model_.rowCount() - 1));
  if (SetOpen() && !dragging_) {
    const QSignalBlocker blockScale(scale_);
    scale_->setValue(ScrollPositionOf(model_.Row(0).headword, engine_.Direction(), engine_.LanguageNumber()));
  }
}

void MainWindow::RefreshList() {
  FillWordList();
  input_->selectAll();
}

void MainWindow::SetScrollRange() {
  const QSignalBlocker block(scale_);
  scale_->setRange(0, SetOpen() ? ScrollRangeOf(engine_.Direction(), engine_.LanguageNumber()) : 0);
  scale_->setSingleStep(1);
  scale_->setPageStep(80);
}

void MainWindow::ScrollBy(long n) {
  if (!SetOpen()) return;
  const int row = list_->SelectedRow();
  engine_.Skip(n);
  FillWordList();
  list_->SelectRow(n < 0 ? 0 : (n == 1 ? row : model_.rowCount() - 1));
  input_->setFocus();
  selectionChanged_ = true;
  selectionNotFound_ = false;
  if (options_.On(MainOption::FillInputFromList)) CopyListWordToInput();
  RestartPoll();
}

void MainWindow::OnScaleAction(int action) {
  if (!SetOpen()) return;
  const int rows = std::max(3, list_->VisibleRows());
  const long before = engine_.CurrentRecord();
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: engine_.Skip(-1); break;
    case QAbstractSlider::SliderSingleStepAdd: engine_.Skip(1); break;
    case QAbstractSlider::SliderPageStepSub: engine_.Skip(1 - rows); break;
    case QAbstractSlider::SliderPageStepAdd: engine_.Skip(rows - 1); break;
    case QAbstractSlider::SliderToMinimum: engine_.GoTop(); break;
    case QAbstractSlider::SliderToMaximum: engine_.GoBottom(); break;
    default: return;
  }
  if (engine_.CurrentRecord() != before) FillWordList();
  scale_->setSliderPosition(ScrollPositionOf(model_.Row(0).headword, engine_.Direction(), engine_.LanguageNumber()));
}

void MainWindow::OnScaleMoved(int position) {
  if (!SetOpen()) return;
  std::string label;
  if (!dragging_) {
    // The first tip of a drag names where the list stands now.
    dragging_ = true;
    const int top = ScrollPositionOf(model_.Row(0).headword, engine_.Direction(), engine_.LanguageNumber());
    label = ThumbLabelAt(top, engine_.Direction(), engine_.LanguageNumber());
    scale_->setSliderPosition(top);
  } else {
    label = ThumbLabelAt(position, engine_.Direction(), engine_.LanguageNumber());
  }
  thumbTip_->setText(label == "''" ? QStringLiteral("' '")
                                   : ToQString(label, CodePageOfSide(engine_.LanguageNumber(), engine_.Direction() == 0)));
  thumbTip_->adjustSize();
  // Beside the bar, over the list: 35 pixels left of the bar's left edge,
  // level with the bar's middle less half an arrow button and 2 pixels.
  const int arrow = scale_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scale_);
  thumbTip_->move(scale_->mapToGlobal(QPoint(-35, scale_->height() / 2 - arrow / 2 - 2)));
  thumbTip_->show();
}

void MainWindow::OnScaleReleased() {
  thumbTip_->hide();
  if (!SetOpen() || !dragging_) return;
  dragging_ = false;
  std::string label = ThumbLabelAt(scale_->sliderPosition(), engine_.Direction(), engine_.LanguageNumber());
  if (label == "''") label = " ";
  list_->SelectRow(0);
  engine_.FindTyped(label);
  FillWordList();
  list_->SelectRow(0);
  RestartPoll();
}

QWidget* MainWindow::thumbTip() const { return thumbTip_; }

std::string MainWindow::SelectedText(int column) const {
  const int row = list_->SelectedRow();
  return row < model_.rowCount() ? model_.Text(row, column) : std::string();
}

void MainWindow::CopyListWordToInput() {
  const std::string word = SelectedText(WordListModel::Headword);
  input_->setText(ToQString(TrimRight(word), CodePageOfSide(engine_.LanguageNumber(), Direction() == 0)));
  input_->selectAll();
}

void MainWindow::OnSelectionChanged() {
  input_->setFocus();
  selectionChanged_ = true;
  selectionNotFound_ = false;
  if (options_.On(MainOption::FillInputFromList)) CopyListWordToInput();
  RestartPoll();
}

}  // namespace vokra
