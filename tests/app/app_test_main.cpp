// Widget tests run offscreen in one QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString runtime = QDir::tempPath() + QStringLiteral("/vokra-app-tests-%1").arg(getuid());
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  // The user's own settings and search paths (MOSKETA.INI) stay out of the
  // tests: each test names its dictionary folder in VOKRADIR.
  const QString config = runtime + QStringLiteral("/config");
  QDir(config).removeRecursively();
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
