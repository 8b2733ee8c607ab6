// Commands 182 and 32905: the selected pair of the word list goes to the
// vocabulary trainer's current lesson. "Export to CSV" and "Export to Anki":
// the selected pair goes to a file.
#include <QLineEdit>

#include "app/main_window.h"
#include "app/pair_export_dialog.h"
#include "app/qt_text.h"
#include "app/trainer_export_dialogs.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "trainer/add_to_trainer.h"
#include "trainer/pair_export.h"

namespace vokra {

void MainWindow::AddSelectedToTrainer() {
  if (!SetOpen()) return;
  const bool foreignHeadwords = Direction() == 0;
  TrainerRequest request;
  request.languageNumber = engine_.LanguageNumber();
  request.selection.foreignWord =
      SelectedText(foreignHeadwords ? WordListModel::Headword : WordListModel::Translation);
  request.selection.czechWord =
      SelectedText(foreignHeadwords ? WordListModel::Translation : WordListModel::Headword);
  request.selection.grammar = SelectedText(WordListModel::Label);
  request.selection.pronunciation = SelectedPronunciationLine();
  request.dictionaryPath = engine_.Path();
  TrainerExportDialogs dialogs(this);
  AddToTrainer(request, dialogs, engine_.Context());
  input_->setFocus();
}

void MainWindow::ExportSelectedPair(ExportFormat format) {
  if (!SetOpen()) return;
  ExportRowsWithDialog(this, engine_, model_, list_->SelectedRow(), 1, format);
  input_->setFocus();
}

}  // namespace vokra
