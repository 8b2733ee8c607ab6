// The plugins as a program loads them: by file name, entries by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "speech/speech_capture.h"
#include "speech/speech_plugin_abi.h"

namespace vokra {
namespace {

using test::SpeechCapture;

class Plugin {
 public:
  explicit Plugin(const char* name)
      : handle_(dlopen((std::string(VOKRA_PLUGIN_DIR) + "/" + name).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~Plugin() {
    if (handle_) dlclose(handle_);
  }
  bool loaded() const { return handle_ != nullptr; }
  template <typename Fn>
  Fn Entry(const char* name) const {
    return reinterpret_cast<Fn>(dlsym(handle_, name));
  }

 private:
  void* handle_;
};

// Reports of the per-language voice, collected on its thread.
struct BreakLog {
  std::mutex mutex;
  std::condition_variable posted;
  std::vector<int> positions;
  static void Notify(void* context, int position) {
    auto* log = static_cast<BreakLog*>(context);
    std::lock_guard lock(log->mutex);
    log->positions.push_back(position);
    log->posted.notify_all();
  }
  std::optional<int> Wait() {
    std::unique_lock lock(mutex);
    if (!posted.wait_for(lock, std::chrono::seconds(20), [this] { return !positions.empty(); }))
      return std::nullopt;
    return positions.back();
  }
};

TEST(SpeechPlugins, PerLanguageVoiceStopsAtTheFirstWordItsLanguageCannotSpeak) {
  Plugin plugin("libcdv32.so");
  ASSERT_TRUE(plugin.loaded()) << dlerror();
  const auto open = plugin.Entry<STXVoiceOpenFn>("STXVoiceOpen");
  const auto read = plugin.Entry<STXVoiceReadBFn>("STXVoiceReadB");
  ASSERT_TRUE(open && read);
  struct Case {
    int voice;
    const char* text;  // code page text
    int length;        // -1: the whole text
    int position;
    const char* voiceName;
    const char* spoken;
  } cases[] = {
      {1, "dog", -1, 3, "en-us", "dog"},
      {1, "Dvo\xF8\xE1k", -1, 0, "en-us", ""},
      {1, "the Dvo\xF8\xE1k Symphony", -1, 4, "en-us", "the "},
      {1, "rock'n'roll 1950", -1, 16, "en-us", "rock'n'roll 1950"},
      {1, "dog cat", 3, 3, "en-us", "dog"},  // the length given counts
      {2, "Stra\xDF" "e und \xE8" "as", -1, 11, "de", "Straße und "},
      {3, "cr\xE8me br\xFBl\xE9" "e", -1, 12, "fr", "crème brûlée"},
      {4, "citt\xE0", -1, 5, "it", "città"},
      {5, "ni\xF1o", -1, 4, "es", "niño"},
      {6, "\xF1\xEE\xE1\xE0\xEA\xE0 dog", -1, 7, "ru", "собака "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SpeechCapture capture;
    BreakLog log;
    const STXBreakTarget target{&BreakLog::Notify, &log};
    ASSERT_NE(open(c.voice, 0, 0), 0);
    read(c.text, c.length < 0 ? static_cast<int>(strlen(c.text)) : c.length, &target);
    const std::optional<int> position = log.Wait();
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, c.position);
    const auto spoken = capture.Spoken();
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].voice, c.voiceName);
    EXPECT_EQ(spoken[0].text, c.spoken);
  }
  EXPECT_EQ(open(0, 0, 0), 0);
  EXPECT_EQ(open(7, 0, 0), 0);
}

TEST(SpeechPlugins, StoppedReadingReportsNothing) {
  SpeechCapture capture(true);
  Plugin plugin("libcdv32.so");
  const auto open = plugin.Entry<STXVoiceOpenFn>("STXVoiceOpen");
  const auto read = plugin.Entry<STXVoiceReadBFn>("STXVoiceReadB");
  const auto reading = plugin.Entry<STXVoiceGetReadingFn>("STXVoiceGetReading");
  const auto stop = plugin.Entry<STXVoiceStopFn>("STXVoiceStop");
  ASSERT_TRUE(open && read && reading && stop);
  BreakLog log;
  const STXBreakTarget target{&BreakLog::Notify, &log};
  open(1, 0, 0);
  read("a sentence long enough to be stopped", 36, &target);
  EXPECT_NE(reading(), 0);
  stop();
  EXPECT_EQ(reading(), 0);
  // The voice speaks one reading after the other: once the next one has
  // reported, the stopped one never will.
  BreakLog next;
  const STXBreakTarget nextTarget{&BreakLog::Notify, &next};
  read("dog", 3, &nextTarget);
  EXPECT_EQ(next.Wait(), 3);
  std::lock_guard lock(log.mutex);
  EXPECT_TRUE(log.positions.empty());
}

TEST(SpeechPlugins, FamiliesAndSpeakersAreDifferentVoices) {
  Plugin plugin("libcagent.so");
  const auto readAgent = plugin.Entry<ReadAgentFn>("ReadAgent");
  ASSERT_TRUE(readAgent);
  struct Case {
    int code;
    const char* voice;
  } cases[] = {
      {0, "en-us"},           {1, "en-us+m3"},         {2 * 256, "en"},     {256 + 1, "en-gb-x-rp+m3"},     {3 * 256 + 2, "de+f2"},
      {7 * 256 + 3, "ru+m7"}, {8 * 256 + 4, "cs+f4"},  {16 * 256, "pt"},    {21 * 256 + 1, "sv+m3"},
      {12 * 256, "en-us"},    {-1, "en-us"},           {3 * 256 + 9, "de"},
  };
  SpeechCapture capture;
  for (const Case& c : cases) EXPECT_EQ(readAgent(c.code, "dog"), 1);
  EXPECT_EQ(readAgent(0, ""), 0);
  EXPECT_EQ(readAgent(0, nullptr), 0);
  const auto spoken = capture.Spoken();
  ASSERT_EQ(spoken.size(), std::size(cases));
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    EXPECT_EQ(spoken[i].voice, cases[i].voice) << cases[i].code;
    EXPECT_EQ(spoken[i].text, "dog");
  }
}

TEST(SpeechPlugins, VoicesSoundDifferent) {
  Plugin plugin("libcagent.so");
  const auto readAgent = plugin.Entry<ReadAgentFn>("ReadAgent");
  ASSERT_TRUE(readAgent);
  std::vector<std::string> sounds;
  for (int code : {0, 1, 2, 256, 3 * 256, 8 * 256}) {
    SpeechCapture capture;
    readAgent(code, "dog");
    const auto ends = capture.WaitForEnds(1);
    ASSERT_EQ(ends.size(), 1u);
    std::ifstream wav(capture.folder() / "0001.wav", std::ios::binary);
    if (!wav) {  // numbers run on across captures: take the one file there
      for (const auto& entry : std::filesystem::directory_iterator(capture.folder()))
        if (entry.path().extension() == ".wav") wav.open(entry.path(), std::ios::binary);
    }
    sounds.emplace_back(std::istreambuf_iterator<char>(wav), std::istreambuf_iterator<char>());
    EXPECT_GT(sounds.back().size(), 44u + 2000u);
    EXPECT_EQ(sounds.back().substr(0, 4), "RIFF");
  }
  for (std::size_t i = 0; i < sounds.size(); ++i)
    for (std::size_t j = i + 1; j < sounds.size(); ++j) EXPECT_NE(sounds[i], sounds[j]) << i << " " << j;
}

// No sound device for the plugins: ALSA's configuration names none and no
// PulseAudio server answers. Put back when the object goes.
class NoSoundDevice {
 public:
  NoSoundDevice() {
    std::ofstream(dir_ / "alsa.conf") << "\n";
    Set("ALSA_CONFIG_PATH", (dir_ / "alsa.conf").string());
    Set("PULSE_SERVER", "unix:" + (dir_ / "no-server").string());
    Set("VOKRA_SPEECH_CAPTURE", std::nullopt);
  }
  ~NoSoundDevice() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  const test::ScratchDir& dir() const { return dir_; }

 private:
  void Set(const std::string& name, std::optional<std::string> value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  test::ScratchDir dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Speech without a sound device stays silent, and says so: the plugins
// answer it to the program, vokra-speak --play ends with status 1 and a
// line on standard error (a capture folder still counts as played).
TEST(SpeechPlugins, NoSoundDeviceIsReported) {
  NoSoundDevice none;
  Plugin plugin("libcagent.so");
  const auto read = plugin.Entry<ReadAgentFn>("ReadAgent");
  const auto state = plugin.Entry<VokraSoundDeviceStateFn>("VokraSoundDeviceState");
  ASSERT_TRUE(read && state);
  ASSERT_EQ(read(0, "dog"), 1);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (state() != 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(state(), 2);

  const std::string said = (none.dir() / "said").string();
  const std::string play = "'" VOKRA_SPEAK_PATH "' --play dog 2>'" + said + "'";
  EXPECT_EQ(WEXITSTATUS(std::system(play.c_str())), 1);
  std::ifstream in(said);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("nothing could be played"), std::string::npos);
  const std::string captured = "VOKRA_SPEECH_CAPTURE='" + none.dir().path().string() + "' " + play;
  EXPECT_EQ(WEXITSTATUS(std::system(captured.c_str())), 0);
}

TEST(CompressionPlugin, FileCopyCopiesWholeFilesOrNothing) {
  Plugin plugin("libstxzip32.so");
  using FileFn = int (*)(const char*, const char*, int);
  const auto copy = plugin.Entry<FileFn>("file_copy");
  ASSERT_TRUE(copy);
  for (const char* name : {"file_compressext", "file_uncompressext", "file_compress", "file_uncompress"}) {
    const auto entry = plugin.Entry<FileFn>(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry("a", "b", 0), -1) << name;
  }
  test::ScratchDir dir;
  std::string content(300000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  std::ofstream(dir / "ENCZ.TCX", std::ios::binary) << content;

  EXPECT_EQ(copy((dir / "ENCZ.TCX").c_str(), (dir / "copy.TCX").c_str(), 0), 0);
  std::ifstream in(dir / "copy.TCX", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), content);

  EXPECT_NE(copy((dir / "missing.TCX").c_str(), (dir / "m.TCX").c_str(), 0), 0);
  EXPECT_NE(copy((dir / "ENCZ.TCX").c_str(), (dir / "no/such/folder.TCX").c_str(), 0), 0);
  EXPECT_NE(copy(dir.path().c_str(), (dir / "folder.TCX").c_str(), 0), 0);
  EXPECT_NE(copy(nullptr, (dir / "x.TCX").c_str(), 0), 0);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2u) << "a failed copy leaves nothing behind";
}

}  // namespace
}  // namespace vokra
