#include "trainer/lesson_names.h"

#include <cstdio>

namespace vokra {

namespace {
constexpr int kFirstLanguage = 2;
}  // namespace

const std::string& TrainerLetters() {
  static const std::string letters = "ANRIFSK";
  return letters;
}

char TrainerLetter(int languageNumber) {
  const int i = languageNumber - kFirstLanguage;
  if (i < 0 || i >= static_cast<int>(TrainerLetters().size())) return '\0';
  return TrainerLetters()[static_cast<std::size_t>(i)];
}

std::string LessonFileName(int lesson, char letter) {
  char name[16];
  std::snprintf(name, sizeof name, "TRANSL%02d.TV%c", lesson, letter);
  return name;
}

std::string PatternFileName(char letter) {
  const char first = letter == 'N' ? 'D' : letter;
  return std::string("S") + first + ".TV" + letter;
}

}  // namespace vokra
