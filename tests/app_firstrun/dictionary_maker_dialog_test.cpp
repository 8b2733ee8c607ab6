#include "app_firstrun/dictionary_maker_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <fstream>

#include "support/fixtures.h"

namespace vokra::app {
namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "dictionary_maker_dialog_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// A stand-in maker: a shell script with the given body.
QString FakeMaker(const test::ScratchDir& dir, const std::string& body) {
  const auto path = dir / "vokra-make";
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
  return QString::fromStdString(path.string());
}

TEST(MakerProgress, ReadsTheThreeKindsOfLineAndNothingElse) {
  MakerProgress progress;
  EXPECT_TRUE(ReadMakerLine("step\t2\t4\twriting ENCZ set\n", &progress));
  EXPECT_EQ(progress.PerMille(), 250);
  EXPECT_TRUE(ReadMakerLine("progress\t50\t100", &progress));
  EXPECT_EQ(progress.PerMille(), 375);
  EXPECT_TRUE(ReadMakerLine("done\t150 pairs written", &progress));
  EXPECT_EQ(progress.PerMille(), 500);
  EXPECT_TRUE(ReadMakerLine("step\t4\t4\tlast", &progress));
  EXPECT_TRUE(ReadMakerLine("progress\t9\t0", &progress));  // size unknown
  EXPECT_EQ(progress.PerMille(), 750);

  const MakerProgress before = progress;
  for (const char* line : {"", "vokra-make: missing x", "step\t5\t4\tpast the count", "step\t0\t4\tx",
                           "step\tx\t4\ty", "progress\t-1\t10", "progress\t1", "progress\t1\tz\t3"}) {
    EXPECT_FALSE(ReadMakerLine(line, &progress)) << line;
    EXPECT_EQ(progress.step, before.step);
    EXPECT_EQ(progress.done, before.done);
  }
}

TEST(DictionaryMakerDialog, FollowsTheMakerToItsEnd) {
  App();
  test::ScratchDir dir;
  const QString maker = FakeMaker(dir,
      "[ \"$1\" = --out ] && [ \"$3\" = --progress-lines ] || exit 9\n"
      "printf 'step\\t1\\t2\\treading\\nprogress\\t0\\t0\\ndone\\tread\\n'\n"
      "printf 'step\\t2\\t2\\twriting\\nprogress\\t5\\t10\\n'\n"
      "touch \"$2/ENCZ.DBF\"\n"
      "printf 'progress\\t10\\t10\\ndone\\twritten\\n'\n");
  const QString folder = QString::fromStdString(dir.path().string());
  EXPECT_FALSE(HasDictionaryData(folder));
  DictionaryMakerDialog dialog({"Vokra", "Step %1 of %2", "", "Cancel"});
  EXPECT_TRUE(dialog.Run(maker, folder));
  EXPECT_EQ(dialog.progress().step, 2);
  EXPECT_EQ(dialog.progress().PerMille(), 1000);
  EXPECT_TRUE(HasDictionaryData(folder));
}

TEST(DictionaryMakerDialog, AFailingMissingOrCanceledMakerIsNoSuccess) {
  App();
  test::ScratchDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  {
    DictionaryMakerDialog dialog({"Vokra", "Step %1 of %2", "", "Cancel"});
    EXPECT_FALSE(dialog.Run(FakeMaker(dir, "echo 'vokra-make: missing /usr/share/x' >&2\nexit 2\n"), folder));
    EXPECT_EQ(dialog.lastError(), "vokra-make: missing /usr/share/x");
  }
  {
    DictionaryMakerDialog dialog({"Vokra", "", "", "Cancel"});
    EXPECT_FALSE(dialog.Run(QString::fromStdString((dir / "absent").string()), folder));
    EXPECT_FALSE(dialog.Run(QString(), folder));
  }
  {
    DictionaryMakerDialog dialog({"Vokra", "", "", "Cancel"});
    QTimer::singleShot(300, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_FALSE(dialog.Run(FakeMaker(dir, "printf 'step\\t1\\t1\\tx\\n'\nexec sleep 30\n"), folder));
  }
}

}  // namespace
}  // namespace vokra::app
