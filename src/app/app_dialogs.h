#pragma once
// The small dialogs of the main window.
class QDialog;
class QDialogButtonBox;
class QWidget;

namespace vokra {

class DisplayFonts;
class TypeColours;

// OK and Cancel buttons with the catalog's texts, accepting and rejecting
// the dialog.
QDialogButtonBox* OkCancel(QDialog* dialog);
// The word-not-found notice with its "do not show again" box; false when
// it was closed without an answer. *keepQuiet: the box was checked.
bool RunNotFoundNotice(QWidget* parent, bool* keepQuiet);
// The display font dialog: a list of the font records, a button opening
// the system font chooser on the selected one (the record changes at once).
// True on OK; the marks tell which fonts changed.
bool RunFontDialog(QWidget* parent, DisplayFonts* fonts, bool* homeChanged, bool* otherChanged);
// The type colour dialog: every type with its colour; true on OK (the
// colours are changed then).
bool RunTypeColourDialog(QWidget* parent, TypeColours* colours);
void RunAboutBox(QWidget* parent);

}  // namespace vokra
