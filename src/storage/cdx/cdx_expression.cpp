#include "storage/cdx/cdx_expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "storage/cdx/cdx_key.h"
#include "text/case_tables.h"

namespace vokra {

namespace {

enum class Op {
  Field, Constant, Upper, Lower, Str, Dtos, Left, Right, Substr, Rtrim, Ltrim, Alltrim, Val, Deleted,
  Add, Subtract, Multiply, Divide, Negate, Equal, ExactEqual, NotEqual, Less, Greater, LessEqual,
  GreaterEqual, Contains, And, Or, Not
};

// Case mapping for index keys: the Central-European tables of the home
// language, fixed so that keys never depend on the dictionary in use.
struct CaseMap {
  unsigned char upper[256], lower[256];
  CaseMap() {
    for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
    CaseTablePair pair = CaseTablesFor(0);
    for (size_t i = 0; i < pair.lower.size() && i < pair.upper.size(); ++i) {
      unsigned char l = pair.lower[i], u = pair.upper[i];
      if (upper[l] == l) upper[l] = u;
      if (lower[u] == u) lower[u] = l;
    }
  }
};
const CaseMap& Cases() {
  static const CaseMap map;
  return map;
}

}  // namespace

struct CdxExpression::Node {
  Op op = Op::Constant;
  char type = 'C';
  int length = 0;
  const FieldDescriptor* field = nullptr;
  CdxValue constant;
  std::vector<std::unique_ptr<Node>> args;
};

namespace {

using NodePtr = std::unique_ptr<CdxExpression::Node>;

double ParseNumber(std::string_view text) {
  char buffer[64];
  size_t n = std::min(text.size(), sizeof buffer - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  for (size_t i = 0; i < n; ++i)
    if (buffer[i] == ',') buffer[i] = '.';
  return std::strtod(buffer, nullptr);
}

// A date value's whole day number, 0 (no date) outside the days that have a
// text (the year 9999 ends at day 5373484). Date arithmetic adds numbers from
// record text (through VAL()), so the value can be anything a double holds.
long DayNumberOf(double value) {
  return value > 0 && value < 10'000'000 ? static_cast<long>(value) : 0;
}

std::int64_t LittleInt(std::string_view bytes) {
  std::uint64_t v = 0;
  for (size_t i = bytes.size(); i > 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i - 1]);
  if (bytes.size() < 8 && bytes.size() > 0 && (v >> (bytes.size() * 8 - 1)) & 1)
    v |= ~std::uint64_t{0} << (bytes.size() * 8);
  return static_cast<std::int64_t>(v);
}

CdxValue FieldValue(const FieldDescriptor& f, std::string_view record) {
  CdxValue v;
  std::string_view raw;
  if (f.offset >= 0 && static_cast<size_t>(f.offset) < record.size())
    raw = record.substr(f.offset, std::min<size_t>(f.length, record.size() - f.offset));
  switch (f.type) {
    case 'N':
    case 'F':
      v.type = 'N';
      v.number = ParseNumber(raw);
      break;
    case 'I':
      v.type = 'N';
      v.number = raw.size() == 4 ? static_cast<double>(LittleInt(raw)) : 0;
      break;
    case 'B':
      v.type = 'N';
      if (raw.size() == 8) std::memcpy(&v.number, raw.data(), 8);
      if (!std::isfinite(v.number)) v.number = 0;
      break;
    case 'Y':
      v.type = 'N';
      v.number = raw.size() == 8 ? static_cast<double>(LittleInt(raw)) / 10000.0 : 0;
      break;
    case 'D':
      v.type = 'D';
      v.number = static_cast<double>(cdx::DayNumberFromText(raw));
      break;
    case 'T':
      v.type = 'N';
      if (raw.size() == 8)
        v.number = static_cast<double>(LittleInt(raw.substr(0, 4))) + LittleInt(raw.substr(4, 4)) / 86400000.0;
      break;
    case 'L':
      v.type = 'L';
      v.logical = !raw.empty() && std::strchr("TtYy", raw[0]) != nullptr && raw[0] != '\0';
      break;
    default:
      v.type = 'C';
      v.text.assign(raw);
      v.text.resize(f.length, ' ');
      break;
  }
  return v;
}

std::string StrOf(double value, int length, int decimals) {
  if (length < 1) length = 1;
  if (length > 255) length = 255;
  decimals = std::clamp(decimals, 0, std::max(0, length - 2));
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%*.*f", length, decimals, value);
  std::string text(buffer);
  if (static_cast<int>(text.size()) > length) text.assign(length, '*');
  return text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}
std::string TrimLeft(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return text.substr(i);
}

int Compare(const CdxValue& a, const CdxValue& b) {
  if (a.type == 'C') return a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
  if (a.type == 'L') return static_cast<int>(a.logical) - static_cast<int>(b.logical);
  return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}

CdxValue Evaluate(const CdxExpression::Node& n, std::string_view record) {
  CdxValue v;
  v.type = n.type;
  auto arg = [&](size_t i) { return Evaluate(*n.args[i], record); };
  auto number = [&](size_t i) { return i < n.args.size() ? arg(i).number : 0.0; };
  switch (n.op) {
    case Op::Field:
      return FieldValue(*n.field, record);
    case Op::Constant:
      return n.constant;
    case Op::Upper:
    case Op::Lower: {
      v.text = arg(0).text;
      const unsigned char* map = n.op == Op::Upper ? Cases().upper : Cases().lower;
      for (char& c : v.text) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
      return v;
    }
    case Op::Str:
      v.text = StrOf(number(0), n.length, n.args.size() > 2 ? static_cast<int>(number(2)) : 0);
      return v;
    case Op::Dtos:
      v.text = cdx::TextFromDayNumber(DayNumberOf(arg(0).number));
      return v;
    case Op::Left:
      v.text = arg(0).text.substr(0, n.length);
      return v;
    case Op::Right: {
      std::string t = arg(0).text;
      v.text = t.substr(t.size() - std::min<size_t>(t.size(), n.length));
      return v;
    }
    case Op::Substr: {
      std::string t = arg(0).text;
      long start = static_cast<long>(number(1));
      if (start < 1) start = 1;
      v.text = static_cast<size_t>(start - 1) < t.size() ? t.substr(start - 1, n.length) : std::string();
      return v;
    }
    case Op::Rtrim:
      v.text = TrimRight(arg(0).text);
      return v;
    case Op::Ltrim:
      v.text = TrimLeft(arg(0).text);
      return v;
    case Op::Alltrim:
      v.text = TrimLeft(TrimRight(arg(0).text));
      return v;
    case Op::Val:
      v.number = ParseNumber(arg(0).text);
      return v;
    case Op::Deleted:
      v.logical = !record.empty() && record[0] == '*';
      return v;
    case Op::Add:
    case Op::Subtract: {
      CdxValue a = arg(0), b = arg(1);
      if (n.type == 'C') {
        if (n.op == Op::Add) {
          v.text = a.text + b.text;
        } else {  // xBase "-": the left side's trailing blanks move to the end
          std::string trimmed = TrimRight(a.text);
          v.text = trimmed + b.text + std::string(a.text.size() - trimmed.size(), ' ');
        }
      } else {
        v.number = n.op == Op::Add ? a.number + b.number : a.number - b.number;
      }
      return v;
    }
    case Op::Multiply:
      v.number = number(0) * number(1);
      return v;
    case Op::Divide: {
      double d = number(1);
      v.number = d == 0 ? 0 : number(0) / d;
      return v;
    }
    case Op::Negate:
      v.number = -number(0);
      return v;
    case Op::Equal:
    case Op::NotEqual: {
      CdxValue a = arg(0), b = arg(1);
      bool equal = a.type == 'C' ? a.text.compare(0, b.text.size(), b.text) == 0 : Compare(a, b) == 0;
      v.logical = (n.op == Op::Equal) == equal;
      return v;
    }
    case Op::ExactEqual: {
      CdxValue a = arg(0), b = arg(1);
      v.logical = a.type == 'C' ? TrimRight(a.text) == TrimRight(b.text) : Compare(a, b) == 0;
      return v;
    }
    case Op::Less:
      v.logical = Compare(arg(0), arg(1)) < 0;
      return v;
    case Op::Greater:
      v.logical = Compare(arg(0), arg(1)) > 0;
      return v;
    case Op::LessEqual:
      v.logical = Compare(arg(0), arg(1)) <= 0;
      return v;
    case Op::GreaterEqual:
      v.logical = Compare(arg(0), arg(1)) >= 0;
      return v;
    case Op::Contains:
      v.logical = arg(1).text.find(arg(0).text) != std::string::npos;
      return v;
    case Op::And:
      v.logical = arg(0).logical && arg(1).logical;
      return v;
    case Op::Or:
      v.logical = arg(0).logical || arg(1).logical;
      return v;
    case Op::Not:
      v.logical = !arg(0).logical;
      return v;
  }
  return v;
}

// Recursive-descent parser producing typed nodes.
class Parser {
 public:
  Parser(std::string_view text, const RecordLayout& layout) : text_(text), layout_(layout) {}

  NodePtr parseAll() {
    NodePtr n = parseOr();
    skipBlanks();
    if (n && at_ != text_.size()) return fail("unexpected text at " + std::to_string(at_ + 1));
    return n;
  }
  const std::string& error() const { return error_; }

 private:
  NodePtr fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return nullptr;
  }
  void skipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool accept(std::string_view token) {
    skipBlanks();
    if (text_.size() - at_ < token.size()) return false;
    for (size_t i = 0; i < token.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(text_[at_ + i])) != token[i]) return false;
    at_ += token.size();
    return true;
  }
  NodePtr make(Op op, char type, int length, NodePtr a = nullptr, NodePtr b = nullptr) {
    auto n = std::make_unique<CdxExpression::Node>();
    n->op = op;
    n->type = type;
    n->length = length;
    if (a) n->args.push_back(std::move(a));
    if (b) n->args.push_back(std::move(b));
    return n;
  }

  NodePtr parseOr() {
    NodePtr left = parseAnd();
    while (left && accept(".OR.")) {
      NodePtr right = parseAnd();
      if (!right) return nullptr;
      if (left->type != 'L' || right->type != 'L') return fail(".OR. needs logical operands");
      left = make(Op::Or, 'L', 1, std::move(left), std::move(right));
    }
    return left;
  }
  NodePtr parseAnd() {
    NodePtr left = parseNot();
    while (left && accept(".AND.")) {
      NodePtr right = parseNot();
      if (!right) return nullptr;
      if (left->type != 'L' || right->type != 'L') return fail(".AND. needs logical operands");
      left = make(Op::And, 'L', 1, std::move(left), std::move(right));
    }
    return left;
  }
  NodePtr parseNot() {
    if (accept(".NOT.") || (peekBang() && accept("!"))) {
      if (++depth_ > 100) return fail("expression nested too deeply");
      NodePtr operand = parseNot();
      --depth_;
      if (!operand) return nullptr;
      if (operand->type != 'L') return fail(".NOT. needs a logical operand");
      return make(Op::Not, 'L', 1, std::move(operand));
    }
    return parseComparison();
  }
  bool peekBang() {
    skipBlanks();
    return at_ < text_.size() && text_[at_] == '!' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '=');
  }
  NodePtr parseComparison() {
    NodePtr left = parseSum();
    if (!left) return nullptr;
    static const struct {
      const char* token;
      Op op;
    } kOps[] = {{"==", Op::ExactEqual}, {"<>", Op::NotEqual}, {"!=", Op::NotEqual}, {"<=", Op::LessEqual},
                {">=", Op::GreaterEqual}, {"#", Op::NotEqual}, {"=", Op::Equal}, {"<", Op::Less},
                {">", Op::Greater}, {"$", Op::Contains}};
    for (const auto& candidate : kOps) {
      if (!accept(candidate.token)) continue;
      NodePtr right = parseSum();
      if (!right) return nullptr;
      bool same = left->type == right->type || (left->type != 'C' && left->type != 'L' &&
                                                right->type != 'C' && right->type != 'L');
      if (!same || (candidate.op == Op::Contains && left->type != 'C'))
        return fail("comparison of different types");
      return make(candidate.op, 'L', 1, std::move(left), std::move(right));
    }
    return left;
  }
  NodePtr parseSum() {
    NodePtr left = parseProduct();
    while (left) {
      Op op;
      if (accept("+"))
        op = Op::Add;
      else if (peekMinus() && accept("-"))
        op = Op::Subtract;
      else
        break;
      NodePtr right = parseProduct();
      if (!right) return nullptr;
      if (left->type == 'C' && right->type == 'C') {
        int length = left->length + right->length;
        left = make(op, 'C', length, std::move(left), std::move(right));
      } else if (left->type != 'C' && left->type != 'L' && right->type != 'C' && right->type != 'L') {
        char type = (left->type == 'D' && right->type == 'N') ? 'D' : 'N';
        left = make(op, type, 8, std::move(left), std::move(right));
      } else {
        return fail("+ or - of different types");
      }
      if (left->length > 255) return fail("text longer than 255 characters");
    }
    return left;
  }
  bool peekMinus() {
    skipBlanks();
    return at_ < text_.size() && text_[at_] == '-' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '>');
  }
  NodePtr parseProduct() {
    NodePtr left = parseUnary();
    while (left) {
      Op op;
      if (accept("*"))
        op = Op::Multiply;
      else if (accept("/"))
        op = Op::Divide;
      else
        break;
      NodePtr right = parseUnary();
      if (!right) return nullptr;
      if (left->type != 'N' || right->type != 'N') return fail("* or / needs numbers");
      left = make(op, 'N', 8, std::move(left), std::move(right));
    }
    return left;
  }
  NodePtr parseUnary() {
    if (peekMinus() && accept("-")) {
      if (++depth_ > 100) return fail("expression nested too deeply");
      NodePtr operand = parseUnary();
      --depth_;
      if (!operand) return nullptr;
      if (operand->type != 'N') return fail("- needs a number");
      return make(Op::Negate, 'N', 8, std::move(operand));
    }
    return parsePrimary();
  }

  NodePtr parsePrimary() {
    skipBlanks();
    if (at_ >= text_.size()) return fail("expression ends early");
    char c = text_[at_];
    if (c == '(') {
      ++at_;
      if (++depth_ > 100) return fail("expression nested too deeply");
      NodePtr inner = parseOr();
      --depth_;
      if (!inner) return nullptr;
      if (!accept(")")) return fail("missing )");
      return inner;
    }
    if (c == '"' || c == '\'' || c == '[') {
      char close = c == '[' ? ']' : c;
      size_t end = text_.find(close, at_ + 1);
      if (end == std::string_view::npos) return fail("unterminated text");
      auto n = make(Op::Constant, 'C', static_cast<int>(end - at_ - 1));
      n->constant.type = 'C';
      n->constant.text.assign(text_.substr(at_ + 1, end - at_ - 1));
      at_ = end + 1;
      return n;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      if (accept(".T.") || accept(".F.")) {
        auto n = make(Op::Constant, 'L', 1);
        n->constant.type = 'L';
        n->constant.logical = std::toupper(static_cast<unsigned char>(text_[at_ - 2])) == 'T';
        return n;
      }
      size_t start = at_;
      while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
      auto n = make(Op::Constant, 'N', 8);
      n->constant.type = 'N';
      n->constant.number = ParseNumber(text_.substr(start, at_ - start));
      return n;
    }
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return fail("unexpected character");
    std::string name = readName();
    if (accept("->")) {  // alias: the columns are this table's
      skipBlanks();
      name = readName();
      if (name.empty()) return fail("missing column after ->");
    }
    if (accept("(")) return parseCall(name);
    int number = layout_.find(name);
    if (number <= 0) return fail("unknown column " + name);
    const FieldDescriptor& f = layout_.field(number);
    auto n = make(Op::Field, 'C', f.length);
    n->field = &f;
    switch (f.type) {
      case 'N': case 'F': case 'I': case 'B': case 'Y': case 'T':
        n->type = 'N';
        n->length = 8;
        break;
      case 'D':
        n->type = 'D';
        n->length = 8;
        break;
      case 'L':
        n->type = 'L';
        n->length = 1;
        break;
      case 'C':
        break;
      default:
        return fail("column " + name + " cannot be indexed");
    }
    return n;
  }
  std::string readName() {
    std::string name;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_'))
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])));
    return name;
  }

  // A constant number argument (lengths and positions must be known to size keys).
  bool constantNumber(const NodePtr& n, int* out) {
    if (!n || n->op != Op::Constant || n->type != 'N') return false;
    double v = n->constant.number;
    if (!(v >= 0 && v <= 255)) return false;
    *out = static_cast<int>(v);
    return true;
  }

  NodePtr parseCall(const std::string& name) {
    std::vector<NodePtr> args;
    if (!accept(")")) {
      do {
        if (++depth_ > 100) return fail("expression nested too deeply");
        NodePtr a = parseOr();
        --depth_;
        if (!a) return nullptr;
        args.push_back(std::move(a));
      } while (accept(","));
      if (!accept(")")) return fail("missing ) after arguments of " + name);
    }
    auto want = [&](size_t lo, size_t hi, char firstType) {
      return args.size() >= lo && args.size() <= hi && (args.empty() || firstType == '?' || args[0]->type == firstType);
    };
    NodePtr n;
    int a = 0, b = 0;
    if ((name == "UPPER" || name == "LOWER") && want(1, 1, 'C')) {
      n = make(name == "UPPER" ? Op::Upper : Op::Lower, 'C', args[0]->length);
    } else if (name == "STR" && args.size() >= 1 && args.size() <= 3 && args[0]->type != 'C' && args[0]->type != 'L') {
      int length = 10, decimals = 0;
      if (args.size() > 1 && !constantNumber(args[1], &length)) return fail("STR length must be a number");
      if (args.size() > 2 && !constantNumber(args[2], &decimals)) return fail("STR decimals must be a number");
      if (length < 1) return fail("STR length must be positive");
      n = make(Op::Str, 'C', length);
    } else if (name == "DTOS" && want(1, 1, 'D')) {
      n = make(Op::Dtos, 'C', 8);
    } else if ((name == "LEFT" || name == "RIGHT") && want(2, 2, 'C') && constantNumber(args[1], &a)) {
      n = make(name == "LEFT" ? Op::Left : Op::Right, 'C', std::min(a, args[0]->length));
    } else if ((name == "SUBSTR" || name == "SUBS") && want(2, 3, 'C') && constantNumber(args[1], &a) &&
               (args.size() == 2 || constantNumber(args[2], &b))) {
      int available = std::max(0, args[0]->length - std::max(a, 1) + 1);
      n = make(Op::Substr, 'C', args.size() == 3 ? std::min(b, available) : available);
    } else if ((name == "TRIM" || name == "RTRIM") && want(1, 1, 'C')) {
      n = make(Op::Rtrim, 'C', args[0]->length);
    } else if (name == "LTRIM" && want(1, 1, 'C')) {
      n = make(Op::Ltrim, 'C', args[0]->length);
    } else if (name == "ALLTRIM" && want(1, 1, 'C')) {
      n = make(Op::Alltrim, 'C', args[0]->length);
    } else if (name == "VAL" && want(1, 1, 'C')) {
      n = make(Op::Val, 'N', 8);
    } else if (name == "DELETED" && args.empty()) {
      n = make(Op::Deleted, 'L', 1);
    } else {
      return fail("unsupported function " + name + "()");
    }
    n->args = std::move(args);
    return n;
  }

  std::string_view text_;
  const RecordLayout& layout_;
  size_t at_ = 0;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

CdxExpression::~CdxExpression() = default;

std::unique_ptr<CdxExpression> CdxExpression::compile(std::string_view text, const RecordLayout& layout,
                                                      std::string* error) {
  if (text.size() > 1024) {
    *error = "expression too long";
    return nullptr;
  }
  Parser parser(text, layout);
  NodePtr root = parser.parseAll();
  if (!root) {
    *error = parser.error().empty() ? "empty expression" : parser.error();
    return nullptr;
  }
  std::unique_ptr<CdxExpression> expression(new CdxExpression());
  expression->root_ = std::move(root);
  return expression;
}

char CdxExpression::type() const { return root_->type; }

const FieldDescriptor* CdxExpression::plainTextColumn() const {
  return root_->op == Op::Field && root_->type == 'C' ? root_->field : nullptr;
}
int CdxExpression::length() const { return root_->length; }

CdxValue CdxExpression::evaluate(std::string_view record) const {
  CdxValue v = Evaluate(*root_, record);
  if (v.type == 'C') v.text.resize(root_->length, ' ');
  return v;
}

}  // namespace vokra
