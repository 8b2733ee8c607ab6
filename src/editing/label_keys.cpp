#include "editing/label_keys.h"

namespace vokra {

LabelKeys::Result LabelKeys::FunctionKey(int number, Clock::time_point now) {
  waiting_ = Waiting::None;
  switch (number) {
    case 3: return {Action::ClearType, 0, true};
    case 4: waiting_ = Waiting::Type, since_ = now; return {Action::None, 0, true};
    case 5: return {Action::SetLabelA, 0, true};
    case 6: return {Action::SetLabelB, 0, true};
    case 7: return {Action::SetLabelC, 0, true};
    case 8: return {Action::EmptyLabel, 0, true};
    case 9: waiting_ = Waiting::Label, since_ = now; return {Action::None, 0, true};
    default: return {};
  }
}

LabelKeys::Result LabelKeys::CharacterKey(char character, Clock::time_point now) {
  const Waiting waiting = waiting_;
  waiting_ = Waiting::None;
  if (waiting == Waiting::None || now - since_ > kWindow) return {};
  return {waiting == Waiting::Type ? Action::SetType : Action::AppendLabel, character, true};
}

}  // namespace vokra
