#include "app/input_context_menu.h"

#include <QLineEdit>
#include <QMenu>

#include "capture/clipboard_html.h"
#include "platform/clipboard.h"
#include "widgets/catalog_text.h"

namespace vokra {

namespace {

// Message strings of the entries the command table has no command for.
constexpr int kRedoText = 450100;
constexpr int kDeleteText = 450101;
constexpr int kSelectAllText = 450102;
// The paste, cut, copy and undo commands' texts.
constexpr int kUndoText = 57643;
constexpr int kCutText = 57635;
constexpr int kCopyText = 57634;
constexpr int kPasteText = 57637;

}  // namespace

InputContextMenu::InputContextMenu(QLineEdit* input, Clipboard& clipboard, InputEditActions actions)
    : input_(input), clipboard_(clipboard), actions_(std::move(actions)) {
  input_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(input_, &QWidget::customContextMenuRequested, this, &InputContextMenu::Show);
}

bool InputContextMenu::ClipboardHasText() {
  for (const std::string& type : clipboard_.Types())
    if (type.rfind(kPlainTextType, 0) == 0 || type == kHtmlType || type == kRtfType) return true;
  return false;
}

QMenu* InputContextMenu::Build() {
  auto* menu = new QMenu(input_);
  const bool editable = !input_->isReadOnly();
  const bool selected = input_->hasSelectedText();
  auto add = [menu](int text, QKeySequence::StandardKey key, bool enabled, auto run) {
    QAction* action = menu->addAction(CatalogText(text));
    action->setShortcut(key);
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, menu, run);
    return action;
  };
  add(kUndoText, QKeySequence::Undo, editable && input_->isUndoAvailable(), [this] { input_->undo(); });
  add(kRedoText, QKeySequence::Redo, editable && input_->isRedoAvailable(), [this] { input_->redo(); });
  menu->addSeparator();
  add(kCutText, QKeySequence::Cut, editable && selected, [this] { actions_.copy(true); });
  add(kCopyText, QKeySequence::Copy, selected && input_->echoMode() == QLineEdit::Normal,
      [this] { actions_.copy(false); });
  add(kPasteText, QKeySequence::Paste, editable && ClipboardHasText(), [this] { actions_.paste(); });
  add(kDeleteText, QKeySequence::Delete, editable && selected, [this] { input_->del(); });
  menu->addSeparator();
  add(kSelectAllText, QKeySequence::SelectAll, !input_->text().isEmpty(), [this] { input_->selectAll(); });
  return menu;
}

void InputContextMenu::Show(const QPoint& position) {
  QMenu* menu = Build();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(input_->mapToGlobal(position));
}

}  // namespace vokra
