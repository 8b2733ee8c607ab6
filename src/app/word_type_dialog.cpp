#include "app/word_type_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "keyboard/keyboard_operations.h"
#include "platform/settings/settings_keys.h"
#include "widgets/small_dialog.h"

namespace vokra {
namespace {
// Catalog texts of the dialog: 432000 + item.
constexpr int kTexts = 432000;
}  // namespace

WordTypeDialog::WordTypeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("wordTypeDialog"));
  setWindowTitle(Msg(kTexts));
  auto* column = new QVBoxLayout(this);
  auto* label = new QLabel(Msg(kTexts + 1), this);
  codes_ = new QLineEdit(this);
  codes_->setObjectName(QStringLiteral("typeCodes"));
  codes_->setAccessibleName(Msg(kTexts + 156));
  codes_->setMaxLength(80);
  label->setBuddy(codes_);
  column->addWidget(label);
  column->addWidget(codes_);
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = new QCheckBox(Msg(kTexts + 101 + i), this);
    boxes_[i]->setObjectName(QStringLiteral("check%1").arg(i + 1));
    column->addWidget(boxes_[i]);
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Msg(1), QDialogButtonBox::AcceptRole);
  buttons->addButton(Msg(2), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  MakeSmallDialog(this);
}

void WordTypeDialog::SetChoice(const WordTypeChoice& choice) {
  codes_->setText(ToQString(choice.typed));
  boxes_[0]->setChecked(choice.check1);
  boxes_[1]->setChecked(choice.check2);
  boxes_[2]->setChecked(choice.check3);
}

WordTypeChoice WordTypeDialog::Choice() const {
  WordTypeChoice choice;
  choice.typed = WithoutRepeats(FromQString(codes_->text()));
  choice.check1 = boxes_[0]->isChecked();
  choice.check2 = boxes_[1]->isChecked();
  choice.check3 = boxes_[2]->isChecked();
  return choice;
}

WordTypeChoice WordTypeDialog::Stored() {
  WordTypeChoice choice;
  choice.typed = GetSettingText(Setting::Types);
  choice.check1 = GetSetting(Setting::Check1) != 0;
  choice.check2 = GetSetting(Setting::Check2) != 0;
  choice.check3 = GetSetting(Setting::Check3) != 0;
  return choice;
}

bool WordTypeDialog::Store(const WordTypeChoice& choice) {
  const WordTypeChoice before = Stored();
  PutSettingText(Setting::Types, choice.typed);
  PutSetting(Setting::Check1, choice.check1 ? 1 : 0);
  PutSetting(Setting::Check2, choice.check2 ? 1 : 0);
  PutSetting(Setting::Check3, choice.check3 ? 1 : 0);
  return before.typed != choice.typed || before.check1 != choice.check1 || before.check2 != choice.check2 ||
         before.check3 != choice.check3;
}

bool WordTypeDialog::Ask(QWidget* parent, std::string* typeList, bool* changed) {
  WordTypeDialog dialog(parent);
  dialog.SetChoice(Stored());
  bool ok = false;
  {
    KeyboardRemappingSuspension typedAsItIs;
    ok = dialog.exec() == QDialog::Accepted;
  }
  if (!ok) return false;
  const WordTypeChoice choice = dialog.Choice();
  dialog.codes()->setText(ToQString(choice.typed));
  *changed = Store(choice);
  *typeList = WordTypeList(choice);
  return true;
}

}  // namespace vokra
