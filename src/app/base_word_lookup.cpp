#include "app/base_word_lookup.h"

#include "app/list_display.h"
#include "dictionary/set/dict_engine.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {

std::string ComparableHeadword(CDictEngine& engine) {
  std::string head;
  engine.ReadPair(&head, nullptr, nullptr, nullptr);
  return CoreHeadword(TrimRight(head));
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool FallbackWanted(CDictEngine& engine, const std::string& input, int found) {
  if (!found) return true;
  const std::string typed = ToLowerCE(TrimRight(input));
  const std::string head = ComparableHeadword(engine);
  return head != typed && !StartsWith(head, typed + " ") && !StartsWith(typed + " ", head);
}

}  // namespace

int BaseWordLookup(CDictEngine& engine, const std::string& input, int found, std::string* base) {
  base->clear();
  if (!FallbackWanted(engine, input, found)) return found;
  std::string form;
  if (!engine.Companions().BaseForm(input, &form)) return found;
  form = TrimLeft(TrimRight(form));
  const bool starred = form.find('*') != std::string::npos;
  const std::string word = TrimRight(form.substr(0, form.find_first_of("*/")));
  if (word.empty()) return found;
  const long remembered = engine.CurrentRecord();
  if (engine.FindTyped(word)) {
    const std::string head = ComparableHeadword(engine);
    if (head == word || (!starred && StartsWith(word + " ", head))) {
      *base = word;
      return 1;
    }
  }
  engine.GoRecord(remembered);
  return found;
}

}  // namespace vokra
