#include "source_text.h"

#include <fstream>
#include <iterator>

namespace vokra::make {

bool ReadSourceText(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool LoadSourceEntries(const std::string& path,
                       const std::function<long(const std::string&)>& parse, const char* what,
                       std::string* error) {
  std::string text;
  if (!ReadSourceText(path, &text, error)) return false;
  if (parse(text) > 0) return true;
  *error = path + ": no " + what + " in it";
  return false;
}

}  // namespace vokra::make
