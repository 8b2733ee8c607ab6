// Scanning the whole main table for text: records are read one after
// another through one 32,768-byte buffer, without moving the table, and
// matched on their stored headword text (alphabet codes, with the
// continuation rest joined as a pair read joins it).
#include <cstring>

#include "dictionary/set/dict_engine.h"
#include "platform/pump.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

constexpr long kProgressEvery = 200;

bool Contains(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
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

int CDictEngine::ScanNext(bool fromStart, const ScanPatterns& patterns, const std::string* typeList,
                          const ScanProgress& progress) {
  if (!IsOpen() || !scanActive_ || scanHead_.width == 0) return 0;
  if (fromStart) {
    if (scanReader_->init(main_, 1) != 0) return 0;
    scanCounter_ = 0;
  }
  const long count = main_.recCount();
  for (;;) {
    if (pump_ && pump_->Poll()) return 0;
    const char* record = scanReader_->next();
    if (!record) return 0;
    scanCounter_ = scanReader_->recordNumber();
    if (progress && (scanCounter_ % kProgressEvery == 0 || scanCounter_ == count))
      progress(count > 0 ? static_cast<int>(scanCounter_ * 100 / count) : 100);
    if (record[0] == '*' || scanCounter_ == 1) continue;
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
    if (!ScanMatches(text, patterns)) continue;
    if (typeList && scanType_.width > 0) {
      std::string_view type(record + scanType_.offset, static_cast<size_t>(scanType_.width));
      type = type.substr(0, type.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blanks
      if (type.empty()) type = " ";
      if (typeList->find(type) == std::string::npos) continue;
    }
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
