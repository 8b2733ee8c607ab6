#include "app/x11_selection_reader.h"

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vokra {

// An answer property as read: 8- and 16-bit items as bytes, 32-bit items
// (atoms, windows, numbers) as numbers.
struct X11SelectionReader::Reply {
  ::Atom type = None;
  int format = 0;
  std::string bytes;
  std::vector<unsigned long> items;
};

namespace {

using Clock = std::chrono::steady_clock;

// How much of a property one request reads, in 32-bit units (1 MB).
constexpr long kPropertyChunk = 1 << 18;
// Answer properties used in turn after a transfer was given up, so that the
// owner of that transfer cannot write into a later answer.
constexpr unsigned kAnswerProperties = 8;

// Waits for the first event `matches` accepts until `deadline`; other
// events of the connection are passed over.
template <typename Match>
bool WaitForEvent(Display* display, XEvent& event, Clock::time_point deadline, Match matches) {
  for (;;) {
    while (XPending(display) > 0) {
      XNextEvent(display, &event);
      if (matches(event)) return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

}  // namespace

std::unique_ptr<X11SelectionReader> X11SelectionReader::Open(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return nullptr;
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const Window window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                                      InputOnly, CopyFromParent, CWEventMask, &attributes);
  return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(display, window));
}

X11SelectionReader::X11SelectionReader(_XDisplay* display, unsigned long window)
    : display_(display), window_(window) {
  property_ = AtomOf("VOKRA_SELECTION_0");
}

X11SelectionReader::~X11SelectionReader() {
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

unsigned long X11SelectionReader::AtomOf(const std::string& name) {
  auto found = atoms_.find(name);
  if (found == atoms_.end()) found = atoms_.emplace(name, XInternAtom(display_, name.c_str(), False)).first;
  return found->second;
}

void X11SelectionReader::DropEarlierEvents() {
  XEvent event;
  while (XPending(display_) > 0) XNextEvent(display_, &event);
}

std::optional<X11SelectionReader::Reply> X11SelectionReader::TakeProperty() {
  Reply reply;
  for (long offset = 0;;) {
    ::Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window_, property_, offset, kPropertyChunk, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success)
      return std::nullopt;
    if (type == None) {
      if (data) XFree(data);
      return std::nullopt;
    }
    reply.type = type;
    reply.format = format;
    if (format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);
      reply.items.insert(reply.items.end(), items, items + count);
      offset += static_cast<long>(count);
    } else {
      const size_t bytes = count * static_cast<size_t>(format / 8);
      reply.bytes.append(reinterpret_cast<const char*>(data), bytes);
      offset += static_cast<long>(bytes / 4);
    }
    XFree(data);
    if (reply.bytes.size() + 4 * reply.items.size() > kMaxBytes) {
      XDeleteProperty(display_, window_, property_);
      return std::nullopt;
    }
    if (after == 0 || count == 0) break;
  }
  XDeleteProperty(display_, window_, property_);
  XFlush(display_);
  return reply;
}

std::optional<std::string> X11SelectionReader::TakePieces(bool& stalled) {
  std::string data;
  for (;;) {
    XEvent event;
    const bool written = WaitForEvent(display_, event, Clock::now() + kAnswerWait, [this](const XEvent& e) {
      return e.type == PropertyNotify && e.xproperty.window == window_ && e.xproperty.atom == property_ &&
             e.xproperty.state == PropertyNewValue;
    });
    if (!written) {
      stalled = true;
      return std::nullopt;
    }
    const std::optional<Reply> piece = TakeProperty();
    if (!piece) return std::nullopt;
    if (piece->bytes.empty()) return data;
    if (data.size() + piece->bytes.size() > kMaxBytes) return std::nullopt;
    data += piece->bytes;
  }
}

std::optional<X11SelectionReader::Reply> X11SelectionReader::Convert(SelectionKind which,
                                                                      const std::string& target) {
  const ::Atom selection = which == SelectionKind::Clipboard ? AtomOf("CLIPBOARD") : XA_PRIMARY;
  const Window owner = XGetSelectionOwner(display_, selection);
  if (owner == None) return std::nullopt;
  const auto silent = silentOwner_.find(which);
  if (silent != silentOwner_.end() && silent->second == owner) return std::nullopt;

  DropEarlierEvents();
  XDeleteProperty(display_, window_, property_);
  const ::Atom wanted = AtomOf(target);
  XConvertSelection(display_, selection, wanted, property_, window_, CurrentTime);
  XFlush(display_);
  XEvent event;
  const bool answered = WaitForEvent(display_, event, Clock::now() + kAnswerWait, [&](const XEvent& e) {
    return e.type == SelectionNotify && e.xselection.requestor == window_ && e.xselection.selection == selection &&
           e.xselection.target == wanted;
  });
  if (!answered) {
    silentOwner_[which] = owner;
    return std::nullopt;
  }
  // A refusal: the owner has nothing under this target.
  if (event.xselection.property == None) return std::nullopt;
  std::optional<Reply> reply = TakeProperty();
  if (!reply || reply->type != AtomOf("INCR")) return reply;

  // Long data comes in pieces, each written once the last one is taken.
  bool stalled = false;
  std::optional<std::string> pieces = TakePieces(stalled);
  if (!pieces) {
    if (stalled) silentOwner_[which] = owner;
    // The owner may still write its next piece: later answers go elsewhere.
    property_ = AtomOf("VOKRA_SELECTION_" + std::to_string(++propertyNumber_ % kAnswerProperties));
    return std::nullopt;
  }
  reply->format = 8;
  reply->items.clear();
  reply->bytes = std::move(*pieces);
  return reply;
}

std::optional<std::vector<std::string>> X11SelectionReader::Targets(SelectionKind which) {
  const std::optional<Reply> reply = Convert(which, "TARGETS");
  if (!reply || reply->format != 32) return std::nullopt;
  std::vector<::Atom> atoms(reply->items.begin(), reply->items.end());
  std::vector<char*> names(atoms.size(), nullptr);
  std::vector<std::string> targets;
  if (atoms.empty() || !XGetAtomNames(display_, atoms.data(), static_cast<int>(atoms.size()), names.data()))
    return targets;
  for (char* name : names) {
    if (!name) continue;
    targets.emplace_back(name);
    XFree(name);
  }
  return targets;
}

std::optional<std::string> X11SelectionReader::Data(SelectionKind which, const std::string& target) {
  std::optional<Reply> reply = Convert(which, target);
  if (!reply || reply->format == 32) return std::nullopt;
  return std::move(reply->bytes);
}

}  // namespace vokra
