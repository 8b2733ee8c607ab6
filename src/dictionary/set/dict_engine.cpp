#include "dictionary/set/dict_engine.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"
#include "platform/message_sink.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "platform/settings/settings_paths.h"
#include "storage/index_rebuild.h"
#include "text/language.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

constexpr int kMsgOpenFailed = 15;
// "The continuation table %s is missing: ... can only be read".
constexpr int kMsgContinuationMissing = 460311;
constexpr int kMsgIndexMissing = 18;
constexpr int kMsgIndexSuffix = 17;
constexpr int kMsgGrammarTable = 61263;
constexpr int kMsgGermanCode = 2003;

// The name as it exists on disk (DOS names match without regard to case), or "".
std::string ExistingFile(const std::string& path) {
  if (path.empty()) return {};
  auto found = FindFileNoCase(path);
  return found ? found->string() : std::string();
}

bool Writable(const std::string& path) {
  if (::access(path.c_str(), W_OK) != 0) return false;
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

bool CDictEngine::PointsIntoContinuation() const {
  const RawColumn pointers[] = {RawColumnOf("RSTA"), RawColumnOf("RSTC")};
  DbSequentialReader reader;
  if (reader.init(main_, 2) != 0) return false;
  while (const char* record = reader.next()) {
    for (const RawColumn& column : pointers)
      if (column.width == 2 && DecodeNumber2(std::string_view(record + column.offset, 2)) > 0) return true;
  }
  return false;
}

bool EditingLockedByEnvironment() {
  const char* value = std::getenv("TRNLOCK");
  return value && strcasecmp(value, "on") == 0;
}

bool CDictEngine::MayBeChanged() const { return !readOnly_ && !EditingLockedByEnvironment(); }

CDictEngine::CDictEngine() : companions_(MakeSetCompanions()) {
  context_.init();
}

CDictEngine::~CDictEngine() {
  ScanEnd();
  CloseSet();
  companions_->AbortGrammarLoad();
  companions_.reset();
}

void CDictEngine::ReplaceCompanions(std::unique_ptr<vokra::SetCompanions> companions) {
  companions_ = companions ? std::move(companions) : MakeSetCompanions();
}

std::string CDictEngine::ForwardIndexPath(const std::string& path) const {
  return WithoutExtension(path) + MessageString(kMsgIndexSuffix);
}

// ENCZ.CDX -> CZEN.CDX: the four characters before the last "." swapped in
// pairs. A name too short for that has no reverse index.
std::string CDictEngine::ReverseIndexPath(const std::string& path) const {
  std::string name = ForwardIndexPath(path);
  size_t dot = name.rfind('.');
  size_t nameStart = name.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  if (dot == std::string::npos || dot < nameStart + 4) return {};
  std::string swapped = name;
  swapped[dot - 4] = name[dot - 2];
  swapped[dot - 3] = name[dot - 1];
  swapped[dot - 2] = name[dot - 4];
  swapped[dot - 1] = name[dot - 3];
  return swapped;
}

GrammarFiles CDictEngine::GrammarFilesFor(const std::string& path) const {
  std::string base = MessageString(kMsgGrammarTable);
  base = base.substr(0, base.find('.'));
  std::string letters = FileNamePart(path).substr(0, 2);
  // The grammar table lies beside the set when the dictionary maker built
  // them together, else in the program folder.
  std::string folder = WithTrailingSeparator(ProgramFolder().string());
  const std::filesystem::path setFolder = std::filesystem::path(path).parent_path();
  if (FindFileNoCase((setFolder.empty() ? std::filesystem::path(".") : setFolder) /
                     (base + letters + ".DBF")))
    folder = WithTrailingSeparator((setFolder.empty() ? std::filesystem::path(".") : setFolder).string());
  GrammarFiles files;
  files.tablePath = folder + base + letters + ".DBF";
  files.indexPath = folder + base + letters + ".CDX";
  files.textPath = folder + base + letters + "." + letters;
  return files;
}

bool CDictEngine::OpenSet(const std::string& languageCode, const std::string& path, int direction,
                          char tag) {
  companions_->ClearWordFormCache();
  if (path.empty()) return IsOpen();
  if (direction != 0) direction = 1;
  if (tag >= 'a' && tag <= 'z') tag = static_cast<char>(tag - 'a' + 'A');
  if (tag == 'U') tag = 0;
  if (path != path_) {
    requestedCode_ = languageCode;
    requestedPath_ = path;
    requestedDirection_ = direction;
    requestedTag_ = tag;
    if (IsOpen()) CloseSet();
    // The language decides the alphabets the files are read with, so it is
    // set before they are opened.
    languageNumber_ = LanguageNumberOfCode(languageCode);
    SetLanguageNumber(languageNumber_);
    languageCode_ = languageCode;
    german_ = languageCode == MessageString(kMsgGermanCode);
    if (!OpenFiles(path)) return false;
  }
  if (!IsOpen()) return false;
  direction_ = direction;
  tag_ = tag;
  const bool indexOpen = direction_ == 0 ? forward_.isOpen() : reverse_.isOpen();
  if (!indexOpen) {
    Messages().ShowMessage(kMsgIndexMissing);
    CloseSet();
    return false;
  }
  SelectDirectionTag();
  group_.reset();
  FindWord("A");
  group_.reset();
  companions_->SetOpenSet(direction_, std::filesystem::path(path_).parent_path().string());
  companions_->LoadWordForms(context_, languageNumber_);
  return true;
}

void CDictEngine::SelectDirectionTag() {
  DbTag tag = DbTag::first(main_);
  if (direction_ == 1 && forward_.isOpen()) tag = tag.next();
  main_.tagSelect(tag);
}

bool CDictEngine::OpenIndex(const std::string& path, int direction, DbIndex* index, bool required,
                            bool mayRebuild) {
  const std::string file = ExistingFile(path);
  if (!file.empty()) {
    context_.errorCode = 0;
    // An index a killed writer left half updated is rebuilt from the main
    // table when the set may be written; a read-only set refuses it.
    int rc = mayRebuild ? OpenIndexRepairing(main_, *index, file, rebuildProgress_, nullptr, IndexTags(direction))
                        : index->open(main_, file);
    if (rc != 0 && context_.errorCode == 0) context_.errorCode = rc;
    if (context_.errorCode < 0) {
      failedIndex_ = file;
      ReportOpenError(context_, kMsgIndexMissing);
      index->close();
      return false;
    }
    return true;
  }
  if (required) {
    failedIndex_ = path;
    Messages().ShowMessage(kMsgIndexMissing);
  }
  return !required;
}

bool CDictEngine::OpenFiles(const std::string& requested) {
  failedIndex_.clear();
  const std::string path = ExistingFile(requested);
  if (path.empty()) {
    Messages().ShowMessage(kMsgOpenFailed);
    return false;
  }
  readOnly_ = !Writable(path);
  context_.errorCode = 0;
  const bool contextReadOnly = context_.readOnly;
  context_.readOnly = readOnly_;
  bool ok = false;
  do {
    int rc = main_.open(context_, path);
    if (rc != 0 && context_.errorCode == 0) context_.errorCode = rc;
    if (ReportOpenError(context_)) break;
    // A set without continuation table is read-only as well.
    const std::string continuationName = WithoutExtension(path) + "2.DBF";
    const std::string continuation = ExistingFile(continuationName);
    if (continuation.empty() && PointsIntoContinuation()) {
      // Its records name texts in a continuation table that is gone: the
      // set is shown as far as it can be, and nothing may write to it.
      Messages().ShowMessageNaming(kMsgContinuationMissing, continuationName);
      readOnly_ = context_.readOnly = true;
      main_.close();
      rc = main_.open(context_, path);
      if (rc != 0 && context_.errorCode == 0) context_.errorCode = rc;
      if (ReportOpenError(context_)) break;
    }
    const bool mayRebuild = !readOnly_ && !continuation.empty();
    if (!OpenIndex(ForwardIndexPath(path), 0, &forward_, requestedDirection_ == 0, mayRebuild)) break;
    if (!OpenIndex(ReverseIndexPath(path), 1, &reverse_, requestedDirection_ == 1, mayRebuild)) break;
    if (!continuation.empty()) {
      rc = continuation_.open(context_, continuation);
      if (rc != 0 && context_.errorCode == 0) context_.errorCode = rc;
      if (ReportOpenError(context_)) break;
    }
    ok = true;
  } while (false);
  context_.readOnly = contextReadOnly;
  if (!ok) {
    // Nothing half-open is left behind.
    CloseFiles();
    return false;
  }
  path_ = requested;
  // While the set is open its records are read through the engine's buffer
  // (a word-list refill reads twenty neighbours); locks and writes refresh it.
  main_.optimize(true);
  if (!continuation_.isOpen()) readOnly_ = true;
  companions_->LoadGrammar(context_, GrammarFilesFor(path));

  angl_ = DbField(main_, "ANGL");
  csky_ = DbField(main_, "CSKY");
  rsta_ = DbField(main_, "RSTA");
  poza_ = DbField(main_, "POZA");
  rstc_ = DbField(main_, "RSTC");
  pozc_ = DbField(main_, "POZC");
  cind_ = DbField(main_, "CIND");
  type_ = main_.fieldNumber("TYPE") > 0 ? DbField(main_, "TYPE") : DbField();
  clen_ = main_.fieldNumber("CLEN") > 0 ? DbField(main_, "CLEN") : DbField();
  loup_ = main_.fieldNumber("LOUP") > 0 ? DbField(main_, "LOUP") : DbField();
  labelEnabled_ = clen_.valid();
  if (labelEnabled_ && (languageNumber_ == kLanguageEnglish || languageNumber_ == kLanguageRussian))
    labelEnabled_ = GetSetting(Setting::ClenEnabled) != 0;
  ReadSearchSettings();
  GoRecord(2);
  return true;
}

void CDictEngine::ReadSearchSettings() {
  const int search = GetSetting(Setting::Search);
  stepLimit_ = search < -1 || search == -1 ? 20 : search;
  limitActive_ = search >= -1;
  if (!loup_.valid()) {
    limitActive_ = false;
  } else if (GetSetting(Setting::SearchOn) != 0) {
    limitActive_ = true;
    stepLimit_ = 0;
  }
}

void CDictEngine::CloseFiles() {
  if (main_.isOpen()) {
    main_.optimize(false);
    context_.errorCode = 0;
    main_.flush();
  }
  forward_.close();
  reverse_.close();
  main_.close();
  continuation_.close();
  for (DbField* field : {&angl_, &csky_, &rsta_, &poza_, &rstc_, &pozc_, &loup_, &type_, &clen_, &cind_})
    *field = DbField();
  for (auto& copy : headwordCopies_) copy.reset();
  group_.reset();
  pairCache_.clear();  // record numbers of another set mean other records
}

void CDictEngine::CloseSet() {
  companions_->ClearWordFormCache();
  ScanEnd();
  CloseFiles();
  companions_->UnloadWordForms();
  path_.clear();
  labelEnabled_ = false;
}

bool CDictEngine::ToggleDirection() {
  if (!IsOpen()) return false;
  const bool indexOpen = direction_ == 0 ? forward_.isOpen() : reverse_.isOpen();
  if (!indexOpen) {
    Messages().ShowMessage(kMsgIndexMissing);
    return false;
  }
  const int before = direction_;
  const int other = 1 - direction_;
  if (!(other == 0 ? forward_.isOpen() : reverse_.isOpen())) {
    Messages().ShowMessage(kMsgIndexMissing);
    return false;
  }
  OpenSet(languageCode_, path_, other, tag_);
  return IsOpen() && direction_ != before;
}

long CDictEngine::DeletedCount() {
  if (!IsOpen()) return 0;
  if (continuation_.isOpen()) return continuation_.counter();
  const long current = main_.recNo();
  if (main_.recCount() < 1 || main_.go(1) != 0) return 0;
  DbField first(main_, 1);
  long count = ParseCounter(first.str());
  GoRecord(current);
  return count;
}

void CDictEngine::EntryCount(std::string* path, std::string* count) {
  if (path) *path = path_;
  if (!count) return;
  // The control record (record 1) holds no pair and is not counted.
  const long records = IsOpen() ? main_.recCount() : 0;
  long entries = records > 0 ? records - 1 - DeletedCount() : 0;
  if (entries < 0) entries = 0;
  *count = std::to_string(entries);
}

int CDictEngine::AdjustDeletedCount(long delta) {
  if (!IsOpen()) return kNoSetOpen;
  const long current = main_.recNo();
  int rc;
  if (continuation_.isOpen()) {
    rc = continuation_.addToCounter(delta);
  } else {
    if (main_.recCount() < 1 || main_.go(1) != 0) return kErrStructure;
    DbField first(main_, 1);
    rc = LockedWrite(main_, [&] {
      main_.go(1);
      std::string old(first.str());
      return first.assign(CounterText(ParseCounter(old) + delta, old, old.size(),
                                      ContinuationTable::kReservedFrom));
    });
  }
  GoRecord(current);
  return rc;
}

}  // namespace vokra
