#include "voice/audio_sink.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pcaudiolib/audio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "voice/wav_file.h"

namespace vokra::voice {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its complaints (no sound card, no such device) on standard
// error; speech without a device is silent, so they are turned off. The
// library comes in with pcaudiolib; its handler is looked up, not linked.
void SilenceAlsa() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return true;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(&IgnoreAlsaError);
    dlclose(alsa);
    return true;
  }();
  (void)done;
}

std::atomic<int> deviceState{kSoundDeviceUntried};

class DeviceSink : public AudioSink {
 public:
  DeviceSink(const Utterance& utterance, int sampleRate) {
    SilenceAlsa();
    device_ = create_audio_device_object(nullptr, "Vokra", utterance.channel.c_str());
    if (device_ && audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE,
                                     static_cast<std::uint32_t>(sampleRate), 1) != 0) {
      audio_object_destroy(device_);
      device_ = nullptr;
    }
    deviceState = device_ ? kSoundDevicePlayed : kSoundDeviceMissing;
  }
  ~DeviceSink() override {
    if (!device_) return;
    audio_object_close(device_);
    audio_object_destroy(device_);
  }
  void Play(const std::int16_t* samples, std::size_t count) override {
    if (device_ && audio_object_write(device_, samples, count * sizeof(std::int16_t)) != 0) {
      // The device went away: the rest of the utterance stays silent.
      audio_object_close(device_);
      audio_object_destroy(device_);
      device_ = nullptr;
      deviceState = kSoundDeviceMissing;
    }
  }
  void End(bool completed) override {
    if (!device_) return;
    if (completed)
      audio_object_drain(device_);
    else
      audio_object_flush(device_);
  }

 private:
  audio_object* device_ = nullptr;
};

std::atomic<int> captureNumber{0};

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string NumberText(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", number);
  return text;
}

void AppendLog(const Utterance& utterance, const std::string& rest) {
  const std::string line = NumberText(utterance.number) + '\t' + rest + '\n';
  const std::filesystem::path log = std::filesystem::path(utterance.capture) / "speech.log";
  const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // One write per line, so lines of two channels never interleave.
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

class CaptureSink : public AudioSink {
 public:
  CaptureSink(const Utterance& utterance, int sampleRate)
      : utterance_(utterance), sampleRate_(sampleRate) {}
  void Play(const std::int16_t* samples, std::size_t count) override {
    samples_.insert(samples_.end(), samples, samples + count);
    if (utterance_.paced && sampleRate_ > 0)
      std::this_thread::sleep_for(std::chrono::microseconds(count * 1000000 / sampleRate_));
  }
  void End(bool completed) override {
    WriteWav(std::filesystem::path(utterance_.capture) / (NumberText(utterance_.number) + ".wav"));
    AppendLog(utterance_, std::string(completed ? "end" : "stopped") + '\t' +
                              std::to_string(samples_.size()));
  }

 private:
  void WriteWav(const std::filesystem::path& path) const {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    const std::string header = WavHeader(sampleRate_, static_cast<std::uint32_t>(samples_.size()));
    std::fwrite(header.data(), 1, header.size(), out);
    WriteSamples(out, samples_.data(), samples_.size());
    std::fclose(out);
  }

  Utterance utterance_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
};

}  // namespace

void ChooseSink(Utterance& utterance) {
  const char* capture = std::getenv("VOKRA_SPEECH_CAPTURE");
  if (!capture || !*capture) return;
  utterance.capture = capture;
  utterance.paced = std::getenv("VOKRA_SPEECH_CAPTURE_PACED") != nullptr;
  utterance.number = ++captureNumber;
  AppendLog(utterance, "speak\t" + utterance.channel + '\t' + utterance.voice + '\t' +
                           OneLine(utterance.text));
}

int SoundDeviceState() { return deviceState.load(); }

std::unique_ptr<AudioSink> OpenSink(const Utterance& utterance, int sampleRate) {
  if (!utterance.capture.empty())
    return std::make_unique<CaptureSink>(utterance, sampleRate);
  return std::make_unique<DeviceSink>(utterance, sampleRate);
}

}  // namespace vokra::voice
