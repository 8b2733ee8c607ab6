#pragma once
// The program's command line: flags written "-x" or "/x" with the value
// directly after the letter (l: interface language, dictionary number or,
// alone, a minimised start; t: always on top; d: direction; w: a word to
// look up). Arguments without a marker are ignored.
#include <string>
#include <vector>

namespace vokra {

class CommandLine {
 public:
  struct Flag {
    std::string text;   // without its marker
    bool known = false; // first letter one of d l t w a, either case
    bool used = false;
  };

  // Arguments after the program name.
  static CommandLine Parse(const std::vector<std::string>& arguments);

  // The first flag starting with letters[0] (when known) or letters[1];
  // *value is the text after that letter. Letters are a lower/upper pair.
  bool FindOption(const char* letters, std::string* value, bool markUsed = true);
  // A flag's value read as a decimal number; empty or non-numeric reads as 0.
  static int NumberOf(const std::string& value);
  // Any flag that is the letter l alone (trailing blanks ignored, either case).
  bool StartMinimised() const;

  const std::vector<Flag>& flags() const { return flags_; }

 private:
  std::vector<Flag> flags_;
};

}  // namespace vokra
