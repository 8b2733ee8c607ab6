#pragma once
// The busy cursor of a long piece of work, shown for as long as the object
// lives.

namespace vokra {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vokra
