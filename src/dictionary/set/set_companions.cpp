#include "dictionary/set/set_companions.h"

#include "dictionary/forms/word_form_companions.h"

namespace vokra {

// Every set gets its word-form table, grammar word list and pronunciation line.
std::unique_ptr<SetCompanions> MakeSetCompanions() { return std::make_unique<WordFormCompanions>(); }

}  // namespace vokra
