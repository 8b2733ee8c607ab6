#pragma once
// The keyboard layouts installed in the system, and the look-ups the
// program makes over them. A layout is named by a handle whose low 16 bits
// are the language identifier of its language (0x0405 Czech, 0x0409 US
// English, ...). The desktop implementation lives with the main window;
// tests use a fake.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vokra {

using LayoutHandle = uint32_t;

constexpr uint16_t LanguageIdOf(LayoutHandle layout) { return static_cast<uint16_t>(layout & 0xFFFF); }

// At most this many installed layouts are looked at.
constexpr size_t kMaxListedLayouts = 107;

class SystemLayouts {
 public:
  virtual ~SystemLayouts() = default;
  // The installed layouts in the system's order.
  virtual std::vector<LayoutHandle> InstalledLayouts() const = 0;
  // The layout now in use by this process (nothing when there is none).
  virtual std::optional<LayoutHandle> CurrentLayout() const = 0;
  // Makes an installed layout the current one for this process only;
  // false when that failed.
  virtual bool ActivateForProcess(LayoutHandle layout) = 0;
};

// The first installed layout whose language identifier is accepted for the
// layout number n (0 Czech, then a foreign language's number minus 1; see
// layout_languages.cpp), or else the first one of its fallback languages.
std::optional<LayoutHandle> LayoutForLanguage(const SystemLayouts& layouts, int layoutNumber);

// Whether a layout of a language identifier is installed (never for -1).
bool HasLayoutWithId(const SystemLayouts& layouts, int languageId);

// Activates the first installed layout of a language identifier. Answers 1
// when it changed the layout; 0 for -1, no such layout, the layout already
// current, or a failed activation.
int ActivateLayoutById(SystemLayouts& layouts, int languageId);

// Activates LayoutForLanguage(n) and answers the layout that was current
// before, for the caller to reactivate later; nothing when no layout fits,
// it is already current or it could not be activated.
std::optional<LayoutHandle> ActivateLayoutForLanguage(SystemLayouts& layouts, int layoutNumber);

}  // namespace vokra
