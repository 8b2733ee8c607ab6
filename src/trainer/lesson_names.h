#pragma once
// Names of the outside vocabulary trainer's files. Each foreign language has
// a letter; its lessons are "TRANSL01.TV<letter>" to "TRANSL99.TV<letter>",
// and the pattern the first lesson is copied from is "S<letter>.TV<letter>"
// (German, letter N, has the pattern "SD.TVN"). A file "TEANET.DAT" in the
// trainer folder marks an installation shared by several users.
#include <string>

namespace vokra {

constexpr int kFirstLesson = 1;
constexpr int kLastLesson = 99;
constexpr const char* kSharedInstallationMark = "TEANET.DAT";

// The letter of a language number: 2 A, 3 N, 4 R, 5 I, 6 F, 7 S, 8 K;
// '\0' for a language the trainer has no lessons for.
char TrainerLetter(int languageNumber);

// "TRANSL07.TVA" for lesson 7 of letter A.
std::string LessonFileName(int lesson, char letter);
// "SA.TVA"; "SD.TVN" for German.
std::string PatternFileName(char letter);

// Every letter the trainer knows, in language-number order.
const std::string& TrainerLetters();

}  // namespace vokra
