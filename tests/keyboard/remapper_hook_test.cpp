// The hook's message rules: which messages are translated, the key-down
// messages of the two accent keys, WM_DEADCHAR, the message observer, and
// switching remapping on and off.
#include <gtest/gtest.h>

#include "keyboard_test_support.h"

namespace vokra {
namespace {

class RemapperHook : public testing::Test {
 protected:
  RemapperHook() : remapper_(noFile_) {
    remapper_.ApplyChoices({.remapping = true, .qwerty = true, .qwertys = true, .primary = 1});
  }
  ~RemapperHook() override { SetMessageObserver(nullptr); }

  KeyMessage Pass(uint32_t message, uint64_t wParam, int scan, bool removed = true, bool shift = false) {
    KeyMessage m{message, wParam, KeyLParam(scan)};
    remapper_.HookMessage(kHookAction, removed, m, {shift, false, false});
    return m;
  }

  ProfileFile noFile_;
  KeyboardRemapper remapper_;
};

TEST_F(RemapperHook, AccentKeyDownBecomesDeadCharOnce) {
  // The "=" key's key-down is translated on its first pass only; the
  // character the loop makes from it is an accent key again.
  const KeyMessage looked = Pass(kWmKeyDown, kVkOemPlus, 13, false);
  EXPECT_EQ(looked.message, kWmDeadChar);
  EXPECT_EQ(remapper_.AccentState(), 1);
  const KeyMessage removed = Pass(kWmKeyDown, kVkOemPlus, 13, true);
  EXPECT_EQ(removed.message, kWmKeyDown);
  EXPECT_EQ(removed.wParam, kVkOemPlus);
  EXPECT_EQ(Pass(kWmChar, '=', 13).message, kWmDeadChar);
  EXPECT_EQ(Pass(kWmChar, 'e', 18).wParam, 0xE9u);  // e-acute
}

TEST_F(RemapperHook, BackslashKeyDownCarriesTheProducedCharacter) {
  const KeyMessage m = Pass(kWmKeyDown, kVkOem5, 43, true, /*shift=*/true);
  EXPECT_EQ(m.message, kWmKeyDown);
  EXPECT_EQ(m.wParam, uint64_t{'\''});
  const KeyMessage dead = Pass(kWmKeyDown, kVkOem5, 43);
  EXPECT_EQ(dead.message, kWmDeadChar);
  EXPECT_EQ(remapper_.AccentState(), 3);
}

TEST_F(RemapperHook, OtherMessagesPassUntouched) {
  const KeyMessage untouched[] = {
      {kWmKeyDown, 0x45, KeyLParam(18)},      // an ordinary key
      {kWmKeyUp, kVkOemPlus, KeyLParam(13)},  // release of an accent key
      {kWmSysChar, 'e', KeyLParam(18)},
      {kWmDeadChar, 0xB4, KeyLParam(13)},
  };
  for (KeyMessage m : untouched) {
    const KeyMessage before = m;
    remapper_.HookMessage(kHookAction, true, m, {});
    EXPECT_EQ(m.message, before.message);
    EXPECT_EQ(m.wParam, before.wParam);
    EXPECT_EQ(remapper_.AccentState(), 0);
  }
}

TEST_F(RemapperHook, ObserverSeesEveryMessageAfterTranslation) {
  std::vector<std::tuple<int, bool, uint32_t, uint64_t>> seen;
  SetMessageObserver([&](int code, bool removed, KeyMessage& m) {
    seen.emplace_back(code, removed, m.message, m.wParam);
  });
  ASSERT_TRUE(HasMessageObserver());
  Pass(kWmKeyUp, 0x45, 18, false);
  Pass(kWmChar, '=', 13, true);
  Pass(kWmChar, 'e', 18, true);
  const decltype(seen) expected = {
      {kHookAction, false, kWmKeyUp, 0x45}, {kHookAction, true, kWmDeadChar, '='}, {kHookAction, true, kWmChar, 0xE9}};
  EXPECT_EQ(seen, expected);
}

TEST_F(RemapperHook, EnablingInstallsTheHookOnlyForSoftwareRemapping) {
  EXPECT_TRUE(remapper_.HookInstalled());
  EXPECT_EQ(remapper_.EnableKeyboardRemapping(false), 1);
  EXPECT_FALSE(remapper_.HookInstalled());
  EXPECT_EQ(remapper_.EnableKeyboardRemapping(false), 0);
  int observed = 0;
  SetMessageObserver([&](int, bool, KeyMessage&) { ++observed; });
  EXPECT_EQ(Pass(kWmChar, '3', 4).wParam, uint64_t{'3'});
  EXPECT_EQ(observed, 0) << "no hook, no observer call";
  EXPECT_EQ(remapper_.EnableKeyboardRemapping(true), 0);
  EXPECT_EQ(Pass(kWmChar, '3', 4).wParam, 0x9Au);  // s-caron
  EXPECT_EQ(observed, 1);

  remapper_.ApplyChoices({.remapping = false});
  EXPECT_TRUE(remapper_.RemappingEnabled());
  EXPECT_FALSE(remapper_.HookInstalled());
}

}  // namespace
}  // namespace vokra
