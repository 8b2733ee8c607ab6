#include "platform/clipboard.h"

namespace vokra {

std::vector<std::string> FakeClipboard::Types() {
  std::vector<std::string> types;
  for (const ClipboardEntry& e : entries) types.push_back(e.type);
  return types;
}

const ClipboardEntry* FakeClipboard::Find(const std::string& type) const {
  for (const ClipboardEntry& e : entries)
    if (e.type == type) return &e;
  return nullptr;
}

std::optional<std::string> FakeClipboard::Read(const std::string& type) {
  reads.push_back(type);
  const ClipboardEntry* e = Find(type);
  if (!e) return std::nullopt;
  return e->data;
}

std::string FakeClipboard::Text() {
  const ClipboardEntry* e = Find("text/plain");
  return e ? e->data : std::string();
}

bool FakeClipboard::Write(const std::vector<ClipboardEntry>& replacement) {
  if (!writable) return false;
  entries = replacement;
  ++writes;
  return true;
}

void FakeClipboard::Put(std::vector<ClipboardEntry> replacement) {
  entries = std::move(replacement);
  ++foreignChanges;
}

}  // namespace vokra
