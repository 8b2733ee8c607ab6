#include "app/display_fonts.h"

#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {

FontRecord ReadRecord(int keyMessage) {
  FontRecord record;
  record.code = MessageString(keyMessage);
  const std::string fallback = DefaultFontText(keyMessage);
  const std::string stored = Profile().GetProfileString(FontSection(), record.code, fallback);
  auto font = ParseFontText(stored);
  if (!font) font = ParseFontText(fallback);
  if (!font) font = FontSpec{"DejaVu Sans", 14, false, false, 238};
  record.font = *font;
  return record;
}

}  // namespace

void DisplayFonts::Load() {
  records_.clear();
  records_.push_back(ReadRecord(29));
  for (int n = 2002; n <= 2014 && !MessageString(n).empty(); ++n) records_.push_back(ReadRecord(n));
}

void DisplayFonts::Save() const {
  for (const FontRecord& record : records_)
    Profile().WriteProfileString(FontSection(), record.code, FormatFontText(record.font));
}

const FontSpec& DisplayFonts::FontOf(const std::string& code) const {
  for (const FontRecord& record : records_)
    if (record.code == code) return record.font;
  return records_.front().font;
}

std::array<QFont, 4> DisplayFonts::ColumnFonts(const std::string& languageCode, bool homeHeadwords) const {
  const QFont home = ToQFont(Home());
  const QFont foreign = ToQFont(FontOf(languageCode));
  return {homeHeadwords ? home : foreign, homeHeadwords ? foreign : home, home, foreign};
}

QFont ToQFont(const FontSpec& fontSpec) {
  QFont font(QString::fromStdString(fontSpec.face));
  font.setPointSize(fontSpec.size);
  font.setBold(fontSpec.bold);
  font.setItalic(fontSpec.italic);
  return font;
}

FontSpec FromQFont(const QFont& font, int charset) {
  FontSpec fontSpec;
  fontSpec.face = font.family().toStdString().substr(0, 31);
  fontSpec.size = font.pointSize() > 0 ? font.pointSize() : 14;
  // Bold as the stored font knows it: heavier than medium (a light or book
  // weight is not bold).
  fontSpec.bold = font.weight() > QFont::Medium;
  fontSpec.italic = font.italic();
  fontSpec.charset = charset;
  return fontSpec;
}

}  // namespace vokra
