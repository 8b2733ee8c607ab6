#pragma once
// The progress window of an index rebuild: a writer killed in the middle of
// a change leaves its index half updated, and the next open of a writable
// set rebuilds it from the table. While this object lives the engine tells
// it how far a rebuild has got; the window opens with the first word of a
// rebuild, so an open that rebuilds nothing shows nothing. The rebuild
// cannot be stopped: Escape and closing the window are passed over, and
// the index is always left whole.
#include <QWidget>
#include <memory>
#include <optional>

#include "widgets/wait_cursor.h"

namespace vokra {

class CDictEngine;
class ProgressWindow;

class IndexRebuildWindow {
 public:
  // Catalog texts: what is happening, and why it cannot be interrupted.
  static constexpr int kWhat = 460300, kWhy = 460301;

  IndexRebuildWindow(CDictEngine& engine, QWidget* parent);
  ~IndexRebuildWindow();
  IndexRebuildWindow(const IndexRebuildWindow&) = delete;
  IndexRebuildWindow& operator=(const IndexRebuildWindow&) = delete;

 private:
  void Tell(int percent);

  CDictEngine& engine_;
  QWidget* parent_;
  std::optional<WaitCursor> wait_;
  std::unique_ptr<ProgressWindow> window_;
};

}  // namespace vokra
