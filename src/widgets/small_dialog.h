#pragma once
// A small dialog (a notice, the about box, a few choices) is a dialog to
// the window manager: a title and a close button, no minimise or maximise
// button, and the size its contents need.
class QDialog;

namespace vokra {

// Call once the dialog's layout is set.
void MakeSmallDialog(QDialog* dialog);

}  // namespace vokra
