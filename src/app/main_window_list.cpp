// The main window's word list: filling, the alphabet scale, keys, wheel,
// selection and the type tip.
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "app/list_display.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"
#include "text/thumb_index.h"

namespace vokra {

void MainWindow::FillWordList() {
  const int selected = list_->SelectedRow();
  const ListRules rules{GetSwitch(Setting::ToolsSwitch), GetSwitch(Setting::ToolsClen)};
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
    const int index = ThumbIndex(ThumbClassOf(engine_.Direction(), engine_.LanguageNumber()),
                                 engine_.Direction() == 0, CoreHeadword(model_.Row(0).headword));
    label = ThumbLabel(index, ThumbClassOf(engine_.Direction(), engine_.LanguageNumber()));
    scale_->setSliderPosition(index < 1 ? 0 : index * 80 + 80);
  } else {
    label = ThumbLabelAt(position, engine_.Direction(), engine_.LanguageNumber());
  }
  thumbTip_->setText(label == "''" ? QStringLiteral("' '")
                                   : ToQString(label, CodePageOfSide(engine_.LanguageNumber(), engine_.Direction() == 0)));
  thumbTip_->adjustSize();
  const QPoint corner = scale_->mapToGlobal(QPoint(-35 - thumbTip_->width() / 2, scale_->height() / 2 - 2));
  thumbTip_->move(corner);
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

std::string MainWindow::SelectedText(int column) const {
  const int row = list_->SelectedRow();
  return row < model_.rowCount() ? model_.Text(row, column) : std::string();
}

void MainWindow::CopyListWordToInput() {
  const std::string word = SelectedText(WordListModel::Headword);
  input_->setText(ToQString(TrimRight(word), CodePageOfSide(engine_.LanguageNumber(), options_.Direction() == 0)));
  input_->selectAll();
}

void MainWindow::OnSelectionChanged() {
  input_->setFocus();
  selectionChanged_ = true;
  if (options_.On(MainOption::FillInputFromList)) CopyListWordToInput();
  RestartPoll();
}

void MainWindow::ShowTypeTip() {
  if (!list_->isVisible()) return;
  const QPoint global = QCursor::pos();
  if (typeTip_->isVisible() && typeTip_->geometry().contains(global)) return;
  const QPoint local = list_->viewport()->mapFromGlobal(global);
  const QModelIndex index = list_->indexAt(local);
  std::string type;
  if (index.isValid() && index.column() == WordListModel::Type && list_->viewport()->rect().contains(local))
    type = ToUpperCE(model_.Text(index.row(), WordListModel::Type));
  if (type.empty()) {
    typeTip_->hide();
    return;
  }
  if (typeTip_->isVisible() && index.row() == tipRow_ && type == tipType_) return;
  tipRow_ = index.row();
  tipType_ = type;
  QString text;
  for (int n = TypeColours::kFirstMessage; n < TypeColours::kFirstMessage + TypeColours::kCount; ++n) {
    const std::string& explanation = MessageString(n);
    if (!explanation.empty() && explanation[0] == type[0]) {
      text = Msg(n);
      break;
    }
  }
  if (text.isEmpty()) {
    typeTip_->hide();
    return;
  }
  typeTip_->setText(text);
  typeTip_->adjustSize();
  typeTip_->move(global + QPoint(0, 20));
  typeTip_->show();
}

}  // namespace vokra
