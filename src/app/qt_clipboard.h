#pragma once
// The system clipboard: data by MIME type, the primary selection, and a
// signal when another program has put something on the clipboard (the
// program's own changes are not reported). Writing, and reading what the
// program itself holds, go through QClipboard. On X11, what another program
// holds is read over a connection of our own that waits a short time for
// an answer: an owner that never answers costs the window one short wait
// per change, not the toolkit's long wait for every read. The types on
// offer are asked for once per change (and again after a second).
#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "app/x11_selection_reader.h"
#include "platform/clipboard.h"

namespace vokra {

class QtClipboard : public QObject, public Clipboard {
  Q_OBJECT
 public:
  QtClipboard();
  ~QtClipboard() override;

  std::vector<std::string> Types() override;
  std::optional<std::string> Read(const std::string& type) override;
  std::string Text() override;
  bool Write(const std::vector<ClipboardEntry>& entries) override;
  std::optional<std::string> SelectionText() override;
  uint64_t ForeignChanges() const override { return foreignChanges_; }

 signals:
  void ChangedElsewhere();

 private:
  void OnDataChanged();
  // Whether another program holds the clipboard and the reader reads it.
  bool ReadsForeign() const;
  void LearnTypes();
  bool Offers(const std::string& type);
  // Another program's text in a selection, given the targets it offers.
  std::string ForeignText(SelectionKind which, const std::vector<std::string>& targets);

  std::unique_ptr<X11SelectionReader> reader_;  // null: not on X11
  uint64_t foreignChanges_ = 0;
  bool writing_ = false;
  std::vector<std::string> types_;    // MIME types
  std::vector<std::string> targets_;  // X targets, when another program holds the clipboard
  QElapsedTimer typesAge_;  // invalid: the types are not known
};

}  // namespace vokra
