// The hit view and the found-sentence window run offscreen in one
// QApplication, with a settings folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <unistd.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString runtime = QDir::tempPath() + QStringLiteral("/vokra-find-tests-%1").arg(getuid());
  QDir(runtime).removeRecursively();
  QDir().mkpath(runtime + QStringLiteral("/config"));
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  qputenv("XDG_CONFIG_HOME", (runtime + QStringLiteral("/config")).toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
