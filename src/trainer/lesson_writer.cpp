#include "trainer/lesson_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/messages.h"
#include "platform/settings/settings_paths.h"
#include "storage/db_table.h"
#include "text/font_recode.h"
#include "trainer/lesson_shape.h"
#include "trainer/trainer_messages.h"

namespace vokra {

namespace {

// A row another process took between the scan and the lock.
constexpr int kRowTaken = 1;

// Tables opened while it lives are writable; the context's setting comes
// back afterwards.
class WritableOpens {
 public:
  explicit WritableOpens(DbContext& context) : context_(context), saved_(context.readOnly) {
    context_.readOnly = false;
  }
  ~WritableOpens() { context_.readOnly = saved_; }
  WritableOpens(const WritableOpens&) = delete;
  WritableOpens& operator=(const WritableOpens&) = delete;

 private:
  DbContext& context_;
  bool saved_;
};

bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Copies `from` into the new file `to` (which must not exist yet); false
// when nothing could be read or any write failed.
bool CopyToNewFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0) {
    ::close(in);
    return false;
  }
  char buffer[65536];
  bool ok = true, copied = false;
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    copied = true;
    if (!WriteAll(out, buffer, got)) {
      ok = false;
      break;
    }
  }
  ::close(in);
  if (::close(out) != 0) ok = false;
  return ok && copied;
}

// Gives the prepared file its lesson name unless that name exists.
LessonStatus Publish(const std::string& temp, const std::string& lesson) {
  int rc = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, lesson.c_str(), RENAME_NOREPLACE);
  if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without the no-replace rename: a hard link fails the
    // same way on an existing name.
    rc = ::link(temp.c_str(), lesson.c_str());
  }
  if (rc != 0) return errno == EEXIST ? LessonStatus::kExists : LessonStatus::kCannotWrite;
  return LessonStatus::kDone;
}

// Stores a column text; a text longer than the column is cut to it, which
// is not an error. 0 or the engine's error.
int Store(DbField& column, const std::string& text) {
  const int rc = column.assign(text);
  return rc == -1 ? 0 : rc;
}

bool RowIsFree(DbField& home, DbField& foreign) {
  return IsBlankText(home.view()) && IsBlankText(foreign.view());
}

}  // namespace

std::string LessonTitle(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, " %02d", number);
  return FontRecode(false, 1, 2, MessageString(kLessonTitleMessage)) + digits;
}

LessonStatus LessonWriter::Open(DbTable& table, const std::string& path) {
  if (table.open(context_, path) != 0) {
    context_.errorCode = 0;
    return LessonStatus::kCannotOpen;
  }
  if (!HasLessonShape(table)) {
    table.close();
    return LessonStatus::kWrongShape;
  }
  return LessonStatus::kDone;
}

LessonStatus LessonWriter::CreateLesson(const std::string& pattern, const std::string& lesson,
                                        int number) {
  const std::string temp = DirectoryPart(lesson) + "." + FileNamePart(lesson) + "." +
                           std::to_string(::getpid()) + ".new";
  ::unlink(temp.c_str());  // left by a process of the same number that died
  if (!CopyToNewFile(pattern, temp)) {
    const bool patternReadable = ::access(pattern.c_str(), R_OK) == 0;
    ::unlink(temp.c_str());
    return patternReadable ? LessonStatus::kCannotWrite : LessonStatus::kCannotOpen;
  }
  LessonStatus status = PrepareLesson(temp, number);
  if (status == LessonStatus::kDone) status = Publish(temp, lesson);
  ::unlink(temp.c_str());
  return status;
}

LessonStatus LessonWriter::PrepareLesson(const std::string& path, int number) {
  WritableOpens writable(context_);
  DbTable table;
  if (LessonStatus opened = Open(table, path); opened != LessonStatus::kDone) return opened;
  DbField columns[] = {{table, kHomeWordColumn}, {table, kForeignWordColumn},
                       {table, kTrainerColumn}, {table, kTrainerExtraColumn}};
  int rc = 0;
  for (long r = 1; r <= kLessonRecords && rc == 0; ++r) {
    rc = table.go(r);
    for (DbField& column : columns)
      if (rc == 0 && column.valid()) rc = Store(column, "");
    if (rc == 0 && r == kTitleRecord) rc = Store(columns[0], LessonTitle(number));
  }
  if (rc == 0) rc = table.flush();
  table.close();
  context_.errorCode = 0;
  return rc == 0 ? LessonStatus::kDone : LessonStatus::kCannotWrite;
}

LessonStatus LessonWriter::AddPair(const std::string& lesson, const std::string& foreign,
                                   const std::string& czech, long* row) {
  WritableOpens writable(context_);
  DbTable table;
  if (LessonStatus opened = Open(table, lesson); opened != LessonStatus::kDone) return opened;
  // The scan reads ahead; a row that looked free is read again under its
  // lock, so another process's latest write is never overlooked.
  table.optimize(true);
  DbField home(table, kHomeWordColumn), away(table, kForeignWordColumn);
  LessonStatus status = LessonStatus::kFull;
  for (long r = kFirstPairRecord; r <= kLessonRecords; ++r) {
    if (table.go(r) != 0) {
      status = LessonStatus::kCannotOpen;
      break;
    }
    if (!RowIsFree(home, away)) continue;
    const int rc = LockedWrite(table, [&] {
      if (!RowIsFree(home, away)) return kRowTaken;
      const int rc = Store(home, czech);
      return rc != 0 ? rc : Store(away, foreign);
    });
    if (rc == kRowTaken || rc == kLockedByOther) continue;
    if (rc == 0) {
      status = LessonStatus::kDone;
      if (row) *row = r;
    } else {
      status = LessonStatus::kCannotWrite;
    }
    break;
  }
  table.close();
  context_.errorCode = 0;
  return status;
}

}  // namespace vokra
