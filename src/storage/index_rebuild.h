#pragma once
// Opening an index that a writer killed in the middle of a change left half
// updated: the table's records are whole, only the index is not to be
// trusted, so a process that may write the table rebuilds it from them.
#include <functional>
#include <string>

#include "storage/db_table.h"

namespace vokra {

// Told how far a rebuild has got, 0 to 100 percent.
using RebuildProgress = std::function<void(int percent)>;

// Opens the index at path for the table like DbIndex::open. When a writer
// killed in the middle of a change left the file half updated and the table
// may be written, the index is first rebuilt from the table (progress told
// from 0 to 100) under the index's update lock: of several processes opening
// it at once one rebuilds it, the others wait for it and open the result. A
// table opened read-only gets DbIndex::open's refusal. *rebuilt (may be
// null): whether this call rebuilt the file. knownTags ("TAG=EXPR;...", as
// DbIndex::create takes them): the tags to build when the file's own header
// is gone; without them such a file cannot be rebuilt (kErrData).
int OpenIndexRepairing(DbTable& table, DbIndex& index, const std::string& path, const RebuildProgress& progress,
                       bool* rebuilt, const std::string& knownTags = {});

}  // namespace vokra
