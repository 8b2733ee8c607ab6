#pragma once
// A tiny harness for ratio benchmarks: time ours and a peer over the same
// data, several rounds interleaved, keep each side's best round, print both
// and the ratio. Shared, noisy machines make the best round the fairest.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace vokra::bench {

inline double SecondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time this process spends on work: on a shared machine wall time
// also measures the other processes. Only for work done inside this process
// (a peer run as a child process or server is not counted).
inline double CpuSecondsOf(const std::function<void()>& work) {
  timespec start{}, end{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

using Timer = double (*)(const std::function<void()>&);

// Runs both sides `rounds` times alternately, timed by timer, and prints
// "<label>: ours X ms, <peer> Y ms, ratio R<note>" (R = ours / peer).
// bestOurs, when given, receives ours' best time in seconds.
inline double CompareBestWith(Timer timer, const char* note, const std::string& label,
                              const std::function<void()>& ours, const std::string& peerName,
                              const std::function<void()>& peer, int rounds, double* bestOurs = nullptr) {
  double oursBest = 1e300, peerBest = 1e300;
  for (int i = 0; i < rounds; ++i) {
    peerBest = std::min(peerBest, timer(peer));
    oursBest = std::min(oursBest, timer(ours));
  }
  double ratio = oursBest / peerBest;
  std::printf("%s: ours %.3f ms, %s %.3f ms, ratio %.2f%s\n", label.c_str(), oursBest * 1e3,
              peerName.c_str(), peerBest * 1e3, ratio, note);
  if (bestOurs) *bestOurs = oursBest;
  return ratio;
}

// Wall time.
inline double CompareBest(const std::string& label, const std::function<void()>& ours,
                          const std::string& peerName, const std::function<void()>& peer,
                          int rounds = 7) {
  return CompareBestWith(SecondsOf, "", label, ours, peerName, peer, rounds);
}

// CPU time, for two sides that both run inside this process.
inline double CompareBestCpu(const std::string& label, const std::function<void()>& ours,
                             const std::string& peerName, const std::function<void()>& peer,
                             int rounds = 7, double* bestOurs = nullptr) {
  return CompareBestWith(CpuSecondsOf, " (CPU time)", label, ours, peerName, peer, rounds, bestOurs);
}

// Keeps the optimiser from dropping work whose result is otherwise unused.
template <typename T>
inline void KeepAlive(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace vokra::bench
