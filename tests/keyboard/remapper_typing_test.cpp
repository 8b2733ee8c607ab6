// Typing through the remapper: accent keys, the accent countdown over the
// two passes of each message, modifiers, sides and arrangements.
#include <gtest/gtest.h>

#include "keyboard_test_support.h"
#include "text/codepage.h"

namespace vokra {
namespace {

using test::KeyboardProfile;
using test::Stroke;

Stroke Key(int scan, uint8_t typed = 0x7F) { return {scan, typed}; }
Stroke Shifted(int scan, uint8_t typed = 0x7F) { return {scan, typed, {true, false, false}}; }
Stroke With(int scan, KeyModifiers modifiers) { return {scan, 0x7F, modifiers}; }

// A remapper without a settings file, remapping the primary side with a type.
std::unique_ptr<KeyboardRemapper> RemapperOfType(ProfileFile& noFile, int type, bool qwerty = true) {
  auto remapper = std::make_unique<KeyboardRemapper>(noFile);
  remapper->ApplyChoices({.remapping = true, .qwerty = qwerty, .qwertys = qwerty, .primary = type});
  return remapper;
}

std::string TypeUtf8(KeyboardRemapper& remapper, const std::vector<Stroke>& strokes, int passes = 2) {
  return ToUtf8(test::TypeText(remapper, strokes, passes), remapper.ActiveCodePage());
}

struct TypingCase {
  const char* name;
  std::vector<Stroke> strokes;
  int passes;
  const char* expected;
};

TEST(RemapperTyping, AccentKeysOnTypeOne) {
  const TypingCase cases[] = {
      {"acute from the key left of Backspace", {Key(13, '='), Key(18, 'e')}, 2, "é"},
      {"caron with Shift on the accent key", {Shifted(13, '+'), Key(18, 'e')}, 2, "ě"},
      {"capital after the accent", {Key(13), Shifted(18)}, 2, "É"},
      {"accent key twice stays an accent", {Key(13), Key(13), Key(18)}, 2, "é"},
      {"exactly one character takes the accent", {Key(13), Key(18), Key(18)}, 2, "ée"},
      {"a space keeps the accent", {Key(13), Key(57, ' '), Key(18)}, 2, " é"},
      {"a key without an entry keeps the accent", {Key(13), Key(1, 0x1B), Key(18)}, 2, "\x1bé"},
      {"the accent key left of Enter", {Key(43, '\\'), Key(18), Key(22)}, 2, "ëu"},
      {"Shift on the key left of Enter", {Shifted(43, '|')}, 2, "'"},
      {"key left of 1", {Key(41), Shifted(41)}, 2, ";°"},
      {"key left of 1 after an accent", {Key(13), Key(41), Key(41)}, 2, "`;"},
      {"one pass per message: the accent lasts two", {Key(13), Key(18), Key(18), Key(18)}, 1, "éée"},
  };
  for (const auto& c : cases) {
    ProfileFile noFile;
    auto remapper = RemapperOfType(noFile, 1);
    EXPECT_EQ(TypeUtf8(*remapper, c.strokes, c.passes), c.expected) << c.name;
  }
}

TEST(RemapperTyping, EveryPassOfAMessageGivesTheSameCharacter) {
  ProfileFile noFile;
  auto remapper = RemapperOfType(noFile, 1);
  for (const Stroke& stroke : {Key(13), Key(18), Shifted(13), Shifted(19), Key(43), Key(24), Key(3)}) {
    EXPECT_TRUE(test::TypeChar(*remapper, stroke).passesAgree) << stroke.scanCode;
  }
}

TEST(RemapperTyping, OneShotAccentLengthForSinglePassLoops) {
  ProfileFile noFile;
  auto remapper = RemapperOfType(noFile, 1);
  remapper->ResetKeyboardState(true);
  EXPECT_EQ(TypeUtf8(*remapper, {Key(13), Key(18), Key(18)}, 1), "ée");
  remapper->ResetKeyboardState(false);
  EXPECT_EQ(TypeUtf8(*remapper, {Key(13), Key(18), Key(18)}, 2), "ée");
}

TEST(RemapperTyping, ModifiersAndKeyFlags) {
  struct Case {
    const char* name;
    KeyModifiers modifiers;
    int64_t flags;
    bool remapped;
  } cases[] = {
      {"plain", {}, 0, true},
      {"Shift", {true, false, false}, 0, true},
      {"Ctrl", {false, true, false}, 0, false},
      {"Ctrl+Shift", {true, true, false}, 0, true},
      {"Alt", {false, false, true}, 0, false},
      {"Ctrl+Alt", {false, true, true}, 0, false},
      {"Shift+Alt", {true, false, true}, 0, false},
      {"extended key", {}, kExtendedKeyFlag, false},
      {"Alt context", {}, kAltContextFlag, false},
  };
  ProfileFile noFile;
  auto remapper = RemapperOfType(noFile, 1);
  for (const auto& c : cases) {
    KeyMessage message{kWmChar, 0x7F, KeyLParam(3) | c.flags};
    remapper->HookMessage(kHookAction, true, message, c.modifiers);
    const uint64_t layoutChar = c.modifiers.shift ? '2' : 0xEC;  // e-caron
    EXPECT_EQ(message.wParam, c.remapped ? layoutChar : 0x7F) << c.name;
  }
}

TEST(RemapperTyping, PassedCombinationsKeepTheAccent) {
  ProfileFile noFile;
  auto remapper = RemapperOfType(noFile, 1);
  EXPECT_EQ(TypeUtf8(*remapper, {Key(13), With(18, {false, true, false}), With(18, {false, false, true}),
                                 Key(60), Key(18)}),
            "\x7f\x7f\x7fé");
}

TEST(RemapperTyping, TypeFourAndUnknownTypesAreNotApplied) {
  for (int type : {4, 0}) {
    ProfileFile noFile;
    auto remapper = RemapperOfType(noFile, type);
    remapper->SetSideLanguage(true, 99);  // type 0 then has no layout
    EXPECT_EQ(test::TypeText(*remapper, {Key(16), Key(13), Key(18)}), "\x7f\x7f\x7f") << type;
  }
}

TEST(RemapperTyping, SecondarySideOfRussian) {
  {
    KeyboardProfile file({{"Type", 1}, {"SecLang", 4}});
    KeyboardRemapper remapper(file.profile());
    remapper.SetKeyboardSide(kSecondarySide);
    EXPECT_EQ(remapper.EffectiveType(kSecondarySide), 8);
    // QWERTYS is 0 in the file: y and z (here ы and з) are exchanged.
    EXPECT_EQ(TypeUtf8(remapper, {Key(16), Key(17), Shifted(17), Key(41), Key(21)}), "+юЮёз");
  }
  {
    KeyboardProfile file({{"Type", 1}, {"SecLang", 4}, {"Secondary", 9}});
    KeyboardRemapper remapper(file.profile());
    remapper.SetKeyboardSide(kSecondarySide);
    EXPECT_EQ(TypeUtf8(remapper, {Key(16), Key(17), Shifted(17), Key(41)}), "йцЦё");
    remapper.SetKeyboardSide(kPrimarySide);  // Czech keeps the Czech layout
    EXPECT_EQ(TypeUtf8(remapper, {Key(3)}), "ě");
  }
}

TEST(RemapperTyping, ArrangementFlagsExchangeYAndZ) {
  struct Case {
    int type;
    int qwerty;
    int qwertys;
    const char* keys21and44;
  } cases[] = {
      {1, 1, 0, "yz"}, {1, 0, 1, "zy"}, {3, 0, 0, "zy"}, {5, 1, 0, "zy"},
      {5, 0, 1, "yz"}, {7, 0, 1, "yz"}, {9, 1, 0, "яН"}, {9, 0, 1, "нЯ"},
  };
  for (const auto& c : cases) {
    ProfileFile noFile;
    KeyboardRemapper remapper(noFile);
    remapper.ApplyChoices({.remapping = true, .qwerty = c.qwerty != 0, .qwertys = c.qwertys != 0, .primary = c.type});
    const std::vector<Stroke> keys = {Key(21), c.type == 9 ? Shifted(44) : Key(44)};
    EXPECT_EQ(TypeUtf8(remapper, keys), c.keys21and44) << "type " << c.type << " QWERTY " << c.qwerty;
  }
}

TEST(RemapperTyping, ASideChangeEndsTheAccent) {
  ProfileFile noFile;
  auto remapper = RemapperOfType(noFile, 1);
  test::TypeChar(*remapper, Key(13));
  ASSERT_EQ(remapper->AccentState(), 1);
  remapper->SetKeyboardSide(kPrimarySide);
  EXPECT_EQ(remapper->AccentState(), 0);
  EXPECT_EQ(TypeUtf8(*remapper, {Key(18)}), "e");
}

TEST(RemapperTyping, AnyMessageIsHandledSafely) {
  // Every type, arrangement, accent state, scan code, flag and modifier.
  for (int type = 0; type <= 10; ++type) {
    for (bool qwerty : {false, true}) {
      ProfileFile noFile;
      auto remapper = RemapperOfType(noFile, type, qwerty);
      for (int accent : {0, 13, 43}) {
        for (int scan = 0; scan < 256; ++scan) {
          for (int mods = 0; mods < 8; ++mods) {
            remapper->SetKeyboardSide(kPrimarySide);
            if (accent) test::TypeChar(*remapper, Key(accent));
            KeyMessage message{kWmChar, 0xFFFFFFFFFFFFull, KeyLParam(scan) | (mods == 7 ? kExtendedKeyFlag : 0)};
            remapper->HookMessage(kHookAction, true, message, {(mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0});
            EXPECT_GE(remapper->AccentState(), 0);
            EXPECT_LE(remapper->AccentState(), 3);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vokra
