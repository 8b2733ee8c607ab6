// Look-up speed of the dictionary against dictd serving the same FreeDict
// data, in one run.
//
//   vokra-bench-lookup [SET.DBF]     (default: ~/.config/Verbatix/ENCZ.DBF, as vokra-make builds it)
//
// Words: 1,000 English headwords spread evenly over the dictionary (every
// n-th entry of the FreeDict index), so that both sides answer real hits.
// Ours, in process: FindTyped + the 20 rows the word list shows (Skip and
// ReadPair), as the main window does on every look-up. Peer: a dictd server
// started by the benchmark on a loopback port, asked "DEFINE" over one kept
// open connection (TCP_NODELAY and TCP_QUICKACK, so delayed ACKs do not
// measure the network stack instead of the look-up). Second peer, when
// sdcv and stardict-tools are installed: sdcv over the same data converted
// with dictd2dic, answering all words read from its standard input. Whole
// process: one `vokra-cli lookup` against one `dict` client call, each
// started 30 times.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "dictionary/dict_engine.h"
#include "text/codepage.h"

namespace {

using vokra::bench::SecondsOf;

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

double WholeProcessSeconds(const std::string& command, int runs) {
  return SecondsOf([&] {
           for (int i = 0; i < runs; ++i)
             if (std::system(command.c_str()) != 0) {}
         }) / runs;
}

}  // namespace

int main(int argc, char** argv) {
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
  const std::vector<std::string> words = SampleWords(1000);

  vokra::CDictEngine engine;
  if (!engine.OpenSet("EN", setPath, 0, 0)) {
    std::fprintf(stderr, "vokra-bench-lookup: cannot open %s\n", setPath.c_str());
    return 2;
  }
  std::vector<std::string> encoded;
  for (const auto& w : words) encoded.push_back(vokra::FromUtf8(w, vokra::CodePage::Cp1250));
  long ourHits = 0;
  auto ours = [&] {
    ourHits = 0;
    for (const auto& word : encoded) {
      ourHits += engine.FindTyped(word);
      vokra::WordPair pair;
      for (int row = 0; row < 20; ++row) {
        if (row > 0 && engine.Skip(1) == 0) break;
        engine.ReadPair(&pair);
      }
    }
  };
  const auto folder = std::filesystem::temp_directory_path() / ("vokra-bench-dictd-" + std::to_string(getpid()));
  pid_t dictd = StartDictd(folder);
  DictdClient client;
  const bool peerUp = dictd > 0 && client.Connect(kPort);
  long peerHits = 0;
  auto peer = [&] {
    peerHits = 0;
    for (const auto& word : words) peerHits += client.Define(word);
  };
  // Rounds of both sides alternate, so that a busy spell of the machine
  // falls on both; each side's best round counts.
  constexpr int kRounds = 5;
  double oursSeconds = 1e300, peerSeconds = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    oursSeconds = std::min(oursSeconds, SecondsOf(ours));
    if (peerUp) peerSeconds = std::min(peerSeconds, SecondsOf(peer));
  }
  std::printf("in process: ours %.1f us per look-up (%ld of %zu found, 20 rows each)\n",
              oursSeconds / words.size() * 1e6, ourHits, words.size());
  if (peerUp) {
    std::printf("in process: dictd %.1f us per look-up (%ld found, one kept-open connection)\n",
                peerSeconds / words.size() * 1e6, peerHits);
    std::printf("in process: ratio dictd/ours %.1fx\n", peerSeconds / oursSeconds);

    const std::string self = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
    const std::string cli = self + "/cli/vokra-cli lookup '" + setPath + "' --rows 20 dog >/dev/null";
    const std::string dict = "dict -h 127.0.0.1 -p " + std::to_string(kPort) + " -d fd-eng-ces dog >/dev/null";
    double cliSeconds = WholeProcessSeconds(cli, 30);
    double dictSeconds = WholeProcessSeconds(dict, 30);
    std::printf("whole process: vokra-cli lookup %.2f ms, dict client %.2f ms, ratio %.2fx\n",
                cliSeconds * 1e3, dictSeconds * 1e3, dictSeconds / cliSeconds);
  } else {
    std::printf("peer unavailable: install the dictd and dict packages to compare\n");
  }
  if (dictd > 0) {
    kill(dictd, SIGTERM);
    waitpid(dictd, nullptr, 0);
  }

  // sdcv answers the words read from its standard input inside one process;
  // its time per look-up is a run over all words less a run over one word
  // (start-up and loading the index), best of five each.
  const auto stardict = folder / "stardict";
  if (words.size() > 1 && MakeStarDict(stardict)) {
    std::ofstream(folder / "all.txt") << [&] {
      std::string text;
      for (const auto& word : words) text += word + "\n";
      return text;
    }();
    std::ofstream(folder / "one.txt") << words.front() << "\n";
    const std::string sdcv = "sdcv -x -e -0 -1 --data-dir '" + stardict.string() + "' < '";
    const std::string all = sdcv + (folder / "all.txt").string() + "' >/dev/null 2>&1";
    const std::string one = sdcv + (folder / "one.txt").string() + "' >/dev/null 2>&1";
    double allSeconds = 1e300, oneSeconds = 1e300;
    for (int round = 0; round < kRounds; ++round) {
      allSeconds = std::min(allSeconds, SecondsOf([&] { Run(all); }));
      oneSeconds = std::min(oneSeconds, SecondsOf([&] { Run(one); }));
    }
    const double sdcvSeconds = (allSeconds - oneSeconds) / static_cast<double>(words.size() - 1);
    std::printf("in process: sdcv %.1f us per look-up (its own process, %zu words on standard input, "
                "less its start-up %.2f ms)\n",
                sdcvSeconds * 1e6, words.size(), oneSeconds * 1e3);
    std::printf("in process: ratio sdcv/ours %.1fx\n", sdcvSeconds * words.size() / oursSeconds);
  } else {
    std::printf("second peer unavailable: install the sdcv and stardict-tools packages to compare\n");
  }
  std::filesystem::remove_all(folder);
  return 0;
}
