#pragma once
// The "Spell" dialog: shows the unknown word of a field, offers
// suggestions and changes, ignores or adds the word, and goes on to the
// next unknown word until the field is done (OK) or the user cancels (the
// corrections made so far stay in the field).
#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "editing/field_checker.h"
#include "text/codepage.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vokra {

class SpellDialog : public QDialog {
  Q_OBJECT
 public:
  // Catalog texts of the fields and buttons: 460000 + control (101..109).
  static constexpr int kBase = 460000;
  enum Control { Word = 101, Suggestions = 102, Ignore = 103, Add = 104, Change = 105, ChangeAll = 106,
                 IgnoreAll = 107, Suggest = 108, Options = 109 };

  // `checker` stands at the first unknown word of `field`.
  SpellDialog(FieldChecker& checker, QLineEdit* field, CodePage cp, QWidget* parent = nullptr);

  // Where messages go (default: a message box).
  void SetMessageHandler(std::function<void(const QString&)> show) { showMessage_ = std::move(show); }

  // The buttons, as the user presses them.
  void IgnoreOnce();
  void AddWord();
  void ChangeWord();
  void ChangeEvery();
  void IgnoreEvery();
  void SuggestAgain();
  void OpenOptions();
  QString Replacement() const;
  void SetReplacement(const QString& text);
  QStringList SuggestionTexts() const;
  QString WordShown() const;
  // Below the field, or above it when the desktop ends first.
  void PlaceBelowField();

 private:
  void ShowCurrent();
  void FillSuggestions();
  void Continue();
  // The replacement as the field's bytes; false when empty or some
  // character cannot be stored (told to the user).
  bool ReplacementBytes(std::string* out);

  FieldChecker& checker_;
  QLineEdit* field_;
  CodePage cp_;
  QLabel* word_;
  QLineEdit* replacement_;
  QListWidget* suggestions_;
  QPushButton* suggest_;
  bool noSuggestions_ = false;  // the list holds only the "no suggestions" line
  std::function<void(const QString&)> showMessage_;
};

// The spelling check of one field of the entry editor: opens the side's
// dictionaries (message 33 when they are missing), and runs the Spell
// dialog from word to word; corrections go straight into the field. A .DIC
// or .AFF that is there but damaged is told to damagedFile and the field is
// left unchecked.
struct FieldSpelling {
  bool czechSide = true;
  int languageNumber = 0;
  CodePage cp = CodePage::Cp1250;
  std::vector<std::filesystem::path> folders;  // where <base>.DIC is looked for
  size_t limit = 240;
  std::function<void(const std::string& path)> damagedFile;
};
// False when the user cancelled the Spell dialog.
bool CheckFieldSpelling(QWidget* parent, QLineEdit* field, const FieldSpelling& spelling,
                        const std::function<void(const QString&)>& showMessage);

}  // namespace vokra
