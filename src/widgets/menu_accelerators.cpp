#include "widgets/menu_accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QSet>

namespace vokra {
namespace {

// The letter a text marks with "&" (not "&&"), or a null character.
QChar MarkedLetter(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// The letters and digits of a text that may mark it, lower-cased, best
// first: the first ones of its words, then the others.
QList<QChar> Candidates(const QString& text) {
  QList<QChar> candidates;
  for (bool wordStarts : {true, false}) {
    for (int i = 0; i < text.size(); ++i) {
      if (!text[i].isLetterOrNumber()) continue;
      const bool start = i == 0 || !text[i - 1].isLetterOrNumber();
      if (start == wordStarts && !candidates.contains(text[i].toLower())) candidates.append(text[i].toLower());
    }
  }
  return candidates;
}

// Letters for the items of one menu: each item its own, as many items as
// the texts allow (a matching of items to letters: an item whose letters
// are taken may move an earlier item to that one's next letter).
class LetterMatching {
 public:
  explicit LetterMatching(const QList<QList<QChar>>& candidates) : candidates_(candidates) {}

  void Reserve(QChar letter) { owner_.insert(letter, -1); }
  bool Place(int item) {
    QSet<QChar> tried;
    return Augment(item, tried);
  }
  QHash<int, QChar> Letters() const {
    QHash<int, QChar> letters;
    for (auto it = owner_.cbegin(); it != owner_.cend(); ++it)
      if (it.value() >= 0) letters.insert(it.value(), it.key());
    return letters;
  }

 private:
  bool Augment(int item, QSet<QChar>& tried) {
    for (QChar letter : candidates_[item]) {
      if (tried.contains(letter)) continue;
      tried.insert(letter);
      const auto owner = owner_.constFind(letter);
      if (owner == owner_.cend() || (owner.value() >= 0 && Augment(owner.value(), tried))) {
        owner_.insert(letter, item);
        return true;
      }
    }
    return false;
  }

  const QList<QList<QChar>>& candidates_;
  QHash<QChar, int> owner_;  // -1: a letter a text already marks
};

void Mark(const QList<QAction*>& actions) {
  QList<QList<QChar>> candidates;
  for (QAction* action : actions) candidates.append(Candidates(action->text()));
  LetterMatching matching(candidates);
  for (QAction* action : actions)
    if (const QChar letter = MarkedLetter(action->text()); !letter.isNull()) matching.Reserve(letter);
  for (int i = 0; i < actions.size(); ++i)
    if (!actions[i]->isSeparator() && MarkedLetter(actions[i]->text()).isNull()) matching.Place(i);
  const QHash<int, QChar> letters = matching.Letters();
  for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
    // The text is in menu form already: a "&" of its own is written "&&".
    const QString text = actions[it.key()]->text();
    int at = -1;
    for (int i = 0; i < text.size() && at < 0; ++i)  // where a word starts with it, else anywhere
      if (text[i].toLower() == it.value() && (i == 0 || !text[i - 1].isLetterOrNumber())) at = i;
    for (int i = 0; i < text.size() && at < 0; ++i)
      if (text[i].toLower() == it.value()) at = i;
    if (at >= 0) actions[it.key()]->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
  }
}

}  // namespace

void AssignAccelerators(QMenu* menu) {
  Mark(menu->actions());
  for (QAction* action : menu->actions())
    if (action->menu()) AssignAccelerators(action->menu());
}

void AssignAccelerators(QMenuBar* bar) {
  Mark(bar->actions());
  for (QAction* action : bar->actions())
    if (action->menu()) AssignAccelerators(action->menu());
}

}  // namespace vokra
