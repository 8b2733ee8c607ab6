#pragma once
// Installed system layouts for tests: a fixed list, a current layout, and a
// record of every activation.
#include <stdexcept>
#include <vector>

#include "keyboard/system_layouts.h"

namespace vokra::test {

class FakeSystemLayouts : public SystemLayouts {
 public:
  explicit FakeSystemLayouts(std::vector<LayoutHandle> installed = {})
      : installed_(std::move(installed)) {
    if (!installed_.empty()) current_ = installed_.front();
  }

  std::vector<LayoutHandle> InstalledLayouts() const override {
    if (throwOnList) throw std::runtime_error("layout list unavailable");
    return installed_;
  }
  std::optional<LayoutHandle> CurrentLayout() const override { return current_; }
  bool ActivateForProcess(LayoutHandle layout) override {
    if (refuseActivation) return false;
    activations.push_back(layout);
    current_ = layout;
    return true;
  }

  void SetCurrent(std::optional<LayoutHandle> layout) { current_ = layout; }

  std::vector<LayoutHandle> activations;
  bool refuseActivation = false;
  bool throwOnList = false;

 private:
  std::vector<LayoutHandle> installed_;
  std::optional<LayoutHandle> current_;
};

// A layout handle as the system names it: a device part above the
// language identifier.
constexpr LayoutHandle Layout(uint16_t languageId, uint16_t device = 0) {
  return (LayoutHandle{device} << 16) | languageId;
}

}  // namespace vokra::test
