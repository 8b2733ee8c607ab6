// The real vokra binary, offscreen: a second start hands over to the running
// instance and ends; with several instances allowed it stays.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <fstream>

#include "app/restart_handover.h"
#include "platform/profile.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

class AppProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "Verbatix");
    std::filesystem::create_directories(dir_ / "runtime");
    std::filesystem::permissions(dir_ / "runtime", std::filesystem::perms::owner_all);
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.path().string()));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((dir_ / "runtime").string()));
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment_.insert(QStringLiteral("VOKRADIR"), QString::fromStdString(dir_.path().string()));
    // The restart socket lives in the runtime folder: probe the one the children use.
    savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", (dir_ / "runtime").string().c_str());
  }
  void TearDown() override {
    qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    for (QProcess* process : {&first_, &second_}) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
  }

  void Start(QProcess& process) {
    process.setProcessEnvironment(environment_);
    process.start(QStringLiteral(VOKRA_APP_PATH), {QStringLiteral("-lA")});
    ASSERT_TRUE(process.waitForStarted(test::kPatienceMs));
  }
  // Waits until the first instance listens for later starts.
  bool WaitForListener() {
    for (int i = 0; i < test::kPatienceMs / 100; ++i) {
      if (RestartListenerAnswers()) return true;
      QTest::qWait(100);
    }
    return false;
  }
  ProfileFile Ini() const { return ProfileFile(dir_ / "Verbatix" / "vokra.INI"); }

  test::ScratchDir dir_;
  QProcessEnvironment environment_;
  QByteArray savedRuntime_;
  QProcess first_, second_;
};

TEST_F(AppProcessTest, SecondStartHandsOverAndEnds) {
  Start(first_);
  ASSERT_TRUE(WaitForListener());
  Start(second_);
  ASSERT_TRUE(second_.waitForFinished(test::kPatienceMs));
  EXPECT_EQ(second_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second_.exitCode(), 0);
  EXPECT_EQ(Ini().GetProfileInt("Options", "Restart", 0), 1);
  EXPECT_EQ(first_.state(), QProcess::Running);
}

TEST_F(AppProcessTest, SeveralInstancesWhenAllowed) {
  {
    std::ofstream ini(dir_ / "Verbatix" / "vokra.INI");
    ini << "[Options]\nAllowSeveral=1\n";
  }
  Start(first_);
  ASSERT_TRUE(WaitForListener());
  Start(second_);
  EXPECT_FALSE(second_.waitForFinished(1500));
  EXPECT_EQ(second_.state(), QProcess::Running);
}

}  // namespace
}  // namespace vokra
