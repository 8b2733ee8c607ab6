#pragma once
// RIFF WAVE files of 16-bit mono samples.
#include <cstdint>
#include <cstdio>
#include <string>

#include "voice/voice_api.h"

namespace vokra::voice {

// The 44-byte header of a PCM WAVE file holding sampleCount samples. A
// header written before the length is known may give 0x7FFFFFFF samples
// (players then read to the end of the stream).
VOKRA_VOICE_API std::string WavHeader(int sampleRate, std::uint32_t sampleCount);

// Writes little-endian samples to the stream; false on a write error.
VOKRA_VOICE_API bool WriteSamples(std::FILE* out, const std::int16_t* samples, std::size_t count);

}  // namespace vokra::voice
