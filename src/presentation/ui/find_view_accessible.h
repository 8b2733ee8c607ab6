#pragma once
// The hit view for screen readers and desktop test tools: a read-only text
// whose characters are the displayed words (blocks separated by a line
// feed); the text attributes tell each word's font and colour, so the
// marked words can be told from the rest; the selection band is the text
// selection.
#include <QAccessibleWidget>

namespace vokra {

class FindView;

class FindViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit FindViewAccessible(FindView* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  FindView* view() const;
};

// Registers the factory that gives every hit view this interface (once).
void InstallFindViewAccessibility();

}  // namespace vokra
