#include "app/app_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/display_fonts.h"
#include "app/list_colours.h"
#include "app/qt_text.h"

namespace vokra {
namespace {

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour FromQColor(const QColor& c) { return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16)); }

void SetSwatch(QListWidgetItem* item, Colour colour) {
  QPixmap swatch(16, 16);
  swatch.fill(ToQColor(colour));
  item->setIcon(QIcon(swatch));
}

}  // namespace

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Msg(1));
  buttons->button(QDialogButtonBox::Cancel)->setText(Msg(2));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

bool RunNotFoundNotice(QWidget* parent, bool* keepQuiet) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("notFoundNotice"));
  dialog.setWindowTitle(QStringLiteral("#410000"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(QStringLiteral("#410001"), &dialog);
  auto* quiet = new QCheckBox(QStringLiteral("#410002"), &dialog);
  layout->addWidget(text);
  layout->addWidget(quiet);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Msg(1));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  ApplyCatalogTexts(&dialog);
  quiet->setAccessibleName(quiet->text());
  dialog.exec();
  *keepQuiet = quiet->isChecked();
  return true;
}

bool RunFontDialog(QWidget* parent, DisplayFonts* fonts, bool* homeChanged, bool* otherChanged) {
  *homeChanged = *otherChanged = false;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("fontDialog"));
  dialog.setWindowTitle(QStringLiteral("#120000"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* records = new QListWidget(&dialog);
  records->setObjectName(QStringLiteral("fontRecords"));
  records->setAccessibleName(QStringLiteral("#120156"));
  auto describe = [fonts](size_t i) {
    const FontRecord& r = fonts->records()[i];
    return ToQString(r.code) + QStringLiteral("\t") + QString::fromStdString(r.font.face) +
           QStringLiteral(", %1").arg(r.font.size);
  };
  for (size_t i = 0; i < fonts->records().size(); ++i) records->addItem(describe(i));
  records->setCurrentRow(0);
  auto* choose = new QPushButton(QStringLiteral("#120132"), &dialog);
  choose->setObjectName(QStringLiteral("chooseFont"));
  choose->setAccessibleName(QStringLiteral("#120132"));
  QObject::connect(choose, &QPushButton::clicked, &dialog, [&] {
    const int row = records->currentRow();
    if (row < 0) return;
    const FontRecord& record = fonts->records()[row];
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(record.font), &dialog, Msg(120132),
                                              QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (!ok) return;
    FontSpec chosenFont = FromQFont(chosen, record.font.charset);
    chosenFont.size = std::clamp(chosenFont.size, 5, 25);
    fonts->Replace(row, chosenFont);
    (row == 0 ? *homeChanged : *otherChanged) = true;
    records->item(row)->setText(describe(row));
  });
  layout->addWidget(records);
  layout->addWidget(choose);
  layout->addWidget(OkCancel(&dialog));
  ApplyCatalogTexts(&dialog);
  return dialog.exec() == QDialog::Accepted;
}

bool RunTypeColourDialog(QWidget* parent, TypeColours* colours) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("typeColourDialog"));
  dialog.setWindowTitle(QStringLiteral("#122000"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("typeColours"));
  list->setAccessibleName(QStringLiteral("#122156"));
  TypeColours edited = *colours;
  for (int i = 0; i < TypeColours::kCount; ++i) {
    auto* item = new QListWidgetItem(Msg(TypeColours::kFirstMessage + i), list);
    SetSwatch(item, edited.At(i));
  }
  list->setCurrentRow(0);
  auto* choose = new QPushButton(QStringLiteral("#122132"), &dialog);
  choose->setObjectName(QStringLiteral("chooseColour"));
  auto pick = [&] {
    const int row = list->currentRow();
    if (row < 0) return;
    const QColor chosen = QColorDialog::getColor(ToQColor(edited.At(row)), &dialog);
    if (!chosen.isValid()) return;
    edited.Set(row, FromQColor(chosen));
    SetSwatch(list->item(row), edited.At(row));
  };
  QObject::connect(choose, &QPushButton::clicked, &dialog, pick);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, pick);
  layout->addWidget(list);
  layout->addWidget(choose);
  layout->addWidget(OkCancel(&dialog));
  ApplyCatalogTexts(&dialog);
  dialog.resize(420, 520);
  if (dialog.exec() != QDialog::Accepted) return false;
  *colours = edited;
  return true;
}

void RunAboutBox(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.setWindowTitle(Msg(100000));
  box.setText(QStringLiteral("<b>%1</b> %2").arg(Msg(100001), QStringLiteral(VOKRA_VERSION)));
  // The program, then where its dictionaries come from and their licences.
  box.setInformativeText(Msg(100002) + QStringLiteral("\n\n") + Msg(100003));
  box.setIconPixmap(QPixmap());
  box.exec();
}

}  // namespace vokra
