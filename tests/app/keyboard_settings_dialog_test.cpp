// The keyboard settings dialog and the layout-assignment dialog with their
// widgets: what opens, what is shown and enabled, what OK stores; the
// script fonts from the settings file; the picture against a reference.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "keyboard/keyboard_operations.h"
#include "keyboard/ui/keyboard_settings_dialog.h"
#include "keyboard/ui/layout_assignment_dialog.h"
#include "keyboard/ui/script_fonts.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "keyboard/fake_system_layouts.h"

namespace vokra {
namespace {

constexpr const char* kFonts = "[Fonts]\nCzech=DejaVu Sans\nSpecial=DejaVu Sans\nRussian=DejaVu Sans\n";

class KeyboardDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  }
  KeyboardRemapper& Remapper(const std::string& settings, SystemLayouts* layouts = nullptr) {
    std::ofstream(dir_ / "vokra.ini") << "[Settings]\n" << settings << kFonts;
    profile_ = ProfileFile(dir_ / "vokra.ini");
    remapper_ = std::make_unique<KeyboardRemapper>(profile_, layouts);
    return *remapper_;
  }
  template <typename W>
  static W* Control(QWidget& dialog, int id) {
    return dialog.findChild<W*>(QStringLiteral("control%1").arg(id));
  }

  test::ScratchDir dir_;
  ProfileFile profile_;
  std::unique_ptr<KeyboardRemapper> remapper_;
};

TEST_F(KeyboardDialogTest, OpensWithTheStoredValuesAndLabelsBothRows) {
  KeyboardSettingsDialog dialog(Remapper("Type=1\nSystem=0\nQWERTY=1\nQWERTYS=0\nPrimary=2\nSecondary=8\n"),
                                profile_);
  EXPECT_TRUE(Control<QCheckBox>(dialog, 1103)->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 1109)->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(dialog, 1108)->isChecked());  // derived: remapping without system layouts
  EXPECT_TRUE(Control<QCheckBox>(dialog, 1106)->isChecked());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 1107)->isChecked());
  EXPECT_EQ(Control<QComboBox>(dialog, 1005)->currentIndex(), 2);
  EXPECT_EQ(Control<QComboBox>(dialog, 1006)->currentIndex(), 8);
  EXPECT_EQ(Control<QComboBox>(dialog, 1006)->count(), 10);
  EXPECT_EQ(Control<QPushButton>(dialog, 1007)->text(), QString::fromUtf8(" \\&&"));  // row A, Cyrillic
  EXPECT_EQ(Control<QPushButton>(dialog, 1052)->text(), QString::fromUtf8(" +1"));    // row B, Czech
  EXPECT_EQ(Control<QPushButton>(dialog, 1063)->text(), QString::fromUtf8(" ´ˇ"));
  EXPECT_FALSE(Control<QPushButton>(dialog, 157)->isEnabled());

  // Layers: row B shows its accent layer; row A (Cyrillic) has none.
  QTest::mouseClick(Control<QPushButton>(dialog, 1101), Qt::LeftButton);
  EXPECT_EQ(Control<QPushButton>(dialog, 1064)->text(), QString::fromUtf8(" qQ"));  // layer 1 of type 2 keeps q
  EXPECT_EQ(Control<QPushButton>(dialog, 1066)->text(), QString::fromUtf8(" éÉ"));
  QTest::mouseClick(Control<QPushButton>(dialog, 1098), Qt::LeftButton);
  EXPECT_EQ(dialog.form().Layer(KeyRow::A), 0);
}

TEST_F(KeyboardDialogTest, ControlsFollowTheCheckBoxesAndTypes) {
  KeyboardSettingsDialog dialog(Remapper("Type=1\nPrimary=1\nSecondary=5\n"), profile_);
  dialog.show();
  auto rowAShown = [&] { return Control<QPushButton>(dialog, 1007)->isVisible(); };
  EXPECT_TRUE(rowAShown());
  EXPECT_FALSE(Control<QLabel>(dialog, 1105)->isVisible());
  // Type 4 on row A: its keys go, its text comes, its layer buttons are off.
  Control<QComboBox>(dialog, 1006)->setCurrentIndex(4);
  emit Control<QComboBox>(dialog, 1006)->activated(4);
  EXPECT_FALSE(rowAShown());
  EXPECT_TRUE(Control<QLabel>(dialog, 1105)->isVisible());
  EXPECT_FALSE(Control<QPushButton>(dialog, 1097)->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(dialog, 1052)->isVisible());

  Control<QCheckBox>(dialog, 1109)->setChecked(true);  // system layouts
  EXPECT_TRUE(Control<QPushButton>(dialog, 157)->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 1108)->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 1108)->isChecked());

  Control<QCheckBox>(dialog, 1103)->setChecked(false);  // remapping off
  EXPECT_FALSE(Control<QComboBox>(dialog, 1005)->isVisible());
  EXPECT_FALSE(Control<QCheckBox>(dialog, 1106)->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(dialog, 1052)->isVisible());
  EXPECT_TRUE(Control<QLabel>(dialog, 1104)->isVisible());

  dialog.accept();
  EXPECT_EQ(remapper_->settings().type, 0);
  EXPECT_EQ(remapper_->settings().system, 1);
  EXPECT_EQ(remapper_->settings().secondary, 4);
}

TEST_F(KeyboardDialogTest, OkAppliesAndSavesQwertzShowsTheExchange) {
  KeyboardRemapper& remapper = Remapper("Type=1\nPrimary=1\nQWERTY=1\n");
  KeyboardSettingsDialog dialog(remapper, profile_);
  EXPECT_EQ(Control<QPushButton>(dialog, 1052 + 17)->text(), QString::fromUtf8(" yY"));
  Control<QCheckBox>(dialog, 1106)->setChecked(false);
  EXPECT_EQ(Control<QPushButton>(dialog, 1052 + 17)->text(), QString::fromUtf8(" zZ"));
  dialog.accept();
  EXPECT_EQ(remapper.settings().qwerty, 0);
  EXPECT_TRUE(remapper.SaveSettings());
  EXPECT_EQ(profile_.GetProfileInt("Settings", "QWERTY", 9), 0);
}

TEST_F(KeyboardDialogTest, ScriptFontsFromTheSettingsFileBrokenNamesIncluded) {
  std::ofstream(dir_ / "fonts.ini") << "[Fonts]\nCzech=" << std::string(80, 'X') << "\nSpecial=Dej\x01vu\n";
  const ProfileFile fonts(dir_ / "fonts.ini");
  EXPECT_EQ(ScriptFontFace(fonts, "Czech"), std::string(31, 'X'));
  EXPECT_EQ(ScriptFontFace(fonts, "Special"), "Dej");
  EXPECT_EQ(ScriptFontFace(fonts, "Russian"), "Arial");
  const ScriptFonts made(fonts);
  EXPECT_EQ(made.Of(ScriptGroup::Cyrillic).family(), QStringLiteral("Arial"));
  EXPECT_EQ(made.Of(ScriptGroup::CentralEuropean).pixelSize(), 13);
  EXPECT_TRUE(made.Of(ScriptGroup::Western).bold());
}

TEST_F(KeyboardDialogTest, LayoutAssignmentChoosesStoresAndHandsOver) {
  test::FakeSystemLayouts layouts({test::Layout(0x0409), test::Layout(0x0405, 1), test::Layout(0x0407, 2),
                                   test::Layout(0x0439, 3)});
  KeyboardRemapper& remapper = Remapper("Type=1\nSystem=1\n", &layouts);
  LayoutAssignmentDialog dialog(remapper, profile_);
  ASSERT_EQ(dialog.layouts()->count(), 4);
  EXPECT_EQ(dialog.layouts()->item(1)->text(), QStringLiteral("Czech"));
  EXPECT_EQ(dialog.layouts()->item(3)->text(), QStringLiteral("439"));  // not a known language
  // Languages by name, as the catalog gives them.
  EXPECT_EQ(dialog.languages()->item(0)->text(), QStringLiteral("Czech"));
  EXPECT_EQ(dialog.languages()->item(2)->text(), QStringLiteral("German"));
  dialog.layouts()->setCurrentRow(1);
  EXPECT_EQ(dialog.caption(), QStringLiteral("For Czech use the layout Czech"));
  dialog.languages()->setCurrentRow(2);  // DE
  dialog.layouts()->setCurrentRow(2);
  dialog.accept();
  EXPECT_EQ(profile_.GetProfileInt(MessageString(32798), "CZ", 0), 0x0405);
  EXPECT_EQ(profile_.GetProfileInt(MessageString(32798), "DE", 0), 0x0407);
  EXPECT_EQ(remapper.layoutAssignments().IdForLanguage(3), 0x0407);
}

// The dialog as drawn, against a picture kept with the tests; a few pixels
// may differ between font renderers. VOKRA_UPDATE_REFERENCE=1 writes it anew.
TEST_F(KeyboardDialogTest, PictureMatchesTheReference) {
  KeyboardSettingsDialog dialog(Remapper("Type=1\nPrimary=1\nSecondary=5\nQWERTY=1\nQWERTYS=1\n"), profile_);
  dialog.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  dialog.resize(dialog.sizeHint());
  dialog.show();
  QTest::qWait(50);
  const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const std::string reference = test::SourcePath("tests/app/data/keyboard_settings.png").string();
  if (std::getenv("VOKRA_UPDATE_REFERENCE")) {
    ASSERT_TRUE(shot.save(QString::fromStdString(reference)));
  }
  QImage expected(QString::fromStdString(reference));
  ASSERT_FALSE(expected.isNull()) << reference;
  expected = expected.convertToFormat(QImage::Format_RGB32);
  ASSERT_LE(std::abs(shot.width() - expected.width()), 8);
  ASSERT_LE(std::abs(shot.height() - expected.height()), 8);
  long differing = 0;
  const int width = std::min(shot.width(), expected.width()), height = std::min(shot.height(), expected.height());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QRgb a = shot.pixel(x, y), b = expected.pixel(x, y);
      if (std::abs(qGray(a) - qGray(b)) > 48) ++differing;
    }
  EXPECT_LT(differing, width * height / 50) << differing << " of " << width * height << " pixels differ";
}

TEST(ScreenshotTest, KeyboardSettingsOfThreeScripts) {
  const char* out = std::getenv("VOKRA_SCREENSHOTS");
  if (!out) GTEST_SKIP() << "VOKRA_SCREENSHOTS not set";
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  test::ScratchDir dir;
  std::filesystem::create_directories(out);
  // Row A shows the foreign side: Central European, Western, Cyrillic.
  for (const auto& [name, secondary] : {std::pair{"central-european", 3}, std::pair{"western", 6},
                                        std::pair{"cyrillic", 9}}) {
    std::ofstream(dir / "vokra.ini") << "[Settings]\nType=1\nPrimary=1\nQWERTY=0\nSecondary=" << secondary << "\n"
                                     << kFonts;
    ProfileFile profile(dir / "vokra.ini");
    KeyboardRemapper remapper(profile);
    KeyboardSettingsDialog dialog(remapper, profile);
    dialog.show();
    QTest::qWait(50);
    ASSERT_TRUE(dialog.grab().save(QStringLiteral("%1/keyboard-settings-%2.png").arg(out, name)));
  }
}

}  // namespace
}  // namespace vokra
