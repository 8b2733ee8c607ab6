// Another program for the end-to-end tests of the capture: a window whose
// one line of text is selected. It copies the selection on Ctrl+C and
// Ctrl+Insert like any Qt program; with --deaf it ignores every key, a
// program that never answers the copy keys.
// Usage: vokra-e2e-text-window [--deaf] TEXT
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DeafLine : public QLineEdit {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) return true;
    return QLineEdit::event(event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool deaf = args.removeAll(QStringLiteral("--deaf")) > 0;
  QLineEdit* line = deaf ? new DeafLine : new QLineEdit;
  line->setWindowTitle(QStringLiteral("vokra-e2e-text-window"));
  line->setText(args.value(0));
  line->resize(400, 40);
  line->move(600, 500);
  line->show();
  line->selectAll();
  return app.exec();
}
