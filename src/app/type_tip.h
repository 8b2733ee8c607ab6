#pragma once
// The type tip: while the pointer rests on a row of the word list's type
// column, a small window 20 pixels below it explains the row's type code
// (the first of message strings 148..181 starting with the type's first
// character). The window asks every 200 ms where the pointer is.
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

class QLabel;
class QPoint;
class QWidget;

namespace vokra {

class WordListModel;
class WordListView;

// The explanation of a type code (upper-cased type, as stored); empty when
// no explanation starts with its first character.
QString TypeExplanation(const std::string& type);

class TypeTip : public QObject {
 public:
  TypeTip(WordListView* list, const WordListModel& model, QWidget* owner);

  void Start();
  void Stop();
  // One look at the pointer, at `global` screen coordinates.
  void Follow(const QPoint& global);

  bool IsShown() const;
  QString Text() const;
  QWidget* window() const;

 private:
  void Hide();

  WordListView* list_;
  const WordListModel& model_;
  QLabel* tip_;
  QTimer timer_;
  int row_ = -1;
  std::string type_;
};

}  // namespace vokra
