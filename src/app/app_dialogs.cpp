#include "app/app_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/display_fonts.h"
#include "session/list_colours.h"
#include "app/qt_text.h"
#include "widgets/small_dialog.h"

namespace vokra {
namespace {

// The font a chooser opens on: the family's style that matches the stored
// weight and slant by name, so that the chooser does not fall back on the
// family's first style (an oblique one for some families).
QFont ChooserFont(const FontSpec& stored) {
  QFont font = ToQFont(stored);
  const QString family = font.family();
  QString best;
  int bestDistance = 0;
  for (const QString& style : QFontDatabase::styles(family)) {
    // Oblique counts as italic; a condensed or expanded style is a last resort.
    const QFont face = QFontDatabase::font(family, style, stored.size);
    if ((face.style() != QFont::StyleNormal) != stored.italic) continue;
    const bool stretched = face.stretch() != QFont::AnyStretch && face.stretch() != QFont::Unstretched;
    const int distance = std::abs(face.weight() - (stored.bold ? QFont::Bold : QFont::Normal)) + (stretched ? 1000 : 0);
    if (best.isEmpty() || distance < bestDistance) best = style, bestDistance = distance;
  }
  if (!best.isEmpty()) font.setStyleName(best);
  return font;
}

// The system font chooser offering what the stored font keeps: face, style
// and size; the strike-out and underline boxes are hidden. False on Cancel.
bool ChooseFont(QWidget* parent, const FontSpec& current, QFont* chosen) {
  QFontDialog chooser(parent);
  chooser.setOption(QFontDialog::DontUseNativeDialog);
  chooser.setWindowTitle(Msg(120132));
  chooser.setCurrentFont(ChooserFont(current));
  for (QCheckBox* effect : chooser.findChildren<QCheckBox*>()) {
    effect->hide();
    if (auto* group = qobject_cast<QGroupBox*>(effect->parentWidget())) group->hide();
  }
  if (chooser.exec() != QDialog::Accepted) return false;
  *chosen = chooser.selectedFont();
  return true;
}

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
  MakeSmallDialog(&dialog);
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
    QFont chosen;
    if (!ChooseFont(&dialog, record.font, &chosen)) return;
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
  MakeSmallDialog(&box);
  box.exec();
}

}  // namespace vokra
