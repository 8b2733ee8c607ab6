#pragma once
// The key messages the remapper works on. Its rules are stated in the terms
// of a Windows-style message loop: a key press arrives as WM_KEYDOWN with the
// virtual key in wParam, the loop's translation adds WM_CHAR with the typed
// character, and an accent key turns into WM_DEADCHAR. lParam carries the
// keyboard's set-1 scan code in bits 16 to 23. The main window's key filter
// maps toolkit key events onto these messages; tests and vokra-cli build
// them directly.
#include <cstdint>

namespace vokra {

// Message numbers (the values of the Windows messages of the same name).
constexpr uint32_t kWmKeyDown = 0x0100;     // WM_KEYDOWN
constexpr uint32_t kWmKeyUp = 0x0101;       // WM_KEYUP
constexpr uint32_t kWmChar = 0x0102;        // WM_CHAR
constexpr uint32_t kWmDeadChar = 0x0103;    // WM_DEADCHAR
constexpr uint32_t kWmSysKeyDown = 0x0104;  // WM_SYSKEYDOWN
constexpr uint32_t kWmSysKeyUp = 0x0105;    // WM_SYSKEYUP
constexpr uint32_t kWmSysChar = 0x0106;     // WM_SYSCHAR

// The two virtual keys whose key-down messages the remapper also rewrites:
// the "=" key left of Backspace and the backslash key of a US keyboard.
constexpr uint32_t kVkOemPlus = 0xBB;  // VK_OEM_PLUS
constexpr uint32_t kVkOem5 = 0xDC;     // VK_OEM_5

// The hook code with which every retrieved message is reported (HC_ACTION).
constexpr int kHookAction = 0;

// lParam of a key message: repeat count in bits 0-15, scan code in bits
// 16-23, the extended-key flag in bit 24, the Alt context flag in bit 29.
constexpr int kScanCodeShift = 16;
constexpr int64_t kExtendedKeyFlag = int64_t{1} << 24;
constexpr int64_t kAltContextFlag = int64_t{1} << 29;

struct KeyMessage {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

// Which modifier keys are down while a message is handled.
struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// Bits 16 to 23 of lParam.
constexpr int ScanCodeOf(int64_t lParam) { return static_cast<int>((lParam >> kScanCodeShift) & 0xFF); }

// The lParam of one key stroke (repeat count 1) with the given scan code.
constexpr int64_t KeyLParam(int scanCode, bool extended = false, bool altContext = false) {
  return 1 | (int64_t{scanCode & 0xFF} << kScanCodeShift) | (extended ? kExtendedKeyFlag : 0) |
         (altContext ? kAltContextFlag : 0);
}

}  // namespace vokra
