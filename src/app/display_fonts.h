#pragma once
// The display fonts: one record for the home language (message string 29)
// and one for each dictionary language (message strings 2002.. up to the
// first empty one), read from the font section; a rejected text takes the
// record's default (message strings 39, 40, 3000).
#include <QFont>
#include <array>
#include <string>
#include <vector>

#include "app/font_text.h"

namespace vokra {

struct FontRecord {
  std::string code;
  FontSpec font;
};

class DisplayFonts {
 public:
  void Load();
  // Writes every record to the font section.
  void Save() const;
  const std::vector<FontRecord>& records() const { return records_; }
  void Replace(size_t record, const FontSpec& font) { records_[record].font = font; }
  // The font of the first record with this code, else the home font.
  const FontSpec& FontOf(const std::string& code) const;
  const FontSpec& Home() const { return records_.front().font; }
  // The fonts of the word list's columns in order (headword, translation,
  // type, label) for the set of that language: types in the home font,
  // labels in the foreign one, headwords and translations by direction.
  std::array<QFont, 4> ColumnFonts(const std::string& languageCode, bool homeHeadwords) const;

 private:
  std::vector<FontRecord> records_;
};

QFont ToQFont(const FontSpec& fontSpec);
// The font chosen in a font chooser, keeping the record's character set.
FontSpec FromQFont(const QFont& font, int charset);

}  // namespace vokra
