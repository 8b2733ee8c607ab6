#pragma once
// How the phrase search hands its hits to the display. The search builds
// blocks as plain drafts (texts, marks, groups) and passes them to a sink;
// the presentation layer's sink turns them into blocks of the hit
// collection. Tests and tools can collect the drafts directly.
#include <array>
#include <string>
#include <vector>

namespace vokra {

constexpr int kHitMarks = 5;

// Style codes the search writes into texts and marks.
constexpr int kHitCodeCarriageReturn = 7;
constexpr int kHitCodeLineFeed = 10;
constexpr int kHitCodeSynonym = 22;
constexpr int kHitCodeSentenceClass = 23;

struct HitItemDraft {
  std::string text;
  std::array<int, kHitMarks> starts{-1, -1, -1, -1, -1};
  std::array<int, kHitMarks> lengths{};
  std::array<int, kHitMarks> codes{};
  int group = 0;
  int styleOverride = 0;

  // Sets mark `slot` (0..4).
  void Mark(int slot, int start, int length, int code = 0) {
    if (slot < 0 || slot >= kHitMarks) return;
    starts[slot] = start;
    lengths[slot] = length;
    codes[slot] = code;
  }
  // The used mark with the lowest start, or -1 start when none.
  std::array<int, 2> FirstMark() const {
    int best = -1;
    for (int i = 0; i < kHitMarks; ++i)
      if (starts[i] >= 0 && (best < 0 || starts[i] < starts[best])) best = i;
    return best < 0 ? std::array<int, 2>{-1, 0} : std::array<int, 2>{starts[best], lengths[best]};
  }
};

// Block kinds as the display knows them.
constexpr int kHitBlockPlain = 2;

struct HitBlockDraft {
  int kind = kHitBlockPlain;
  std::vector<HitItemDraft> items;
};

class HitSink {
 public:
  virtual ~HitSink() = default;
  // Start of a phrase search: the display takes the search direction and
  // reloads its colour settings.
  virtual void BeginSearch(int direction) = 0;
  virtual void Clear() = 0;
  virtual void AddBlock(HitBlockDraft block) = 0;
  virtual int BlockCount() const = 0;
};

// Keeps the drafts as they come.
class HitDraftList : public HitSink {
 public:
  void BeginSearch(int direction) override { this->direction = direction; }
  void Clear() override { blocks.clear(); }
  void AddBlock(HitBlockDraft block) override { blocks.push_back(std::move(block)); }
  int BlockCount() const override { return static_cast<int>(blocks.size()); }

  int direction = -1;
  std::vector<HitBlockDraft> blocks;
};

}  // namespace vokra
