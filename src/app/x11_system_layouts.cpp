#include "app/x11_system_layouts.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/x11_display.h"

// After Qt: the X headers define names (None, KeyPress, ...) Qt uses.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XKBrules.h>

namespace vokra {

namespace {

constexpr int kHandleGroupShift = 16;

LayoutHandle HandleOf(int group, uint16_t languageId) {
  return (static_cast<LayoutHandle>(group) << kHandleGroupShift) | languageId;
}

int GroupOf(LayoutHandle layout) { return static_cast<int>(layout >> kHandleGroupShift); }

std::vector<std::string> SplitNames(const char* list) {
  std::vector<std::string> names;
  if (!list) return names;
  std::string name;
  for (const char* p = list;; ++p) {
    if (*p == ',' || *p == '\0') {
      names.push_back(name);
      name.clear();
      if (*p == '\0') break;
    } else {
      name += *p;
    }
  }
  return names;
}

}  // namespace

uint16_t LanguageIdOfXkbLayout(const std::string& layoutName) {
  static const std::map<std::string, uint16_t> kLanguages = {
      {"ara", 0x0401}, {"bg", 0x0402},  {"tw", 0x0404},  {"cz", 0x0405},  {"dk", 0x0406},  {"de", 0x0407},
      {"gr", 0x0408},  {"us", 0x0409},  {"es", 0x040A},  {"fi", 0x040B},  {"fr", 0x040C},  {"il", 0x040D},
      {"hu", 0x040E},  {"is", 0x040F},  {"it", 0x0410},  {"jp", 0x0411},  {"kr", 0x0412},  {"nl", 0x0413},
      {"no", 0x0414},  {"pl", 0x0415},  {"br", 0x0416},  {"ro", 0x0418},  {"ru", 0x0419},  {"hr", 0x041A},
      {"sk", 0x041B},  {"al", 0x041C},  {"se", 0x041D},  {"th", 0x041E},  {"tr", 0x041F},  {"ua", 0x0422},
      {"by", 0x0423},  {"si", 0x0424},  {"ee", 0x0425},  {"lv", 0x0426},  {"lt", 0x0427},  {"ir", 0x0429},
      {"vn", 0x042A},  {"za", 0x0436},  {"fo", 0x0438},  {"cn", 0x0804},  {"ch", 0x0807},  {"gb", 0x0809},
      {"latam", 0x080A}, {"be", 0x080C}, {"pt", 0x0816}, {"rs", 0x0C1A}, {"at", 0x0C07},  {"au", 0x0C09},
      {"ca", 0x0C0C},  {"ie", 0x1809},  {"nz", 0x1409},
  };
  const auto found = kLanguages.find(layoutName);
  return found == kLanguages.end() ? 0 : found->second;
}

X11SystemLayouts::X11SystemLayouts(const char* displayName) {
  if (!displayName) return;
  int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
  display_ = XkbOpenDisplay(const_cast<char*>(displayName), &event, &error, &major, &minor, &reason);
}

X11SystemLayouts::~X11SystemLayouts() {
  if (!display_) return;
  PutUserGroupBack();
  XCloseDisplay(display_);
}

std::unique_ptr<X11SystemLayouts> X11SystemLayouts::OfApplication() {
  _XDisplay* display = ApplicationX11Display();
  if (!display) return std::make_unique<X11SystemLayouts>(nullptr);
  return std::make_unique<X11SystemLayouts>(DisplayString(display));
}

int X11SystemLayouts::GroupCount() const {
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (!keyboard) return 0;
  int groups = 0;
  if (XkbGetControls(display_, XkbGroupsWrapMask, keyboard) == Success && keyboard->ctrls)
    groups = keyboard->ctrls->num_groups;
  XkbFreeKeyboard(keyboard, 0, True);
  return std::min(groups, XkbNumKbdGroups);
}

// The layout name of each group as the rules names list them; groups the
// names do not cover (or a display without them) get empty names.
std::vector<std::string> X11SystemLayouts::GroupLayoutNames() const {
  std::vector<std::string> names;
  XkbRF_VarDefsRec defs{};
  char* rules = nullptr;
  if (XkbRF_GetNamesProp(display_, &rules, &defs)) {
    names = SplitNames(defs.layout);
    std::free(rules);
    std::free(defs.model);
    std::free(defs.layout);
    std::free(defs.variant);
    std::free(defs.options);
  }
  names.resize(GroupCount());
  return names;
}

std::vector<LayoutHandle> X11SystemLayouts::InstalledLayouts() const {
  std::vector<LayoutHandle> layouts;
  if (!display_) return layouts;
  const std::vector<std::string> names = GroupLayoutNames();
  for (size_t group = 0; group < names.size(); ++group)
    layouts.push_back(HandleOf(static_cast<int>(group), LanguageIdOfXkbLayout(names[group])));
  return layouts;
}

std::optional<int> X11SystemLayouts::DisplayGroup() const {
  if (!display_) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return state.group;
}

std::optional<LayoutHandle> X11SystemLayouts::CurrentLayout() const {
  const std::optional<int> group = programGroup_ ? programGroup_ : DisplayGroup();
  if (!group) return std::nullopt;
  const std::vector<LayoutHandle> layouts = InstalledLayouts();
  if (*group < 0 || *group >= static_cast<int>(layouts.size())) return std::nullopt;
  return layouts[*group];
}

bool X11SystemLayouts::ActivateForProcess(LayoutHandle layout) {
  if (!display_) return false;
  const int group = GroupOf(layout);
  if (group >= GroupCount()) return false;
  programGroup_ = group;
  if (active_) LockProgramGroup();
  return true;
}

void X11SystemLayouts::SetApplicationActive(bool active) {
  if (!display_ || active == active_) return;
  active_ = active;
  if (active) LockProgramGroup();
  else PutUserGroupBack();
}

bool X11SystemLayouts::LockGroup(int group) {
  if (!XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(group))) return false;
  XSync(display_, False);
  return true;
}

void X11SystemLayouts::LockProgramGroup() {
  if (!programGroup_) return;
  const std::optional<int> now = DisplayGroup();
  if (!now) return;
  if (!userGroup_) userGroup_ = *now;
  if (*now != *programGroup_) LockGroup(*programGroup_);
}

void X11SystemLayouts::PutUserGroupBack() {
  if (!userGroup_) return;
  const std::optional<int> now = DisplayGroup();
  // A group the user chose while the program was active stays.
  if (now && programGroup_ && *now == *programGroup_ && *now != *userGroup_) LockGroup(*userGroup_);
  userGroup_.reset();
}

}  // namespace vokra
