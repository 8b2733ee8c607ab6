#include "storage/cdx/cdx_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "storage/cdx/cdx_file.h"
#include "storage/cdx/cdx_index.h"

namespace vokra {

using cdx::kNoNode;
using cdx::Node;

namespace {
constexpr int kMaxDepth = 32;
bool IsNone(std::uint32_t link) { return link == kNoNode || link == 0; }
}  // namespace

CdxTree::CdxTree(CdxFile& file, std::uint32_t headerOffset, cdx::KeyShape shape)
    : file_(file), headerOffset_(headerOffset), shape_(shape) {}

int CdxTree::fault(std::uint32_t offset, const std::string& what) {
  file_.setFault("node at " + std::to_string(offset) + ": " + what);
  return kErrData;
}

int CdxTree::load() {
  std::uint8_t b[4];
  if (!file_.read(headerOffset_, b, sizeof b)) return fault(headerOffset_, "tag header outside the file");
  root_ = cdx::Get32(b);
  Node* root;
  return node(root_, &root);
}

int CdxTree::makeEmpty() {
  nodes_.clear();
  dirty_.clear();
  ++version_;
  Node* root;
  int result = newNode(cdx::kAttrRoot | cdx::kAttrLeaf, &root);
  if (result != 0) return result;
  return setRoot(root);
}

int CdxTree::node(std::uint32_t offset, Node** out) {
  auto it = nodes_.find(offset);
  if (it != nodes_.end()) {
    *out = it->second.get();
    return 0;
  }
  if (!file_.validNode(offset)) return fault(offset, "points outside the file");
  std::uint8_t bytes[cdx::kNodeSize];
  if (!file_.read(offset, bytes, sizeof bytes)) return fault(offset, "cannot be read");
  auto decoded = std::make_unique<Node>();
  std::string why;
  if (!cdx::DecodeNode(bytes, offset, shape_, decoded.get(), &why)) {
    file_.setFault(why);
    return kErrData;
  }
  *out = decoded.get();
  nodes_.emplace(offset, std::move(decoded));
  return 0;
}

template <typename Before>
int CdxTree::descend(const Before& before, Path* path) {
  path->clear();
  std::uint32_t at = root_;
  for (int depth = 0;; ++depth) {
    if (depth > kMaxDepth) return fault(at, "tree deeper than 32 levels (a loop?)");
    Node* n;
    int result = node(at, &n);
    if (result != 0) return result;
    int lo = 0, hi = n->count();
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (before(*n, mid))
        lo = mid + 1;
      else
        hi = mid;
    }
    if (n->leaf()) {
      path->push_back({n, lo});
      return 0;
    }
    if (n->count() == 0) return fault(at, "interior node without keys");
    if (lo == n->count()) lo = n->count() - 1;
    path->push_back({n, lo});
    at = n->children[lo];
  }
}

int CdxTree::stepToSibling(Position* at, int direction) {
  const Node* from = at->node;
  const std::uint64_t limit = file_.size() / cdx::kNodeSize + 1;
  for (std::uint64_t hops = 0; hops < limit; ++hops) {
    std::uint32_t link = direction > 0 ? from->right : from->left;
    if (IsNone(link)) {
      *at = Position{};
      return 0;
    }
    Node* next;
    int result = node(link, &next);
    if (result != 0) return result;
    if (!next->leaf()) return fault(link, "leaf sibling is not a leaf");
    if (next->count() > 0) {
      at->node = next;
      at->slot = direction > 0 ? 0 : next->count() - 1;
      return 0;
    }
    from = next;
  }
  return fault(from->offset, "endless chain of empty leaves");
}

namespace {
int LeafPosition(const Node* leaf, int slot, CdxTree::Position* out) {
  out->node = leaf;
  out->slot = slot;
  return 0;
}
}  // namespace

int CdxTree::seekPrefix(std::string_view prefix, bool strict, Position* out) {
  const size_t length = std::min(prefix.size(), static_cast<size_t>(shape_.length));
  const int keyLength = shape_.length;
  Path& path = searchPath_;
  int result = descend(
      [&](const Node& n, int i) {
        int c = length ? std::memcmp(n.keys.data() + static_cast<size_t>(i) * keyLength, prefix.data(), length) : 0;
        return strict ? c <= 0 : c < 0;
      },
      &path);
  if (result != 0) return result;
  const Step& leaf = path.back();
  LeafPosition(leaf.node, leaf.index, out);
  if (leaf.index < leaf.node->count()) return 0;
  out->slot = leaf.node->count() - 1;
  return stepToSibling(out, +1);
}

int CdxTree::seekExact(std::string_view key, std::uint32_t recno, Position* out) {
  std::string padded(key.substr(0, shape_.length));
  padded.resize(shape_.length, shape_.pad);
  const int keyLength = shape_.length;
  Path& path = searchPath_;
  int result = descend(
      [&](const Node& n, int i) {
        int c = std::memcmp(n.keys.data() + static_cast<size_t>(i) * keyLength, padded.data(), keyLength);
        return c < 0 || (c == 0 && n.recnos[i] < recno);
      },
      &path);
  if (result != 0) return result;
  const Step& leaf = path.back();
  LeafPosition(leaf.node, leaf.index, out);
  if (leaf.index < leaf.node->count()) return 0;
  out->slot = leaf.node->count() - 1;
  return stepToSibling(out, +1);
}

int CdxTree::leafEdge(bool last, Position* out) {
  Path& path = searchPath_;
  int result = descend([last](const Node&, int) { return last; }, &path);
  if (result != 0) return result;
  const Node* leaf = path.back().node;
  if (leaf->count() > 0) return LeafPosition(leaf, last ? leaf->count() - 1 : 0, out);
  LeafPosition(leaf, 0, out);
  return stepToSibling(out, last ? -1 : +1);
}

int CdxTree::depthOfFirstLeaf() {
  Path path;
  int result = descend([](const Node&, int) { return false; }, &path);
  return result != 0 ? result : static_cast<int>(path.size());
}

int CdxTree::first(Position* out) { return leafEdge(false, out); }
int CdxTree::last(Position* out) { return leafEdge(true, out); }

int CdxTree::step(Position* at, int direction) {
  if (at->atEnd()) return 0;
  if (direction > 0 && at->slot + 1 < at->node->count()) {
    ++at->slot;
    return 0;
  }
  if (direction < 0 && at->slot > 0) {
    --at->slot;
    return 0;
  }
  return stepToSibling(at, direction);
}

std::string_view CdxTree::keyAt(const Position& at) const {
  return std::string_view(at.node->keys.data() + static_cast<size_t>(at.slot) * shape_.length, shape_.length);
}

std::uint32_t CdxTree::recnoAt(const Position& at) const { return at.node->recnos[at.slot]; }

int CdxTree::position(std::string_view key, std::uint32_t recno, double* out) {
  std::string padded(key.substr(0, shape_.length));
  padded.resize(shape_.length, shape_.pad);
  const int keyLength = shape_.length;
  Path& path = searchPath_;
  int result = descend(
      [&](const Node& n, int i) {
        int c = std::memcmp(n.keys.data() + static_cast<size_t>(i) * keyLength, padded.data(), keyLength);
        return c < 0 || (c == 0 && n.recnos[i] < recno);
      },
      &path);
  if (result != 0) return result;
  double fraction = 0, scale = 1;
  for (const Step& s : path) {
    int count = s.node->count();
    if (count == 0) break;
    int index = std::min(s.index, count - 1);
    if (s.node->leaf()) {
      fraction += count > 1 ? scale * index / (count - 1) : 0;
    } else {
      fraction += scale * index / count;
      scale /= count;
    }
  }
  *out = std::clamp(fraction, 0.0, 1.0);
  return 0;
}

int CdxTree::goPosition(double fraction, Position* out) {
  if (!(fraction >= 0)) fraction = 0;  // NaN too
  fraction = std::min(fraction, 1.0);
  std::uint32_t at = root_;
  for (int depth = 0;; ++depth) {
    if (depth > kMaxDepth) return fault(at, "tree deeper than 32 levels (a loop?)");
    Node* n;
    int result = node(at, &n);
    if (result != 0) return result;
    int count = n->count();
    if (n->leaf()) {
      if (count == 0) {
        LeafPosition(n, 0, out);
        return stepToSibling(out, +1);
      }
      return LeafPosition(n, static_cast<int>(std::lround(fraction * (count - 1))), out);
    }
    if (count == 0) return fault(at, "interior node without keys");
    int index = std::min(count - 1, static_cast<int>(fraction * count));
    fraction = std::clamp(fraction * count - index, 0.0, 1.0);
    at = n->children[index];
  }
}

// ---- changes ----

int CdxTree::newNode(std::uint16_t attributes, Node** out) {
  std::uint32_t offset;
  int result = file_.allocate(cdx::kNodeSize, &offset);
  if (result != 0) return result;
  auto created = std::make_unique<Node>();
  created->offset = offset;
  created->attributes = attributes;
  markDirty(created.get());
  *out = created.get();
  nodes_[offset] = std::move(created);
  return 0;
}

int CdxTree::freeNode(Node* n) {
  std::uint32_t offset = n->offset;
  nodes_.erase(offset);
  return file_.release(offset);
}

int CdxTree::setRoot(Node* n) {
  root_ = n->offset;
  rootDirty_ = true;
  return 0;
}

void CdxTree::setEntry(Node* n, int index, std::string_view key, std::uint32_t recno) {
  std::memcpy(n->keys.data() + static_cast<size_t>(index) * shape_.length, key.data(), shape_.length);
  n->recnos[index] = recno;
  markDirty(n);
}

void CdxTree::insertEntry(Node* n, int index, std::string_view key, std::uint32_t recno, std::uint32_t child) {
  n->keys.insert(static_cast<size_t>(index) * shape_.length, key.data(), shape_.length);
  n->recnos.insert(n->recnos.begin() + index, recno);
  if (!n->leaf()) n->children.insert(n->children.begin() + index, child);
  markDirty(n);
}

void CdxTree::eraseEntry(Node* n, int index) {
  n->keys.erase(static_cast<size_t>(index) * shape_.length, shape_.length);
  n->recnos.erase(n->recnos.begin() + index);
  if (!n->leaf()) n->children.erase(n->children.begin() + index);
  markDirty(n);
}

bool CdxTree::overflows(const Node& n) const {
  if (n.leaf()) return cdx::LeafBytesNeeded(n, shape_, 0, n.count()) > cdx::kLeafSpace;
  return n.count() > cdx::InteriorCapacity(shape_);
}

bool CdxTree::underfull(const Node& n) const {
  if (n.leaf()) return cdx::LeafBytesNeeded(n, shape_, 0, n.count()) < cdx::kLeafSpace / 3;
  return n.count() < cdx::InteriorCapacity(shape_) / 3;
}

bool CdxTree::fitsTogether(const Node& a, const Node& b) const {
  if (a.leaf() != b.leaf()) return false;
  if (!a.leaf()) return a.count() + b.count() <= cdx::InteriorCapacity(shape_);
  cdx::LeafSizer sizer(shape_);
  for (const Node* n : {&a, &b}) {
    for (int i = 0; i < n->count(); ++i) {
      std::string_view key(n->keys.data() + static_cast<size_t>(i) * shape_.length, shape_.length);
      if (!sizer.add(key, n->recnos[i])) return false;
    }
  }
  return true;
}

int CdxTree::linkRight(Node* left, Node* added) {
  added->left = left->offset;
  added->right = left->right;
  if (!IsNone(left->right)) {
    Node* after;
    int result = node(left->right, &after);
    if (result != 0) return result;
    after->left = added->offset;
    markDirty(after);
  }
  left->right = added->offset;
  markDirty(left);
  markDirty(added);
  return 0;
}

int CdxTree::unlink(Node* n) {
  Node* side;
  if (n->left == n->offset || n->right == n->offset) return fault(n->offset, "node linked to itself");
  if (!IsNone(n->left)) {
    int result = node(n->left, &side);
    if (result != 0) return result;
    side->right = n->right;
    markDirty(side);
  }
  if (!IsNone(n->right)) {
    int result = node(n->right, &side);
    if (result != 0) return result;
    side->left = n->left;
    markDirty(side);
  }
  return 0;
}

void CdxTree::fixSeparators(Path& path, int level) {
  const int length = shape_.length;
  for (int l = level; l > 0; --l) {
    Node* child = path[l].node;
    Node* parent = path[l - 1].node;
    int index = path[l - 1].index;
    if (child->count() == 0) return;
    const char* lastKey = child->keys.data() + static_cast<size_t>(child->count() - 1) * length;
    std::uint32_t lastRecno = child->recnos.back();
    if (parent->recnos[index] == lastRecno &&
        std::memcmp(parent->keys.data() + static_cast<size_t>(index) * length, lastKey, length) == 0)
      return;
    setEntry(parent, index, std::string_view(lastKey, length), lastRecno);
    if (index != parent->count() - 1) return;
  }
}

int CdxTree::afterGrow(Path& path, int level) {
  Node* n = path[level].node;
  markDirty(n);
  if (!overflows(*n)) {
    fixSeparators(path, level);
    return 0;
  }
  return splitNode(path, level);
}

int CdxTree::splitNode(Path& path, int level) {
  Node* n = path[level].node;
  const int length = shape_.length;
  const int count = n->count();
  int cut = count / 2;
  if (n->leaf()) {
    // Move the cut until both halves fit (packing makes sizes uneven).
    for (int guard = 0; guard < count; ++guard) {
      if (cdx::LeafBytesNeeded(*n, shape_, 0, cut) > cdx::kLeafSpace && cut > 1)
        --cut;
      else if (cdx::LeafBytesNeeded(*n, shape_, cut, count) > cdx::kLeafSpace && cut < count - 1)
        ++cut;
      else
        break;
    }
  }
  Node* right;
  int result = newNode(static_cast<std::uint16_t>(n->attributes & ~cdx::kAttrRoot), &right);
  if (result != 0) return result;
  right->keys.assign(n->keys, static_cast<size_t>(cut) * length, std::string::npos);
  right->recnos.assign(n->recnos.begin() + cut, n->recnos.end());
  n->keys.resize(static_cast<size_t>(cut) * length);
  n->recnos.resize(cut);
  if (!n->leaf()) {
    right->children.assign(n->children.begin() + cut, n->children.end());
    n->children.resize(cut);
  }
  result = linkRight(n, right);
  if (result != 0) return result;
  auto lastKey = [length](const Node* x) {
    return std::string_view(x->keys.data() + static_cast<size_t>(x->count() - 1) * length, length);
  };
  if (level == 0) {
    Node* root;
    result = newNode(cdx::kAttrRoot, &root);
    if (result != 0) return result;
    n->attributes &= static_cast<std::uint16_t>(~cdx::kAttrRoot);
    insertEntry(root, 0, lastKey(n), n->recnos.back(), n->offset);
    insertEntry(root, 1, lastKey(right), right->recnos.back(), right->offset);
    return setRoot(root);
  }
  Node* parent = path[level - 1].node;
  int index = path[level - 1].index;
  setEntry(parent, index, lastKey(n), n->recnos.back());
  insertEntry(parent, index + 1, lastKey(right), right->recnos.back(), right->offset);
  return afterGrow(path, level - 1);
}

int CdxTree::afterShrink(Path& path, int level) {
  Node* n = path[level].node;
  markDirty(n);
  if (level == 0) {
    while (!n->leaf() && n->count() == 1) {
      Node* child;
      int result = node(n->children[0], &child);
      if (result != 0) return result;
      child->attributes |= cdx::kAttrRoot;
      child->left = child->right = kNoNode;
      markDirty(child);
      setRoot(child);
      result = freeNode(n);
      if (result != 0) return result;
      n = child;
    }
    if (!n->leaf() && n->count() == 0) {
      n->attributes = cdx::kAttrRoot | cdx::kAttrLeaf;
      n->left = n->right = kNoNode;
    }
    return 0;
  }
  Node* parent = path[level - 1].node;
  int index = path[level - 1].index;
  if (n->count() == 0) {
    int result = unlink(n);
    if (result == 0) result = freeNode(n);
    if (result != 0) return result;
    eraseEntry(parent, index);
    path[level - 1].index = std::max(0, std::min(index, parent->count() - 1));
    return afterShrink(path, level - 1);
  }
  fixSeparators(path, level);
  if (!underfull(*n)) return 0;
  int li, ri;
  if (index + 1 < parent->count()) {
    li = index;
    ri = index + 1;
  } else if (index > 0) {
    li = index - 1;
    ri = index;
  } else {
    return 0;
  }
  Node *left, *right;
  int result = node(parent->children[li], &left);
  if (result == 0) result = node(parent->children[ri], &right);
  if (result != 0) return result;
  // A damaged file may name one node twice; never merge a node into itself.
  if (left == right || left == parent || right == parent) return 0;
  if (!fitsTogether(*left, *right)) return 0;
  left->keys += right->keys;
  left->recnos.insert(left->recnos.end(), right->recnos.begin(), right->recnos.end());
  left->children.insert(left->children.end(), right->children.begin(), right->children.end());
  markDirty(left);
  result = unlink(right);
  if (result == 0) result = freeNode(right);
  if (result != 0) return result;
  setEntry(parent, li, std::string_view(left->keys.data() + left->keys.size() - shape_.length, shape_.length),
           left->recnos.back());
  eraseEntry(parent, ri);
  path[level - 1].index = li;
  return afterShrink(path, level - 1);
}

int CdxTree::insert(std::string_view key, std::uint32_t recno) {
  int result = file_.changing();
  if (result != 0) return result;
  std::string padded(key.substr(0, shape_.length));
  padded.resize(shape_.length, shape_.pad);
  const int length = shape_.length;
  Path path;
  result = descend(
      [&](const Node& n, int i) {
        int c = std::memcmp(n.keys.data() + static_cast<size_t>(i) * length, padded.data(), length);
        return c < 0 || (c == 0 && n.recnos[i] < recno);
      },
      &path);
  if (result != 0) return result;
  Node* leaf = path.back().node;
  int slot = path.back().index;
  if (slot < leaf->count() && leaf->recnos[slot] == recno &&
      std::memcmp(leaf->keys.data() + static_cast<size_t>(slot) * length, padded.data(), length) == 0)
    return kCdxKeyExists;
  ++version_;
  insertEntry(leaf, slot, padded, recno, 0);
  return afterGrow(path, static_cast<int>(path.size()) - 1);
}

int CdxTree::remove(std::string_view key, std::uint32_t recno) {
  std::string padded(key.substr(0, shape_.length));
  padded.resize(shape_.length, shape_.pad);
  const int length = shape_.length;
  Path path;
  int result = descend(
      [&](const Node& n, int i) {
        int c = std::memcmp(n.keys.data() + static_cast<size_t>(i) * length, padded.data(), length);
        return c < 0 || (c == 0 && n.recnos[i] < recno);
      },
      &path);
  if (result != 0) return result;
  Node* leaf = path.back().node;
  int slot = path.back().index;
  if (slot >= leaf->count() || leaf->recnos[slot] != recno ||
      std::memcmp(leaf->keys.data() + static_cast<size_t>(slot) * length, padded.data(), length) != 0)
    return kCdxKeyMissing;
  result = file_.changing();
  if (result != 0) return result;
  ++version_;
  eraseEntry(leaf, slot);
  return afterShrink(path, static_cast<int>(path.size()) - 1);
}

int CdxTree::build(const std::string& keys, const std::vector<std::uint32_t>& recnos) {
  int result = file_.changing();
  if (result != 0) return result;
  nodes_.clear();
  dirty_.clear();
  ++version_;
  const int length = shape_.length;
  std::vector<Node*> level;
  Node* current = nullptr;
  cdx::LeafSizer sizer(shape_);
  for (size_t i = 0; i < recnos.size(); ++i) {
    std::string_view key(keys.data() + i * length, length);
    if (!current || !sizer.add(key, recnos[i])) {
      Node* leaf;
      result = newNode(cdx::kAttrLeaf, &leaf);
      if (result != 0) return result;
      if (current) {
        leaf->left = current->offset;
        current->right = leaf->offset;
      }
      level.push_back(current = leaf);
      sizer.reset();
      sizer.add(key, recnos[i]);  // one key always fits an empty leaf
    }
    current->keys.append(key);
    current->recnos.push_back(recnos[i]);
  }
  if (level.empty()) {
    result = newNode(cdx::kAttrLeaf, &current);
    if (result != 0) return result;
    level.push_back(current);
  }
  const int capacity = cdx::InteriorCapacity(shape_);
  while (level.size() > 1) {
    std::vector<Node*> above;
    current = nullptr;
    for (Node* child : level) {
      if (!current || current->count() == capacity) {
        Node* interior;
        result = newNode(0, &interior);
        if (result != 0) return result;
        if (current) {
          interior->left = current->offset;
          current->right = interior->offset;
        }
        above.push_back(current = interior);
      }
      current->keys.append(child->keys, child->keys.size() - length, length);
      current->recnos.push_back(child->recnos.back());
      current->children.push_back(child->offset);
    }
    level.swap(above);
  }
  level[0]->attributes |= cdx::kAttrRoot;
  return setRoot(level[0]);
}

void CdxTree::markDirty(Node* n) {
  if (n->dirty) return;
  n->dirty = true;
  dirty_.push_back(n->offset);
}

int CdxTree::flush() {
  // Only the nodes changed since the last flush: a long series of single key
  // changes (each flushed) must not walk every cached node each time.
  std::vector<std::uint32_t> dirty;
  std::sort(dirty_.begin(), dirty_.end());
  dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
  for (std::uint32_t offset : dirty_) {
    auto it = nodes_.find(offset);
    if (it != nodes_.end() && it->second->dirty) dirty.push_back(offset);  // not freed since
  }
  dirty_.clear();
  // Neighbouring nodes go out in one write (a bulk build writes runs of them).
  constexpr size_t kRunLimit = 128;
  std::vector<std::uint8_t> run;
  for (size_t i = 0; i < dirty.size();) {
    size_t end = i + 1;
    while (end < dirty.size() && end - i < kRunLimit &&
           dirty[end] == dirty[end - 1] + static_cast<std::uint32_t>(cdx::kNodeSize))
      ++end;
    run.resize((end - i) * cdx::kNodeSize);
    for (size_t k = i; k < end; ++k) {
      Node* n = nodes_[dirty[k]].get();
      cdx::EncodeNode(*n, shape_, run.data() + (k - i) * cdx::kNodeSize);
      n->dirty = false;
    }
    int result = file_.write(dirty[i], run.data(), run.size());
    if (result != 0) {
      // Not written: the next flush tries these nodes again.
      for (size_t k = i; k < dirty.size(); ++k) {
        nodes_[dirty[k]]->dirty = false;
        markDirty(nodes_[dirty[k]].get());
      }
      return result;
    }
    i = end;
  }
  if (rootDirty_) {
    std::uint8_t root[4];
    cdx::Put32(root, root_);
    int result = file_.write(headerOffset_, root, sizeof root);
    if (result != 0) return result;
    rootDirty_ = false;
  }
  return 0;
}

void CdxTree::dropCache() {
  nodes_.clear();
  dirty_.clear();
  ++version_;
}

}  // namespace vokra
