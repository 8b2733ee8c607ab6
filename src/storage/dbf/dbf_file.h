#pragma once
// One open DBF table file: its header, its column descriptors and its
// records, read and written with plain POSIX file I/O.
//
// Header (32 bytes, little-endian):
//   0     version byte: 0x03 FoxPro 2.x / dBASE III, 0xF5 FoxPro 2.x with memo,
//         0x83 dBASE III with memo, 0x30 0x31 0x32 Visual FoxPro
//   1..3  date of the last update: year - 1900, month, day
//   4..7  record count
//   8..9  header length (descriptors, terminator 0x0D, Visual FoxPro's 263-byte
//         backlink area)
//   10..11 record length, including the deletion flag byte
//   28    table flags (0x01 production index, 0x02 memo, 0x04 database container)
//   29    code-page mark (language driver)
// Column descriptors (32 bytes each) from offset 32 up to the 0x0D terminator:
//   0..10 name (zero padded), 11 type, 12..15 offset in the record (Visual
//   FoxPro), 16 length, 17 decimals, 18 flags (Visual FoxPro).
// Records follow the header, one after another; byte 0 is ' ' for a live
// record and '*' for a deleted one. A 0x1A byte may end the file.
//
// Record numbers start at 1. Every function returns 0 or a negative error
// code of storage/db_table.h; nothing throws. A file opened read-only is never
// written.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/record_layout.h"

namespace vokra {

struct DbfOpenOptions {
  bool readOnly = false;   // never write; open the file O_RDONLY
  bool denyWrite = false;  // refuse other writers while open (TRNLAN=off)
};

class DbfFile {
 public:
  ~DbfFile();
  DbfFile(const DbfFile&) = delete;
  DbfFile& operator=(const DbfFile&) = delete;

  // Opens and validates a table: kErrOpen when the file cannot be opened (or
  // another opener denies writing), kErrData when the header, descriptors or
  // the record count do not fit the file.
  static int open(const std::string& path, const DbfOpenOptions& options,
                  std::unique_ptr<DbfFile>* out);
  // Creates a new empty FoxPro 2.x table (version 0x03, 0xF5 with a memo
  // column) with the given columns (offsets are computed here) and opens it
  // for writing. Fails with kErrOpen when the file already exists.
  static int create(const std::string& path, const std::vector<FieldDescriptor>& columns,
                    unsigned char codePageMark, std::unique_ptr<DbfFile>* out);

  const std::string& path() const { return path_; }
  const RecordLayout& layout() const { return layout_; }
  long recordCount() const { return recordCount_; }
  int recordLength() const { return layout_.recordLength; }
  int headerLength() const { return headerLength_; }
  std::uint8_t version() const { return version_; }
  std::uint8_t codePageMark() const { return codePageMark_; }
  bool isVisualFoxPro() const { return version_ == 0x30 || version_ == 0x31 || version_ == 0x32; }
  bool readOnly() const { return readOnly_; }
  // Last update date from the header as YYYYMMDD.
  long lastUpdate() const { return lastUpdate_; }

  // Re-reads the record count from the header (another process may have
  // appended). Returns 0 or kErrData.
  int refresh();

  // Read caching: when on, records are read a block of 32,768 bytes at a
  // time and kept until this open writes, takes a lock or sees the record
  // count change. Off, every read goes to the file and sees other processes'
  // writes at once. Off by default.
  void setReadCache(bool on);

  // The bytes of record recno (recordLength() bytes, deletion flag first).
  // kErrStructure when recno is outside 1..recordCount(), kErrData on a short read.
  int readRecord(long recno, std::string* record) const;
  // Replaces record recno; record must be recordLength() bytes.
  int writeRecord(long recno, std::string_view record);
  // Adds a record at the end; *recno receives its number.
  // Without the append lock the record and the header's record count and
  // date are in the file when this returns. Under the append lock (a series
  // of appends that no other writer can interleave) records are gathered in
  // memory and written in large blocks; this handle reads them back at once
  // (readRecord, recordCount, readRecords, sequential readers), other
  // handles and processes see them after flush() or unlockAppend(). A crash
  // before that loses them, as it loses any append whose header count was
  // not yet written.
  int append(std::string_view record, long* recno);
  // Writes the gathered appended records, then the header (count, date) when
  // it changed; a reader elsewhere never sees a count that covers records
  // not yet in the file. Syncs nothing to the disk. On a failed write the
  // gathered records stay in memory (a later flush tries again).
  int flush();
  // Takes back the record the last append() added (one whose index keys
  // could not follow): the table is as it was before that append.
  int dropLastAppend();
  // True while appended records wait in memory to be written.
  bool holdsUnwritten() const { return !pending_.empty(); }
  // Copies records first .. first+count-1 (count * recordLength() bytes)
  // into out, from the file and from appended records not yet written.
  // kErrStructure outside 1..recordCount(), kErrData on a short read.
  int readRecords(long first, long count, char* out) const;
  // A blank record: live flag, every column as its type's empty value.
  std::string blankRecord() const;

  // Record locks between processes: fcntl byte-range locks (open-file
  // description locks) on one byte per record counting down from the
  // FoxPro lock offset 0x40000000. attempts: tries 100 ms apart (at least
  // one). 0 when locked, kLockedByOther when another holder keeps it.
  int lockRecord(long recno, int attempts);
  int unlockRecord(long recno);
  // 0 when nobody else holds the record, kLockedByOther when someone does.
  int lockTest(long recno) const;
  // The lock that serialises appends (the header byte at the lock offset).
  // unlockAppend flushes first; when that fails the lock is kept (with the
  // records still gathered) so that no other writer appends over them.
  int lockAppend(int attempts);
  int unlockAppend();

  // The open file (for locks); reads through it miss records still gathered
  // by an append series: read with readRecords instead.
  int fd() const { return fd_; }

 private:
  DbfFile() = default;
  int readHeader();
  int writeHeader();
  void dropCache() const { cacheCount_ = 0; }
  // Records in the file; those after them are still gathered in pending_.
  long storedCount() const { return recordCount_ - long(pending_.size() / std::size_t(recordLength())); }
  int writePending();

  std::string path_;
  int fd_ = -1;
  bool readOnly_ = false;
  bool headerDirty_ = false;
  bool countDirty_ = false;  // this handle appended: the header's count is its own
  bool appendLocked_ = false;
  std::uint8_t version_ = 0;
  std::uint8_t codePageMark_ = 0;
  long recordCount_ = 0;
  int headerLength_ = 0;
  long lastUpdate_ = 0;
  RecordLayout layout_;
  // Records appended under the append lock and not yet written.
  std::string pending_;
  bool cacheOn_ = false;
  mutable std::string cache_;
  mutable long cacheFirst_ = 0, cacheCount_ = 0;
  // With the read buffer on, records are copied from a shared read-only
  // mapping of the file (coherent with every pwrite, ours or another
  // process's); the block buffer above serves where mapping fails.
  bool mapRecord(long recno, std::string* record) const;
  void unmap() const;
  mutable const char* map_ = nullptr;
  mutable std::size_t mapLength_ = 0;
};

// Reads records one after another through one buffer (32,768 bytes by
// default), so that a scan over a whole table costs one system call per
// buffer rather than one per record.
class DbfSequentialReader {
 public:
  explicit DbfSequentialReader(const DbfFile& file, std::size_t bufferSize = 32768);
  // Restarts at record `from` (1-based).
  void seekRecord(long from);
  // The next record's bytes, or nullptr after the last record or on a read error.
  const char* next();
  // The number of the record that next() returned last (0 before the first).
  long recordNumber() const { return recno_; }
  bool failed() const { return failed_; }

 private:
  const DbfFile& file_;
  std::vector<char> buffer_;
  std::size_t filled_ = 0, used_ = 0;
  long nextToRead_ = 1;  // first record not yet in the buffer
  long recno_ = 0;
  bool failed_ = false;
};

}  // namespace vokra
