#include "storage/cdx/cdx_node.h"

#include <algorithm>
#include <cstring>

namespace vokra::cdx {

std::uint16_t Get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Get32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
std::uint32_t Get32BE(const std::uint8_t* p) {
  return std::uint32_t{p[3]} | (std::uint32_t{p[2]} << 8) | (std::uint32_t{p[1]} << 16) |
         (std::uint32_t{p[0]} << 24);
}
void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = v & 0xFF;
  p[1] = v >> 8;
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = (v >> (8 * i)) & 0xFF;
}
void Put32BE(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[3 - i] = (v >> (8 * i)) & 0xFF;
}

namespace {

int BitsFor(std::uint32_t value) {
  int bits = 1;
  while (bits < 32 && (value >> bits) != 0) ++bits;
  return bits;
}

std::uint32_t Mask(int bits) { return bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1); }

}  // namespace

LeafPacking LeafPacking::For(int keyLength, std::uint32_t maxRecno) {
  LeafPacking p;
  p.duplicateBits = p.trailingBits = BitsFor(static_cast<std::uint32_t>(keyLength));
  int counts = p.duplicateBits + p.trailingBits;
  p.bytes = std::max(3, (BitsFor(maxRecno) + counts + 7) / 8);
  p.recordBits = std::min(32, p.bytes * 8 - counts);
  return p;
}

int SharedPrefix(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return static_cast<int>(i);
}

int TrailingPad(std::string_view key, char pad) {
  int n = 0;
  for (size_t i = key.size(); i > 0 && key[i - 1] == pad; --i) ++n;
  return n;
}

int InteriorCapacity(const KeyShape& shape) { return kInteriorSpace / (shape.length + 8); }

int LeafBytesNeeded(const Node& node, const KeyShape& shape, int from, int to) {
  const int length = shape.length;
  std::uint32_t maxRecno = 0;
  int keyBytes = 0;
  for (int i = from; i < to; ++i) {
    maxRecno = std::max(maxRecno, node.recnos[i]);
    std::string_view key(node.keys.data() + static_cast<size_t>(i) * length, length);
    int trail = TrailingPad(key, shape.pad);
    int dup = 0;
    if (i > from) {
      std::string_view prev(node.keys.data() + static_cast<size_t>(i - 1) * length, length);
      dup = std::min(SharedPrefix(prev, key), length - trail);
    }
    keyBytes += length - dup - trail;
  }
  return (to - from) * LeafPacking::For(length, maxRecno).bytes + keyBytes;
}

bool LeafSizer::add(std::string_view key, std::uint32_t recno) {
  const int length = shape_.length;
  const int trail = TrailingPad(key, shape_.pad);
  const int dup = count_ == 0 ? 0 : std::min(SharedPrefix(previous_, key), length - trail);
  // The entry width only changes when a larger record number needs more bits.
  const int entryBytes =
      count_ > 0 && recno <= maxRecno_ ? entryBytes_ : LeafPacking::For(length, std::max(maxRecno_, recno)).bytes;
  const int keyBytes = keyBytes_ + length - dup - trail;
  if ((count_ + 1) * entryBytes + keyBytes > kLeafSpace) return false;
  keyBytes_ = keyBytes;
  entryBytes_ = entryBytes;
  maxRecno_ = std::max(maxRecno_, recno);
  previous_.assign(key);
  ++count_;
  return true;
}

void LeafSizer::reset() {
  count_ = 0;
  keyBytes_ = 0;
  entryBytes_ = 0;
  maxRecno_ = 0;
  previous_.clear();
}

namespace {

bool Fail(std::string* fault, std::uint32_t offset, const char* what) {
  if (fault) *fault = "node at " + std::to_string(offset) + ": " + what;
  return false;
}

bool DecodeLeaf(const std::uint8_t* b, const KeyShape& shape, int count, Node* node, std::string* fault) {
  const int length = shape.length;
  const std::uint32_t recMask = Get32(b + 14);
  const int recBits = b[20], dupBits = b[21], trailBits = b[22], bytes = b[23];
  if (bytes < 1 || bytes > 8 || recBits < 1 || recBits > 32 || dupBits < 1 || dupBits > 8 ||
      trailBits < 1 || trailBits > 8 || recBits + dupBits + trailBits > bytes * 8)
    return Fail(fault, node->offset, "impossible bit widths in leaf");
  if (recMask != Mask(recBits) || b[18] != Mask(dupBits) || b[19] != Mask(trailBits))
    return Fail(fault, node->offset, "leaf masks disagree with bit widths");
  if (count * bytes > kLeafSpace) return Fail(fault, node->offset, "leaf key count too large");

  node->keys.resize(static_cast<size_t>(count) * length);
  node->recnos.resize(count);
  int keyEnd = kNodeSize;
  const int entriesEnd = kLeafHeader + count * bytes;
  char* keys = node->keys.data();
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* e = b + kLeafHeader + i * bytes;
    std::uint64_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | e[k];
    std::uint32_t recno = static_cast<std::uint32_t>(v & Mask(recBits));
    int dup = static_cast<int>((v >> recBits) & Mask(dupBits));
    int trail = static_cast<int>((v >> (recBits + dupBits)) & Mask(trailBits));
    if (dup + trail > length) return Fail(fault, node->offset, "leaf entry counts exceed key length");
    if (i == 0 && dup != 0) return Fail(fault, node->offset, "first leaf entry shares a prefix");
    int stored = length - dup - trail;
    keyEnd -= stored;
    if (keyEnd < entriesEnd) return Fail(fault, node->offset, "leaf keys overlap entries");
    char* key = keys + static_cast<size_t>(i) * length;
    if (dup) std::memcpy(key, key - length, dup);
    std::memcpy(key + dup, b + keyEnd, stored);
    std::memset(key + dup + stored, shape.pad, trail);
    node->recnos[i] = recno;
  }
  node->packing = LeafPacking{recBits, dupBits, trailBits, bytes};
  node->freeField = Get16(b + 12);
  node->freeBytes = keyEnd - entriesEnd;
  return true;
}

bool DecodeInterior(const std::uint8_t* b, const KeyShape& shape, int count, Node* node, std::string* fault) {
  const int length = shape.length;
  if (count > InteriorCapacity(shape)) return Fail(fault, node->offset, "interior key count too large");
  node->keys.resize(static_cast<size_t>(count) * length);
  node->recnos.resize(count);
  node->children.resize(count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* e = b + kInteriorHeader + i * (length + 8);
    std::memcpy(node->keys.data() + static_cast<size_t>(i) * length, e, length);
    node->recnos[i] = Get32BE(e + length);
    node->children[i] = Get32BE(e + length + 4);
  }
  return true;
}

}  // namespace

bool DecodeNode(const std::uint8_t* b, std::uint32_t offset, const KeyShape& shape, Node* node,
                std::string* fault) {
  node->offset = offset;
  node->attributes = Get16(b);
  node->left = Get32(b + 4);
  node->right = Get32(b + 8);
  node->keys.clear();
  node->recnos.clear();
  node->children.clear();
  node->dirty = false;
  node->packing = LeafPacking{};
  node->freeField = node->freeBytes = 0;
  if (shape.length < 1 || shape.length > kMaxKeyLength) return Fail(fault, offset, "bad key length");
  if (node->attributes > 3) return Fail(fault, offset, "not an index node");
  int count = Get16(b + 2);
  return node->leaf() ? DecodeLeaf(b, shape, count, node, fault)
                      : DecodeInterior(b, shape, count, node, fault);
}

void EncodeNode(const Node& node, const KeyShape& shape, std::uint8_t* b) {
  std::memset(b, 0, kNodeSize);
  const int length = shape.length;
  const int count = node.count();
  Put16(b, node.attributes);
  Put16(b + 2, static_cast<std::uint16_t>(count));
  Put32(b + 4, node.left);
  Put32(b + 8, node.right);
  if (!node.leaf()) {
    for (int i = 0; i < count; ++i) {
      std::uint8_t* e = b + kInteriorHeader + i * (length + 8);
      std::memcpy(e, node.keys.data() + static_cast<size_t>(i) * length, length);
      Put32BE(e + length, node.recnos[i]);
      Put32BE(e + length + 4, node.children[i]);
    }
    return;
  }
  std::uint32_t maxRecno = 0;
  for (std::uint32_t r : node.recnos) maxRecno = std::max(maxRecno, r);
  const LeafPacking p = LeafPacking::For(length, maxRecno);
  Put32(b + 14, Mask(p.recordBits));
  b[18] = static_cast<std::uint8_t>(Mask(p.duplicateBits));
  b[19] = static_cast<std::uint8_t>(Mask(p.trailingBits));
  b[20] = static_cast<std::uint8_t>(p.recordBits);
  b[21] = static_cast<std::uint8_t>(p.duplicateBits);
  b[22] = static_cast<std::uint8_t>(p.trailingBits);
  b[23] = static_cast<std::uint8_t>(p.bytes);
  int keyEnd = kNodeSize;
  for (int i = 0; i < count; ++i) {
    std::string_view key(node.keys.data() + static_cast<size_t>(i) * length, length);
    int trail = TrailingPad(key, shape.pad);
    int dup = 0;
    if (i > 0) {
      std::string_view prev(node.keys.data() + static_cast<size_t>(i - 1) * length, length);
      dup = std::min(SharedPrefix(prev, key), length - trail);
    }
    int stored = length - dup - trail;
    keyEnd -= stored;
    std::memcpy(b + keyEnd, key.data() + dup, stored);
    std::uint64_t v = (std::uint64_t{node.recnos[i]} & Mask(p.recordBits)) |
                      (static_cast<std::uint64_t>(dup) << p.recordBits) |
                      (static_cast<std::uint64_t>(trail) << (p.recordBits + p.duplicateBits));
    std::uint8_t* e = b + kLeafHeader + i * p.bytes;
    for (int k = 0; k < p.bytes; ++k) e[k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  Put16(b + 12, static_cast<std::uint16_t>(keyEnd - kLeafHeader - count * p.bytes));
}

}  // namespace vokra::cdx
