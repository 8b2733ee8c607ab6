#include "progress_bar.h"

#include <time.h>

#include <cstdio>

namespace vokra::make {

double ProcessCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

ProgressBar::ProgressBar(Style style, int steps) : style_(style), steps_(steps) {}

void ProgressBar::Begin(const std::string& step, long total) {
  step_ = step;
  total_ = total;
  lastPercent_ = -1;
  ++step_number_;
  started_ = std::chrono::steady_clock::now();
  startedCpu_ = ProcessCpuSeconds();
  const int percent = NewPercent(0);
  switch (style_) {
    case Style::kTerminal:
      Draw(percent);
      break;
    case Style::kLog:
      std::fprintf(stderr, "%s ...\n", step.c_str());
      break;
    case Style::kLines:
      std::printf("step\t%d\t%d\t%s\nprogress\t0\t%ld\n", step_number_, steps_, step.c_str(), total);
      std::fflush(stdout);
      break;
  }
}

void ProgressBar::Advance(long done) {
  if (total_ <= 0 || style_ == Style::kLog) return;
  int percent = NewPercent(done);
  if (percent < 0) return;
  if (style_ == Style::kTerminal) {
    Draw(percent);
  } else {
    std::printf("progress\t%ld\t%ld\n", done < total_ ? done : total_, total_);
    std::fflush(stdout);
  }
}

int ProgressBar::NewPercent(long done) {
  int percent = total_ > 0 ? static_cast<int>(done * 100 / total_) : 0;
  if (percent > 100) percent = 100;
  if (percent == lastPercent_) return -1;
  return lastPercent_ = percent;
}

void ProgressBar::Draw(int percent) {
  if (percent < 0) return;
  constexpr int kWidth = 30;
  int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r%-28.28s [%s%s] %3d%%", step_.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), percent);
  std::fflush(stderr);
}

void ProgressBar::End(const std::string& summary) {
  if (style_ == Style::kLines) {
    std::printf("done\t%s\n", summary.c_str());
    std::fflush(stdout);
    return;
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  const double cpu = ProcessCpuSeconds() - startedCpu_;
  if (style_ == Style::kTerminal) std::fprintf(stderr, "\r\033[K");
  std::fprintf(stderr, "%-28s %s (%.1f s, CPU %.1f s)\n", step_.c_str(), summary.c_str(), seconds, cpu);
}

}  // namespace vokra::make
