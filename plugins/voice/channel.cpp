#include "voice/channel.h"

#include <algorithm>
#include <vector>

#include "voice/synthesizer.h"

namespace vokra::voice {

namespace {

// Samples handed to the sink at a time (about 46 ms): a stop takes effect
// within one block.
constexpr std::size_t kPlayBlock = 1024;

}  // namespace

Channel::Channel(std::string name) : name_(std::move(name)) {
  thread_ = std::thread([this] { Run(); });
}

Channel::~Channel() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    ++generation_;
    pending_.reset();
  }
  wake_.notify_all();
  thread_.join();
}

void Channel::Speak(std::string voice, std::string text, Finished finished) {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
    Utterance utterance;
    utterance.channel = name_;
    utterance.voice = std::move(voice);
    utterance.text = std::move(text);
    ChooseSink(utterance);
    pending_ = Job{std::move(utterance), std::move(finished), generation_};
    speaking_ = true;
  }
  wake_.notify_all();
}

void Channel::Stop() {
  std::lock_guard lock(mutex_);
  ++generation_;
  pending_.reset();
  speaking_ = false;
}

bool Channel::Speaking() const {
  std::lock_guard lock(mutex_);
  return speaking_;
}

bool Channel::IsCurrent(std::uint64_t generation) const {
  std::lock_guard lock(mutex_);
  return generation == generation_;
}

void Channel::Run() {
  // espeak-ng starts (loads its data) here, before the first word is asked.
  Synthesizer::Instance();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || pending_; });
    if (quit_) return;
    Job job = std::move(*pending_);
    pending_.reset();
    lock.unlock();
    Perform(job);
    lock.lock();
    if (job.generation == generation_) {
      speaking_ = false;
      // Under the lock: Stop and Speak wait until the report is out.
      if (job.finished) job.finished();
    }
  }
}

void Channel::Perform(const Job& job) {
  Synthesizer& synthesizer = Synthesizer::Instance();
  // The whole utterance is made first (a word takes a few milliseconds), so
  // that espeak-ng is free for the other voice while this one plays.
  std::vector<std::int16_t> samples;
  if (!job.utterance.text.empty()) {
    synthesizer.Synthesize(job.utterance.voice, job.utterance.text,
                           [&](const std::int16_t* chunk, int count) {
                             samples.insert(samples.end(), chunk, chunk + count);
                             return IsCurrent(job.generation);
                           });
  }
  const std::unique_ptr<AudioSink> sink = OpenSink(job.utterance, synthesizer.SampleRate());
  bool completed = true;
  for (std::size_t at = 0; at < samples.size(); at += kPlayBlock) {
    if (!IsCurrent(job.generation)) {
      completed = false;
      break;
    }
    sink->Play(samples.data() + at, std::min(kPlayBlock, samples.size() - at));
  }
  sink->End(completed && IsCurrent(job.generation));
}

}  // namespace vokra::voice
