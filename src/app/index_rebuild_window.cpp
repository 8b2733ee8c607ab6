#include "app/index_rebuild_window.h"

#include "app/progress_window.h"
#include "dictionary/set/dict_engine.h"

namespace vokra {

IndexRebuildWindow::IndexRebuildWindow(CDictEngine& engine, QWidget* parent) : engine_(engine), parent_(parent) {
  engine_.SetRebuildProgress([this](int percent) { Tell(percent); });
}

IndexRebuildWindow::~IndexRebuildWindow() {
  engine_.SetRebuildProgress(nullptr);
  if (window_) window_->Finish();
}

void IndexRebuildWindow::Tell(int percent) {
  if (!window_) {
    wait_.emplace();
    window_ = std::make_unique<ProgressWindow>(parent_, ProgressTexts{kWhat, kWhy, false});
    window_->setObjectName(QStringLiteral("indexRebuildWindow"));
    window_->Open();
  }
  window_->ShowPercent(percent);
}

}  // namespace vokra
