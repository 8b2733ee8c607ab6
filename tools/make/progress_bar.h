#pragma once
// A one-line progress bar on a terminal; plain "step ... done" lines when
// the output is not a terminal (logs, CI).
#include <chrono>
#include <string>

namespace vokra::make {

class ProgressBar {
 public:
  explicit ProgressBar(bool onTerminal);
  // Starts a step of `total` units (0: unknown).
  void Begin(const std::string& step, long total);
  void Advance(long done);
  // Ends the step with a summary ("150,004 pairs").
  void End(const std::string& summary);

 private:
  void Draw(long done);
  bool terminal_;
  std::string step_;
  long total_ = 0;
  int lastPercent_ = -1;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace vokra::make
