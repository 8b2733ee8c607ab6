#pragma once
// One voice of a speech plugin: it speaks one utterance at a time on its own
// thread, so that the caller returns at once. A new utterance replaces the
// one being spoken.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "voice/audio_sink.h"
#include "voice/voice_api.h"

namespace vokra::voice {

class VOKRA_VOICE_API Channel {
 public:
  // Called on the channel's thread when an utterance has been spoken to its
  // end; never for an utterance that was stopped or replaced, and never
  // after Stop or the next Speak has returned. It must return at once.
  using Finished = std::function<void()>;

  explicit Channel(std::string name);
  // Stops speaking and waits for the thread.
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Speaks UTF-8 text with an espeak-ng voice; an empty text finishes at
  // once. A voice espeak-ng cannot give, or no sound device, is silence.
  void Speak(std::string voice, std::string text, Finished finished);
  void Stop();
  // True from Speak until the utterance finished or was stopped.
  bool Speaking() const;

 private:
  struct Job {
    Utterance utterance;
    Finished finished;
    std::uint64_t generation = 0;
  };
  void Run();
  void Perform(const Job& job);
  bool IsCurrent(std::uint64_t generation) const;

  const std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> pending_;
  std::uint64_t generation_ = 0;
  bool speaking_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace vokra::voice
