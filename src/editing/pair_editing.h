#pragma once
// The dictionary-editing commands of the main window without the window:
// new pair (empty, from the input text, a copy), edit, delete, undelete,
// move inside the homograph group, and the label keys. Every write goes
// through the engine's locked writes; a record another process holds is
// passed over without a message. The window supplies the dialogs and beeps
// through EditingHost and shows the list where the result says.
#include <map>
#include <string>

#include "editing/editor_fields.h"

namespace vokra {

class CDictEngine;

class EditingHost {
 public:
  virtual ~EditingHost() = default;
  virtual void ShowMessage(int number) = 0;
  // A message whose "%s" stands for name (a file); hosts that cannot show
  // the name show the message alone.
  virtual void ShowMessageNaming(int number, const std::string& name) {
    (void)name;
    ShowMessage(number);
  }
  // Yes/No question; true for Yes.
  virtual bool Confirm(int number) = 0;
  // Runs the entry editor on the fields; true on OK (the fields then hold
  // what the user entered).
  virtual bool RunEditor(EditorFields* fields, int firstField) = 0;
  virtual void Beep() = 0;
};

// Where the word list stands: the record of its first row and the selected
// row with its record.
struct ListPlace {
  long top = 0;
  int row = 0;
  long selected = 0;
};

// What a command did and where the list shows afterwards.
struct EditOutcome {
  bool changed = false;
  ListPlace place;
  bool emptyInput = false;  // the input box is emptied (a stored pair)
};

class PairEditing {
 public:
  static constexpr int kReadOnlyMessage = 88;
  static constexpr int kDeleteQuestion = 98;
  static constexpr int kTableError = 16;

  PairEditing(CDictEngine& engine, EditingHost& host) : engine_(engine), host_(host) {}

  // Whether the open set may be changed; shows message 88 when not.
  bool MayEdit();
  // New pair after the selected one: with the selected headword (copy:
  // with the whole selected pair; from input: with `headword`), then the
  // editor on it; Cancel deletes it again.
  EditOutcome NewPair(const ListPlace& place, bool keepRest, const std::string& headword = {});
  // The editor on the selected pair, the focus in `field`.
  EditOutcome Edit(const ListPlace& place, int field);
  // Asks (98), deletes the selected pair and remembers it for Undelete.
  EditOutcome Delete(const ListPlace& place);
  // Recalls the pair this set lost last and shows the list at it; nothing
  // when none.
  EditOutcome Undelete(const ListPlace& place);
  // Exchanges the selected pair with its neighbour above (-1) or below (+1)
  // inside its homograph group; beeps when there is none. `visibleRows`:
  // how many rows the list shows.
  EditOutcome Move(const ListPlace& place, int step, int visibleRows);
  // The label keys: type and label of the selected pair.
  EditOutcome SetType(const ListPlace& place, const std::string& type);
  EditOutcome SetLabel(const ListPlace& place, const std::string& label);
  EditOutcome AppendToLabel(const ListPlace& place, char ch);

  long LastDeleted() const;

 private:
  EditOutcome RunEditorOn(const ListPlace& place, long record, int field, bool newPair);
  EditOutcome ChangePair(const ListPlace& place, void (*change)(WordPair*, const std::string&),
                         const std::string& value);
  // A write's result: true when done; a held record is passed silently,
  // other failures show the table error.
  bool Written(int rc);
  // The list with `record` on row `row` (or as near the top as the
  // dictionary allows).
  ListPlace PlaceAt(long record, int row);

  CDictEngine& engine_;
  EditingHost& host_;
  std::map<std::string, long> lastDeleted_;  // by set path
};

}  // namespace vokra
