#pragma once
// One B-tree of a compound index (a tag, or the tag directory): decoded nodes
// cached by offset, searches, key insertion and removal with node splits and
// merges, bulk building from sorted keys. Entries are ordered by key bytes,
// then record number; the tree is always stored in ascending order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/cdx/cdx_index.h"
#include "storage/cdx/cdx_node.h"

namespace vokra {

class CdxFile;

class CdxTree {
 public:
  using Position = cdx::Position;

  CdxTree(CdxFile& file, std::uint32_t headerOffset, cdx::KeyShape shape);

  // Reads the root pointer from the tag header; kErrData when it is not a node.
  int load();
  // Makes this an empty tree (one empty root leaf) and records its root.
  int makeEmpty();

  const cdx::KeyShape& shape() const { return shape_; }
  int keyLength() const { return shape_.length; }
  std::uint32_t root() const { return root_; }
  std::uint32_t headerOffset() const { return headerOffset_; }
  // Changes with every insert, remove or rebuild (cursors re-find their key).
  std::uint64_t version() const { return version_; }

  // The decoded node at offset; kErrData when it lies outside the file or
  // cannot be decoded.
  int node(std::uint32_t offset, cdx::Node** out);

  // The first entry whose first prefix.size() key bytes compare >= prefix
  // (or > prefix when strict).
  int seekPrefix(std::string_view prefix, bool strict, Position* out);
  // The first entry >= (key, recno); key padded to the key length.
  int seekExact(std::string_view key, std::uint32_t recno, Position* out);
  int first(Position* out);
  int depthOfFirstLeaf();
  int last(Position* out);
  // Next (+1) or previous (-1) entry; atEnd() past either end.
  int step(Position* at, int direction);

  std::string_view keyAt(const Position& at) const;
  std::uint32_t recnoAt(const Position& at) const;

  // Fraction 0..1 of the entry's place, estimated from its path.
  int position(std::string_view key, std::uint32_t recno, double* out);
  int goPosition(double fraction, Position* out);

  // 0, kCdxKeyExists when the pair is already there, kCdxKeyMissing, or an error.
  int insert(std::string_view key, std::uint32_t recno);
  int remove(std::string_view key, std::uint32_t recno);

  // Builds the tree from entries sorted by (key, recno), keys packed
  // keyLength apart: leaves filled densely, interior levels bottom-up. The
  // tree must be new (its old nodes are not reused).
  int build(const std::string& keys, const std::vector<std::uint32_t>& recnos);

  // Writes changed nodes and the root pointer.
  int flush();
  // Forgets cached nodes (after the file was rewritten).
  void dropCache();

 private:
  struct Step {
    cdx::Node* node;
    int index;  // child index in interior nodes, slot in the leaf
  };
  using Path = std::vector<Step>;

  template <typename Before>
  int descend(const Before& before, Path* path);
  int fault(std::uint32_t offset, const std::string& what);
  int newNode(std::uint16_t attributes, cdx::Node** out);
  int freeNode(cdx::Node* node);
  void setEntry(cdx::Node* node, int index, std::string_view key, std::uint32_t recno);
  void insertEntry(cdx::Node* node, int index, std::string_view key, std::uint32_t recno,
                   std::uint32_t child);
  void eraseEntry(cdx::Node* node, int index);
  bool overflows(const cdx::Node& node) const;
  bool underfull(const cdx::Node& node) const;
  bool fitsTogether(const cdx::Node& a, const cdx::Node& b) const;
  int linkRight(cdx::Node* left, cdx::Node* added);
  int unlink(cdx::Node* node);
  int afterGrow(Path& path, int level);
  int afterShrink(Path& path, int level);
  void fixSeparators(Path& path, int level);
  int splitNode(Path& path, int level);
  int setRoot(cdx::Node* node);
  // Marks a node to be written by the next flush.
  void markDirty(cdx::Node* node);
  int leafEdge(bool last, Position* out);
  int stepToSibling(Position* at, int direction);

  CdxFile& file_;
  std::uint32_t headerOffset_;
  cdx::KeyShape shape_;
  std::uint32_t root_ = cdx::kNoNode;
  bool rootDirty_ = false;
  std::uint64_t version_ = 1;
  std::unordered_map<std::uint32_t, std::unique_ptr<cdx::Node>> nodes_;
  std::vector<std::uint32_t> dirty_;  // offsets marked since the last flush (may repeat)
  Path searchPath_;  // reused by the searches (a seek allocates nothing)
};

}  // namespace vokra
