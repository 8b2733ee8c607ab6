#include "editing/ui/spell_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/ui/ui_text.h"

namespace vokra {
namespace {

// Catalog texts of the dialog.
constexpr int kTitle = 460200;
constexpr int kAlwaysSuggest = 460201, kIgnoreUppercase = 460202, kIgnoreNumbers = 460203;

}  // namespace

SpellOptionsDialog::SpellOptionsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SpellOptions_Dynamic"));
  setWindowTitle(CatalogText(kTitle));
  auto* column = new QVBoxLayout(this);
  auto box = [&](int text, const char* name, bool on) {
    auto* check = new QCheckBox(CatalogText(text), this);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(on);
    column->addWidget(check);
    return check;
  };
  const SpellOptions options = SpellOptions::Read();
  alwaysSuggest_ = box(kAlwaysSuggest, "AlwaysSuggest", options.alwaysSuggest);
  ignoreUppercase_ = box(kIgnoreUppercase, "IgnoreWordsInUppercase", options.ignoreUppercase);
  ignoreNumbers_ = box(kIgnoreNumbers, "IgnoreWordsWithNumbers", options.ignoreNumbers);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(CatalogText(1));
  buttons->button(QDialogButtonBox::Cancel)->setText(CatalogText(2));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
}

SpellOptions SpellOptionsDialog::Options() const {
  return {alwaysSuggest_->isChecked(), ignoreUppercase_->isChecked(), ignoreNumbers_->isChecked()};
}

void SpellOptionsDialog::accept() {
  Options().Write();
  QDialog::accept();
}

}  // namespace vokra
