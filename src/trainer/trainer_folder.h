#pragma once
// Where lessons live. The trainer folder holds the pattern files; lessons are
// in the same folder, or in the user's documents folder when the trainer
// folder marks a shared installation with "TEANET.DAT".
#include <string>

namespace vokra {

// The folder the trainer dialog offers when none was chosen yet: the folder
// of the open dictionary, else "TEACHER" in the home folder.
std::string DefaultTrainerFolder(const std::string& dictionaryPath);

// The folder lessons are read from and created in, with a trailing '/'
// (the documents folder is created when missing); "" when there is none.
std::string LessonFolder(const std::string& trainerFolder);

// The existing file of that name in the folder (matched without regard to
// case), or "".
std::string ExistingFile(const std::string& folder, const std::string& name);

// The highest n such that lessons 1 to n all exist (at most 99), 0 when
// lesson 1 is missing.
int CurrentLesson(const std::string& lessonFolder, char letter);

// The path of a lesson: the existing file when there is one, else the name
// as the trainer writes it.
std::string LessonPath(const std::string& lessonFolder, int lesson, char letter);

}  // namespace vokra
