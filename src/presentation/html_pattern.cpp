#include "presentation/html_pattern.h"

#include <cstring>
#include <memory>

namespace vokra {

namespace {

unsigned char Fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

// The parsed form of a pattern, compiled to instructions afterwards.
struct Node {
  enum Kind { Byte, Set, Any, Concat, Alt, Group, Repeat } kind;
  explicit Node(Kind k) : kind(k) {}
  unsigned char byte = 0;
  int set = -1;
  int group = 0;
  bool atLeastOne = false;  // Repeat: + rather than * or ?
  bool atMostOne = false;   // Repeat: ?
  bool greedy = true;
  std::vector<std::unique_ptr<Node>> children;
};

constexpr int kMaxDepth = 64;

}  // namespace

// Recursive descent over the supported syntax; any other construct (anchors,
// classes such as \d, counted repeats, backreferences) makes the pattern invalid.
class HtmlPattern::Parser {
 public:
  Parser(std::string_view text, std::vector<Bitset256>& sets) : text_(text), sets_(sets) {}

  std::unique_ptr<Node> ParseAll() {
    auto node = ParseAlternation(0);
    if (!node || pos_ != text_.size()) return nullptr;
    return node;
  }
  int groups() const { return groups_; }

 private:
  std::unique_ptr<Node> ParseAlternation(int depth) {
    if (depth > kMaxDepth) return nullptr;
    auto first = ParseConcat(depth);
    if (!first) return nullptr;
    if (pos_ >= text_.size() || text_[pos_] != '|') return first;
    auto alt = std::make_unique<Node>(Node::Alt);
    alt->children.push_back(std::move(first));
    while (pos_ < text_.size() && text_[pos_] == '|') {
      ++pos_;
      auto next = ParseConcat(depth);
      if (!next) return nullptr;
      alt->children.push_back(std::move(next));
    }
    return alt;
  }

  std::unique_ptr<Node> ParseConcat(int depth) {
    auto concat = std::make_unique<Node>(Node::Concat);
    while (pos_ < text_.size() && text_[pos_] != '|' && text_[pos_] != ')') {
      auto atom = ParseAtom(depth);
      if (!atom) return nullptr;
      atom = ParseRepeat(std::move(atom));
      if (!atom) return nullptr;
      concat->children.push_back(std::move(atom));
    }
    return concat;
  }

  std::unique_ptr<Node> ParseRepeat(std::unique_ptr<Node> atom) {
    if (pos_ >= text_.size()) return atom;
    char c = text_[pos_];
    if (c != '*' && c != '+' && c != '?') return atom;
    ++pos_;
    auto repeat = std::make_unique<Node>(Node::Repeat);
    repeat->atLeastOne = c == '+';
    repeat->atMostOne = c == '?';
    if (pos_ < text_.size() && text_[pos_] == '?') {
      repeat->greedy = false;
      ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == '*' || text_[pos_] == '+' || text_[pos_] == '?'))
      return nullptr;  // possessive and stacked repeats are not supported
    repeat->children.push_back(std::move(atom));
    return repeat;
  }

  std::unique_ptr<Node> ParseAtom(int depth) {
    char c = text_[pos_++];
    switch (c) {
      case '.':
        return std::make_unique<Node>(Node::Any);
      case '[':
        return ParseSet();
      case '(': {
        if (pos_ < text_.size() && text_[pos_] == '?') return nullptr;
        auto group = std::make_unique<Node>(Node::Group);
        group->group = ++groups_;
        auto inner = ParseAlternation(depth + 1);
        if (!inner || pos_ >= text_.size() || text_[pos_] != ')') return nullptr;
        ++pos_;
        group->children.push_back(std::move(inner));
        return group;
      }
      case '\\': {
        int escaped = ParseEscape();
        if (escaped < 0) return nullptr;
        return ByteNode(static_cast<unsigned char>(escaped));
      }
      case '*': case '+': case '?': case ')': case '^': case '$': case '{':
        return nullptr;
      default:
        return ByteNode(static_cast<unsigned char>(c));
    }
  }

  static std::unique_ptr<Node> ByteNode(unsigned char c) {
    auto node = std::make_unique<Node>(Node::Byte);
    node->byte = Fold(c);
    return node;
  }

  // After a backslash: the byte it stands for, or -1 when unsupported.
  int ParseEscape() {
    if (pos_ >= text_.size()) return -1;
    char c = text_[pos_++];
    switch (c) {
      case 't': return '\t';
      case 'n': return '\n';
      case 'r': return '\r';
      default: break;
    }
    bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return alnum ? -1 : static_cast<unsigned char>(c);
  }

  std::unique_ptr<Node> ParseSet() {
    Bitset256 set;
    bool negate = false;
    if (pos_ < text_.size() && text_[pos_] == '^') {
      negate = true;
      ++pos_;
    }
    bool first = true;
    while (true) {
      if (pos_ >= text_.size()) return nullptr;
      char c = text_[pos_];
      if (c == ']' && !first) {
        ++pos_;
        break;
      }
      first = false;
      ++pos_;
      int low = static_cast<unsigned char>(c);
      if (c == '\\') {
        low = ParseEscape();
        if (low < 0) return nullptr;
      } else if (c == '[' && pos_ < text_.size() && (text_[pos_] == ':' || text_[pos_] == '=' || text_[pos_] == '.')) {
        return nullptr;  // character-class names are not supported
      }
      int high = low;
      if (pos_ + 1 < text_.size() && text_[pos_] == '-' && text_[pos_ + 1] != ']') {
        ++pos_;
        char h = text_[pos_++];
        high = static_cast<unsigned char>(h);
        if (h == '\\') {
          high = ParseEscape();
          if (high < 0) return nullptr;
        }
        if (high < low) return nullptr;
      }
      for (int b = low; b <= high; ++b) {
        set.Add(static_cast<unsigned char>(b));
        if (b >= 'a' && b <= 'z') set.Add(static_cast<unsigned char>(b - 'a' + 'A'));
        if (b >= 'A' && b <= 'Z') set.Add(static_cast<unsigned char>(b - 'A' + 'a'));
      }
    }
    if (negate)
      for (auto& word : set.bits) word = ~word;
    auto node = std::make_unique<Node>(Node::Set);
    node->set = static_cast<int>(sets_.size());
    sets_.push_back(set);
    return node;
  }

  std::string_view text_;
  std::vector<Bitset256>& sets_;
  size_t pos_ = 0;
  int groups_ = 0;
};

// Emits the instructions of a parsed node.
class HtmlPattern::Emitter {
 public:
  using InstT = Inst;
  using OpT = Op;
  explicit Emitter(std::vector<Inst>& program) : program_(program) {}

  void Emit(const Node& node) {
    switch (node.kind) {
      case Node::Byte: Push({OpT::Byte, node.byte}); break;
      case Node::Set: {
        InstT inst{OpT::Set};
        inst.set = node.set;
        Push(inst);
        break;
      }
      case Node::Any: Push({OpT::Any}); break;
      case Node::Concat:
        for (const auto& child : node.children) Emit(*child);
        break;
      case Node::Group: {
        InstT open{OpT::Save};
        open.slot = 2 * node.group;
        Push(open);
        Emit(*node.children[0]);
        InstT close{OpT::Save};
        close.slot = 2 * node.group + 1;
        Push(close);
        break;
      }
      case Node::Alt: {
        std::vector<int> jumps;
        for (size_t i = 0; i < node.children.size(); ++i) {
          int split = -1;
          if (i + 1 < node.children.size()) split = Push({OpT::Split});
          Emit(*node.children[i]);
          if (i + 1 < node.children.size()) {
            jumps.push_back(Push({OpT::Jump}));
            program_[split].next = split + 1;
            program_[split].alt = Size();
          }
        }
        for (int jump : jumps) program_[jump].next = Size();
        break;
      }
      case Node::Repeat: EmitRepeat(node); break;
    }
  }

 private:
  void EmitRepeat(const Node& node) {
    if (node.atLeastOne) {  // body; split(back, out)
      int body = Size();
      Emit(*node.children[0]);
      int split = Push({OpT::Split});
      Prefer(split, body, split + 1, node.greedy);
      return;
    }
    int split = Push({OpT::Split});
    Emit(*node.children[0]);
    if (!node.atMostOne) {  // star: body jumps back to the split
      InstT jump{OpT::Jump};
      jump.next = split;
      Push(jump);
    }
    Prefer(split, split + 1, Size(), node.greedy);
  }

  void Prefer(int split, int body, int out, bool greedy) {
    program_[split].next = greedy ? body : out;
    program_[split].alt = greedy ? out : body;
  }

  int Push(InstT inst) {
    program_.push_back(inst);
    return Size() - 1;
  }
  int Size() const { return static_cast<int>(program_.size()); }

  std::vector<Inst>& program_;
};

HtmlPattern::HtmlPattern(std::string_view pattern) {
  Parser parser(pattern, sets_);
  auto tree = parser.ParseAll();
  if (!tree) {
    sets_.clear();
    return;
  }
  groups_ = parser.groups();
  Inst open{Op::Save};
  open.slot = 0;
  program_.push_back(open);
  Emitter emitter(program_);
  emitter.Emit(*tree);
  Inst close{Op::Save};
  close.slot = 1;
  program_.push_back(close);
  program_.push_back({Op::Match});
  ComputeFirstBytes();
  ComputeLiteralPrefix();
  valid_ = true;
}

// The bytes a match can begin with: everything reachable from the first
// instruction without consuming input. A pattern that can match the empty
// text may begin anywhere.
void HtmlPattern::ComputeFirstBytes() {
  std::vector<bool> seen(program_.size(), false);
  std::vector<int> work{0};
  while (!work.empty()) {
    int pc = work.back();
    work.pop_back();
    if (seen[pc]) continue;
    seen[pc] = true;
    const Inst& inst = program_[pc];
    switch (inst.op) {
      case Op::Byte:
        first_.Add(inst.byte);
        if (inst.byte >= 'a' && inst.byte <= 'z') first_.Add(inst.byte - 'a' + 'A');
        break;
      case Op::Set:
        for (int w = 0; w < 4; ++w) first_.bits[w] |= sets_[inst.set].bits[w];
        break;
      case Op::Any:
      case Op::Match:
        for (auto& word : first_.bits) word = ~uint64_t(0);
        break;
      case Op::Split:
        work.push_back(inst.next);
        work.push_back(inst.alt);
        break;
      case Op::Jump: work.push_back(inst.next); break;
      case Op::Save: work.push_back(pc + 1); break;
    }
  }
}

// The run of plain bytes at the start of the program (after the whole-match
// capture): a start position that does not begin with it cannot match.
void HtmlPattern::ComputeLiteralPrefix() {
  for (size_t pc = 1; pc < program_.size() && program_[pc].op == Op::Byte; ++pc)
    prefix_.push_back(static_cast<char>(program_[pc].byte));
  for (int c = 0; c < 256; ++c) {
    if (!first_.Has(static_cast<unsigned char>(c))) continue;
    ++firstCount_;
    onlyFirst_ = c;
  }
}

// One matching session over one text. The memory of tried pairs lives as long
// as the session, so successive searches of a replace-all share it.
class HtmlPattern::Run {
 public:
  Run(const HtmlPattern& pattern, std::string_view text)
      : p_(pattern), text_(text), width_(pattern.program_.size()) {}
  ~Run() {
    constexpr size_t kKeptWords = size_t(1) << 20;  // 8 MB stays for the next pass
    if (tried_ && Scratch().size() > kKeptWords) std::vector<uint64_t>().swap(Scratch());
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  bool Find(size_t from, std::vector<long>& caps) {
    const size_t n = text_.size();
    for (size_t start = from; start <= n; ++start) {
      start = NextCandidate(start);
      if (start > n) break;
      if (!StartsWithPrefix(start)) continue;
      if (!tried_ && !Allocate()) return false;
      if (IsTried(1, start)) continue;  // the state after the opening capture failed before
      caps.assign(2 * (p_.groups_ + 1), -1);
      if (TryAt(start, caps)) {
        // Pairs tried at the match's end position may lie on the successful
        // path; forget them so that the next search may pass there again.
        Forget(static_cast<size_t>(caps[1]));
        return true;
      }
    }
    return false;
  }

 private:
  struct Job {
    int pc;       // -1: restore capture `slot` to `pos`
    int slot;
    long pos;
  };

  // The first position from `start` whose byte can begin a match (n + 1
  // when none; n itself only for patterns that match the empty text).
  size_t NextCandidate(size_t start) const {
    const size_t n = text_.size();
    if (p_.firstCount_ == 256) return start;
    if (p_.firstCount_ == 1 && start < n) {
      const void* hit = std::memchr(text_.data() + start, p_.onlyFirst_, n - start);
      return hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data()) : n + 1;
    }
    while (start < n && !p_.first_.Has(static_cast<unsigned char>(text_[start]))) ++start;
    return start < n ? start : n + 1;
  }

  bool StartsWithPrefix(size_t start) const {
    const std::string& prefix = p_.prefix_;
    if (text_.size() - start < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k)
      if (Fold(static_cast<unsigned char>(text_[start + k])) != static_cast<unsigned char>(prefix[k])) return false;
    return true;
  }

  // The memory of tried pairs, in a buffer the thread keeps from pass to
  // pass (fresh memory for every pass costs more in page faults than
  // clearing the old).
  static std::vector<uint64_t>& Scratch() {
    thread_local std::vector<uint64_t> buffer;
    return buffer;
  }

  bool Allocate() {
    std::vector<uint64_t>& buffer = Scratch();
    size_t words = (width_ * (text_.size() + 1) + 63) / 64;
    if (buffer.size() < words) buffer.resize(words);
    std::memset(buffer.data(), 0, words * sizeof(uint64_t));
    tried_ = buffer.data();
    return true;
  }

  bool IsTried(int pc, size_t pos) const {
    size_t bit = pos * width_ + static_cast<size_t>(pc);
    return (tried_[bit >> 6] >> (bit & 63)) & 1;
  }

  bool Tried(int pc, size_t pos) {
    size_t bit = pos * width_ + static_cast<size_t>(pc);
    uint64_t mask = uint64_t(1) << (bit & 63);
    if (tried_[bit >> 6] & mask) return true;
    tried_[bit >> 6] |= mask;
    return false;
  }

  void Forget(size_t pos) {
    for (size_t pc = 0; pc < width_; ++pc) {
      size_t bit = pos * width_ + pc;
      tried_[bit >> 6] &= ~(uint64_t(1) << (bit & 63));
    }
  }

  bool TryAt(size_t start, std::vector<long>& caps) {
    const size_t n = text_.size();
    jobs_.clear();
    jobs_.push_back({0, 0, static_cast<long>(start)});
    while (!jobs_.empty()) {
      Job job = jobs_.back();
      jobs_.pop_back();
      if (job.pc < 0) {
        caps[job.slot] = job.pos;
        continue;
      }
      int pc = job.pc;
      size_t pos = static_cast<size_t>(job.pos);
      while (!Tried(pc, pos)) {
        const Inst& inst = p_.program_[pc];
        bool advance = false;
        switch (inst.op) {
          case Op::Byte:
            advance = pos < n && Fold(static_cast<unsigned char>(text_[pos])) == inst.byte;
            break;
          case Op::Set:
            advance = pos < n && p_.sets_[inst.set].Has(static_cast<unsigned char>(text_[pos]));
            break;
          case Op::Any:
            advance = pos < n;
            break;
          case Op::Split:
            jobs_.push_back({inst.alt, 0, static_cast<long>(pos)});
            pc = inst.next;
            continue;
          case Op::Jump:
            pc = inst.next;
            continue;
          case Op::Save:
            jobs_.push_back({-1, inst.slot, caps[inst.slot]});
            caps[inst.slot] = static_cast<long>(pos);
            ++pc;
            continue;
          case Op::Match:
            return true;
        }
        if (!advance) break;
        ++pc;
        ++pos;
      }
    }
    return false;
  }

  const HtmlPattern& p_;
  std::string_view text_;
  size_t width_;
  uint64_t* tried_ = nullptr;
  std::vector<Job> jobs_;
};

bool HtmlPattern::Search(std::string_view text, size_t from, std::vector<long>& groups) const {
  if (!valid_ || from > text.size()) return false;
  Run run(*this, text);
  return run.Find(from, groups);
}

std::string HtmlPattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
  if (!valid_) return std::string(text);
  Run run(*this, text);
  std::string out;
  out.reserve(text.size());
  std::vector<long> caps;
  size_t copied = 0;
  size_t from = 0;
  while (from <= text.size() && run.Find(from, caps)) {
    size_t begin = static_cast<size_t>(caps[0]);
    size_t end = static_cast<size_t>(caps[1]);
    out.append(text.substr(copied, begin - copied));
    AppendFormatted(out, text, caps, replacement);
    copied = end;
    from = end;
    if (end == begin) {  // an empty match: keep the next byte and move on
      if (end < text.size()) out.push_back(text[end]);
      copied = from = end + 1;
    }
  }
  if (copied < text.size()) out.append(text.substr(copied));
  return out;
}

void AppendFormatted(std::string& out, std::string_view text, const std::vector<long>& groups,
                     std::string_view replacement) {
  for (size_t i = 0; i < replacement.size(); ++i) {
    char c = replacement[i];
    if (c == '(' || c == ')') continue;
    if (c == '\\' && i + 1 < replacement.size()) {
      char next = replacement[++i];
      out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next);
      continue;
    }
    if (c == '$' && i + 1 < replacement.size() && replacement[i + 1] >= '0' && replacement[i + 1] <= '9') {
      size_t group = 0;
      while (i + 1 < replacement.size() && replacement[i + 1] >= '0' && replacement[i + 1] <= '9') {
        group = group * 10 + static_cast<size_t>(replacement[++i] - '0');
        if (group > 1000) group = 1000;
      }
      if (2 * group + 1 < groups.size() && groups[2 * group] >= 0)
        out.append(text.substr(static_cast<size_t>(groups[2 * group]),
                               static_cast<size_t>(groups[2 * group + 1] - groups[2 * group])));
      continue;
    }
    out.push_back(c);
  }
}

}  // namespace vokra
