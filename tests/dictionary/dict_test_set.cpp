#include "dict_test_set.h"

#include "storage/db_table.h"
#include "text/alphabet.h"
#include "text/language.h"

namespace vokra::test {

namespace {

std::string CreateSetWith(const std::filesystem::path& folder, const SetShape& shape,
                          int languageNumber, const std::vector<RawPair>& pairs);

}  // namespace

std::string CreateSet(const std::filesystem::path& folder, const SetShape& shape) {
  return CreateSetWith(folder, shape, 0, {});
}

std::string CreateBulkSet(const std::filesystem::path& folder, const SetShape& shape,
                          int languageNumber, const std::vector<RawPair>& pairs) {
  return CreateSetWith(folder, shape, languageNumber, pairs);
}

namespace {

std::string CreateSetWith(const std::filesystem::path& folder, const SetShape& shape,
                          int languageNumber, const std::vector<RawPair>& pairs) {
  DbContext context;
  context.init();
  const std::string width = std::to_string(shape.headWidth);
  std::string columns = "ANGL C " + width + ",CSKY C " + width + ",RSTA C 2,POZA C 1,RSTC C 2,POZC C 1";
  if (shape.loup) columns += ",LOUP C 1";
  if (shape.type) columns += ",TYPE C 3";
  if (shape.label) columns += ",CLEN C 10";
  columns += ",CIND C 1";
  const std::string main = (folder / (shape.name + ".DBF")).string();
  DbTable table;
  if (table.create(context, main, columns) != 0) return {};
  AppendRecord(table, {});  // the control record
  const int savedLanguage = LanguageNumber();
  SetLanguageNumber(languageNumber);
  for (const RawPair& pair : pairs) {
    std::string foreign = pair.foreign, czech = pair.czech;
    EncodeKey(foreign, true);
    EncodeKey(czech, false);
    AppendRecord(table, [&] {
      DbField(table, "ANGL").assign(foreign);
      DbField(table, "CSKY").assign(czech);
      if (shape.loup) DbField(table, "LOUP").assign(std::string(1, pair.capitals));
      if (shape.type) DbField(table, "TYPE").assign(pair.type);
      DbField(table, "CIND").assign(std::string(1, pair.order));
      return 0;
    });
  }
  SetLanguageNumber(savedLanguage);
  const std::string reverseName =
      shape.name.size() == 4 ? shape.name.substr(2, 2) + shape.name.substr(0, 2) : "X" + shape.name;
  if (shape.forwardIndex) {
    DbIndex index;
    index.create(table, (folder / (shape.name + ".CDX")).string(), "ANGL=ANGL");
    index.close();
  }
  if (shape.reverseIndex) {
    DbIndex index;
    index.create(table, (folder / (reverseName + ".CDX")).string(), "CSKY=CSKY");
    index.close();
  }
  table.close();
  if (shape.continuation) {
    DbTable part;
    if (part.create(context, (folder / (shape.name + "2.DBF")).string(), "PART C 222") != 0) return {};
    AppendRecord(part, [&] { return DbField(part, "PART").assign(shape.header); });
    part.close();
  }
  return main;
}

}  // namespace

long AddPair(CDictEngine& engine, const std::string& headword, const std::string& translation,
             const std::string& type, const std::string& label) {
  if (AppendRecord(engine.MainTable(), {}) != 0) return 0;
  const long record = engine.CurrentRecord();
  if (engine.WritePair(headword, translation, type, label) != 0) return 0;
  return record;
}

std::string TrimmedRight(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string CurrentHeadword(CDictEngine& engine) {
  std::string headword;
  engine.ReadPair(&headword, nullptr, nullptr, nullptr);
  return TrimmedRight(headword);
}

EngineEnvironment::EngineEnvironment(const std::filesystem::path& folder) {
  savedProfile_ = Profile().path();
  Profile().setPath(folder / "vokra.INI");
  SetMessages(&sink);
}

EngineEnvironment::~EngineEnvironment() {
  SetMessages(nullptr);
  Profile().setPath(savedProfile_);
}

std::vector<int> EngineEnvironment::Messages() const {
  std::vector<int> numbers;
  for (const auto& entry : sink.entries) numbers.push_back(entry.number);
  return numbers;
}

}  // namespace vokra::test
