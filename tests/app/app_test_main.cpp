// Widget tests run offscreen in one QApplication. Each test names its
// dictionary folder in VOKRADIR.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/offscreen_session.h"

int main(int argc, char** argv) {
  vokra::test::UseOwnOffscreenSession("app");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
