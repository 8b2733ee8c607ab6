#include "dictionary/forms/flat_word_forms.h"

#include "dictionary/forms/read_only_file.h"

namespace vokra {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// The text also ends at a zero byte, as it always did when read as a C string.
bool EndsText(char c) { return IsLineEnd(c) || c == '\0'; }

// Cuts a block that was read only up to the cap back to its last line end,
// so that the last line is not taken for a complete one.
void KeepWholeLines(std::string* bytes) {
  std::size_t end = bytes->find_last_of("\r\n");
  bytes->resize(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

bool FlatWordForms::Load(const std::filesystem::path& path) {
  Unload();
  std::string bytes;
  bool capped = false;
  if (!ReadFilePrefix(path, kMaxFileBytes, &bytes, &capped)) return false;
  if (capped) KeepWholeLines(&bytes);
  bytes_ = std::move(bytes);
  loaded_ = true;
  return true;
}

void FlatWordForms::Assign(std::string bytes, std::size_t maxBytes) {
  if (bytes.size() > maxBytes) {
    bytes.resize(maxBytes);
    KeepWholeLines(&bytes);
  }
  bytes_ = std::move(bytes);
  loaded_ = true;
}

void FlatWordForms::Unload() {
  bytes_.clear();
  bytes_.shrink_to_fit();
  loaded_ = false;
}

bool FlatWordForms::StartsLine(std::size_t at) const {
  while (at > 0) {
    char c = bytes_[at - 1];
    if (IsLineEnd(c)) return true;
    if (c != ' ') return false;
    --at;
  }
  return true;
}

bool FlatWordForms::Find(std::string_view form, std::string* text) const {
  text->clear();
  if (!loaded_ || form.empty()) return false;
  const std::string_view all(bytes_);
  for (std::size_t at = all.find(form); at != std::string_view::npos; at = all.find(form, at + 1)) {
    if (!StartsLine(at)) continue;
    std::size_t p = at + form.size();
    while (p < all.size() && all[p] == ' ') ++p;
    if (all.compare(p, 2, "\\\\") != 0) continue;
    p += 2;
    std::size_t end = p;
    while (end < all.size() && !EndsText(all[end]) && end - p < kMaxText) ++end;
    text->assign(all.substr(p, end - p));
    return true;
  }
  return false;
}

}  // namespace vokra
