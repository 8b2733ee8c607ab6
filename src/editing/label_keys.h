#pragma once
// The label keys of the word list (with "Clen" on): F3 clears the type,
// F5/F6/F7 set the label to A/B/C, F8 empties it; F4 and then a key within
// 1500 ms sets the type to that character, F9 and then a key within 1500 ms
// appends it to the label.
#include <chrono>
#include <optional>

namespace vokra {

class LabelKeys {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kWindow{1500};

  enum class Action { None, ClearType, SetLabelA, SetLabelB, SetLabelC, EmptyLabel, SetType, AppendLabel };
  struct Result {
    Action action = Action::None;
    char character = 0;   // SetType, AppendLabel
    bool consumed = false;  // the key belongs to the label keys
  };

  // A function key F1..F12 (number 1..12).
  Result FunctionKey(int number, Clock::time_point now);
  // A character key; acts when F4 or F9 came within the window before it.
  Result CharacterKey(char character, Clock::time_point now);

 private:
  enum class Waiting { None, Type, Label };
  Waiting waiting_ = Waiting::None;
  Clock::time_point since_{};
};

}  // namespace vokra
