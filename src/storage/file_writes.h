#pragma once
// What the storage files share about writing: a failed write's meaning (a
// full disk or another failure) and the file it failed on, and the steps
// that put a finished file in place of an old one so that a crash leaves
// either the old file or the new one.
#include <functional>
#include <string>

namespace vokra {

// The result of a write to path that failed with errno `error`:
// kErrDiskFull for a full disk or an exhausted quota, kErrWrite otherwise.
// The file is remembered (LastFailedFile).
int WriteFailed(const std::string& path, int error);
// The file the last failed write of this thread was meant for ("" before any).
const std::string& LastFailedFile();

// Makes what was written to fd durable; 0 or WriteFailed's result.
int SyncFile(int fd, const std::string& path);
// Renames from over to (same folder) and makes the rename durable.
int ReplaceFile(const std::string& from, const std::string& to);

// Tests only: called before every write, sync and rename of an index file
// (to stop a process at a chosen step). Empty: nothing is called.
void SetIndexWriteHook(std::function<void()> hook);
void BeforeIndexWrite();

}  // namespace vokra
