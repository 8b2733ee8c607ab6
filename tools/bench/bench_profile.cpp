// Reading settings from a very large settings file (6 MB: 400,000 keys in
// 40 sections; and a file with one 4 MB line among its keys): the settings
// reader answering 3,000 look-ups (the start-up reads a few hundred), against
// a plain line loop that reads the same file once with std::getline into a
// map and answers the same look-ups. Both in this process, both summing the
// values found; the sums must agree before a ratio is printed.
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench.h"
#include "platform/profile.h"

namespace {

constexpr int kSections = 40;
constexpr int kKeys = 400000;
constexpr int kLookups = 3000;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The large file: keys "K<n>=<n>" with padding comments between them.
void WriteLargeProfile(const std::filesystem::path& path, bool oneLongLine) {
  std::ofstream out(path, std::ios::binary);
  for (int k = 0; k < kKeys; ++k) {
    if (k % (kKeys / kSections) == 0) out << "[Section" << k / (kKeys / kSections) << "]\n";
    out << "K" << k << "=" << k << "\n";
    if (oneLongLine && k == kKeys / 2) out << "Long=" << std::string(4 << 20, 'x') << "\n";
  }
}

// Section and key of the i-th look-up: present keys spread over the file and
// some absent ones.
std::pair<std::string, std::string> LookUp(int i) {
  const int k = static_cast<int>((static_cast<long long>(i) * 7919) % (kKeys + kKeys / 10));
  return {"section" + std::to_string(k % kKeys / (kKeys / kSections)), "k" + std::to_string(k)};
}

// The peer: one pass with getline into a map (first section and key of a
// name win, as in the reader), then the look-ups.
long PlainLoop(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::map<std::pair<std::string, std::string>, std::string> values;
  std::map<std::string, bool> seen;
  std::string line, section;
  bool counting = false;
  while (std::getline(in, line)) {
    if (line.size() > vokra::ProfileFile::kMaxLineLength) continue;
    const std::string t = Trimmed(line);
    if (t.size() >= 2 && t[0] == '[' && t.find(']') != std::string::npos) {
      section = Lower(Trimmed(t.substr(1, t.find(']') - 1)));
      counting = seen.emplace(section, true).second;
      continue;
    }
    const size_t eq = t.find('=');
    if (!counting || t.empty() || t[0] == ';' || t[0] == '#' || eq == std::string::npos) continue;
    values.emplace(std::make_pair(section, Lower(Trimmed(t.substr(0, eq)))), Trimmed(t.substr(eq + 1)));
  }
  long sum = 0;
  for (int i = 0; i < kLookups; ++i) {
    auto found = values.find(LookUp(i));
    if (found != values.end()) sum += std::stol(found->second);
  }
  return sum;
}

long Reader(const std::filesystem::path& path) {
  const vokra::ProfileFile profile(path);  // a fresh reader: it reads the file itself
  long sum = 0;
  for (int i = 0; i < kLookups; ++i) {
    auto [section, key] = LookUp(i);
    sum += profile.GetProfileInt(section, key, 0);
  }
  return sum;
}

}  // namespace

int main() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vokra-bench-profile-" +
                                                                                std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const struct {
    const char* label;
    bool longLine;
  } files[] = {{"settings file of 400,000 keys", false}, {"the same with one 4 MB line", true}};
  for (const auto& file : files) {
    const auto path = folder / "profile.ini";
    WriteLargeProfile(path, file.longLine);
    // The reader trusts what it read only once the file's times are settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::printf("%s: %.1f MB\n", file.label, double(std::filesystem::file_size(path)) / 1e6);
    const vokra::bench::Side ours{"", [&]() -> std::optional<long> { return Reader(path); }};
    const vokra::bench::Side peer{"getline loop", [&]() -> std::optional<long> {
                                    const long sum = PlainLoop(path);
                                    return sum < 0 ? std::nullopt : std::optional<long>(sum);
                                  }};
    vokra::bench::Compare(std::string(file.label) + ", 3,000 look-ups", vokra::bench::Clock::kOwnCpu, ours, peer,
                          "(sum of the values found)", 3);
  }
  std::filesystem::remove_all(folder);
  return vokra::bench::ExitStatus();
}
