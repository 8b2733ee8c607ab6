#pragma once
// The patterns of the HTML-to-RTF rule chain, compiled once and matched the
// way Perl-style regex libraries match them: case-insensitive (ASCII),
// "." matching every byte including line breaks, greedy and lazy repeats,
// leftmost match first, the first alternative that succeeds wins.
//
// The matcher is a backtracker that remembers every (instruction, position)
// pair it has already tried. Without backreferences a pair that failed once
// fails again, so one replace-all pass enters each pair at most once: the
// cost is linear in the text times the pattern size, whatever the input.
// (A plain backtracking library goes quadratic or gives up on inputs such as
// thirty thousand "<!--" without an end.)
//
// Supported syntax, all the chain needs: literals, escapes \t \n \r and
// \<punctuation>, ".", sets [..] with ranges and negation, groups (..) that
// capture, alternation |, and the repeats * + ? with their lazy forms.
//
// Replacement strings use the extended format syntax: $n inserts group n,
// parentheses group without being copied, a backslash makes the next
// character literal (\\ is one backslash; \n \t \r are the control codes).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vokra {

class HtmlPattern {
 public:
  // Compiles `pattern`; a pattern outside the supported syntax leaves the
  // object invalid (Valid() false) and ReplaceAll then returns its input.
  explicit HtmlPattern(std::string_view pattern);

  bool Valid() const { return valid_; }
  int GroupCount() const { return groups_; }

  // Replaces every non-overlapping match, scanning left to right.
  std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

  // The first match at or after `from`: fills groups (pairs of begin/end
  // offsets, -1 for a group that did not take part) and returns true.
  bool Search(std::string_view text, size_t from, std::vector<long>& groups) const;

 private:
  enum class Op : uint8_t { Byte, Set, Any, Split, Jump, Save, Match };
  struct Inst {
    Op op;
    uint8_t byte = 0;    // Byte: the folded byte to compare
    int set = -1;        // Set: index into sets_
    int next = 0;        // Split: preferred branch; Jump: target
    int alt = 0;         // Split: the other branch
    int slot = 0;        // Save: capture slot
  };
  struct Bitset256 {
    uint64_t bits[4] = {0, 0, 0, 0};
    bool Has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
    void Add(unsigned char c) { bits[c >> 6] |= uint64_t(1) << (c & 63); }
  };
  class Parser;
  class Emitter;
  class Run;

  void ComputeFirstBytes();
  void ComputeLiteralPrefix();

  std::vector<Inst> program_;
  std::vector<Bitset256> sets_;
  Bitset256 first_;     // bytes a match can start with
  int firstCount_ = 0;  // how many there are
  int onlyFirst_ = -1;  // the one byte, when there is only one
  std::string prefix_;  // folded bytes every match starts with
  int groups_ = 0;
  bool valid_ = false;
};

// Expands a replacement in the extended format syntax for one match.
void AppendFormatted(std::string& out, std::string_view text, const std::vector<long>& groups,
                     std::string_view replacement);

}  // namespace vokra
