#pragma once
// The files that live beside the dictionary set, written after it:
//   word forms      COR4EN.DBF, COR4EN.CDX, COR4EN2.CDX (or COR4EN.DAT),
//                   from hunspell-en-us, hunspell-cs and the irregular forms;
//   pronunciations  GRAMEN.DBF, GRAMEN.CDX, PRONEN.DAT, through espeak-ng;
//   spelling        CZ.DIC/CZ.AFF and ENCZ.DIC/ENCZ.AFF.
// Each is read back through the program's own readers after writing.
#include <filesystem>
#include <string>
#include <vector>

#include "freedict_pairs.h"
#include "progress_bar.h"
#include "sources.h"

namespace vokra::make {

// pairs: the pairs the set was built from. False with a message on the first
// step that fails.
bool WriteCompanionFiles(const std::filesystem::path& out, const Sources& sources,
                         const std::vector<WordPair>& pairs, ProgressBar& progress,
                         std::string* error);

}  // namespace vokra::make
