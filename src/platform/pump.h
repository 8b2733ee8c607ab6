#pragma once
// Long scans and waits call Pump::Poll() now and then: the application lets
// its event loop run (menu commands ignored) and reports whether Escape was
// pressed since the last poll. Core code stops its work when Poll() is true.

namespace vokra {

class Pump {
 public:
  virtual ~Pump() = default;
  // Lets the user interface breathe; true when the user pressed Escape.
  virtual bool Poll() = 0;
};

// Never interrupts. The default for the CLI and tests.
class NullPump : public Pump {
 public:
  bool Poll() override { return false; }
};

// Reports Escape after a given number of polls, for tests of interruption.
class CountdownPump : public Pump {
 public:
  explicit CountdownPump(int pollsBeforeEscape) : left_(pollsBeforeEscape) {}
  bool Poll() override {
    ++polls;
    return left_-- <= 0;
  }
  int polls = 0;

 private:
  int left_;
};

}  // namespace vokra
