// vokra-speak: says words with the synthetic voice of the speech plugins,
// without the application.
//
//   vokra-speak [--family N] [--speaker N] [--out FILE.wav | --play] WORD...
//
// Writes a WAVE file (to standard output unless --out names one) or plays
// through the sound device (--play). Words are UTF-8. Exit status 0, 1 when
// the voice could not speak or no sound device could be opened, 2 on bad
// arguments.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "voice/audio_sink.h"
#include "voice/channel.h"
#include "voice/synthesizer.h"
#include "voice/synthetic_voices.h"
#include "voice/wav_file.h"

namespace {

using vokra::voice::Synthesizer;

int Usage() {
  std::fputs("usage: vokra-speak [--family N] [--speaker N] [--out FILE.wav | --play] WORD...\n", stderr);
  return 2;
}

bool ParseNumber(const char* text, int* value) {
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  if (!*text || *end || number < 0 || number > 255) return false;
  *value = static_cast<int>(number);
  return true;
}

// Streams the samples as they come; the header goes out with the first
// chunk and promises a stream read to its end (the length is not known yet).
// A file given by --out gets its true length afterwards.
int WriteWav(const std::string& voice, const std::string& text, std::FILE* out, bool seekable) {
  Synthesizer& synthesizer = Synthesizer::Instance();
  std::uint32_t samples = 0;
  bool headerWritten = false;
  bool ok = true;
  const bool spoken = synthesizer.Synthesize(voice, text, [&](const std::int16_t* chunk, int count) {
    if (!headerWritten) {
      const std::string header = vokra::voice::WavHeader(synthesizer.SampleRate(), 0xFFFFFFFFu);
      ok = std::fwrite(header.data(), 1, header.size(), out) == header.size();
      headerWritten = true;
    }
    ok = ok && vokra::voice::WriteSamples(out, chunk, static_cast<std::size_t>(count));
    samples += static_cast<std::uint32_t>(count);
    return ok;
  });
  if (spoken && seekable && std::fseek(out, 0, SEEK_SET) == 0) {
    const std::string header = vokra::voice::WavHeader(synthesizer.SampleRate(), samples);
    ok = ok && std::fwrite(header.data(), 1, header.size(), out) == header.size();
  }
  ok = std::fflush(out) == 0 && ok;
  return spoken && headerWritten && ok ? 0 : 1;
}

// Status 1 when nothing could be played (no sound device could be opened).
int Play(const std::string& voice, const std::string& text) {
  vokra::voice::Channel channel("vokra-speak");
  channel.Speak(voice, text, nullptr);
  while (channel.Speaking()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (vokra::voice::SoundDeviceState() == vokra::voice::kSoundDeviceMissing) {
    std::fputs("vokra-speak: nothing could be played: no sound device could be opened "
               "(--out FILE.wav writes the speech to a file)\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int family = 0;
  int speaker = 0;
  const char* outPath = nullptr;
  bool play = false;
  std::string text;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--family" || arg == "--speaker") && i + 1 < argc) {
      if (!ParseNumber(argv[++i], arg == "--family" ? &family : &speaker)) return Usage();
    } else if (arg == "--out" && i + 1 < argc) {
      outPath = argv[++i];
    } else if (arg == "--play") {
      play = true;
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      if (!text.empty()) text += ' ';
      text += arg;
    }
  }
  if (text.empty() || (play && outPath)) return Usage();
  const std::string voice = vokra::voice::SyntheticVoiceOf(family * 256 + speaker).name;
  if (play) return Play(voice, text);
  if (!outPath) return WriteWav(voice, text, stdout, false);
  std::FILE* out = std::fopen(outPath, "wb");
  if (!out) {
    std::fprintf(stderr, "vokra-speak: cannot write %s\n", outPath);
    return 2;
  }
  const int status = WriteWav(voice, text, out, true);
  return std::fclose(out) == 0 ? status : 1;
}
