#pragma once
// Progress of the maker's steps, reported one of three ways:
//  - kTerminal: a one-line bar redrawn in place on stderr;
//  - kLog: plain "step ..." and summary lines on stderr (logs, CI);
//  - kLines: machine-readable lines on stdout for another program (the
//    desktop program's first-start window), flushed at once:
//        step <tab> NUMBER <tab> COUNT <tab> NAME     NUMBER counts from 1
//        progress <tab> DONE <tab> TOTAL               TOTAL 0: size unknown
//        done <tab> SUMMARY
//    A "progress" line is written only when the whole percent changes.
#include <chrono>
#include <string>

namespace vokra::make {

// The CPU time the process has used so far, every thread of it, in seconds.
double ProcessCpuSeconds();

class ProgressBar {
 public:
  enum class Style { kTerminal, kLog, kLines };
  // steps: how many Begin calls the run will make (for "step N of COUNT").
  ProgressBar(Style style, int steps);
  // Starts a step of `total` units (0: unknown).
  void Begin(const std::string& step, long total);
  void Advance(long done);
  // Ends the step with a summary ("150,004 pairs"); the log and terminal
  // styles add the step's wall and CPU time.
  void End(const std::string& summary);

 private:
  // The whole percent of `done`, or -1 when it has not changed since the last call.
  int NewPercent(long done);
  void Draw(int percent);
  Style style_;
  int steps_;
  int step_number_ = 0;
  std::string step_;
  long total_ = 0;
  int lastPercent_ = -1;
  std::chrono::steady_clock::time_point started_;
  double startedCpu_ = 0;
};

}  // namespace vokra::make
