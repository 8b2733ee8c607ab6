// The hit view and the found-sentence window run offscreen in one
// QApplication, with a settings folder of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/offscreen_session.h"

int main(int argc, char** argv) {
  vokra::test::UseOwnOffscreenSession("find");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
