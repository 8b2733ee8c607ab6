#pragma once
// When no dictionary can be found although the user named folders for them
// (the search list of MOSKETA.INI, VOKRADIR), the start says which folder
// failed and why (missing, a file, permission denied, a name that is not
// UTF-8, no set in it) and offers to make the dictionary there with the
// dictionary maker, to choose another folder, or to open without one.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

#include "platform/settings/dictionary_folders.h"

class QPushButton;

namespace vokra {

class DictionaryFolderQuestion : public QMessageBox {
 public:
  enum class Answer { OpenWithout, MakeThere, ChooseAnother };

  // `makeInto` is the folder the maker would fill (empty: no maker, no such
  // button).
  DictionaryFolderQuestion(const std::vector<NamedFolder>& folders, const QString& makeInto,
                           QWidget* parent = nullptr);
  Answer Ask();

 private:
  QPushButton* make_ = nullptr;
  QPushButton* choose_ = nullptr;
};

// The folder of these the maker can fill: the first that is missing or holds
// no set, else the user's own data folder.
QString FolderToMakeInto(const std::vector<NamedFolder>& folders);

// Asks until a dictionary can be found or the user opens without one. `maker`
// is the dictionary maker (empty: none installed); `chooseFolder` asks for a
// folder (empty answer: none chosen). A chosen folder goes to the front of
// the search list. True when a dictionary can be found now.
bool AskForDictionaryFolder(const QString& maker, const std::function<QString()>& chooseFolder);

}  // namespace vokra
