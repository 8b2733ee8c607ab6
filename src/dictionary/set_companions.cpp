#include "dictionary/set_companions.h"

namespace vokra {

// Until the word-form table and the grammar word list are plugged in, a set
// opens without them.
std::unique_ptr<SetCompanions> MakeSetCompanions() { return std::make_unique<SetCompanions>(); }

}  // namespace vokra
