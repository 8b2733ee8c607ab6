#pragma once
// Widget tests run offscreen, with a runtime folder and an empty settings
// folder of their own: the user's settings and search paths never reach them.
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace vokra::test {

// Call before the QApplication is made; `name` tells the test programs'
// folders apart.
inline void UseOwnOffscreenSession(const char* name) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString runtime = QDir::tempPath() + QStringLiteral("/vokra-%1-tests-%2").arg(QLatin1String(name)).arg(getuid());
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  const QString config = runtime + QStringLiteral("/config");
  QDir(config).removeRecursively();
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
}

}  // namespace vokra::test
