#pragma once
// A tiny harness for ratio benchmarks. Each comparison runs our side and a
// named peer over the same data, several rounds interleaved, keeps each
// side's best round and prints one line:
//   "<label>: ours X ms, <peer> Y ms, ours/peer R (Nx faster|slower)"
// Both sides pay the same costs: both run inside this process (timed by
// this process's CPU time), or both run as whole processes started directly
// without a shell (timed by the CPU time of those processes). Each side's
// run returns its result, a count both must agree on; a side that fails or
// a count that differs prints an error instead of a ratio and makes the
// benchmark exit non-zero (ExitStatus).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace vokra::bench {

// A side's run: its result (a count the other side must match), nothing
// when it failed.
using Job = std::function<std::optional<long>()>;

struct Side {
  std::string name;
  Job run;
};

// How a run is timed.
enum class Clock {
  kWall,          // elapsed time
  kOwnCpu,        // CPU time of this process: both sides run in it
  kChildrenCpu,   // CPU time of the processes the run started and waited for
};

inline double SecondsOf(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double CpuSecondsOf(const std::function<void()>& work) {
  timespec start{}, end{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
  return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

inline double ChildrenCpuSecondsOf(const std::function<void()>& work) {
  auto seconds = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  };
  const double before = seconds();
  work();
  return seconds() - before;
}

inline double TimeOf(Clock clock, const std::function<void()>& work) {
  switch (clock) {
    case Clock::kOwnCpu: return CpuSecondsOf(work);
    case Clock::kChildrenCpu: return ChildrenCpuSecondsOf(work);
    case Clock::kWall: break;
  }
  return SecondsOf(work);
}

inline const char* ClockNote(Clock clock) {
  switch (clock) {
    case Clock::kOwnCpu: return " [CPU time, both in this process]";
    case Clock::kChildrenCpu: return " [CPU time, both whole processes]";
    case Clock::kWall: break;
  }
  return " [wall time]";
}

// The number of failed comparisons so far.
inline int& Failures() {
  static int failures = 0;
  return failures;
}

// Prints "<label>: error: <what>" on stderr and counts the failure.
inline void ReportFailure(const std::string& label, const std::string& what) {
  std::fprintf(stderr, "%s: error: %s; no ratio\n", label.c_str(), what.c_str());
  ++Failures();
}

inline int ExitStatus() { return Failures() == 0 ? 0 : 1; }

// The one way a ratio is printed: "ours/peer R (Nx faster)" when ours took
// less time, "(Nx slower)" when more.
inline std::string RatioText(double oursSeconds, double peerSeconds) {
  char text[96];
  const double ratio = oursSeconds / peerSeconds;
  if (ratio <= 1.0)
    std::snprintf(text, sizeof text, "ours/peer %.3g (%.3gx faster)", ratio, peerSeconds / oursSeconds);
  else
    std::snprintf(text, sizeof text, "ours/peer %.3g (%.3gx slower)", ratio, ratio);
  return text;
}

// Best round times of both sides and the results they agreed on.
struct Comparison {
  double ours = 0, peer = 0;  // seconds
  long result = 0;
};

// Measures one run of the work in seconds.
using Timer = std::function<double(const std::function<void()>&)>;

// Runs both sides `rounds` times alternately, timed by timer, and checks
// every round's results; prints the line described above with what the
// results count ("12 matches") and the note saying how it was timed, or an
// error. Nothing when there is no ratio.
inline std::optional<Comparison> Compare(const std::string& label, const Timer& timer, const std::string& note,
                                         const Side& ours, const Side& peer, const std::string& counted,
                                         int rounds = 5) {
  Comparison best{1e300, 1e300, 0};
  for (int i = 0; i < rounds; ++i) {
    std::optional<long> peerResult, ourResult;
    best.peer = std::min(best.peer, timer([&] { peerResult = peer.run(); }));
    best.ours = std::min(best.ours, timer([&] { ourResult = ours.run(); }));
    if (!peerResult) return ReportFailure(label, peer.name + " failed"), std::nullopt;
    if (!ourResult) return ReportFailure(label, "ours failed"), std::nullopt;
    if (*ourResult != *peerResult) {
      ReportFailure(label, "results differ: ours " + std::to_string(*ourResult) + " " + counted + ", " +
                               peer.name + " " + std::to_string(*peerResult));
      return std::nullopt;
    }
    best.result = *ourResult;
  }
  std::printf("%s: ours %.3f ms, %s %.3f ms, %s; both %ld %s%s\n", label.c_str(), best.ours * 1e3,
              peer.name.c_str(), best.peer * 1e3, RatioText(best.ours, best.peer).c_str(), best.result,
              counted.c_str(), note.c_str());
  return best;
}

inline std::optional<Comparison> Compare(const std::string& label, Clock clock, const Side& ours,
                                         const Side& peer, const std::string& counted, int rounds = 5) {
  return Compare(label, [clock](const std::function<void()>& work) { return TimeOf(clock, work); },
                 ClockNote(clock), ours, peer, counted, rounds);
}

// ---- Whole processes, started without a shell ----

struct ProcessResult {
  int status = -1;  // exit status
  std::string out;  // standard output (empty when not kept)
};

// Runs argv[0] (looked up on PATH) with these arguments, standard input from
// inputFile ("" for /dev/null), standard error to /dev/null and standard
// output kept or sent to /dev/null; extraEnvironment ("NAME=value") is
// added to ours. Nothing when it could not start or did not exit normally.
inline std::optional<ProcessResult> RunProcess(const std::vector<std::string>& argv,
                                               const std::string& inputFile = "", bool keepOutput = true,
                                               const std::vector<std::string>& extraEnvironment = {}) {
  int pipeEnds[2] = {-1, -1};
  if (keepOutput && pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputFile.empty() ? "/dev/null" : inputFile.c_str(), O_RDONLY, 0);
  if (keepOutput)
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args, env;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (char** e = environ; *e; ++e) env.push_back(*e);
  for (const auto& e : extraEnvironment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  ProcessResult result;
  if (keepOutput) {
    close(pipeEnds[1]);
    char buffer[65536];
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      result.out.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
  }
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return std::nullopt;
  result.status = WEXITSTATUS(status);
  return result;
}

// The decimal number after `key` in a process's output (at the start when
// key is empty), e.g. NumberAfter("count\t12\n", "count\t") = 12.
inline std::optional<long> NumberAfter(const std::string& out, const std::string& key) {
  const size_t at = key.empty() ? 0 : out.find(key);
  if (at == std::string::npos) return std::nullopt;
  size_t i = at + key.size();
  while (i < out.size() && out[i] == ' ') ++i;
  if (i >= out.size() || out[i] < '0' || out[i] > '9') return std::nullopt;
  return std::strtol(out.c_str() + i, nullptr, 10);
}

// A side run as a whole process: the count its output gives after `key`
// (see NumberAfter). An exit status above highestStatus is a failure (grep
// and vokra-cli exit 1 when nothing matched).
inline Job ProcessCount(std::vector<std::string> argv, std::string key = "",
                        std::vector<std::string> extraEnvironment = {}, int highestStatus = 0,
                        std::string inputFile = "") {
  return [argv, key, extraEnvironment, highestStatus, inputFile]() -> std::optional<long> {
    const auto run = RunProcess(argv, inputFile, true, extraEnvironment);
    if (!run || run->status > highestStatus) return std::nullopt;
    return NumberAfter(run->out, key);
  };
}

// This benchmark's own executable, to run our side as a whole process.
inline std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// The dictionary set a benchmark reads: its first argument, else the one
// vokra-make builds (~/.config/Verbatix/ENCZ.DBF). Nothing, said on stderr,
// when there is no such file.
inline std::optional<std::filesystem::path> MadeSet(int argc, char** argv) {
  const char* home = getenv("HOME");
  const std::filesystem::path set = argc > 1 ? std::filesystem::path(argv[1])
                                             : std::filesystem::path(home ? home : "") / ".config/Verbatix/ENCZ.DBF";
  if (std::filesystem::exists(set)) return set;
  std::fprintf(stderr, "no dictionary set at %s (make one with vokra-make)\n", set.c_str());
  return std::nullopt;
}

// Keeps the optimiser from dropping work whose result is otherwise unused.
template <typename T>
inline void KeepAlive(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace vokra::bench
