#include "app/results_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "session/result_rows.h"
#include "app/window_rect.h"
#include "app/word_list_view.h"
#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {

// Catalog texts of the window's controls: 430000 + control number.
constexpr int kTexts = 430000;
constexpr int kCopyButton = 1007, kClearButton = 1008, kCloseButton = 1009;
constexpr int kButtonWidth = 65, kButtonGap = 2;
constexpr int kExportButton = 481000, kExportCsv = 480010, kExportAnki = 480011;

}  // namespace

ResultsWindow::ResultsWindow(int mode, const ResultsLook& look, QWidget* parent)
    : QDialog(parent), mode_(mode >= 0 && mode <= 2 ? mode : 0), look_(look) {
  setObjectName(QStringLiteral("resultsWindow%1").arg(mode_));
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  colours_.Load();
  BuildWidgets();
  WindowRect rect{GetSetting(Setting::MainX2), GetSetting(Setting::MainY2), GetSetting(Setting::MainW2),
                  GetSetting(Setting::MainH2)};
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  rect = ClampWindowRect(rect, area.width(), area.height(), style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  resize(rect.width, rect.height);
  move(rect.x, rect.y);
  const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize);
  setMinimumSize(std::max(300, 7 * icon), 4 * icon + 5);
}

void ResultsWindow::BuildWidgets() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->setSpacing(2);
  auto* lists = new QHBoxLayout();
  lists->setSpacing(0);
  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("resultList"));
  view_->setAccessibleName(Msg(kTexts + 117));
  view_->setModel(&model_);
  if (look_.delegate) view_->setItemDelegate(look_.delegate);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setTabKeyNavigation(false);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setMinimumSectionSize(look_.rowHeight);
  view_->verticalHeader()->setDefaultSectionSize(look_.rowHeight);
  view_->horizontalHeader()->hide();
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName(QStringLiteral("resultScrollBar"));
  scroll_->setAccessibleName(Msg(kTexts + 120));
  lists->addWidget(view_, 1);
  lists->addWidget(scroll_);
  column->addLayout(lists, 1);

  auto* buttons = new QHBoxLayout();
  buttons->setSpacing(kButtonGap);
  buttons->addStretch(1);
  auto makeButton = [this, buttons](int control) {
    auto* button = new QPushButton(Msg(kTexts + control), this);
    button->setObjectName(QStringLiteral("button%1").arg(control));
    button->setAutoDefault(false);
    button->setFixedWidth(kButtonWidth);
    buttons->addWidget(button);
    return button;
  };
  // Export, at the left: a menu of the two formats, also the list's
  // context menu.
  exportButton_ = new QPushButton(Msg(kExportButton), this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  exportButton_->setAutoDefault(false);
  auto* exportMenu = new QMenu(exportButton_);
  for (const auto& [text, format] :
       {std::pair{kExportCsv, ExportFormat::kCsv}, std::pair{kExportAnki, ExportFormat::kAnki}}) {
    QAction* action = exportMenu->addAction(Msg(text), this, [this, format = format] { ExportRows(format); });
    action->setObjectName(QStringLiteral("export%1").arg(text));
  }
  exportButton_->setMenu(exportMenu);
  view_->addActions(exportMenu->actions());
  buttons->insertWidget(0, exportButton_);
  copy_ = makeButton(kCopyButton);
  clearButton_ = makeButton(kClearButton);
  close_ = makeButton(kCloseButton);
  column->addLayout(buttons);

  connect(copy_, &QPushButton::clicked, this, &ResultsWindow::CopyAll);
  connect(clearButton_, &QPushButton::clicked, this, &ResultsWindow::Clear);
  connect(close_, &QPushButton::clicked, this, &ResultsWindow::reject);
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultsWindow::OnSelectionChanged);
  // A press of the left button chooses the row at once.
  connect(view_, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
    if (!(QApplication::mouseButtons() & Qt::LeftButton) || !index.isValid()) return;
    SelectRow(index.row());
    Choose();
  });
  connect(view_, &QAbstractItemView::doubleClicked, this, [this] { Choose(); });
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int row) {
    if (row != SelectedRow()) SelectRow(row);
  });
}

bool ResultsWindow::Run() {
  Fill();
  Place();
  setWindowTitle(title_);
  initialised_ = true;
  return exec() == QDialog::Accepted;
}

void ResultsWindow::Fill() {
  static const std::vector<ResultRow> kNone;
  const ListRules rules = StoredListRules();
  std::vector<WordListRow> shown =
      ShownResultRows(rows_ ? *rows_ : kNone, look_.limit, colours_, rules, look_.languageNumber);
  if (look_.style) model_.SetRows(std::move(shown), *look_.style);
  const int count = model_.rowCount();
  {
    const QSignalBlocker block(scroll_);
    scroll_->setRange(0, std::max(0, count - 1));
  }
  if (rememberedRow_ < 0 || rememberedRow_ >= count) rememberedRow_ = 0;
  if (count > 0) {
    SelectRow(rememberedRow_);
    view_->scrollTo(model_.index(rememberedRow_, 0), QAbstractItemView::PositionAtTop);
  }
}

// Type and label columns take three and two "W"s of their fonts; headwords
// and translations share the rest.
void ResultsWindow::SizeColumns() {
  const QFont typeFont = look_.delegate ? look_.delegate->FontOf(WordListModel::Type) : font();
  const QFont labelFont = look_.delegate ? look_.delegate->FontOf(WordListModel::Label) : font();
  const int typeWidth = QFontMetrics(typeFont).horizontalAdvance(QLatin1Char('W')) * 3;
  const int labelWidth = look_.labels ? QFontMetrics(labelFont).horizontalAdvance(QLatin1Char('W')) * 2 : 0;
  const int rest = std::max(100, view_->viewport()->width() - typeWidth - labelWidth);
  view_->setColumnWidth(WordListModel::Headword, rest / 2);
  view_->setColumnWidth(WordListModel::Translation, rest - rest / 2);
  view_->setColumnWidth(WordListModel::Type, typeWidth);
  view_->setColumnWidth(WordListModel::Label, labelWidth);
  view_->setColumnHidden(WordListModel::Label, !look_.labels);
  const int page = std::max(1, view_->viewport()->height() / std::max(1, look_.rowHeight));
  scroll_->setPageStep(page);
}

void ResultsWindow::Place() {
  copy_->setVisible(buttons_);
  clearButton_->setVisible(buttons_);
  exportButton_->setVisible(static_cast<bool>(export_));
  view_->setContextMenuPolicy(export_ ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
  exportButton_->setEnabled(model_.rowCount() > 0);
  SizeColumns();
  if (GetSetting(Setting::Maximized2) != 0) setWindowState(windowState() | Qt::WindowMaximized);
  view_->setFocus();
}

int ResultsWindow::SelectedRow() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  return rows.isEmpty() ? 0 : rows.front().row();
}

void ResultsWindow::SelectRow(int row) {
  if (model_.rowCount() == 0) return;
  row = std::clamp(row, 0, model_.rowCount() - 1);
  view_->setCurrentIndex(model_.index(row, 0));
  view_->selectRow(row);
}

void ResultsWindow::OnSelectionChanged() {
  const QSignalBlocker block(scroll_);
  scroll_->setValue(SelectedRow());
}

void ResultsWindow::Choose() {
  StoreMaximised();
  rowCount_ = model_.rowCount();
  chosenRow_ = rememberedRow_ = SelectedRow();
  accept();
}

void ResultsWindow::reject() {
  StoreMaximised();
  rememberedRow_ = SelectedRow();
  QDialog::reject();
}

void ResultsWindow::StoreMaximised() { PutSetting(Setting::Maximized2, isMaximized() ? 1 : 0); }

QString ResultsWindow::CopyAllText() const {
  QString text;
  for (int row = 0; row < model_.rowCount(); ++row) {
    text += model_.data(model_.index(row, WordListModel::Headword), Qt::DisplayRole).toString().trimmed();
    text += QStringLiteral(" \\\\ ");
    text += model_.data(model_.index(row, WordListModel::Translation), Qt::DisplayRole).toString().trimmed();
    text += QLatin1Char('\n');
  }
  return text;
}

void ResultsWindow::CopyAll() {
  const QString text = CopyAllText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ResultsWindow::Clear() {
  if (clear_) clear_();
  if (look_.style) model_.SetRows({}, *look_.style);
  exportButton_->setEnabled(false);
  const QSignalBlocker block(scroll_);
  scroll_->setRange(0, 0);
}

void ResultsWindow::ExportRows(ExportFormat format) {
  if (export_ && model_.rowCount() > 0) export_(model_, format);
  view_->setFocus();
}

bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  // The columns share the width the view gets once the window is laid out.
  if (watched == view_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: Choose(); return true;
      case Qt::Key_Escape: reject(); return true;
      case Qt::Key_PageDown: scroll_->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
      default: break;
    }
  }
  if (watched == view_->viewport() && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    const int row = SelectedRow();
    if (look_.setOpen && delta < 0 && row + 1 < model_.rowCount()) SelectRow(row + 1);
    if (look_.setOpen && delta > 0 && row > 0) SelectRow(row - 1);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ResultsWindow::StoreRect() {
  const QRect frame = frameGeometry();
  PutSetting(Setting::MainX2, frame.x());
  PutSetting(Setting::MainY2, frame.y());
  PutSetting(Setting::MainW2, width());
  PutSetting(Setting::MainH2, height());
}

void ResultsWindow::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!initialised_ || isMinimized() || isMaximized()) return;
  const QRect frame = frameGeometry();
  if (frame.x() < 0 && frame.y() < 0) return;
  StoreRect();
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (initialised_ && !isMinimized() && !isMaximized()) StoreRect();
}

}  // namespace vokra
