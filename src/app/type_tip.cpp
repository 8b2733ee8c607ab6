#include "app/type_tip.h"

#include <QCursor>
#include <QLabel>

#include "session/list_colours.h"
#include "app/qt_text.h"
#include "app/word_list_model.h"
#include "app/word_list_view.h"
#include "platform/messages.h"
#include "text/case_tables.h"

namespace vokra {
namespace {
constexpr int kTypeTipMs = 200;
constexpr int kBelowPointer = 20;
}  // namespace

QString TypeExplanation(const std::string& type) {
  if (type.empty()) return {};
  for (int n = TypeColours::kFirstMessage; n < TypeColours::kFirstMessage + TypeColours::kCount; ++n) {
    const std::string& explanation = MessageString(n);
    if (!explanation.empty() && explanation[0] == type[0]) return Msg(n);
  }
  return {};
}

TypeTip::TypeTip(WordListView* list, const WordListModel& model, QWidget* owner)
    : QObject(owner), list_(list), model_(model), tip_(new QLabel(owner, Qt::ToolTip)) {
  tip_->setObjectName(QStringLiteral("typeTip"));
  tip_->setFrameShape(QFrame::Box);
  tip_->setTextFormat(Qt::PlainText);
  timer_.setInterval(kTypeTipMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Follow(QCursor::pos()); });
}

void TypeTip::Start() { timer_.start(); }

void TypeTip::Stop() {
  timer_.stop();
  Hide();
}

void TypeTip::Hide() {
  tip_->hide();
  row_ = -1;
  type_.clear();
}

void TypeTip::Follow(const QPoint& global) {
  if (!list_->isVisible()) return Hide();
  if (tip_->isVisible() && tip_->geometry().contains(global)) return;
  const QPoint local = list_->viewport()->mapFromGlobal(global);
  const QModelIndex index = list_->indexAt(local);
  std::string type;
  if (index.isValid() && index.column() == WordListModel::Type && list_->viewport()->rect().contains(local))
    type = ToUpperCE(model_.Row(index.row()).storedType);
  if (type.empty()) return Hide();
  if (tip_->isVisible() && index.row() == row_ && type == type_) return;
  const QString text = TypeExplanation(type);
  if (text.isEmpty()) return Hide();
  row_ = index.row();
  type_ = type;
  tip_->setText(text);
  tip_->adjustSize();
  tip_->move(global + QPoint(0, kBelowPointer));
  tip_->show();
}

bool TypeTip::IsShown() const { return tip_->isVisible(); }

QString TypeTip::Text() const { return tip_->text(); }

QWidget* TypeTip::window() const { return tip_; }

}  // namespace vokra
