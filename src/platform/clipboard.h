#pragma once
// The system clipboard as the program sees it: data under MIME types
// ("text/plain", "text/html", "text/rtf", ...). The desktop implementation
// lives with the main window; tests use FakeClipboard.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vokra {

struct ClipboardEntry {
  std::string type;  // MIME type
  std::string data;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The types the clipboard offers now, in its owner's order; empty when it
  // is empty or cannot be reached.
  virtual std::vector<std::string> Types() = 0;
  // The data under one type; nothing when the type is not offered or its
  // owner did not deliver it. Text types ("text/...") come as UTF-8.
  virtual std::optional<std::string> Read(const std::string& type) = 0;
  // The clipboard's plain text, UTF-8 (empty when it has none).
  virtual std::string Text() = 0;
  // Replaces the whole content; no entries empty the clipboard. False when
  // the clipboard could not be taken.
  virtual bool Write(const std::vector<ClipboardEntry>& entries) = 0;
  // The text of the primary selection (what is selected in another program
  // now), UTF-8; nothing where the desktop has no primary selection or the
  // program itself holds it.
  virtual std::optional<std::string> SelectionText() = 0;
  // How many times another program has put something on the clipboard
  // since the program started.
  virtual uint64_t ForeignChanges() const = 0;
};

// A clipboard in memory, for tests and headless runs.
class FakeClipboard : public Clipboard {
 public:
  std::vector<std::string> Types() override;
  std::optional<std::string> Read(const std::string& type) override;
  std::string Text() override;
  bool Write(const std::vector<ClipboardEntry>& entries) override;
  std::optional<std::string> SelectionText() override { return selection; }
  uint64_t ForeignChanges() const override { return foreignChanges; }

  // Another program copies: replaces the content and counts the change.
  void Put(std::vector<ClipboardEntry> entries);
  // The entry of a type, or nothing.
  const ClipboardEntry* Find(const std::string& type) const;

  std::vector<ClipboardEntry> entries;
  std::optional<std::string> selection;
  uint64_t foreignChanges = 0;
  int writes = 0;          // Write calls that succeeded
  bool writable = true;    // false: Write fails, as a clipboard held elsewhere
  std::vector<std::string> reads;  // every type Read was asked for
};

}  // namespace vokra
