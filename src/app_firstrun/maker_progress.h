#pragma once
// The dictionary maker's progress as it reports it with --progress-lines
// (see tools/make/progress_bar.h):
//     step <tab> NUMBER <tab> COUNT <tab> NAME
//     progress <tab> DONE <tab> TOTAL
//     done <tab> SUMMARY
#include <QString>

namespace vokra::app {

struct MakerProgress {
  int step = 0;    // 1-based; 0 before the first step
  int steps = 0;
  long done = 0;
  long total = 0;  // 0: the step's size is unknown
  bool stepDone = false;

  // The whole run's share done, 0..1000 (steps count equally).
  int PerMille() const;
};

// Takes one output line into *progress; false when the line is none of the
// three kinds (or its numbers do not read), leaving *progress unchanged.
bool ReadMakerLine(const QString& line, MakerProgress* progress);

}  // namespace vokra::app
