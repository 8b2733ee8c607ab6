#pragma once
// The hit collection as the destination of the phrase search: drafts become
// blocks of the collection; the start of a search sets the display
// direction and reloads the colour settings.
#include "dictionary/phrase/hit_sink.h"
#include "presentation/hit_collection.h"

namespace vokra {

class CollectionHitSink : public HitSink {
 public:
  explicit CollectionHitSink(HitCollection& collection) : collection_(collection) {}
  void BeginSearch(int direction) override;
  void Clear() override { collection_.Clear(); }
  void AddBlock(HitBlockDraft block) override;
  int BlockCount() const override { return collection_.GetSize(); }

 private:
  HitCollection& collection_;
};

}  // namespace vokra
