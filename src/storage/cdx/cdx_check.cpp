// The consistency check of a compound index: every tree's structure (node
// links, levels, separators, order, counts) and, given the records, that
// each record's key is there exactly once and equals its expression's value.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "storage/cdx/cdx_file.h"
#include "storage/cdx/cdx_index.h"
#include "storage/cdx/cdx_tree.h"

namespace vokra {

class CdxChecker {
 public:
  CdxChecker(CdxFile& file, std::string* fault) : file_(file), fault_(fault) {}

  // Walks the tree level by level; returns the number of leaf entries or -1.
  long structure(const std::string& what, CdxTree& tree) {
    const int length = tree.keyLength();
    std::unordered_set<std::uint32_t> seen;
    std::vector<std::uint32_t> level{tree.root()};
    bool top = true;
    long keys = 0;
    for (int depth = 0; !level.empty(); ++depth) {
      if (depth > 32) return fail(what + ": more than 32 levels");
      std::vector<std::uint32_t> below;
      bool leaves = false;
      std::string previousKey;
      std::uint32_t previousRecno = 0;
      bool havePrevious = false;
      for (size_t i = 0; i < level.size(); ++i) {
        cdx::Node* n;
        if (!seen.insert(level[i]).second) return fail(what + ": node " + std::to_string(level[i]) + " is reached twice");
        if (tree.node(level[i], &n) != 0) return fail(what + ": " + file_.fault());
        std::string where = what + ": node " + std::to_string(n->offset);
        if (i == 0) leaves = n->leaf();
        if (n->leaf() != leaves) return fail(where + ": leaves on different levels");
        if (n->root() != top) return fail(where + (top ? ": root not marked as root" : ": marked as root"));
        std::uint32_t expectLeft = i == 0 ? cdx::kNoNode : level[i - 1];
        std::uint32_t expectRight = i + 1 == level.size() ? cdx::kNoNode : level[i + 1];
        if (n->left != expectLeft || n->right != expectRight)
          return fail(where + ": sibling links disagree with the tree");
        if (n->count() == 0 && !(top && leaves)) return fail(where + ": empty node");
        if (leaves && !leafHeader(*n, length, where)) return -1;
        for (int k = 0; k < n->count(); ++k) {
          std::string_view key(n->keys.data() + static_cast<size_t>(k) * length, length);
          if (havePrevious) {
            int c = key.compare(previousKey);
            if (c < 0 || (c == 0 && n->recnos[k] <= previousRecno))
              return fail(where + ": keys out of order");
          }
          previousKey.assign(key);
          previousRecno = n->recnos[k];
          havePrevious = true;
          if (n->recnos[k] == 0) return fail(where + ": entry for record 0");
          if (n->leaf()) continue;
          cdx::Node* child;
          if (tree.node(n->children[k], &child) != 0) return fail(where + ": " + file_.fault());
          if (child->count() == 0) return fail(where + ": child without keys");
          std::string_view last(child->keys.data() + static_cast<size_t>(child->count() - 1) * length, length);
          if (last != key || child->recnos.back() != n->recnos[k])
            return fail(where + ": entry differs from its child's last key");
          below.push_back(n->children[k]);
        }
        if (leaves) keys += n->count();
      }
      if (leaves && !below.empty()) return fail(what + ": leaf with children");
      level.swap(below);
      top = false;
    }
    return keys;
  }

  // Each record's key present once and right. Returns false on a fault.
  bool records(CdxTag& tag, CdxRecordSource& source) {
    if (!tag.evaluable()) return true;  // keys cannot be made here; structure only
    long count = source.count();
    std::vector<std::uint8_t> present(static_cast<size_t>(std::max(0L, count)) + 1, 0);
    std::string record, key;
    CdxTag::Cursor c = tag.cursor();
    int result;
    const std::string what = "tag " + tag.name();
    for (result = c.first(); result == 0; result = c.next()) {
      long recno = c.recno();
      if (recno < 1 || recno > count)
        return failed(what + ": key for record " + std::to_string(recno) + " beyond the table");
      if (present[recno]) return failed(what + ": record " + std::to_string(recno) + " has two keys");
      present[recno] = 1;
      if (!source.read(recno, &record)) return failed(what + ": record " + std::to_string(recno) + " unreadable");
      if (!tag.keyFor(record, &key))
        return failed(what + ": record " + std::to_string(recno) + " is filtered out but has a key");
      if (key != c.key()) return failed(what + ": key of record " + std::to_string(recno) + " differs from the record");
    }
    if (result != kSeekEof) return failed(what + ": " + file_.fault());
    for (long recno = 1; recno <= count; ++recno) {
      if (present[recno]) continue;
      if (!source.read(recno, &record)) return failed(what + ": record " + std::to_string(recno) + " unreadable");
      if (!tag.keyFor(record, &key)) continue;
      if (tag.unique() && c.seek(key) == kSeekFound && c.key() == key) continue;
      return failed(what + ": record " + std::to_string(recno) + " has no key");
    }
    return true;
  }

 private:
  // The header fields another program's writer trusts when it adds an entry
  // to a leaf in place: with a free-space field larger than the real gap it
  // would write its key bytes over the keys already there. Checked for
  // leaves as read from the file (a node made or changed since is written
  // from its entries, not from these fields).
  bool leafHeader(const cdx::Node& n, int keyLength, const std::string& where) {
    if (n.dirty || n.packing.bytes == 0) return true;
    if (n.freeField != n.freeBytes)
      return failed(where + ": free-space field says " + std::to_string(n.freeField) +
                    " bytes, its entries and keys leave " + std::to_string(n.freeBytes));
    const int widest = std::min(n.packing.duplicateBits, n.packing.trailingBits);
    if ((1 << widest) - 1 < keyLength)
      return failed(where + ": duplicate or trailing counts too narrow for the key length");
    return true;
  }
  long fail(const std::string& text) {
    *fault_ = text;
    return -1;
  }
  bool failed(const std::string& text) {
    *fault_ = text;
    return false;
  }
  CdxFile& file_;
  std::string* fault_;
};

int CdxIndex::check(CdxRecordSource* records, std::vector<long>* keysPerTag, std::string* fault) {
  if (!file_) return kErrStructure;
  std::string ignored;
  if (!fault) fault = &ignored;
  if (keysPerTag) keysPerTag->clear();
  CdxChecker checker(*file_, fault);
  for (auto& tag : tags_) {
    long keys = checker.structure("tag " + tag->name(), *tag->tree_);
    if (keys < 0) return kErrData;
    if (records && !checker.records(*tag, *records)) return kErrData;
    if (keysPerTag) keysPerTag->push_back(keys);
  }
  return 0;
}

}  // namespace vokra
