#include "session/list_rows.h"

#include "dictionary/set/dict_engine.h"
#include "dictionary/set/list_word_pronunciation.h"
#include "platform/settings/settings_keys.h"
#include "session/list_display.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {
constexpr int kColouredRows = 200;
}  // namespace

ListRules StoredListRules() { return {GetSwitch(Setting::ToolsSwitch), GetSwitch(Setting::ToolsClen)}; }

std::vector<WordListRow> ReadWordListRows(CDictEngine& engine, int rows, const TypeColours& colours,
                                          const ListRules& rules) {
  std::vector<WordListRow> list;
  if (!engine.IsOpen() || rows < 1) {
    list.emplace_back();
    return list;
  }
  engine.Skip(0);
  const long top = engine.CurrentRecord();
  WordPair pair;
  for (int row = 0; row < rows; ++row) {
    if (!engine.ReadPair(&pair)) break;
    WordListRow shown;
    shown.headword = TrimRight(pair.headword);
    shown.translation = TrimRight(pair.translation);
    shown.storedType = TrimRight(pair.type);
    shown.type = TrimRight(DisplayType(pair.type, rules.toolsSwitch));
    shown.label = TrimRight(DisplayLabel(pair.label, engine.LanguageNumber(), rules.clenSwitch));
    shown.record = engine.CurrentRecord();
    if (row < kColouredRows && !shown.type.empty()) {
      shown.coloured = true;
      shown.typeColour = colours.Of(shown.type);
    }
    list.push_back(std::move(shown));
    if (engine.Skip(1) == 0) break;
  }
  engine.GoRecord(top);
  if (list.empty()) list.emplace_back();
  return list;
}

std::string RowPronunciationLine(SetCompanions& companions, const WordListRow& row, int direction) {
  return ListWordPronunciation(companions, direction == 0 ? row.headword : row.translation, row.label);
}

}  // namespace vokra
