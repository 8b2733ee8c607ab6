// The editing dialogs' tests run offscreen in one QApplication, with the
// English catalog and a settings file of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "text/codepage.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString runtime = QDir::tempPath() + QStringLiteral("/vokra-editing-tests-%1").arg(getuid());
  QDir(runtime).removeRecursively();
  QDir().mkpath(runtime + QStringLiteral("/config"));
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  qputenv("XDG_CONFIG_HOME", (runtime + QStringLiteral("/config")).toUtf8());
  QApplication application(argc, argv);
  vokra::SetProgramFolder(vokra::test::SourcePath("data"));
  vokra::LoadInterfaceLanguage("EN", [](const std::string& utf8) { return vokra::FromUtf8(utf8, vokra::CodePage::Cp1250); });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
