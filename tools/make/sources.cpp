#include "sources.h"

#include <filesystem>

namespace vokra::make {

std::vector<std::string> Sources::Missing() const {
  std::vector<std::string> missing;
  for (const SourceFile* file : {&freedictIndex, &freedictData, &englishAffixes, &englishWords,
                                 &czechAffixes, &czechWords, &irregularForms, &czechThesaurus}) {
    std::error_code ec;
    if (file->path.empty() || !std::filesystem::exists(file->path, ec))
      missing.push_back((file->path.empty() ? std::string("?") : file->path) +
                        " (install the package " + file->package + ")");
  }
  return missing;
}

}  // namespace vokra::make
