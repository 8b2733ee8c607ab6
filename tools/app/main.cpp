// vokra: the desktop dictionary.
#include <QApplication>
#include <string>
#include <vector>

#include "app/app_startup.h"
#include "dictionary/set/dict_engine.h"

int main(int argc, char** argv) {
  vokra::CDictEngine engine;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vokra"));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  vokra::VokraApp app(engine);
  if (!app.InitInstance(arguments)) return 0;
  return QApplication::exec();
}
