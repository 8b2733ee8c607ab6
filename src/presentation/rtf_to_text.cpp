#include "presentation/rtf_to_text.h"

#include <map>
#include <vector>

#include "text/codepage.h"

namespace vokra {

namespace {

// The code page of an RTF character set number, for the ones we can read.
bool CodePageOfCharset(long charset, CodePage& page) {
  switch (charset) {
    case 0: page = CodePage::Cp1252; return true;
    case 204: page = CodePage::Cp1251; return true;
    case 238: page = CodePage::Cp1250; return true;
    default: return false;
  }
}

bool CodePageOfNumber(long number, CodePage& page) {
  switch (number) {
    case 1250: page = CodePage::Cp1250; return true;
    case 1251: page = CodePage::Cp1251; return true;
    case 1252: page = CodePage::Cp1252; return true;
    default: return false;
  }
}

// Control words that open a group which holds no document text.
bool IsHiddenDestination(const std::string& word) {
  static const char* const kHidden[] = {
      "colortbl", "stylesheet", "info",   "pict",     "header",   "footer", "headerl",
      "headerr",  "footerl",    "footerr", "footnote", "object",   "fldinst", "themedata",
      "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "latentstyles",
      "datastore", "filetbl",   "revtbl",  "pgdsctbl", "private",
  };
  for (const char* hidden : kHidden)
    if (word == hidden) return true;
  return false;
}

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : in_(rtf) {}

  std::string Read() {
    states_.push_back(State{});
    while (pos_ < in_.size()) {
      char c = in_[pos_++];
      switch (c) {
        case '{':
          states_.push_back(states_.back());
          states_.back().fontTableEntry = false;
          break;
        case '}':
          CloseGroup();
          break;
        case '\\':
          Control();
          break;
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          Byte(static_cast<unsigned char>(c));
          break;
      }
    }
    FlushBytes();
    return std::move(out_);
  }

 private:
  struct State {
    bool hidden = false;     // inside a destination that is not text
    bool fontTable = false;  // inside {\fonttbl ...}
    bool fontTableEntry = false;
    long font = -1;
    long skipAfterUnicode = 1;  // \ucN
  };

  State& Now() { return states_.back(); }

  void CloseGroup() {
    FlushBytes();
    if (states_.size() > 1) states_.pop_back();
  }

  void Control() {
    if (pos_ >= in_.size()) return;
    char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      Symbol(c);
      return;
    }
    std::string word;
    while (pos_ < in_.size() && IsLetter(in_[pos_]) && word.size() < 32) word.push_back(in_[pos_++]);
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;  // over-long words are cut
    bool hasParam = false;
    long param = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      if (param < 100000000) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    Word(word, hasParam, param);
  }

  void Symbol(char c) {
    switch (c) {
      case '\\': case '{': case '}': Text(std::string(1, c)); break;
      case '\'': Hex(); break;
      case '~': Text("\xC2\xA0"); break;       // no-break space
      case '_': Text("\xE2\x80\x91"); break;   // no-break hyphen
      case ' ': Text(" "); break;
      case '*': Now().hidden = true; break;    // an optional destination we do not know
      case '\r': case '\n': Text("\n"); break; // same as \par
      default: break;                          // \- and other symbols: nothing
    }
  }

  void Word(const std::string& word, bool hasParam, long param) {
    State& now = Now();
    if (word == "par" || word == "line" || word == "sect" || word == "page") return Text("\n");
    if (word == "tab") return Text("\t");
    if (word == "bullet") return Text("\xE2\x80\xA2");
    if (word == "endash") return Text("\xE2\x80\x93");
    if (word == "emdash") return Text("\xE2\x80\x94");
    if (word == "lquote") return Text("\xE2\x80\x98");
    if (word == "rquote") return Text("\xE2\x80\x99");
    if (word == "ldblquote") return Text("\xE2\x80\x9C");
    if (word == "rdblquote") return Text("\xE2\x80\x9D");
    if (word == "u" && hasParam) return Unicode(param);
    if (word == "uc" && hasParam) {
      now.skipAfterUnicode = param < 0 ? 0 : std::min(param, 16L);
      return;
    }
    if (word == "f" && hasParam) {
      FlushBytes();
      now.font = param;
      if (now.fontTable) {
        now.fontTableEntry = true;
        fonts_[param] = documentPage_;
      }
      return;
    }
    if (word == "fcharset" && now.fontTableEntry && hasParam) {
      CodePage page;
      if (CodePageOfCharset(param, page)) fonts_[now.font] = page;
      return;
    }
    if (word == "ansicpg" && hasParam) {
      CodePageOfNumber(param, documentPage_);
      return;
    }
    if (word == "fonttbl") {
      now.fontTable = true;
      now.hidden = true;
      return;
    }
    if (word == "bin" && hasParam) {  // binary data: skip it
      pos_ += std::min<size_t>(param < 0 ? 0 : static_cast<size_t>(param), in_.size() - pos_);
      return;
    }
    if (IsHiddenDestination(word)) now.hidden = true;
  }

  // \'xx: one byte in the current font's code page.
  void Hex() {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      int digit = pos_ < in_.size() ? HexDigit(in_[pos_]) : -1;
      if (digit < 0) return;
      value = value * 16 + digit;
      ++pos_;
    }
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    Byte(static_cast<unsigned char>(value));
  }

  void Unicode(long value) {
    if (value < 0) value += 65536;
    if (!Now().hidden) {
      FlushBytes();
      AppendUtf8(out_, static_cast<char32_t>(value));
    }
    pendingSkip_ = Now().skipAfterUnicode;
  }

  // A byte of text: collected so that multi-byte runs convert together.
  void Byte(unsigned char byte) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (Now().hidden) return;
    bytes_.push_back(static_cast<char>(byte));
  }

  void Text(const std::string& utf8) {
    pendingSkip_ = 0;
    if (Now().hidden) return;
    FlushBytes();
    out_ += utf8;
  }

  void FlushBytes() {
    if (bytes_.empty()) return;
    out_ += ToUtf8(bytes_, PageOfFont(Now().font));
    bytes_.clear();
  }

  CodePage PageOfFont(long font) const {
    auto found = fonts_.find(font);
    return found != fonts_.end() ? found->second : documentPage_;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::string_view in_;
  size_t pos_ = 0;
  std::vector<State> states_;
  std::map<long, CodePage> fonts_;
  CodePage documentPage_ = CodePage::Cp1252;
  std::string bytes_;
  std::string out_;
  long pendingSkip_ = 0;
};

}  // namespace

std::string RtfToPlainText(std::string_view rtf) { return RtfReader(rtf).Read(); }

}  // namespace vokra
