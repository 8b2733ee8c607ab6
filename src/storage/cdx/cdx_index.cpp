// CdxIndex: opening a compound index (its directory and tags), creating one
// in bulk from records, saving and re-indexing.
#include "storage/cdx/cdx_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <strings.h>
#include <utility>

#include "storage/cdx/cdx_expression.h"
#include "storage/cdx/cdx_file.h"
#include "storage/cdx/cdx_key.h"
#include "storage/cdx/cdx_tag_header.h"
#include "storage/cdx/cdx_tree.h"

namespace vokra {

namespace {

constexpr int kTagNameLength = 10;
constexpr size_t kMaxTags = 1000;

std::string TrimName(std::string_view key) {
  size_t end = key.size();
  while (end > 0 && (key[end - 1] == ' ' || key[end - 1] == '\0')) --end;
  return std::string(key.substr(0, end));
}

bool ValidTagName(const std::string& name) {
  if (name.empty() || name.size() > kTagNameLength) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

CdxIndex::CdxIndex() = default;

CdxIndex::~CdxIndex() { close(); }

bool CdxIndex::readOnly() const { return !file_ || file_->readOnly(); }

const std::string& CdxIndex::faultText() const {
  static const std::string none;
  return file_ ? file_->fault() : none;
}

CdxTag* CdxIndex::findTag(std::string_view name) {
  for (auto& tag : tags_)
    if (tag->name().size() == name.size() && strncasecmp(tag->name().c_str(), name.data(), name.size()) == 0)
      return tag.get();
  return nullptr;
}

std::vector<CdxTagDefinition> CdxIndex::definitions() const {
  std::vector<CdxTagDefinition> result;
  for (const auto& tag : tags_)
    result.push_back({tag->name(), tag->keyExpression(), tag->forExpression(), tag->descending(), tag->unique()});
  return result;
}

int CdxIndex::open(const std::string& path, const RecordLayout* layout, const CdxOpenOptions& options,
                   std::unique_ptr<CdxIndex>* out) {
  std::unique_ptr<CdxIndex> index(new CdxIndex());
  index->path_ = path;
  if (layout) index->layout_ = std::make_unique<RecordLayout>(*layout);
  std::string fault;
  int result = CdxFile::open(path, options, &index->file_, &fault);
  if (result != 0) {
    if (index->file_) index->file_->setFault(fault);
    out->reset();
    return result;
  }
  result = index->load(options);
  if (result != 0) {
    out->reset();
    return result;
  }
  *out = std::move(index);
  return 0;
}

bool CdxIndex::leftInterrupted(const std::string& path) { return CdxFile::leftInterrupted(path); }

int CdxIndex::load(const CdxOpenOptions& options) {
  if (file_->interrupted() && !options.acceptInterrupted) {
    file_->setFault("the index was left half updated by an interrupted program; re-index it");
    return kErrData;
  }
  std::uint8_t header[cdx::kTagHeaderSize];
  if (!file_->read(0, header, sizeof header)) {
    file_->setFault("file too short for an index header");
    return kErrData;
  }
  cdx::TagHeader directory;
  std::string fault;
  if (!directory.parse(header, &fault)) {
    file_->setFault("directory: " + fault);
    return kErrData;
  }
  directory_ = std::make_unique<CdxTree>(*file_, 0, cdx::KeyShape{directory.keyLength, ' '});
  int result = directory_->load();
  if (result != 0) return result;

  // The directory lists tags by name; they are kept in the order their
  // headers were written (the order they were created in).
  std::vector<std::pair<std::uint32_t, std::string>> found;
  CdxTree::Position at;
  result = directory_->first(&at);
  std::string previous;
  while (result == 0 && !at.atEnd()) {
    std::string key(directory_->keyAt(at));
    if (!found.empty() && key <= previous) {
      file_->setFault("tag directory out of order");
      return kErrData;
    }
    previous = key;
    if (found.size() >= kMaxTags) {
      file_->setFault("too many tags");
      return kErrData;
    }
    found.emplace_back(directory_->recnoAt(at), TrimName(key));
    result = directory_->step(&at, +1);
  }
  if (result != 0) return result;
  std::sort(found.begin(), found.end());
  for (const auto& [offset, name] : found) {
    result = readTag(offset, name);
    if (result != 0) return result;
  }
  return 0;
}

int CdxIndex::readTag(std::uint32_t offset, const std::string& name) {
  std::uint8_t bytes[cdx::kTagHeaderSize];
  if (offset < static_cast<std::uint32_t>(cdx::kTagHeaderSize) || offset % cdx::kNodeSize != 0 ||
      !file_->read(offset, bytes, sizeof bytes)) {
    file_->setFault("tag " + name + ": header outside the file");
    return kErrData;
  }
  cdx::TagHeader header;
  std::string fault;
  if (!header.parse(bytes, &fault)) {
    file_->setFault("tag " + name + ": " + fault);
    return kErrData;
  }
  std::unique_ptr<CdxTag> tag(new CdxTag());
  tag->name_ = name;
  tag->keyExpression_ = header.keyExpression;
  tag->forExpression_ = header.forExpression;
  tag->descending_ = header.descending;
  tag->unique_ = header.options & cdx::TagHeader::kUnique;
  tag->headerOffset_ = offset;
  tag->bindExpressions(layout_.get(), header.keyLength);
  char pad = (tag->keyType_ == 'N' || tag->keyType_ == 'D') ? '\0' : ' ';
  tag->tree_ = std::make_unique<CdxTree>(*file_, offset, cdx::KeyShape{header.keyLength, pad});
  int result = tag->tree_->load();
  if (result != 0) {
    file_->setFault("tag " + name + ": " + file_->fault());
    return result;
  }
  tags_.push_back(std::move(tag));
  return 0;
}

int CdxIndex::create(const std::string& path, const std::vector<CdxTagDefinition>& tags, const RecordLayout& layout,
                     CdxRecordSource& records, std::unique_ptr<CdxIndex>* out) {
  std::unique_ptr<CdxIndex> index(new CdxIndex());
  index->path_ = path;
  index->layout_ = std::make_unique<RecordLayout>(layout);
  std::string fault;
  int result = CdxFile::create(path, &index->file_, &fault);
  if (result != 0) {
    out->reset();
    return result;
  }
  result = index->build(tags, records);
  if (result == 0) result = index->flush();
  if (result == 0) result = index->file_->commit();
  if (result != 0) {
    *out = std::move(index);  // keeps the fault text readable
    return result;
  }
  *out = std::move(index);
  return 0;
}

namespace {

// Every record's key for one tag, gathered while the records are read once,
// then sorted by (key, record).
struct TagKeys {
  std::string keys;  // keyLength apart
  std::vector<std::uint32_t> recnos;
};

std::uint64_t LeadingBytes(const char* key, size_t length) {
  std::uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v = (v << 8) | (i < length ? static_cast<unsigned char>(key[i]) : 0);
  return v;
}

// Entry order by (key, record): a stable radix sort on the first 8 key
// bytes as one number (gathering order is record order), then runs with
// equal leading bytes ordered by the rest of the key.
std::vector<std::uint32_t> SortOrder(const TagKeys& gathered, size_t length) {
  struct Item {
    std::uint64_t lead;
    std::uint32_t index;
  };
  const size_t n = gathered.recnos.size();
  const char* base = gathered.keys.data();
  std::vector<Item> items(n), spare(n);
  std::vector<std::array<std::uint32_t, 256>> counts(8);
  for (auto& c : counts) c.fill(0);
  for (std::uint32_t i = 0; i < n; ++i) {
    items[i] = {LeadingBytes(base + i * length, length), i};
    for (int b = 0; b < 8; ++b) ++counts[b][(items[i].lead >> (8 * b)) & 0xFF];
  }
  for (int b = 0; b < 8; ++b) {  // least significant byte first
    std::array<std::uint32_t, 256>& c = counts[b];
    if (n == 0 || *std::max_element(c.begin(), c.end()) == n) continue;  // one value: order unchanged
    std::uint32_t at = 0;
    for (std::uint32_t& bucket : c) at += std::exchange(bucket, at);
    for (const Item& item : items) spare[c[(item.lead >> (8 * b)) & 0xFF]++] = item;
    items.swap(spare);
  }
  if (length > 8) {
    auto rest = [base, length](const Item& a, const Item& b) {
      return std::memcmp(base + a.index * length + 8, base + b.index * length + 8, length - 8) < 0;
    };
    for (size_t from = 0; from < n;) {
      size_t to = from + 1;
      while (to < n && items[to].lead == items[from].lead) ++to;
      if (to - from > 1) std::stable_sort(items.begin() + from, items.begin() + to, rest);
      from = to;
    }
  }
  std::vector<std::uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = items[i].index;
  return order;
}

// The gathered entries in (key, record) order; a unique tag keeps the first
// record of each key.
TagKeys Sorted(const TagKeys& gathered, size_t length, bool unique) {
  const char* base = gathered.keys.data();
  TagKeys sorted;
  sorted.keys.reserve(gathered.keys.size());
  sorted.recnos.reserve(gathered.recnos.size());
  for (std::uint32_t index : SortOrder(gathered, length)) {
    std::string_view k(base + size_t(index) * length, length);
    if (unique && !sorted.recnos.empty() && std::string_view(sorted.keys).substr(sorted.keys.size() - length) == k)
      continue;
    sorted.keys.append(k);
    sorted.recnos.push_back(gathered.recnos[index]);
  }
  return sorted;
}

}  // namespace

int CdxIndex::build(const std::vector<CdxTagDefinition>& definitions, CdxRecordSource& records) {
  tags_.clear();
  if (definitions.empty() || definitions.size() > kMaxTags) {
    file_->setFault("an index needs 1 to 1000 tags");
    return kErrStructure;
  }
  // Check and compile every definition before writing anything.
  for (const CdxTagDefinition& d : definitions) {
    std::string name = Upper(d.name);
    if (!ValidTagName(name) || findTag(name)) {
      file_->setFault("bad or repeated tag name \"" + d.name + "\"");
      return kErrStructure;
    }
    std::string error;
    auto key = CdxExpression::compile(d.keyExpression, *layout_, &error);
    if (!key) {
      file_->setFault("tag " + name + ": " + error);
      return kErrStructure;
    }
    int keyLength = key->type() == 'C' ? key->length() : (key->type() == 'L' ? 1 : cdx::kNumericKeyLength);
    if (keyLength < 1 || keyLength > cdx::kMaxKeyLength) {
      file_->setFault("tag " + name + ": key length " + std::to_string(keyLength) + " (1 to 240 allowed)");
      return kErrStructure;
    }
    std::unique_ptr<CdxTag> tag(new CdxTag());
    tag->name_ = name;
    tag->keyExpression_ = d.keyExpression;
    tag->forExpression_ = d.forExpression;
    tag->descending_ = d.descending;
    tag->unique_ = d.unique;
    tag->bindExpressions(layout_.get(), keyLength);
    if (!tag->evaluable()) {
      file_->setFault("tag " + name + ": FOR expression \"" + d.forExpression + "\" cannot be evaluated");
      return kErrStructure;
    }
    char pad = (tag->keyType_ == 'N' || tag->keyType_ == 'D') ? '\0' : ' ';
    tag->tree_ = std::make_unique<CdxTree>(*file_, 0, cdx::KeyShape{keyLength, pad});
    tags_.push_back(std::move(tag));
  }

  // Read the records once for all tags.
  long count = records.count();
  if (count < 0 || count > 0x3FFFFFFF) {
    file_->setFault("impossible record count");
    return kErrData;
  }
  std::vector<TagKeys> gathered(tags_.size());
  const size_t expected = std::min<size_t>(size_t(count), size_t(1) << 22);  // grows beyond if need be
  for (size_t t = 0; t < tags_.size(); ++t) {
    gathered[t].keys.reserve(expected * size_t(tags_[t]->keyLength()));
    gathered[t].recnos.reserve(expected);
  }
  std::string record, key;
  for (long r = 1; r <= count; ++r) {
    if (!records.read(r, &record)) {
      file_->setFault("record " + std::to_string(r) + " cannot be read");
      return kErrData;
    }
    for (size_t t = 0; t < tags_.size(); ++t) {
      if (!tags_[t]->keyFor(record, &key)) continue;
      gathered[t].keys.append(key);
      gathered[t].recnos.push_back(static_cast<std::uint32_t>(r));
    }
  }

  // Layout: file header, tag headers, directory nodes, then each tag's nodes.
  // The in-use mark goes into the first header write, so the file is never
  // without it before it is whole.
  std::uint8_t zero[cdx::kTagHeaderSize] = {};
  file_->stampMark(zero);
  int result = file_->write(0, zero, sizeof zero);
  std::memset(zero, 0, sizeof zero);
  if (result != 0) return result;
  for (auto& tag : tags_) {
    result = file_->allocate(cdx::kTagHeaderSize, &tag->headerOffset_);
    if (result != 0) return result;
    result = file_->write(tag->headerOffset_, zero, sizeof zero);
    if (result != 0) return result;
    tag->tree_ = std::make_unique<CdxTree>(*file_, tag->headerOffset_, tag->tree_->shape());
  }
  directory_ = std::make_unique<CdxTree>(*file_, 0, cdx::KeyShape{kTagNameLength, ' '});
  {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    for (auto& tag : tags_) {
      std::string key = tag->name_;
      key.resize(kTagNameLength, ' ');
      names.emplace_back(key, tag->headerOffset_);
    }
    std::sort(names.begin(), names.end());
    std::string keys;
    std::vector<std::uint32_t> offsets;
    for (auto& [key, offset] : names) {
      keys += key;
      offsets.push_back(offset);
    }
    result = directory_->build(keys, offsets);
    if (result != 0) return result;
  }
  for (size_t t = 0; t < tags_.size(); ++t) {
    CdxTag& tag = *tags_[t];
    TagKeys sorted = Sorted(gathered[t], static_cast<size_t>(tag.keyLength()), tag.unique());
    gathered[t] = TagKeys();
    result = tag.tree_->build(sorted.keys, sorted.recnos);
    if (result != 0) return result;
  }

  // Headers last: the directory's in the first 1024 bytes, each tag's own.
  cdx::TagHeader header;
  header.root = directory_->root();
  header.keyLength = kTagNameLength;
  header.options = cdx::TagHeader::kDirectory | cdx::TagHeader::kCompound | cdx::TagHeader::kCompact;
  std::uint8_t bytes[cdx::kTagHeaderSize];
  header.encode(bytes);
  // Keep the in-use mark that the first allocation wrote into this header.
  std::uint8_t mark[8];
  if (!file_->read(0x1E0, mark, sizeof mark)) return kErrData;
  std::memcpy(bytes + 0x1E0, mark, sizeof mark);
  result = file_->write(0, bytes, sizeof bytes);
  for (auto& tag : tags_) {
    if (result != 0) return result;
    cdx::TagHeader t;
    t.root = tag->tree_->root();
    t.keyLength = tag->keyLength();
    t.options = cdx::TagHeader::kCompound | cdx::TagHeader::kCompact;
    if (tag->unique_) t.options |= cdx::TagHeader::kUnique;
    if (!tag->forExpression_.empty()) t.options |= cdx::TagHeader::kHasFor;
    t.descending = tag->descending_;
    t.keyExpression = tag->keyExpression_;
    t.forExpression = tag->forExpression_;
    t.encode(bytes);
    result = file_->write(tag->headerOffset_, bytes, sizeof bytes);
  }
  return result;
}

int CdxIndex::beginChange() {
  if (!file_) return kErrStructure;
  return file_->changing();
}

int CdxIndex::reserveRoom() {
  if (!file_) return kErrStructure;
  // A key added to each tag may split a node on every level and add a
  // root: far fewer nodes than this for any real tree.
  constexpr std::uint64_t kNodesPerTag = 12;
  return file_->reserve(kNodesPerTag * cdx::kNodeSize * std::max<std::uint64_t>(1, tags_.size()));
}

int CdxIndex::flush() {
  if (!file_ || file_->readOnly() || !file_->changed()) return 0;
  int result = directory_ ? directory_->flush() : 0;
  for (auto& tag : tags_)
    if (result == 0) result = tag->tree_->flush();
  if (result == 0) result = file_->saved();
  return result;
}

int CdxIndex::close() {
  if (!file_) return 0;
  int result = flush();
  tags_.clear();
  directory_.reset();
  file_.reset();
  return result;
}

int CdxIndex::reindex(CdxRecordSource& records) {
  if (!file_) return kErrStructure;
  if (file_->readOnly()) return kErrReadOnly;
  if (!layout_) {
    file_->setFault("re-indexing needs the table's columns");
    return kErrStructure;
  }
  std::vector<CdxTagDefinition> definitions = this->definitions();
  std::string fault;
  std::unique_ptr<CdxFile> fresh;
  int result = CdxFile::create(path_, &fresh, &fault);
  if (result != 0) {
    file_->setFault(fault);
    return result;
  }
  // The old file stays open and whole until the new one has replaced it.
  std::swap(file_, fresh);
  std::vector<std::unique_ptr<CdxTag>> oldTags = std::move(tags_);
  std::unique_ptr<CdxTree> oldDirectory = std::move(directory_);
  result = build(definitions, records);
  if (result == 0) result = flush();
  if (result == 0) result = file_->commit();
  if (result != 0) {
    // Back to the old file, whose tags still describe it.
    fault = file_->fault();
    std::swap(file_, fresh);
    tags_ = std::move(oldTags);
    directory_ = std::move(oldDirectory);
    if (!fault.empty()) file_->setFault(fault);
  }
  return result;
}

}  // namespace vokra
