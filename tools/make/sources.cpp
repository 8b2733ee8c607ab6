#include "sources.h"

#include <filesystem>

namespace vokra::make {

std::vector<const SourceFile*> Sources::All() const {
  return {&freedictIndex,     &freedictData,     &czechEnglishIndex, &czechEnglishData,
          &englishAffixes,    &englishWords,     &czechAffixes,      &czechWords,
          &irregularForms,    &czechThesaurus,   &englishTagCounts,  &englishWordClasses,
          &englishWordCounts};
}

std::vector<std::string> Sources::Missing() const {
  std::vector<std::string> missing;
  for (const SourceFile* file : All()) {
    std::error_code ec;
    if (file->path.empty() || !std::filesystem::exists(file->path, ec))
      missing.push_back((file->path.empty() ? std::string("?") : file->path) +
                        " (install the package " + file->package + ")");
  }
  return missing;
}

}  // namespace vokra::make
