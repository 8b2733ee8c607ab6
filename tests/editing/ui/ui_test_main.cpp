// The editing dialogs' tests run offscreen in one QApplication, with the
// English catalog and a settings file of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/folders.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/offscreen_session.h"
#include "text/codepage.h"

int main(int argc, char** argv) {
  vokra::test::UseOwnOffscreenSession("editing");
  QApplication application(argc, argv);
  vokra::SetProgramFolder(vokra::test::SourcePath("data"));
  vokra::LoadInterfaceLanguage("EN", [](const std::string& utf8) { return vokra::FromUtf8(utf8, vokra::CodePage::Cp1250); });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
