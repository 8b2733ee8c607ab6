#include "trainer/trainer_folder.h"

#include <cstdlib>

#include "platform/documents_folder.h"
#include "platform/folders.h"
#include "platform/settings/settings_paths.h"
#include "trainer/lesson_names.h"

namespace vokra {

std::string DefaultTrainerFolder(const std::string& dictionaryPath) {
  std::string folder = DirectoryPart(dictionaryPath);
  if (!folder.empty()) return folder;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "") + "/TEACHER/";
}

std::string LessonFolder(const std::string& trainerFolder) {
  const std::string folder = WithTrailingSeparator(trainerFolder);
  if (folder.empty() || ExistingFile(folder, kSharedInstallationMark).empty()) return folder;
  const std::string documents = DocumentsFolder();
  return !documents.empty() && CreateFolderPath(documents) ? documents : "";
}

std::string ExistingFile(const std::string& folder, const std::string& name) {
  if (folder.empty()) return "";
  auto found = FindFileNoCase(WithTrailingSeparator(folder) + name);
  return found ? found->string() : "";
}

int CurrentLesson(const std::string& lessonFolder, char letter) {
  int n = 0;
  while (n < kLastLesson && !ExistingFile(lessonFolder, LessonFileName(n + 1, letter)).empty()) ++n;
  return n;
}

std::string LessonPath(const std::string& lessonFolder, int lesson, char letter) {
  const std::string name = LessonFileName(lesson, letter);
  const std::string existing = ExistingFile(lessonFolder, name);
  return existing.empty() ? WithTrailingSeparator(lessonFolder) + name : existing;
}

}  // namespace vokra
