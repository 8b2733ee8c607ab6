#pragma once
// One 512-byte node of a compact index tree, decoded.
//
// Every node starts with
//   0  u16 attributes   bit 0 root, bit 1 leaf (0 interior, 1 root, 2 leaf, 3 root leaf)
//   2  u16 key count
//   4  u32 left sibling  (0xFFFFFFFF at the end of a level)
//   8  u32 right sibling
// (all little-endian). An interior node follows with count entries of
//   key (keyLength bytes, padded), record number u32 big-endian, child u32 big-endian
// where each entry equals the last key and record of its child. A leaf
// follows with
//   12 u16 free bytes     14 u32 record-number mask
//   18 u8  duplicate mask 19 u8  trailing mask
//   20 u8  record bits    21 u8  duplicate bits   22 u8 trailing bits
//   23 u8  bytes per entry
//   24 entries: little-endian integers, record number in the low bits, the
//      count of leading bytes shared with the previous key above it, the count
//      of trailing pad bytes at the top
// and the remaining key bytes packed from the end of the node backwards.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vokra::cdx {

constexpr int kNodeSize = 512;
constexpr int kTagHeaderSize = 1024;
constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;
constexpr int kMaxKeyLength = 240;
constexpr int kLeafHeader = 24;
constexpr int kInteriorHeader = 12;
constexpr int kLeafSpace = kNodeSize - kLeafHeader;          // 488
constexpr int kInteriorSpace = kNodeSize - kInteriorHeader;  // 500

enum NodeAttribute : std::uint16_t { kAttrRoot = 1, kAttrLeaf = 2 };

// Entry packing of a leaf: bit widths for record number, duplicate count and
// trailing count, and the bytes each entry takes.
struct LeafPacking {
  int recordBits = 0, duplicateBits = 0, trailingBits = 0, bytes = 0;
  // The packing for keys of this length and record numbers up to maxRecno:
  // counts wide enough for the key length, at least 3 bytes per entry.
  static LeafPacking For(int keyLength, std::uint32_t maxRecno);
};

struct Node {
  std::uint32_t offset = 0;
  std::uint16_t attributes = 0;
  std::uint32_t left = kNoNode;
  std::uint32_t right = kNoNode;
  std::string keys;                   // count * keyLength bytes, each key padded
  std::vector<std::uint32_t> recnos;  // per entry
  std::vector<std::uint32_t> children;  // interior nodes only, per entry
  bool dirty = false;
  // A leaf's header as read, for the consistency check (writers of other
  // programs trust these fields when they add an entry in place): the
  // packing, the stored free-space field and the bytes really left free
  // between the entries and the key bytes.
  LeafPacking packing;
  int freeField = 0;
  int freeBytes = 0;

  bool leaf() const { return attributes & kAttrLeaf; }
  bool root() const { return attributes & kAttrRoot; }
  int count() const { return static_cast<int>(recnos.size()); }
};

// The shape of a tree's keys: their length and the byte that pads them
// (blank for character keys, zero for numeric keys).
struct KeyShape {
  int length = 0;
  char pad = ' ';
};

// Decodes a node. False with a reason when the bytes cannot be a valid node
// for keys of this shape (impossible bit widths, overlapping areas, counts
// beyond the key length...).
bool DecodeNode(const std::uint8_t* bytes, std::uint32_t offset, const KeyShape& shape, Node* node,
                std::string* fault);

// Bytes the leaf's entries need with the packing chosen for them; a leaf
// fits when this is at most kLeafSpace. from/to select a range of entries
// (the first of the range is stored without a shared prefix).
int LeafBytesNeeded(const Node& node, const KeyShape& shape, int from, int to);
int InteriorCapacity(const KeyShape& shape);

// Encodes a node into 512 bytes. A leaf must fit (see LeafBytesNeeded).
void EncodeNode(const Node& node, const KeyShape& shape, std::uint8_t* bytes);

// Accumulates the packed size of a leaf entry by entry (bulk building).
class LeafSizer {
 public:
  explicit LeafSizer(const KeyShape& shape) : shape_(shape) {}
  // Appends `key` (padded) with `recno` when the leaf still fits in
  // kLeafSpace with it; false (and nothing added) when it would not.
  bool add(std::string_view key, std::uint32_t recno);
  void reset();
  int count() const { return count_; }

 private:
  KeyShape shape_;
  int count_ = 0;
  int keyBytes_ = 0;
  int entryBytes_ = 0;  // per entry, for record numbers up to maxRecno_
  std::uint32_t maxRecno_ = 0;
  std::string previous_;
};

// Bytes shared by two padded keys at the start, and trailing pad bytes.
int SharedPrefix(std::string_view a, std::string_view b);
int TrailingPad(std::string_view key, char pad);

std::uint16_t Get16(const std::uint8_t* p);
std::uint32_t Get32(const std::uint8_t* p);
std::uint32_t Get32BE(const std::uint8_t* p);
void Put16(std::uint8_t* p, std::uint16_t v);
void Put32(std::uint8_t* p, std::uint32_t v);
void Put32BE(std::uint8_t* p, std::uint32_t v);

}  // namespace vokra::cdx
