// Speech: from the speak command to the first sample of sound.
//
// Ours in the process: the synthetic voice's engine (espeak-ng started once,
// as the plugins start it when they are loaded) asked to say a word,
// stopped at its first chunk of samples; and the whole word, which is when
// our voice hands its first block to the sound device. Peer:
// `espeak-ng --stdout WORD` started as a process, to the first byte on its
// standard output. The two are different kinds of work (a running program
// against a starting one), so the last line compares like with like:
// vokra-speak, our whole process, against the same espeak-ng process.
//
// Both say the same word with the same voice; the samples are compared
// before any ratio is printed (espeak-ng's command line adds a pause of
// silence after the word, which ours leaves out).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"
#include "voice/synthesizer.h"

namespace {

using Clock = std::chrono::steady_clock;
using vokra::voice::Synthesizer;

constexpr int kRounds = 15;
constexpr std::size_t kWavHeader = 44;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds to the first chunk of samples; the rest is not made.
double FirstChunk(const std::string& voice, const char* word) {
  const auto start = Clock::now();
  double seconds = 0;
  Synthesizer::Instance().Synthesize(voice, word, [&](const std::int16_t*, int) {
    seconds = Since(start);
    return false;
  });
  return seconds;
}

double WholeWord(const std::string& voice, const char* word, std::vector<std::int16_t>* samples) {
  const auto start = Clock::now();
  samples->clear();
  Synthesizer::Instance().Synthesize(voice, word, [&](const std::int16_t* chunk, int count) {
    samples->insert(samples->end(), chunk, chunk + count);
    return true;
  });
  return Since(start);
}

// Starts the command, times it to the first byte on its standard output and
// keeps everything it writes.
double ProcessFirstByte(const std::vector<std::string>& command, std::string* output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const auto start = Clock::now();
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  double seconds = -1;
  output->clear();
  if (spawned == 0) {
    char buffer[65536];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
      if (seconds < 0) seconds = Since(start);
      output->append(buffer, static_cast<std::size_t>(got));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
  }
  close(pipeFds[0]);
  return seconds;
}

std::string SampleBytes(const std::vector<std::int16_t>& samples) {
  return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
}

// Ours must be the peer's sound up to its closing pause of silence.
bool SameSound(const std::string& ours, const std::string& peer) {
  if (ours.empty() || peer.size() < ours.size() || peer.compare(0, ours.size(), ours) != 0) return false;
  return std::all_of(peer.begin() + static_cast<long>(ours.size()), peer.end(),
                     [](char c) { return c == 0; });
}

void PrintRatio(const char* label, double ours, const char* peerName, double peer) {
  std::printf("%s: ours %.2f ms, %s %.2f ms, %s\n", label, ours * 1e3, peerName, peer * 1e3,
              vokra::bench::RatioText(ours, peer).c_str());
}

}  // namespace

int main() {
  const char* word = "dog";
  const std::string voice = "en-us";
  if (Synthesizer::Instance().SampleRate() == 0) {
    std::fprintf(stderr, "espeak-ng did not start (no espeak-ng-data?)\n");
    return 1;
  }
  const std::vector<std::string> peerCommand{"espeak-ng", "--stdout", "-v", voice, word};
  const std::vector<std::string> oursCommand{VOKRA_SPEAK_PATH, word};

  // Check first: both sides give the same sound.
  std::vector<std::int16_t> samples;
  std::string peerOutput, oursOutput;
  WholeWord(voice, word, &samples);
  if (ProcessFirstByte(peerCommand, &peerOutput) < 0 || ProcessFirstByte(oursCommand, &oursOutput) < 0) {
    std::fprintf(stderr, "could not run espeak-ng or vokra-speak\n");
    return 1;
  }
  if (peerOutput.size() < kWavHeader || oursOutput.size() < kWavHeader ||
      !SameSound(SampleBytes(samples), peerOutput.substr(kWavHeader)) ||
      oursOutput.substr(kWavHeader) != SampleBytes(samples)) {
    std::fprintf(stderr, "the sounds differ: ours %zu samples, espeak-ng %zu bytes\n", samples.size(),
                 peerOutput.size());
    return 1;
  }

  double first = 1e9, whole = 1e9, switched = 1e9, peer = 1e9, oursProcess = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    peer = std::min(peer, ProcessFirstByte(peerCommand, &peerOutput));
    oursProcess = std::min(oursProcess, ProcessFirstByte(oursCommand, &oursOutput));
    first = std::min(first, FirstChunk(voice, word));
    whole = std::min(whole, WholeWord(voice, word, &samples));
    // The other voice spoke last: espeak-ng loads the voice (and its
    // language's rules) again.
    FirstChunk("de+f2", word);
    switched = std::min(switched, FirstChunk(voice, word));
  }
  std::printf("speak \"%s\" (%s), best of %d rounds, wall time; peer: espeak-ng --stdout as a process, "
              "to its first byte\n",
              word, voice.c_str(), kRounds);
  PrintRatio("in process, first sample", first, "espeak-ng process", peer);
  PrintRatio("in process, first sample after a voice change", switched, "espeak-ng process", peer);
  PrintRatio("in process, whole word (our first block to the device)", whole, "espeak-ng process", peer);
  PrintRatio("like with like, vokra-speak process to first byte", oursProcess, "espeak-ng process", peer);
  return 0;
}
