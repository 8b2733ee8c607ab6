#pragma once
// The entry editor: one resizable row with the headword, the translation,
// the type and up to three label characters of a word pair. Moving between
// the fields switches the keyboard side and names the field in the caption;
// OK refuses a blank headword and characters the dictionary cannot store,
// then checks the spelling of headword and translation when that is on.
// The window's place is kept in section "DICEDIT".
#include <QDialog>
#include <QFont>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "editing/editor_fields.h"
#include "text/codepage.h"

class QLineEdit;
class QPushButton;
class QStatusBar;

namespace vokra {

struct EntryEditorSetup {
  QFont headwordFont, translationFont;
  int direction = 0;       // 0: foreign headwords, 1: Czech headwords
  bool hasLabel = false;   // the set has the label column
  int inputHeight = 0;     // the main window's input box; fields are 4 pixels taller
  int firstField = EditorFields::Headword;
  int languageNumber = 0;
  bool spelling = false;   // "SPELLDIC"
  std::vector<std::filesystem::path> spellingFolders;
  // Defaults: the process keyboard remapper, a message box, no help.
  std::function<void(int side)> setKeyboardSide;
  std::function<void(const QString&)> showMessage;
  std::function<void()> help;
  // Told a damaged spelling file (that field is then not checked); by default
  // the spelling files are said to be missing.
  std::function<void(const std::string& path)> damagedFile;
};

class EntryEditor : public QDialog {
  Q_OBJECT
 public:
  // Catalog texts: 460000 the caption, 460000 + control for the fields.
  static constexpr int kBase = 460000;
  static constexpr int kControls[6] = {124, 128, 129, 137, 138, 139};

  EntryEditor(const EntryEditorSetup& setup, QWidget* parent = nullptr);

  void SetFields(const EditorFields& fields);
  // The fields as the code pages store them (call after OK).
  EditorFields Fields() const;
  QLineEdit* Field(int field) const { return fields_[field - 1]; }
  CodePage CodePageOfField(int field) const;
  int LabelFieldsShown() const;

  void accept() override;
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FieldFocused(int field);
  void SetCaption(int mode);
  void LayOut();
  void RestorePlace();
  // The first field whose text cannot be stored, with its characters.
  bool FieldsStorable();

  EntryEditorSetup setup_;
  std::array<QLineEdit*, 6> fields_{};
  QPushButton* help_;
  QPushButton* cancel_;
  QPushButton* ok_;
  QStatusBar* status_;
  bool redirectFocus_ = false;
};

}  // namespace vokra
