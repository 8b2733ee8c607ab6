#include "app/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace vokra {

QString Msg(int number) { return CatalogText(number); }

namespace {

// "#123" -> message string 123; any other text stays.
bool CatalogText(const QString& text, QString* replaced) {
  if (text.size() < 2 || text[0] != QLatin1Char('#')) return false;
  bool ok = false;
  const int number = text.mid(1).toInt(&ok);
  if (!ok) return false;
  *replaced = Msg(number);
  return true;
}

template <typename Get, typename Set>
void Replace(Get get, Set set) {
  QString text;
  if (CatalogText(get(), &text)) set(text);
}

}  // namespace

void ApplyCatalogTexts(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    Replace([w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
    Replace([w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
    Replace([w] { return w->accessibleName(); }, [w](const QString& t) { w->setAccessibleName(t); });
    if (auto* label = qobject_cast<QLabel*>(w))
      Replace([label] { return label->text(); }, [label](const QString& t) { label->setText(t); });
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      Replace([button] { return button->text(); }, [button](const QString& t) { button->setText(t); });
    if (auto* box = qobject_cast<QGroupBox*>(w))
      Replace([box] { return box->title(); }, [box](const QString& t) { box->setTitle(t); });
    for (QAction* action : w->actions())
      Replace([action] { return action->text(); }, [action](const QString& t) { action->setText(t); });
  }
}

}  // namespace vokra
