// Look-up speed of the dictionary against dictd and sdcv serving the same
// FreeDict data, in one run.
//
//   vokra-bench-lookup [SET.DBF]     (default: ~/.config/Verbatix/ENCZ.DBF, as vokra-make builds it)
//
// Words: 1,000 English headwords spread evenly over the dictionary (every
// n-th entry of the FreeDict index), kept when both our set and dictd hold
// them, so that every side answers real hits. The job on every side: look
// the word up and read its whole entry (ours: FindTyped, then every pair of
// that headword with Skip and ReadPair). Each side counts the words found,
// and the counts must agree.
//  - dictd: a server started by the benchmark on a loopback port, asked
//    "DEFINE" over one kept-open connection (TCP_NODELAY and TCP_QUICKACK);
//    ours runs in this process. Timed by the CPU time of this process plus
//    that of the dictd processes, so that the other processes of a busy
//    machine do not decide it; dictd's figure still includes the loopback
//    exchange per word, and the comparison is labelled so.
//  - sdcv (when sdcv and stardict-tools are installed), over the same data
//    converted with dictd2dic: both sides whole processes reading the words
//    from standard input and printing each entry (ours is this program run
//    again as "--entries SET.DBF"); per look-up = (all words - one word) /
//    (words - 1), which takes out the start-up; CPU time of the processes.
//  - Whole process, one word: `vokra-cli lookup` against the `dict` client
//    asking the running dictd (CPU time of the processes, dictd's included).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench.h"
#include "dictionary/set/dict_engine.h"
#include "text/codepage.h"

namespace {


constexpr const char* kIndex = "/usr/share/dictd/freedict-eng-ces.index";
constexpr const char* kData = "/usr/share/dictd/freedict-eng-ces.dict.dz";
constexpr int kPort = 26281;

std::vector<std::string> SampleWords(size_t count) {
  std::vector<std::string> all;
  std::ifstream in(kIndex);
  std::string line;
  while (std::getline(in, line)) {
    std::string word = line.substr(0, line.find('\t'));
    if (word.empty() || word.rfind("00", 0) == 0 || word.find(' ') != std::string::npos) continue;
    if (all.empty() || all.back() != word) all.push_back(word);
  }
  std::vector<std::string> sample;
  for (size_t i = 0; i < count && !all.empty(); ++i) sample.push_back(all[i * all.size() / count]);
  return sample;
}

// A dictd client over one kept-open loopback connection.
class DictdClient {
 public:
  ~DictdClient() {
    if (fd_ >= 0) close(fd_);
  }
  bool Connect(int port) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      fd_ = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(port);
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::string banner;
        return ReadUntilStatus(&banner) && banner.rfind("220", 0) == 0;
      }
      close(fd_);
      fd_ = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // Sends DEFINE and reads the whole answer; true when definitions came.
  bool Define(const std::string& word) {
    std::string command = "DEFINE fd-eng-ces \"" + word + "\"\r\n";
    if (send(fd_, command.data(), command.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(command.size()))
      return false;
    std::string status;
    if (!ReadUntilStatus(&status)) return false;
    if (status.rfind("150", 0) != 0) {
      if (status.rfind("552", 0) != 0) std::fprintf(stderr, "dictd: %s\n", status.c_str());
      return false;  // 552: no match
    }
    std::string end;
    return ReadUntilStatus(&end);
  }

 private:
  // Reads lines until one that starts a final status (2xx, 4xx, 5xx, or the
  // 150 preamble), returning that line. Text lines in between are consumed.
  bool ReadUntilStatus(std::string* status) {
    for (;;) {
      std::string line;
      if (!ReadLine(&line)) return false;
      if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
          std::isdigit(static_cast<unsigned char>(line[1])) && line[3] == ' ' && !inText_) {
        if (line.rfind("151", 0) == 0) {
          inText_ = true;
          continue;
        }
        *status = line;
        return true;
      }
      if (inText_ && line == ".") inText_ = false;
    }
  }
  bool ReadLine(std::string* line) {
    for (;;) {
      size_t end = buffer_.find("\r\n");
      if (end != std::string::npos) {
        *line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return true;
      }
      int one = 1;
      setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
      char chunk[8192];
      ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  int fd_ = -1;
  std::string buffer_;
  bool inText_ = false;
};

pid_t StartDictd(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // dictd drops its privileges before it writes its log and pid file.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  std::ofstream(folder / "dictd.conf")
      << "global {\n  listen_to 127.0.0.1\n  port " << kPort << "\n  limit_queries 100000000\n}\naccess { allow 127.0.0.1 }\n"
      << "database fd-eng-ces {\n  data \"" << kData << "\"\n  index \"" << kIndex << "\"\n}\n";
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen("/dev/null", "w", stderr)) _exit(127);
    execlp("dictd", "dictd", "-d", "nodetach", "-c", (folder / "dictd.conf").c_str(), "--pid-file",
           (folder / "pid").c_str(), "-L", (folder / "log").c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

// ---- sdcv (the StarDict console reader) as a second peer ----

constexpr const char* kDictd2Dic = "/usr/lib/stardict-tools/dictd2dic";

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The FreeDict data as a StarDict dictionary "fd-eng-ces" in folder, made
// with dictd2dic. Debian's dictd2dic writes each offset and size of the
// .idx file into an 8-byte slot that holds the 4-byte big-endian value
// first and four zero bytes after it; sdcv reads 4-byte fields, so each
// slot is cut back to its first four bytes and the .ifo's idxfilesize
// follows. False when a tool is missing or a step fails.
bool MakeStarDict(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::exists(kDictd2Dic) || !Run("command -v sdcv >/dev/null")) return false;
  fs::create_directories(folder, error);
  fs::copy_file(kIndex, folder / "fd.index", fs::copy_options::overwrite_existing, error);
  if (error || !Run("zcat '" + std::string(kData) + "' > '" + (folder / "fd.dict").string() + "'") ||
      !Run("cd '" + folder.string() + "' && " + kDictd2Dic + " fd >/dev/null 2>&1"))
    return false;
  fs::path idx, ifo, dict;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("dictd_", 0) != 0) continue;
    if (entry.path().extension() == ".idx") idx = entry.path();
    if (entry.path().extension() == ".ifo") ifo = entry.path();
    if (name.size() > 8 && name.compare(name.size() - 8, 8, ".dict.dz") == 0) dict = entry.path();
  }
  if (idx.empty() || ifo.empty() || dict.empty()) return false;
  const std::string wide = ReadFile(idx);
  std::string narrow;
  for (size_t at = 0; at < wide.size();) {
    const size_t end = wide.find('\0', at);
    if (end == std::string::npos || end + 17 > wide.size()) return false;
    const std::string_view offsetSlot(wide.data() + end + 1, 8), sizeSlot(wide.data() + end + 9, 8);
    if (offsetSlot.substr(4) != std::string_view("\0\0\0\0", 4) || sizeSlot.substr(4) != std::string_view("\0\0\0\0", 4))
      return false;  // not the layout described above
    narrow.append(wide, at, end + 1 - at).append(offsetSlot.substr(0, 4)).append(sizeSlot.substr(0, 4));
    at = end + 17;
  }
  std::string info = ReadFile(ifo);
  const std::string sizeKey = "idxfilesize=" + std::to_string(wide.size());
  const size_t key = info.find(sizeKey);
  if (key == std::string::npos) return false;
  info.replace(key, sizeKey.size(), "idxfilesize=" + std::to_string(narrow.size()));
  std::ofstream(folder / "fd-eng-ces.idx", std::ios::binary) << narrow;
  std::ofstream(folder / "fd-eng-ces.ifo", std::ios::binary) << info;
  fs::rename(dict, folder / "fd-eng-ces.dict.dz", error);
  for (const fs::path& old : {idx, ifo, folder / "fd.index", folder / "fd.dict"}) fs::remove(old, error);
  return !error;
}

// Looks the word up and reads its entry: every pair whose headword is the
// word. True when the word is a headword of the set.
bool ReadEntry(vokra::CDictEngine& engine, const std::string& word, std::vector<vokra::WordPair>* entry) {
  entry->clear();
  if (!engine.FindTyped(word)) return false;
  vokra::WordPair pair;
  for (bool first = true; first || engine.Skip(1) != 0; first = false) {
    if (!engine.ReadPair(&pair)) break;
    std::string head = pair.headword;
    head.erase(head.find_last_not_of(' ') + 1);
    if (head.size() != word.size() || strncasecmp(head.c_str(), word.c_str(), word.size()) != 0) break;
    entry->push_back(pair);
  }
  return !entry->empty();
}

// Our side as a whole process: words (UTF-8) on standard input, each entry
// printed as the rows of vokra-cli lookup, then "found N".
int PrintEntries(const std::string& setPath) {
  vokra::CDictEngine engine;
  if (!engine.OpenSet("EN", setPath, 0, 0)) return 2;
  std::vector<vokra::WordPair> entry;
  long found = 0;
  std::string line;
  for (char buffer[4096]; std::fgets(buffer, sizeof buffer, stdin);) {
    line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!ReadEntry(engine, vokra::FromUtf8(line, vokra::CodePage::Cp1250), &entry)) continue;
    ++found;
    for (const auto& pair : entry)
      std::printf("%s\t%s\t%s\n", vokra::ToUtf8(pair.headword, vokra::CodePage::Cp1250).c_str(),
                  vokra::ToUtf8(pair.translation, vokra::CodePage::Cp1250).c_str(),
                  vokra::ToUtf8(pair.type, vokra::CodePage::Cp1250).c_str());
  }
  std::printf("found %ld\n", found);
  return 0;
}

// sdcv, reading words from standard input, starts each answer with a line
// "Found N items, similar to WORD." ("Nothing similar to WORD, sorry :("
// when it has none): the number of words it found.
long SdcvFound(const std::string& out) {
  long found = 0;
  for (size_t at = 0; at < out.size();) {
    size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string_view line(out.data() + at, end - at);
    const size_t start = line.find("Found ");  // after the prompt "Enter word or phrase: "
    found += start != std::string_view::npos && line.find(" items, similar to ", start) != std::string_view::npos;
    at = end + 1;
  }
  return found;
}

// The CPU time so far of the dictd daemon and of the processes it starts
// for connections: of those running from /proc/PID/schedstat (nanoseconds),
// of those that have ended from the daemon's cutime and cstime (ticks).
double DictdCpuSeconds(pid_t daemon) {
  double seconds = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    long parent = 0, childUser = 0, childSystem = 0;
    if (std::sscanf(line.c_str() + close + 1, " %*c %ld %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %ld %ld",
                    &parent, &childUser, &childSystem) != 3)
      continue;
    const bool isDaemon = std::stol(name) == daemon;
    if (!isDaemon && parent != daemon) continue;
    std::ifstream schedstat(entry.path() / "schedstat");
    double nanoseconds = 0;
    if (schedstat >> nanoseconds) seconds += nanoseconds * 1e-9;
    if (isDaemon) seconds += double(childUser + childSystem) / double(sysconf(_SC_CLK_TCK));
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vokra::bench;
  if (argc == 3 && std::string(argv[1]) == "--entries") return PrintEntries(argv[2]);
  std::string setPath = argc > 1 ? argv[1] : "";
  if (setPath.empty()) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    setPath = (config && *config ? std::string(config) : std::string(home ? home : "") + "/.config") +
              "/Verbatix/ENCZ.DBF";
  }
  if (!std::filesystem::exists(setPath) || !std::filesystem::exists(kIndex)) {
    std::fprintf(stderr, "vokra-bench-lookup: needs %s (run vokra-make) and %s\n", setPath.c_str(), kIndex);
    return 2;
  }
  vokra::CDictEngine engine;
  if (!engine.OpenSet("EN", setPath, 0, 0)) {
    std::fprintf(stderr, "vokra-bench-lookup: cannot open %s\n", setPath.c_str());
    return 2;
  }
  const auto folder = std::filesystem::temp_directory_path() / ("vokra-bench-dictd-" + std::to_string(getpid()));
  pid_t dictd = StartDictd(folder);
  DictdClient client;
  if (dictd <= 0 || !client.Connect(kPort)) {
    std::fprintf(stderr, "vokra-bench-lookup: dictd did not answer: install the dictd and dict packages\n");
    if (dictd > 0) kill(dictd, SIGTERM), waitpid(dictd, nullptr, 0);
    return 2;
  }

  // The words both hold.
  const std::vector<std::string> sample = SampleWords(1000);
  std::vector<std::string> words, encoded;
  std::vector<vokra::WordPair> entry;
  for (const auto& w : sample) {
    const std::string bytes = vokra::FromUtf8(w, vokra::CodePage::Cp1250);
    if (!ReadEntry(engine, bytes, &entry) || !client.Define(w)) continue;
    words.push_back(w);
    encoded.push_back(bytes);
  }
  std::printf("words: %zu of %zu sampled headwords are in both our set and dictd\n", words.size(), sample.size());

  const Side ours{"", [&]() -> std::optional<long> {
                    long found = 0;
                    for (const auto& word : encoded) found += ReadEntry(engine, word, &entry);
                    return found;
                  }};
  const Side dictdPeer{"dictd", [&]() -> std::optional<long> {
                         long found = 0;
                         for (const auto& word : words) found += client.Define(word);
                         return found;
                       }};
  // CPU time of this process and of dictd's: ours leaves dictd idle.
  auto withDictd = [dictd](Clock clock) -> Timer {
    return [dictd, clock](const std::function<void()>& work) {
      const double before = DictdCpuSeconds(dictd);
      const double own = TimeOf(clock, work);
      return own + DictdCpuSeconds(dictd) - before;
    };
  };
  if (auto best = Compare("look-up and whole entry, ours in this process, dictd over loopback TCP",
                          withDictd(Clock::kOwnCpu), " [CPU time of this process and of dictd]", ours,
                          dictdPeer, "words found"))
    std::printf("  per look-up: ours %.1f us, dictd %.1f us\n", best->ours / words.size() * 1e6,
                best->peer / words.size() * 1e6);

  const std::string cli = (std::filesystem::path(SelfPath()).parent_path().parent_path() / "cli" / "vokra-cli").string();
  constexpr int kRuns = 30;
  auto runs = [&](std::vector<std::string> argv, std::vector<std::string> environment, bool cliOutput) {
    return [argv, environment, cliOutput]() -> std::optional<long> {
      long found = 0;
      for (int i = 0; i < kRuns; ++i) {
        const auto run = RunProcess(argv, "", true, environment);
        if (!run || run->status != 0) return std::nullopt;
        found += !cliOutput || run->out.rfind("found\t1\n", 0) == 0;
      }
      return found;
    };
  };
  const Side cliLookup{"", runs({cli, "lookup", setPath, "--rows", "20", "dog"},
                                {"XDG_CONFIG_HOME=" + folder.string()}, true)};
  const Side dictClient{"dict client", runs({"dict", "-h", "127.0.0.1", "-p", std::to_string(kPort), "-d",
                                             "fd-eng-ces", "dog"}, {}, false)};
  if (auto best = Compare("whole process, \"dog\" looked up " + std::to_string(kRuns) +
                              " times (vokra-cli lookup; dict asks the running dictd)",
                          withDictd(Clock::kChildrenCpu), " [CPU time of the processes and of dictd]",
                          cliLookup, dictClient, "runs that found it", 3))
    std::printf("  per process: vokra-cli %.2f ms, dict %.2f ms\n", best->ours / kRuns * 1e3,
                best->peer / kRuns * 1e3);
  kill(dictd, SIGTERM);
  waitpid(dictd, nullptr, 0);

  const auto stardict = folder / "stardict";
  if (words.size() > 1 && MakeStarDict(stardict)) {
    const auto all = folder / "all.txt", one = folder / "one.txt";
    {
      std::ofstream allWords(all);
      for (const auto& word : words) allWords << word << "\n";
      std::ofstream(one) << words.front() << "\n";
    }
    auto oursRun = [&](const std::filesystem::path& input) {
      return ProcessCount({SelfPath(), "--entries", setPath}, "found ", {}, 0, input.string());
    };
    auto sdcvRun = [&](const std::filesystem::path& input) -> Job {
      return [input, stardict]() -> std::optional<long> {
        const auto run = RunProcess({"sdcv", "-x", "-e", "-0", "-1", "--data-dir", stardict.string()}, input.string());
        if (!run || run->status != 0) return std::nullopt;
        return SdcvFound(run->out);
      };
    };
    const long count = static_cast<long>(words.size());
    const auto many = Compare("sdcv, " + std::to_string(count) + " words on standard input, whole processes",
                              Clock::kChildrenCpu, {"", oursRun(all)}, {"sdcv", sdcvRun(all)}, "words found");
    const auto single = Compare("sdcv, one word on standard input (start-up), whole processes",
                                Clock::kChildrenCpu, {"", oursRun(one)}, {"sdcv", sdcvRun(one)}, "words found");
    if (many && single) {
      const double oursEach = (many->ours - single->ours) / static_cast<double>(count - 1);
      const double sdcvEach = (many->peer - single->peer) / static_cast<double>(count - 1);
      std::printf("per look-up, start-up taken out: ours %.1f us, sdcv %.1f us, %s\n", oursEach * 1e6,
                  sdcvEach * 1e6, RatioText(oursEach, sdcvEach).c_str());
    }
  } else {
    ReportFailure("sdcv", "unavailable: install the sdcv and stardict-tools packages to compare");
  }
  std::filesystem::remove_all(folder);
  return ExitStatus();
}
