#pragma once
// The first start: when no search path names a dictionary folder yet (none
// in MOSKETA.INI, no VOKRADIR) and no dictionary can be found, the dictionary maker
// builds the English-Czech set in the user's folder while its progress
// window shows how far it got; the maker puts that folder on the search list,
// so the main window opens on the new set.
#include <QString>

namespace vokra {

// A folder the user named that holds no set is not filled unasked: the
// dictionary folder question (dictionary_folder_question.h) names it and
// offers the maker.
//
// Runs `maker` (empty: nothing to run) on a first start. True when it ran and
// a dictionary is reachable now.
bool MakeDictionaryWhenMissing(const QString& maker);

}  // namespace vokra
