// Commands 182 and 32905: the selected pair of the word list goes to the
// vocabulary trainer's current lesson.
#include <QLineEdit>

#include "app/main_window.h"
#include "app/trainer_export_dialogs.h"
#include "dictionary/set/dict_engine.h"
#include "trainer/add_to_trainer.h"

namespace vokra {

void MainWindow::AddSelectedToTrainer() {
  if (!SetOpen()) return;
  const bool foreignHeadwords = options_.Direction() == 0;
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

}  // namespace vokra
