#include "keyboard/ui/layout_assignment_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "keyboard/keyboard_remapper.h"
#include "widgets/catalog_text.h"
#include "text/codepage.h"

namespace vokra {

namespace {

// Texts of this dialog: 472000 + control identifier (472000 the title).
constexpr int kDialogText = 472000;

// The marker before the chosen layout: a small filled triangle.
QIcon Marker() {
  QPixmap picture(12, 12);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x20, 0x60, 0xC0));
  painter.drawPolygon(QPolygon({QPoint(2, 1), QPoint(10, 6), QPoint(2, 11)}));
  return QIcon(picture);
}

QListWidget* NamedList(int id, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("control%1").arg(id));
  list->setAccessibleName(CatalogText(kDialogText + id));
  return list;
}

}  // namespace

LayoutAssignmentDialog::LayoutAssignmentDialog(KeyboardRemapper& remapper, ProfileFile& profile, QWidget* parent)
    : QDialog(parent), remapper_(remapper), profile_(profile), model_(profile, remapper.systemLayouts()) {
  setObjectName(QStringLiteral("layoutAssignment"));
  setWindowTitle(CatalogText(kDialogText));
  auto* grid = new QGridLayout(this);
  languages_ = NamedList(156, this);
  layouts_ = NamedList(157, this);
  for (int i = 0; i < model_.LanguageCount(); ++i) languages_->addItem(ToQString(model_.LanguageName(i)));
  for (int i = 0; i < model_.LayoutCount(); ++i) layouts_->addItem(ToQString(model_.LayoutName(i)));
  grid->addWidget(new QLabel(CatalogText(kDialogText + 156), this), 0, 0);
  grid->addWidget(new QLabel(CatalogText(kDialogText + 157), this), 0, 1);
  grid->addWidget(languages_, 1, 0);
  grid->addWidget(layouts_, 1, 1);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("control158"));
  caption_->setWordWrap(true);
  grid->addWidget(caption_, 2, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(CatalogText(1));
  buttons->button(QDialogButtonBox::Cancel)->setText(CatalogText(2));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(buttons, 3, 0, 1, 2);

  connect(languages_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_) return;
    model_.SelectLanguage(row);
    Show();
  });
  connect(layouts_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_) return;
    model_.SelectLayout(row);
    Show();
  });
  Show();
}

LayoutAssignmentDialog::~LayoutAssignmentDialog() = default;

void LayoutAssignmentDialog::Show() {
  showing_ = true;
  languages_->setCurrentRow(model_.SelectedLanguage());
  const auto layout = model_.SelectedLayout();
  layouts_->setCurrentRow(layout ? *layout : -1);
  for (int i = 0; i < layouts_->count(); ++i) layouts_->item(i)->setIcon(layout && *layout == i ? Marker() : QIcon());
  caption_->setText(ToQString(model_.Caption()));
  showing_ = false;
}

QString LayoutAssignmentDialog::caption() const { return caption_->text(); }

void LayoutAssignmentDialog::accept() {
  model_.Accept(profile_, &remapper_);
  QDialog::accept();
}

bool RunLayoutAssignmentDialog(QWidget* parent, KeyboardRemapper& remapper, ProfileFile& profile) {
  LayoutAssignmentDialog dialog(remapper, profile, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vokra
