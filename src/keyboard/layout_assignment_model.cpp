#include "keyboard/layout_assignment_model.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "keyboard/keyboard_remapper.h"
#include "platform/messages.h"
#include "text/case_tables.h"

namespace vokra {

namespace {

constexpr int kFirstLayoutNameString = 7000;
constexpr int kCaptionBeforeLanguage = 3002;
constexpr int kCaptionBeforeLayout = 3003;
// Language names by language number: as listed, and as the caption uses them.
constexpr int kFirstLanguageNameString = 483100;
constexpr int kFirstCaptionLanguageString = 483120;

// Language identifiers with a name of their own (message string 7000 + i).
constexpr uint16_t kKnownLanguageIds[] = {
    0x0000, 0x0400, 0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001,
    0x2401, 0x2801, 0x2C01, 0x3001, 0x3401, 0x3801, 0x3C01, 0x4001, 0x0402, 0x0403,
    0x0404, 0x0804, 0x0C04, 0x1004, 0x0405, 0x0406, 0x0407, 0x0807, 0x0C07, 0x1007,
    0x1407, 0x0408, 0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809, 0x1C09, 0x2009,
    0x2409, 0x2809, 0x2C09, 0x040A, 0x080A, 0x0C0A, 0x100A, 0x140A, 0x180A, 0x1C0A,
    0x200A, 0x240A, 0x280A, 0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A, 0x400A, 0x440A,
    0x480A, 0x4C0A, 0x500A, 0x040B, 0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x040D,
    0x040E, 0x040F, 0x0410, 0x0810, 0x0411, 0x0412, 0x0812, 0x0413, 0x0813, 0x0414,
    0x0814, 0x0415, 0x0416, 0x0816, 0x0418, 0x0419, 0x041A, 0x081A, 0x0C1A, 0x041B,
    0x041C, 0x041D, 0x081D, 0x041E, 0x041F, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0429, 0x042A, 0x042D, 0x0436, 0x0438,
};

}  // namespace

std::string LayoutLanguageName(LayoutHandle layout) {
  const uint16_t id = LanguageIdOf(layout);
  const auto* found = std::find(std::begin(kKnownLanguageIds), std::end(kKnownLanguageIds), id);
  if (found != std::end(kKnownLanguageIds))
    return MessageString(kFirstLayoutNameString + static_cast<int>(found - std::begin(kKnownLanguageIds)));
  char hex[8];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(id));
  return hex;
}

LayoutAssignmentModel::LayoutAssignmentModel(const ProfileFile& profile, const SystemLayouts* layouts)
    : assignments_(LayoutAssignments::Load(profile)) {
  if (layouts) installed_ = layouts->InstalledLayouts();
  if (installed_.size() > kMaxListedLayouts) installed_.resize(kMaxListedLayouts);
  SelectLanguage(0);
}

std::string LayoutAssignmentModel::LanguageName(int row) const {
  const int language = LayoutAssignments::LanguageOfEntry(row);
  const std::string& name = MessageString(kFirstLanguageNameString + language);
  return name.empty() ? LanguageCode(language) : name;
}

void LayoutAssignmentModel::SelectLanguage(int row) {
  if (row < 0 || row >= LanguageCount()) return;
  language_ = row;
  const int id = assignments_.IdAt(row);
  for (int i = 0; i < LayoutCount(); ++i) {
    if (LanguageIdOf(installed_[i]) == id) {
      layout_ = i;
      return;
    }
  }
}

void LayoutAssignmentModel::SelectLayout(int row) {
  if (row < 0 || row >= LayoutCount()) return;
  layout_ = row;
  assignments_.SetIdAt(language_, LanguageIdOf(installed_[row]));
}

std::string LayoutAssignmentModel::Caption() const {
  const std::string layout = layout_ ? LayoutName(*layout_) : std::string();
  const std::string& language =
      MessageString(kFirstCaptionLanguageString + LayoutAssignments::LanguageOfEntry(language_));
  return MessageString(kCaptionBeforeLanguage) + " " +
         (language.empty() ? ToLowerCEPrefix(LanguageName(language_), 1) : language) + " " +
         MessageString(kCaptionBeforeLayout) + " " + layout;
}

bool LayoutAssignmentModel::Accept(ProfileFile& profile, KeyboardRemapper* remapper) const {
  const bool saved = assignments_.Save(profile);
  if (remapper) remapper->SetLayoutAssignments(assignments_);
  return saved;
}

}  // namespace vokra
