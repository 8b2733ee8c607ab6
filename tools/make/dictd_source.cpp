#include "dictd_source.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace vokra::make {

namespace {

int DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// gzread reads plain files unchanged too, so one reader serves both forms.
bool ReadMaybeCompressed(const std::string& path, std::string* out) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[1 << 16];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) out->append(buffer, static_cast<size_t>(n));
  bool ok = n == 0;
  gzclose(file);
  return ok;
}

}  // namespace

long long DecodeDictdNumber(const std::string& digits) {
  if (digits.empty() || digits.size() > 10) return -1;
  long long value = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d < 0) return -1;
    value = value * 64 + d;
  }
  return value;
}

bool DictdSource::Load(const std::string& indexPath, const std::string& dictPath,
                       std::string* error) {
  entries_.clear();
  skipped_ = 0;
  std::ifstream index(indexPath, std::ios::binary);
  if (!index) {
    *error = "cannot read " + indexPath;
    return false;
  }
  std::string data;
  if (!ReadMaybeCompressed(dictPath, &data)) {
    *error = "cannot read " + dictPath;
    return false;
  }
  std::string line;
  while (std::getline(index, line)) {
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) {
      ++skipped_;
      continue;
    }
    long long offset = DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
    std::string lengthText = line.substr(tab2 + 1);
    if (!lengthText.empty() && lengthText.back() == '\r') lengthText.pop_back();
    long long length = DecodeDictdNumber(lengthText);
    if (offset < 0 || length < 0 || static_cast<unsigned long long>(offset + length) > data.size()) {
      ++skipped_;
      continue;
    }
    entries_.push_back({line.substr(0, tab1), data.substr(static_cast<size_t>(offset),
                                                          static_cast<size_t>(length))});
  }
  return true;
}

}  // namespace vokra::make
