// The flat grammar file and the files pointers and offsets address: any bytes
// as a grammar text list (loaded, sorted, searched), as a .GRM file read at
// offsets, and as a pointer-addressed data file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/grm_file.h"
#include "dictionary/forms/text_pointer.h"

namespace {

// One scratch file per process, rewritten for every input.
const std::string& ScratchFile() {
  static const std::string path = [] {
    char name[] = "/tmp/vokra-fuzz-grammar-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    return std::string(name);
  }();
  return path;
}

struct RemoveAtExit {
  ~RemoveAtExit() { std::remove(ScratchFile().c_str()); }
} removeAtExit;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = ScratchFile();
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }

  vokra::CCorGrm grammar;
  grammar.LoadGrammarText(path);
  for (std::size_t i = 2; i <= grammar.Count(); ++i)
    if (grammar.CompareRecords(grammar.At(i - 1), grammar.At(i)) > 0) __builtin_trap();
  std::string value, label;
  std::string key, ignored;
  vokra::CCorGrm::SplitLine(bytes.substr(0, bytes.find_first_of("\r\n")), &key, &ignored);
  if (grammar.LookupGrammar(key, &value, &label) != vokra::kGrammarTextHit && !key.empty())
    __builtin_trap();  // the first line's key was loaded, so it must be found

  for (std::int64_t offset : {std::int64_t{0}, std::int64_t{1}, static_cast<std::int64_t>(size / 2),
                              static_cast<std::int64_t>(size) - 2, vokra::ParseGrmOffset(value)}) {
    std::string inMemory = vokra::GrmEntryAt(bytes, offset);
    if (inMemory.size() > vokra::kMaxGrmEntry) __builtin_trap();
    if (vokra::ReadGrmEntry(path, offset) != inMemory) __builtin_trap();
  }

  if (size >= vokra::kPointerWidth) {
    std::string text = vokra::ReadPointerTarget(path, bytes.substr(0, vokra::kPointerWidth));
    if (text.size() > vokra::kMaxPointerLength) __builtin_trap();
  }
  return 0;
}
