#pragma once
// A tiny harness for ratio benchmarks: time ours and a peer over the same
// data, several rounds interleaved, keep each side's best round, print both
// and the ratio. Shared, noisy machines make the best round the fairest.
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

// Runs both sides `rounds` times alternately and prints
// "<label>: ours X ms, <peer> Y ms, ratio R" (R = ours / peer).
inline double CompareBest(const std::string& label, const std::function<void()>& ours,
                          const std::string& peerName, const std::function<void()>& peer,
                          int rounds = 7) {
  double bestOurs = 1e300, bestPeer = 1e300;
  for (int i = 0; i < rounds; ++i) {
    bestPeer = std::min(bestPeer, SecondsOf(peer));
    bestOurs = std::min(bestOurs, SecondsOf(ours));
  }
  double ratio = bestOurs / bestPeer;
  std::printf("%s: ours %.3f ms, %s %.3f ms, ratio %.2f\n", label.c_str(), bestOurs * 1e3,
              peerName.c_str(), bestPeer * 1e3, ratio);
  return ratio;
}

// Keeps the optimiser from dropping work whose result is otherwise unused.
template <typename T>
inline void KeepAlive(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace vokra::bench
