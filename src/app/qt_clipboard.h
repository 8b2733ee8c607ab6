#pragma once
// The system clipboard through QClipboard: data by MIME type, the primary
// selection, and a signal when another program has put something on the
// clipboard (the program's own changes are not reported). The types on
// offer are asked for once per change (and again after a second): an owner
// that never answers costs one time-out, not one for every read.
#include <QElapsedTimer>
#include <QObject>

#include "platform/clipboard.h"

namespace vokra {

class QtClipboard : public QObject, public Clipboard {
  Q_OBJECT
 public:
  QtClipboard();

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
  const std::vector<std::string>& OfferedTypes();
  bool Offers(const std::string& type);

  uint64_t foreignChanges_ = 0;
  bool writing_ = false;
  std::vector<std::string> types_;
  QElapsedTimer typesAge_;  // invalid: the types are not known
};

}  // namespace vokra
