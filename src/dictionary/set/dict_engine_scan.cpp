// Scanning the whole main table for text: every record's stored headword
// text (alphabet codes, with the continuation rest joined as a pair read
// joins it) is matched. The texts come from the direction's headword copy,
// made by reading the records one after another through one buffer without
// moving the table; the table itself is read that way when no copy can be
// made.
#include <time.h>

#include <cstring>

#include "dictionary/set/dict_engine.h"
#include "platform/pump.h"
#include "platform/settings/settings_paths.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

constexpr long kProgressEvery = 200;

bool Contains(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}

std::string_view TrimmedRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blanks
}

}  // namespace

CDictEngine::RawColumn CDictEngine::RawColumnOf(const char* name) const {
  RawColumn column;
  const int number = main_.fieldNumber(name);
  if (number < 1) return column;
  int offset = 1;
  for (int i = 1; i < number; ++i) offset += DbField(main_, i).len();
  column.offset = offset;
  column.width = DbField(main_, number).len();
  if (column.offset + column.width > main_.recordWidth()) column = RawColumn();
  return column;
}

void CDictEngine::ScanBegin() {
  if (!IsOpen()) return;
  scanReader_ = std::make_unique<DbSequentialReader>();
  scanHead_ = RawColumnOf(direction_ == 0 ? "ANGL" : "CSKY");
  scanPointer_ = RawColumnOf(direction_ == 0 ? "RSTA" : "RSTC");
  scanPosition_ = RawColumnOf(direction_ == 0 ? "POZA" : "POZC");
  scanType_ = type_.valid() ? RawColumnOf("TYPE") : RawColumn();
  scanCounter_ = 0;
  scanActive_ = true;
  continuation_.holdTexts(true);
  main_.optimize(false);
  main_.optimize(true);
}

void CDictEngine::ScanEnd() {
  if (!scanActive_) return;
  scanReader_.reset();
  scanCopy_ = nullptr;
  continuation_.holdTexts(false);
  scanActive_ = false;
  scanCounter_ = 0;
  if (main_.isOpen()) {
    main_.optimize(false);
    main_.optimize(true);
  }
}

long CDictEngine::ScanRecordNumber() const { return scanActive_ ? scanCounter_ : 0; }

bool CDictEngine::ScanMatches(std::string_view text, const ScanPatterns& patterns) {
  if (!Contains(text, patterns.third) && !Contains(text, patterns.fourth)) return false;
  // With a blank on each side, so that patterns can mark word starts and ends
  // (one buffer for the whole scan).
  scanPadded_.resize(text.size() + 2);
  scanPadded_.front() = ' ';
  std::memcpy(scanPadded_.data() + 1, text.data(), text.size());
  scanPadded_.back() = ' ';
  return Contains(scanPadded_, patterns.first) || Contains(scanPadded_, patterns.second) ||
         Contains(scanPadded_, patterns.fourth);
}

std::string_view CDictEngine::ScanTextOf(const char* record) {
  // The headword as stored, its rest joined when it has one (the record's
  // own bytes are matched where it has none).
  std::string_view text(record + scanHead_.offset, static_cast<size_t>(scanHead_.width));
  if (scanPointer_.width >= 2 && scanPosition_.width >= 1 && continuation_.isOpen()) {
    const std::string_view pointer(record + scanPointer_.offset, 2);
    if (pointer != "  ") {
      JoinRestInto(text, pointer, record[scanPosition_.offset], &scanText_);
      text = scanText_;
    }
  }
  return text;
}

bool CDictEngine::TypeListed(std::string_view type, const std::string* typeList) const {
  if (!typeList || scanType_.width == 0) return true;
  type = type.substr(0, type.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blanks
  if (type.empty()) type = " ";
  return typeList->find(type) != std::string::npos;
}

std::vector<std::string> CDictEngine::HeadwordCopySources() const {
  std::vector<std::string> paths{main_.path()};
  if (continuation_.isOpen()) paths.push_back(continuation_.path());
  return paths;
}

// Beside the set: ENCZ.HWA for the foreign headwords (ANGL), ENCZ.HWC for
// the Czech ones (CSKY).
std::string CDictEngine::HeadwordCopyPath() const {
  return WithoutExtension(main_.path()) + (direction_ == 0 ? ".HWA" : ".HWC");
}

bool CDictEngine::MakeHeadwordCopy(HeadwordCopy* copy) {
  // What another process wrote before the stamps were taken is read; what
  // it writes after changes them.
  main_.flush();
  const long count = main_.recCount();  // as the file says now
  timespec started{};
  clock_gettime(CLOCK_REALTIME, &started);
  copy->Start(HeadwordCopySources(), scanType_.width, count);
  DbSequentialReader reader;
  if (reader.init(main_, 1) != 0) return false;
  while (const char* record = reader.next()) {
    const long number = reader.recordNumber();
    if (number != copy->Records() + 1) return false;
    const std::string_view type(record + scanType_.offset, static_cast<size_t>(scanType_.width));
    if (record[0] == '*' || number == 1) {
      copy->AddOther(type);
    } else if (!copy->AddPair(ScanTextOf(record), type)) {
      return false;
    }
  }
  copy->Finish(Nanoseconds(started));
  return copy->Records() == count;
}

// The copy of the current direction: the one in memory while the set is as
// it was, else the one saved beside the set when it was made for the set as
// it is now, else a new one, saved for the next process when it can be
// trusted and the set may be written.
const HeadwordCopy* CDictEngine::CurrentHeadwordCopy() {
  std::unique_ptr<HeadwordCopy>& copy = headwordCopies_[direction_ == 0 ? 0 : 1];
  if (copy && copy->Records() == main_.recCount() && copy->Current()) return copy.get();
  copy = std::make_unique<HeadwordCopy>();
  const std::string saved = HeadwordCopyPath();
  if (copy->Load(saved, HeadwordCopySources(), scanType_.width) && copy->Records() == main_.recCount())
    return copy.get();
  if (!MakeHeadwordCopy(copy.get())) {
    copy.reset();
    return nullptr;
  }
  if (copy->Trusted() && !readOnly_ && !context_.readOnly) copy->Save(saved);
  return copy.get();
}

// The scan over the copy: the records whose texts contain the third or the
// fourth pattern are found in the copy's one block of text; only they are
// matched in full. Progress is told for the same records as a scan of the
// table tells it.
int CDictEngine::ScanCopy(const ScanPatterns& patterns, const std::string* typeList,
                          const ScanProgress& progress) {
  const long count = scanCopy_->Records();
  const std::string_view third = TrimmedRight(patterns.third), fourth = TrimmedRight(patterns.fourth);
  for (;;) {
    if (pump_ && pump_->Poll()) return 0;
    if (scanCounter_ >= count) return 0;
    const long found = scanCopy_->NextCandidate(scanCounter_ + 1, third, fourth);
    const long reached = found == 0 ? count : found;
    if (progress) {
      for (long at = (scanCounter_ / kProgressEvery + 1) * kProgressEvery; at < reached; at += kProgressEvery)
        progress(static_cast<int>(at * 100 / count));
      if (reached % kProgressEvery == 0 || reached == count) progress(static_cast<int>(reached * 100 / count));
    }
    scanCounter_ = reached;
    if (found == 0) return 0;
    if (!scanCopy_->IsPair(found)) continue;
    scanCopy_->TextOf(found, &scanText_);
    if (!ScanMatches(scanText_, patterns) || !TypeListed(scanCopy_->TypeOf(found), typeList)) continue;
    return 1;
  }
}

int CDictEngine::ScanNext(bool fromStart, const ScanPatterns& patterns, const std::string* typeList,
                          const ScanProgress& progress) {
  if (!IsOpen() || !scanActive_ || scanHead_.width == 0) return 0;
  if (fromStart) {
    scanCounter_ = 0;
    scanCopy_ = useHeadwordCopies_ ? CurrentHeadwordCopy() : nullptr;
    if (!scanCopy_ && scanReader_->init(main_, 1) != 0) return 0;
  }
  if (scanCopy_) return ScanCopy(patterns, typeList, progress);
  const long count = main_.recCount();
  for (;;) {
    if (pump_ && pump_->Poll()) return 0;
    const char* record = scanReader_->next();
    if (!record) return 0;
    scanCounter_ = scanReader_->recordNumber();
    if (progress && (scanCounter_ % kProgressEvery == 0 || scanCounter_ == count))
      progress(count > 0 ? static_cast<int>(scanCounter_ * 100 / count) : 100);
    if (record[0] == '*' || scanCounter_ == 1) continue;
    const std::string_view text = ScanTextOf(record);
    if (!ScanMatches(text, patterns)) continue;
    if (!TypeListed(std::string_view(record + scanType_.offset, static_cast<size_t>(scanType_.width)), typeList))
      continue;
    return 1;
  }
}

int CDictEngine::ScanForText(bool fromStart, const ScanPatterns& patterns,
                             const ScanProgress& progress) {
  return ScanNext(fromStart, patterns, nullptr, progress);
}

int CDictEngine::ScanForTyped(bool fromStart, const ScanPatterns& patterns,
                              const std::string& typeList, const ScanProgress& progress) {
  return ScanNext(fromStart, patterns, typeList.empty() ? nullptr : &typeList, progress);
}

}  // namespace vokra
