// The application-wide key filter: key events with X key codes (set-1 scan
// code + 8) pass the remapper once and reach the focus widget remapped,
// accent keys reach it not at all; dialogs that take typed text get the
// keys unchanged; the main window's keyboard pane, settings command and
// sides; the entry editor's fields typing on their sides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>

#include "app/keyboard_filter.h"
#include "app/main_window.h"
#include "app/trainer_export_dialogs.h"
#include "app/word_type_dialog.h"
#include "editing/ui/entry_editor.h"
#include "dictionary/dict_test_set.h"
#include "keyboard/keyboard_operations.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

constexpr int kXOffset = 8;

struct Key {
  int scanCode;      // set-1; 0 for an event without one
  const char* text;  // UTF-8, what the system typed
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int qtKey = Qt::Key_unknown;
  bool autoRepeat = false;
};

// A remapper over a scratch profile with the given settings, made the
// process-wide one, and the filter installed on the application.
class RemapperFixture {
 public:
  explicit RemapperFixture(const std::string& settings) {
    std::ofstream(dir_.path() / "vokra.ini") << "[Settings]\n" << settings;
    profile_ = ProfileFile(dir_.path() / "vokra.ini");
    remapper_ = std::make_unique<KeyboardRemapper>(profile_);
    SetTheKeyboardRemapper(remapper_.get());
    qApp->installEventFilter(&filter_);
  }
  ~RemapperFixture() {
    qApp->removeEventFilter(&filter_);
    SetTheKeyboardRemapper(nullptr);
  }
  KeyboardRemapper& remapper() { return *remapper_; }

 private:
  test::ScratchDir dir_;
  ProfileFile profile_;
  std::unique_ptr<KeyboardRemapper> remapper_;
  KeyboardFilter filter_;
};

void Press(QObject* receiver, const Key& key) {
  QKeyEvent event(QEvent::KeyPress, key.qtKey, key.modifiers, key.scanCode ? key.scanCode + kXOffset : 0, 0, 0,
                  QString::fromUtf8(key.text), key.autoRepeat);
  QApplication::sendEvent(receiver, &event);
}

class KeyboardFilterTest : public testing::Test {
 protected:
  void Show() {
    edit_.show();
    edit_.activateWindow();
    edit_.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit_));
  }
  QString Type(const std::vector<Key>& keys, QObject* receiver = nullptr) {
    edit_.clear();
    for (const Key& key : keys) Press(receiver ? receiver : &edit_, key);
    return edit_.text();
  }
  QLineEdit edit_;
};

const Key kEquals{13, "="}, kPlus{13, "+", Qt::ShiftModifier}, kE{18, "e"}, kSpace{57, " "};

TEST_F(KeyboardFilterTest, CentralEuropeanTypeWithDeadKeysAndShift) {
  RemapperFixture fixture("Type=1\nPrimary=1\nSecondary=1\nQWERTY=1\n");
  Show();
  SetKeyboardSide(kPrimarySide);
  struct Case {
    std::vector<Key> keys;
    const char* expected;
  } cases[] = {
      {{{3, "2"}, {4, "3"}, {3, "@", Qt::ShiftModifier}}, "ěš2"},
      {{kEquals, kE}, "é"},
      {{kPlus, kE}, "ě"},
      {{kPlus, {18, "E", Qt::ShiftModifier}}, "Ě"},
      {{kEquals, kEquals, kE}, "é"},             // the accent key again keeps the accent
      {{kEquals, kSpace, kE}, " é"},             // a key outside the table does not use it up
      {{kEquals, kE, kE}, "ée"},                 // exactly one character takes it
      {{{43, "\\"}, kE}, "ë"},                   // backslash key: the third accent
      {{{41, "`"}, {41, "~", Qt::ShiftModifier}}, ";°"},
      {{{21, "y"}, {44, "z"}}, "yz"},            // qwerty
      {{{3, "2", Qt::AltModifier}}, "2"},        // Alt: unchanged
      {{{3, "2", Qt::GroupSwitchModifier}}, "2"},  // AltGr: the system's own character
      {{{0, "2"}, {300, "2"}}, "22"},            // no scan code, one past the byte: unchanged
      {{kEquals, {18, "e", Qt::NoModifier, Qt::Key_E, true}, {18, "e", Qt::NoModifier, Qt::Key_E, true}}, "ée"},
      {{{13, "", Qt::NoModifier, Qt::Key_Dead_Acute}, kE}, "é"},  // a dead key of the system layout
  };
  for (const Case& c : cases) EXPECT_EQ(Type(c.keys).toStdString(), c.expected) << c.expected;
}

TEST_F(KeyboardFilterTest, QwertzCyrillicAndSides) {
  RemapperFixture fixture("Type=1\nPrimary=1\nSecondary=9\nQWERTY=0\n");
  Show();
  SetKeyboardSide(kPrimarySide);
  EXPECT_EQ(Type({{21, "y"}, {44, "z"}}).toStdString(), "zy");
  SetKeyboardSide(kSecondarySide);
  EXPECT_EQ(Type({{16, "q"}, {16, "Q", Qt::ShiftModifier}, {53, "/"}, {kEquals}}).toStdString(), "йЙ.=");
}

TEST_F(KeyboardFilterTest, RemappingOffOrSuspendedLeavesKeys) {
  RemapperFixture fixture("Type=1\nPrimary=1\n");
  Show();
  SetKeyboardSide(kPrimarySide);
  {
    KeyboardRemappingSuspension suspended;
    EXPECT_FALSE(fixture.remapper().HookInstalled());
    EXPECT_EQ(Type({{3, "2"}, kEquals}).toStdString(), "2=");
  }
  EXPECT_TRUE(fixture.remapper().HookInstalled());
  EXPECT_EQ(Type({{3, "2"}}).toStdString(), "ě");

  RemapperFixture off("Type=0\n");
  EXPECT_EQ(Type({{3, "2"}}).toStdString(), "2");
}

// The dialogs that take typed text (the word-type filter, the trainer
// folder) get the keys as they are and hand remapping back when they close.
TEST_F(KeyboardFilterTest, DialogsThatTakeTypedTextTurnRemappingOff) {
  RemapperFixture fixture("Type=1\nPrimary=1\n");
  SetKeyboardSide(kPrimarySide);
  const std::function<void()> dialogs[] = {
      [] {
        std::string types;
        bool changed = false;
        WordTypeDialog::Ask(nullptr, &types, &changed);
      },
      [] {
        std::string folder = "/tmp";
        TrainerExportDialogs(nullptr).AskForFolder(folder);
      },
  };
  for (const auto& run : dialogs) {
    QString typed;
    QTimer::singleShot(0, [&typed] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      auto* box = dialog->findChild<QLineEdit*>();
      box->setFocus();
      box->clear();
      Press(box, {3, "2"});
      typed = box->text();
      static_cast<QDialog*>(dialog)->reject();
    });
    run();
    EXPECT_EQ(typed.toStdString(), "2");
    EXPECT_TRUE(fixture.remapper().HookInstalled());
  }
}

// Through the window: the key reaches the window first and the focus widget
// after it; the accent is used once, not twice.
TEST_F(KeyboardFilterTest, KeyThroughTheWindowIsRemappedOnce) {
  RemapperFixture fixture("Type=1\nPrimary=1\n");
  Show();
  SetKeyboardSide(kPrimarySide);
  EXPECT_EQ(Type({kEquals, kE, kE, {3, "2"}}, edit_.windowHandle()).toStdString(), "éeě");
}

// Moving between the entry editor's fields switches the remapper: the
// headword and the translation each type on their language's side, the type
// on the home side, the label characters on the foreign side. Czech at home
// (QWERTZ: the "y" key types z), Russian abroad (the "q" key types й).
TEST(EntryEditorKeyboardTest, EachFieldTypesOnItsSide) {
  test::ScratchDir dir;
  const std::filesystem::path savedProfile = Profile().path();
  Profile().setPath(dir.path() / "settings.ini");
  PutSwitch(Setting::ToolsClen, true);
  RemapperFixture fixture("Type=1\nPrimary=1\nSecondary=9\nQWERTY=0\n");
  const Key q{16, "q"}, y{21, "y"};
  const char* kHome = "qz";
  const char* kForeign = "йя";  // the same keys, QWERTZ places too
  struct Case {
    int direction;
    int field;
    const char* typed;  // by the keys q and y, one of them in a one-character field
  } cases[] = {
      {0, EditorFields::Headword, kForeign}, {0, EditorFields::Translation, kHome},
      {0, EditorFields::Type, "q"},          {0, EditorFields::Label1, "й"},
      {0, EditorFields::Label3, "й"},        {1, EditorFields::Headword, kHome},
      {1, EditorFields::Translation, kForeign}, {1, EditorFields::Type, "q"},
      {1, EditorFields::Label2, "й"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", field " << c.field);
    EntryEditorSetup setup;
    setup.direction = c.direction;
    setup.hasLabel = true;
    setup.languageNumber = 4;  // Russian
    EntryEditor editor(setup);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Start from the side the field does not type on, so that only its focus
    // can bring the right one.
    QLineEdit* field = editor.Field(c.field);
    const bool home = std::string(c.typed).front() == 'q';
    editor.Field(c.field == EditorFields::Headword ? EditorFields::Translation : EditorFields::Headword)->setFocus();
    SetKeyboardSide(home ? kSecondarySide : kPrimarySide);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->clear();
    for (const Key& key : {q, y}) Press(field, key);
    EXPECT_EQ(field->text().toStdString(), c.typed);
    editor.reject();
  }
  Profile().setPath(savedProfile);
}

class MainWindowKeyboardTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    setenv("VOKRADIR", dir_.path().c_str(), 1);
    test::SetShape german;
    german.name = "DECZ";
    for (const test::SetShape& shape : {test::SetShape{}, german}) {
      const std::string path = test::CreateSet(dir_.path(), shape);
      CDictEngine writer;
      ASSERT_TRUE(writer.OpenSet(shape.name.substr(0, 2), path, 0, 0));
      ASSERT_GT(test::AddPair(writer, "dog", "pes", "n"), 0);
    }
    Profile().WriteProfileInt("Settings", "Type", 1);
    remapper_ = std::make_unique<KeyboardRemapper>(Profile());
    SetTheKeyboardRemapper(remapper_.get());
    qApp->installEventFilter(&filter_);
    MainWindowStart start;
    start.languageCode = "EN";
    window_ = std::make_unique<MainWindow>(engine_, start);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Started();
  }
  void TearDown() override {
    window_.reset();
    qApp->removeEventFilter(&filter_);
    SetTheKeyboardRemapper(nullptr);
    unsetenv("VOKRADIR");
  }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
  std::unique_ptr<KeyboardRemapper> remapper_;
  KeyboardFilter filter_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowKeyboardTest, SidesFollowDictionaryAndDirection) {
  EXPECT_EQ(SideLanguage(true), 0);   // Czech at home
  EXPECT_EQ(SideLanguage(false), 2);  // English
  EXPECT_EQ(KeyboardSide(), kSecondarySide);
  window_->SwitchDictionary("DE");
  EXPECT_EQ(SideLanguage(false), 3);
  EXPECT_EQ(remapper_->EffectiveType(kSecondarySide), 5);  // German
  window_->SetDirection(1);
  EXPECT_EQ(KeyboardSide(), kPrimarySide);
}

TEST_F(MainWindowKeyboardTest, TypingIntoTheInputBoxAndThePane) {
  QLineEdit* input = window_->input();
  input->setFocus();
  input->clear();
  window_->SwitchDictionary("DE");
  input->clear();
  // German on the foreign side: the "[" key types u-umlaut, ";" o-umlaut.
  for (const Key& key : {Key{26, "["}, Key{39, ";"}, Key{12, "-"}}) Press(input, key);
  EXPECT_EQ(input->text().toStdString(), "üöß");

  const auto* pane = window_->findChild<QLabel*>(QStringLiteral("keyboardState"));
  ASSERT_NE(pane, nullptr);
  const QString remapping = QString::fromUtf8(MessageString(5).c_str());
  EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text() == remapping; }, test::kPatienceMs))  // the input poll
      << pane->text().toStdString();
  window_->commands().UpdateStates();
  EXPECT_TRUE(window_->commands().Action(CommandId::KeyboardSettings)->isEnabled());
}

}  // namespace
}  // namespace vokra
