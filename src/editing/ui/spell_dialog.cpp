#include "editing/ui/spell_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "editing/spell_dictionary.h"
#include "editing/spelling_files.h"
#include "editing/ui/spell_options_dialog.h"
#include "editing/ui/ui_text.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "widgets/wait_cursor.h"
#include "widgets/window_placement.h"

namespace vokra {
namespace {

constexpr int kTitle = 460100;
constexpr int kCancel = 2;
constexpr int kNoSuggestions = 2030;
constexpr int kCannotOpen = 33;
constexpr int kNotStoredInUserDictionary = 460110;
constexpr int kCharactersMissing = 460010;
constexpr int kReplacementLimit = 31;

}  // namespace

SpellDialog::SpellDialog(FieldChecker& checker, QLineEdit* field, CodePage cp, QWidget* parent)
    : QDialog(parent), checker_(checker), field_(field), cp_(cp) {
  setObjectName(QStringLiteral("Spell"));
  setWindowTitle(CatalogText(kTitle));
  showMessage_ = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
  auto* grid = new QGridLayout(this);
  auto named = [](QWidget* w, int control) {
    w->setObjectName(QStringLiteral("control%1").arg(control));
    w->setAccessibleName(CatalogText(kBase + control));
    return w;
  };
  word_ = new QLabel(this);
  named(word_, Word);
  word_->setFont(field->font());
  word_->setTextFormat(Qt::PlainText);
  replacement_ = new QLineEdit(this);
  named(replacement_, Suggestions);
  replacement_->setMaxLength(kReplacementLimit);
  replacement_->setFont(field->font());
  suggestions_ = new QListWidget(this);
  suggestions_->setObjectName(QStringLiteral("suggestionList"));
  suggestions_->setAccessibleName(CatalogText(kBase + Suggestions));
  suggestions_->setFont(field->font());
  grid->addWidget(new QLabel(CatalogText(kBase + Word), this), 0, 0);
  grid->addWidget(word_, 0, 1);
  grid->addWidget(new QLabel(CatalogText(kBase + Suggestions), this), 1, 0);
  grid->addWidget(replacement_, 1, 1);
  grid->addWidget(suggestions_, 2, 0, 6, 2);

  auto button = [&](int control, void (SpellDialog::*slot)(), int row) {
    auto* b = new QPushButton(CatalogText(kBase + control), this);
    named(b, control);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    grid->addWidget(b, row, 2);
    return b;
  };
  button(Change, &SpellDialog::ChangeWord, 0)->setDefault(true);
  button(ChangeAll, &SpellDialog::ChangeEvery, 1);
  button(Ignore, &SpellDialog::IgnoreOnce, 2);
  button(IgnoreAll, &SpellDialog::IgnoreEvery, 3);
  button(Add, &SpellDialog::AddWord, 4);
  suggest_ = button(Suggest, &SpellDialog::SuggestAgain, 5);
  button(Options, &SpellDialog::OpenOptions, 6);
  auto* cancel = new QPushButton(CatalogText(kCancel), this);
  cancel->setObjectName(QStringLiteral("cancel"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  grid->addWidget(cancel, 7, 2);

  connect(replacement_, &QLineEdit::textEdited, this,
          [this](const QString& text) { suggest_->setEnabled(!text.isEmpty()); });
  connect(suggestions_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (!noSuggestions_) replacement_->setText(text);
  });
  connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this] { ChangeWord(); });
  ShowCurrent();
}

void SpellDialog::ShowCurrent() {
  word_->setText(ToQString(checker_.CurrentWord(), cp_));
  field_->setText(ToQString(checker_.Text(), cp_));
  const WordBounds bounds = checker_.Current();
  field_->setSelection(static_cast<int>(bounds.start), static_cast<int>(bounds.length()));
  FillSuggestions();
  suggest_->setEnabled(false);
}

void SpellDialog::FillSuggestions() {
  WaitCursor wait;
  suggestions_->clear();
  replacement_->clear();
  noSuggestions_ = false;
  if (!checker_.Options().alwaysSuggest) return;
  for (const std::string& suggestion : checker_.Suggestions())
    suggestions_->addItem(ToQString(suggestion, cp_));
  if (suggestions_->count() == 0) {
    noSuggestions_ = true;
    suggestions_->addItem(CatalogText(kNoSuggestions));
    return;
  }
  suggestions_->setCurrentRow(0);
}

void SpellDialog::PlaceBelowField() {
  PlaceBelow(this, QRect(field_->mapToGlobal(QPoint(0, 0)), field_->size()));
}

void SpellDialog::Continue() {
  bool more;
  {
    WaitCursor wait;
    more = checker_.FindNextMisspelled();
  }
  field_->setText(ToQString(checker_.Text(), cp_));
  if (!more) {
    accept();
    return;
  }
  ShowCurrent();
}

bool SpellDialog::ReplacementBytes(std::string* out) {
  QString missing;
  if (!FieldBytes(replacement_->text(), cp_, out, &missing)) {
    showMessage_(CatalogText(kCharactersMissing).replace(QStringLiteral("%s"), missing));
    return false;
  }
  return !out->empty();
}

void SpellDialog::IgnoreOnce() { Continue(); }

void SpellDialog::AddWord() {
  if (!checker_.Add(checker_.CurrentWord())) {
    const std::string path = checker_.Dictionary().Files().userDictionary.string();
    showMessage_(CatalogText(kNotStoredInUserDictionary).replace(QStringLiteral("%s"), QString::fromStdString(path)));
  }
  Continue();
}

void SpellDialog::ChangeWord() {
  std::string bytes;
  if (!ReplacementBytes(&bytes)) return;
  if (!checker_.Change(bytes)) return QApplication::beep();
  Continue();
}

void SpellDialog::ChangeEvery() {
  std::string bytes;
  if (!ReplacementBytes(&bytes) && !replacement_->text().isEmpty()) return;
  if (!checker_.ChangeAll(bytes)) return QApplication::beep();
  Continue();
}

void SpellDialog::IgnoreEvery() {
  checker_.IgnoreAll(checker_.CurrentWord());
  Continue();
}

void SpellDialog::SuggestAgain() {
  if (replacement_->text().isEmpty()) return;
  SpellOptions options = checker_.Options();
  const bool always = options.alwaysSuggest;
  options.alwaysSuggest = true;  // this button fills the list whatever the option says
  checker_.SetOptions(options);
  FillSuggestions();
  options.alwaysSuggest = always;
  checker_.SetOptions(options);
  suggest_->setEnabled(false);
}

void SpellDialog::OpenOptions() {
  SpellOptionsDialog dialog(this);
  if (dialog.exec() == QDialog::Accepted) checker_.SetOptions(dialog.Options());
}

QString SpellDialog::Replacement() const { return replacement_->text(); }
void SpellDialog::SetReplacement(const QString& text) { replacement_->setText(text); }
QString SpellDialog::WordShown() const { return word_->text(); }

QStringList SpellDialog::SuggestionTexts() const {
  QStringList texts;
  for (int i = 0; i < suggestions_->count(); ++i) texts << suggestions_->item(i)->text();
  return texts;
}

bool CheckFieldSpelling(QWidget* parent, QLineEdit* field, const FieldSpelling& spelling,
                        const std::function<void(const QString&)>& showMessage) {
  const auto base = SpellingBase(spelling.czechSide, spelling.languageNumber);
  if (!base) return true;
  const SpellingFiles files = LocateSpellingFiles(*base, spelling.folders, UserDataFolder());
  SpellDictionary* dictionary;
  {
    WaitCursor wait;
    dictionary = SharedSpellDictionary(files, spelling.cp);
  }
  if (!dictionary) {
    const std::filesystem::path unusable = UnusableSpellingFile(files.dic, files.aff).value_or(files.aff);
    std::error_code ec;
    if (spelling.damagedFile && std::filesystem::is_regular_file(unusable, ec)) {
      spelling.damagedFile(unusable.string());
      return true;
    }
    showMessage(CatalogText(kCannotOpen).replace(QStringLiteral("%s"), QString::fromStdString(files.dic.string())));
    return true;
  }
  std::string text;
  FieldBytes(field->text(), spelling.cp, &text);
  FieldChecker checker(*dictionary, SpellOptions::Read(), text, spelling.limit);
  {
    WaitCursor wait;
    if (!checker.FindNextMisspelled()) return true;
  }
  SpellDialog dialog(checker, field, spelling.cp, parent);
  dialog.SetMessageHandler(showMessage);
  dialog.PlaceBelowField();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vokra
