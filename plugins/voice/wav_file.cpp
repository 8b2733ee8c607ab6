#include "voice/wav_file.h"

namespace vokra::voice {

namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Layout: "RIFF", file length - 8, "WAVE", "fmt ", 16, format 1 (PCM),
// 1 channel, sample rate, byte rate, block align 2, 16 bits, "data", data
// length.
std::string WavHeader(int sampleRate, std::uint32_t sampleCount) {
  const std::uint32_t dataBytes =
      sampleCount > 0x3FFFFFFFu ? 0x7FFFFFFFu : sampleCount * 2u;
  std::string header;
  header.reserve(44);
  header += "RIFF";
  PutLe(header, dataBytes + 36u, 4);
  header += "WAVEfmt ";
  PutLe(header, 16, 4);
  PutLe(header, 1, 2);
  PutLe(header, 1, 2);
  PutLe(header, static_cast<std::uint32_t>(sampleRate), 4);
  PutLe(header, static_cast<std::uint32_t>(sampleRate) * 2u, 4);
  PutLe(header, 2, 2);
  PutLe(header, 16, 2);
  header += "data";
  PutLe(header, dataBytes, 4);
  return header;
}

bool WriteSamples(std::FILE* out, const std::int16_t* samples, std::size_t count) {
  // The machines this runs on are little-endian, as WAVE data is.
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
  if (count == 0) return true;
  return std::fwrite(samples, sizeof(std::int16_t), count, out) == count;
}

}  // namespace vokra::voice
