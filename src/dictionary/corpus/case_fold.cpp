#include "dictionary/corpus/case_fold.h"

#include "text/case_tables.h"

namespace vokra {

CaseFold::CaseFold() {
  for (int c = 0; c < 256; ++c) table_[c] = static_cast<unsigned char>(ToLowerCE(static_cast<char>(c)));
}

std::string CaseFold::Fold(std::string_view text) const {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(table_[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace vokra
