#include "progress_bar.h"

#include <cstdio>

namespace vokra::make {

ProgressBar::ProgressBar(bool onTerminal) : terminal_(onTerminal) {}

void ProgressBar::Begin(const std::string& step, long total) {
  step_ = step;
  total_ = total;
  lastPercent_ = -1;
  started_ = std::chrono::steady_clock::now();
  if (terminal_) Draw(0);
  else std::fprintf(stderr, "%s ...\n", step.c_str());
}

void ProgressBar::Advance(long done) {
  if (terminal_ && total_ > 0) Draw(done);
}

void ProgressBar::Draw(long done) {
  int percent = total_ > 0 ? static_cast<int>(done * 100 / total_) : 0;
  if (percent > 100) percent = 100;
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  constexpr int kWidth = 30;
  int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r%-28.28s [%s%s] %3d%%", step_.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), percent);
  std::fflush(stderr);
}

void ProgressBar::End(const std::string& summary) {
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  if (terminal_) std::fprintf(stderr, "\r\033[K");
  std::fprintf(stderr, "%-28s %s (%.1f s)\n", step_.c_str(), summary.c_str(), seconds);
}

}  // namespace vokra::make
