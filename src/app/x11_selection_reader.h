#pragma once
// Another program's selection (the clipboard or the primary selection)
// read over a connection of the reader's own to the X server. The owner has
// a short time to answer each request, and each piece of a long transfer;
// an owner that lets it pass is not asked again until the selection
// changes (Changed), so a program that hangs costs the window one short
// wait, not one for every read. Not for the program's own selections: the
// event loop that would answer them is the one waiting here.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace vokra {

enum class SelectionKind { Clipboard, Primary };

class X11SelectionReader {
 public:
  // Longest wait for an answer, or for the next piece of a long transfer.
  static constexpr std::chrono::milliseconds kAnswerWait{1000};
  // Longer data is not taken (nothing is delivered).
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  // A reader on the named display (null: $DISPLAY); nothing when it cannot
  // be reached.
  static std::unique_ptr<X11SelectionReader> Open(const char* displayName);
  ~X11SelectionReader();
  X11SelectionReader(const X11SelectionReader&) = delete;
  X11SelectionReader& operator=(const X11SelectionReader&) = delete;

  // The targets the owner offers (atom names, "TARGETS" and the like
  // among them); nothing when there is no owner or it did not answer.
  std::optional<std::vector<std::string>> Targets(SelectionKind which);
  // The data under one target, as the owner sent it; nothing when there is
  // no owner, it refused or did not answer, or the data is too long.
  std::optional<std::string> Data(SelectionKind which, const std::string& target);
  // The selection has changed hands: an owner that did not answer before
  // is asked again.
  void Changed(SelectionKind which) { silentOwner_.erase(which); }

 private:
  struct Reply;
  X11SelectionReader(_XDisplay* display, unsigned long window);
  // Asks the owner for the selection under `target` and waits for it.
  std::optional<Reply> Convert(SelectionKind which, const std::string& target);
  // Reads and deletes the answer property (deleting it asks an owner
  // sending in pieces for the next one).
  std::optional<Reply> TakeProperty();
  // The pieces of a transfer in pieces until the empty one; nothing when
  // the owner stops sending (`stalled`) or the data is too long.
  std::optional<std::string> TakePieces(bool& stalled);
  // Events that came after their request was given up are not answers.
  void DropEarlierEvents();
  unsigned long AtomOf(const std::string& name);

  _XDisplay* display_;
  unsigned long window_;  // where answers are delivered
  unsigned long property_ = 0;  // the window property answers are written to
  unsigned propertyNumber_ = 0;
  std::map<std::string, unsigned long> atoms_;
  std::map<SelectionKind, unsigned long> silentOwner_;  // owners that let a request pass
};

}  // namespace vokra
