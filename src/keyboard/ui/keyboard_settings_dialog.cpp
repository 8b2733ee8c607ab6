#include "keyboard/ui/keyboard_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/catalog_text.h"
#include "keyboard/ui/layout_assignment_dialog.h"

namespace vokra {

namespace {

// Texts of this dialog: 470000 + control identifier (470000 the title).
constexpr int kDialogText = 470000;
constexpr int kFirstKeyboardTypeName = 2015;
constexpr int kKeyboardTypes = 10;
constexpr int kRowAInactiveText = 1105;
constexpr int kRowBInactiveText = 1104;
constexpr int kKeyWidth = 34;
constexpr int kKeyHeight = 26;
// Each key row starts a little further right, as on a keyboard.
constexpr int kRowIndent[] = {0, kKeyWidth / 2, kKeyWidth * 3 / 4, kKeyWidth * 5 / 4};

template <typename W>
W* Named(W* widget, int id, const QString& accessibleName) {
  widget->setObjectName(QStringLiteral("control%1").arg(id));
  widget->setAccessibleName(accessibleName);
  return widget;
}

}  // namespace

KeyboardSettingsDialog::KeyboardSettingsDialog(KeyboardRemapper& remapper, ProfileFile& profile, QWidget* parent)
    : QDialog(parent),
      remapper_(remapper),
      profile_(profile),
      form_(remapper.settings(), remapper.SideLanguage(true), remapper.SideLanguage(false)),
      fonts_(profile) {
  setObjectName(QStringLiteral("keyboardSettings"));
  setWindowTitle(CatalogText(kDialogText));
  auto* column = new QVBoxLayout(this);

  auto* checks = new QGridLayout;
  remapping_ = AddCheck(1103, form_.remapping(), &KeyboardSettingsForm::SetRemapping);
  system_ = AddCheck(1109, form_.followSystem(), &KeyboardSettingsForm::SetFollowSystem);
  english_ = AddCheck(1108, form_.englishAtStart(), &KeyboardSettingsForm::SetEnglishAtStart);
  qwerty_ = AddCheck(1106, form_.qwerty(), &KeyboardSettingsForm::SetQwerty);
  qwertys_ = AddCheck(1107, form_.qwertys(), &KeyboardSettingsForm::SetQwertys);
  assign_ = Named(new QPushButton(CatalogText(kDialogText + 157), this), 157, CatalogText(kDialogText + 157));
  connect(assign_, &QPushButton::clicked, this, &KeyboardSettingsDialog::OpenLayoutAssignment);
  checks->addWidget(remapping_, 0, 0);
  checks->addWidget(qwerty_, 0, 1);
  checks->addWidget(qwertys_, 0, 2);
  checks->addWidget(system_, 1, 0);
  checks->addWidget(english_, 1, 1);
  checks->addWidget(assign_, 1, 2);
  column->addLayout(checks);

  column->addWidget(BuildRow(KeyRow::A, 1006, 1007, 1097, kRowAInactiveText));
  column->addWidget(BuildRow(KeyRow::B, 1005, 1052, 1100, kRowBInactiveText));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(CatalogText(1));
  buttons->button(QDialogButtonBox::Cancel)->setText(CatalogText(2));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  Refresh();
}

KeyboardSettingsDialog::~KeyboardSettingsDialog() = default;

QCheckBox* KeyboardSettingsDialog::AddCheck(int id, bool checked, void (KeyboardSettingsForm::*set)(bool)) {
  auto* box = Named(new QCheckBox(CatalogText(kDialogText + id), this), id, CatalogText(kDialogText + id));
  box->setChecked(checked);
  connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
    (form_.*set)(on);
    Refresh();
  });
  checks_.push_back(box);
  return box;
}

QWidget* KeyboardSettingsDialog::BuildRow(KeyRow row, int comboId, int firstKeyId, int firstLayerId,
                                          int inactiveTextId) {
  RowWidgets& parts = Parts(row);
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 6, 0, 0);
  auto* head = new QHBoxLayout;
  auto* caption = new QLabel(CatalogText(kDialogText + comboId), box);
  parts.combo = Named(new QComboBox(box), comboId, caption->text());
  for (int n = 0; n < kKeyboardTypes; ++n) parts.combo->addItem(CatalogText(kFirstKeyboardTypeName + n));
  parts.combo->setCurrentIndex(form_.KeyboardType(row));
  connect(parts.combo, &QComboBox::activated, this, [this, row](int index) {
    form_.SetKeyboardType(row, index);
    Refresh();
  });
  caption->setBuddy(parts.combo);
  head->addWidget(caption);
  head->addWidget(parts.combo);
  head->addStretch(1);
  for (int layer = 0; layer < 3; ++layer) {
    const QString text = CatalogText(kDialogText + 1097 + layer);
    auto* button = Named(new QPushButton(text, box), firstLayerId + layer, text);
    button->setCheckable(true);
    connect(button, &QPushButton::clicked, this, [this, row, layer] {
      form_.SetLayer(row, layer);
      Refresh();
    });
    parts.layers[layer] = button;
    head->addWidget(button);
  }
  column->addLayout(head);
  column->addWidget(BuildKeys(parts, firstKeyId));
  parts.inactiveText = Named(new QLabel(CatalogText(inactiveTextId), box), inactiveTextId, {});
  parts.inactiveText->setAccessibleName(parts.inactiveText->text());
  parts.inactiveText->setWordWrap(true);
  column->addWidget(parts.inactiveText);
  return box;
}

QWidget* KeyboardSettingsDialog::BuildKeys(RowWidgets& parts, int firstKeyId) {
  auto* keyboard = new QWidget(this);
  auto* rows = new QVBoxLayout(keyboard);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  int key = 0;
  for (size_t r = 0; r < std::size(kKeyRowLengths); ++r) {
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addSpacing(kRowIndent[r]);
    for (int i = 0; i < kKeyRowLengths[r]; ++i, ++key) {
      auto* button = Named(new QPushButton(keyboard), firstKeyId + key, {});
      button->setFixedSize(kKeyWidth, kKeyHeight);
      button->setFocusPolicy(Qt::NoFocus);
      parts.keys[key] = button;
      line->addWidget(button);
    }
    line->addStretch(1);
    rows->addLayout(line);
  }
  return keyboard;
}

void KeyboardSettingsDialog::Refresh() {
  english_->setChecked(form_.englishAtStart());
  english_->setEnabled(form_.EnglishAtStartEnabled());
  qwerty_->setEnabled(form_.QwertyChecksEnabled());
  qwertys_->setEnabled(form_.QwertyChecksEnabled());
  assign_->setEnabled(form_.LayoutAssignmentEnabled());
  RefreshRow(KeyRow::A);
  RefreshRow(KeyRow::B);
}

void KeyboardSettingsDialog::RefreshRow(KeyRow row) {
  RowWidgets& parts = Parts(row);
  const bool active = form_.RowActive(row);
  parts.combo->setVisible(form_.CombosShown());
  parts.inactiveText->setVisible(!active);
  for (int layer = 0; layer < 3; ++layer) {
    parts.layers[layer]->setEnabled(active);
    parts.layers[layer]->setChecked(form_.Layer(row) == layer);
  }
  const auto labels = form_.Labels(row);
  const QFont& font = fonts_.Of(form_.Group(row));
  for (int i = 0; i < kLabelledKeys; ++i) {
    QPushButton* key = parts.keys[i];
    key->setFont(font);
    key->setText(QString::fromStdString(labels[i]));
    key->setAccessibleName(key->text().trimmed().replace(QStringLiteral("&&"), QStringLiteral("&")));
    key->setVisible(active);
  }
}

void KeyboardSettingsDialog::OpenLayoutAssignment() { RunLayoutAssignmentDialog(this, remapper_, profile_); }

void KeyboardSettingsDialog::accept() {
  remapper_.ApplyChoices(form_.Choices());
  QDialog::accept();
}

bool RunKeyboardSettingsDialog(QWidget* parent, KeyboardRemapper& remapper, ProfileFile& profile) {
  KeyboardSettingsDialog dialog(remapper, profile, parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  remapper.SaveSettings();
  return accepted;
}

}  // namespace vokra
