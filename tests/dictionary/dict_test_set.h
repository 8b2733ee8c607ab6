#pragma once
// Small dictionary sets for the engine's tests, written with the storage
// engine: a main table with a control record, the forward and reverse
// indexes and (optionally) a continuation table with its header record.
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/set/dict_engine.h"
#include "platform/message_sink.h"
#include "platform/profile.h"

namespace vokra::test {

struct SetShape {
  std::string name = "ENCZ";  // main table ENCZ.DBF, indexes ENCZ.CDX / CZEN.CDX
  int headWidth = 20;
  bool continuation = true;
  bool forwardIndex = true;
  bool reverseIndex = true;
  bool loup = true;
  bool type = true;
  bool label = true;
  std::string header;  // text of the continuation header record (PART)
};

// Creates the files of an empty set (control record only) and returns the
// main table's path.
std::string CreateSet(const std::filesystem::path& folder, const SetShape& shape = {});

// Appends a blank record to the open set and writes the pair into it (the
// way the entry editor adds a pair). Returns the new record number, or 0.
long AddPair(CDictEngine& engine, const std::string& headword, const std::string& translation,
             const std::string& type = "", const std::string& label = "");

// The headword of the current record without trailing blanks.
std::string CurrentHeadword(CDictEngine& engine);
std::string TrimmedRight(const std::string& text);

// Captures messages and points the profile at a scratch file for a test.
class EngineEnvironment {
 public:
  explicit EngineEnvironment(const std::filesystem::path& folder);
  ~EngineEnvironment();
  RecordingMessageSink sink;
  std::vector<int> Messages() const;

 private:
  std::filesystem::path savedProfile_;
};

}  // namespace vokra::test

namespace vokra::test {

// A pair as the bulk writer stores it: short texts (no continuation), the
// capitals and the homograph order as given.
struct RawPair {
  std::string foreign, czech;  // plain text, first letter already lower case
  char capitals = ' ';         // LOUP
  char order = ' ';            // CIND
  std::string type{};
};

// Creates a set like CreateSet, but writes the pairs straight into the main
// table before the indexes are built (fast, for large sets). The foreign
// side is encoded for languageNumber.
std::string CreateBulkSet(const std::filesystem::path& folder, const SetShape& shape,
                          int languageNumber, const std::vector<RawPair>& pairs);

}  // namespace vokra::test
