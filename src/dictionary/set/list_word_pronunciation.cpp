#include "dictionary/set/list_word_pronunciation.h"

#include "dictionary/set/set_companions.h"
#include "text/text_helpers.h"

namespace vokra {

std::string ListWordPronunciation(SetCompanions& companions, const std::string& foreignWord,
                                  const std::string& label) {
  const std::string word(ForeignWordOf(foreignWord));
  std::string line;
  if (word.empty() || !companions.PronunciationLine(word, label, &line)) return {};
  return TrimRight(line);
}

}  // namespace vokra
