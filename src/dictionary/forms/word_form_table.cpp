#include "dictionary/forms/word_form_table.h"

#include <unistd.h>

#include "dictionary/forms/text_pointer.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "text/language.h"

namespace vokra {
namespace {

constexpr int kMsgWordListNames = 2101;
constexpr int kMsgEnglishWordList = 2103;

std::string Trimmed(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') + 1 - begin));
}

bool IsReadOnlyFile(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) != 0; }

}  // namespace

bool SplitAngle(const std::string& text, int part, std::string* out) {
  out->clear();
  const std::size_t a = text.find('<');
  const std::size_t b = text.find('>');
  const bool hasA = a != std::string::npos, hasB = b != std::string::npos;
  if (hasA && hasB && b < a) return false;
  std::string base, inside, tail;
  if (!hasA && !hasB) {
    base = inside = tail = text;
  } else if (hasA && hasB) {
    base = text.substr(0, a);
    inside = text.substr(a + 1, b - a - 1);
    tail = text.substr(b + 1);
  } else if (hasA) {
    base = text.substr(0, a);
    inside = tail = text.substr(a + 1);
  } else {
    inside = text.substr(0, b);
    tail = text.substr(b + 1);
  }
  *out = part == kWordFormBase ? base : part == kWordFormTail ? tail : inside;
  return !out->empty();
}

std::filesystem::path WordFormTable::Folder() const {
  return folder_.empty() ? ProgramFolder() : folder_;
}

bool WordFormTable::LoadWordForms(DbContext& context, int languageNumber) {
  damaged_.clear();
  if (LoadWordFormsNamed(context, MessageString(kMsgWordListNames + languageNumber))) return true;
  if (languageNumber == kLanguageEnglish) return false;
  return LoadWordFormsNamed(context, MessageString(kMsgEnglishWordList));
}

bool WordFormTable::LoadWordFormsNamed(DbContext& context, const std::string& wordListName) {
  UnloadWordForms();
  if (wordListName.size() < 2) return false;
  const std::string code = wordListName.substr(0, 2);
  const std::string bare = "COR4" + code;
  const std::filesystem::path folder = Folder();

  // A read-only copy in the current folder (a shared installation run from
  // a read-only medium) comes first.
  auto localTable = FindFileNoCase(bare + ".DBF");
  auto localIndex = FindFileNoCase(bare + ".CDX");
  if (localTable && localIndex && IsReadOnlyFile(*localTable) &&
      OpenTable(context, *localTable, *localIndex)) {
    datPath_ = ResolveFileNoCase(folder / (bare + ".DAT"));
    return true;
  }
  // The set's own folder (where the dictionary maker puts its companion
  // files) first, then the program folder.
  for (const std::filesystem::path& place : {folder, ProgramFolder()}) {
    auto table = FindFileNoCase(place / (bare + ".DBF"));
    auto index = FindFileNoCase(place / (bare + ".CDX"));
    if (table && index && OpenTable(context, *table, *index)) {
      datPath_ = ResolveFileNoCase(place / (bare + ".DAT"));
      return true;
    }
    auto flat = FindFileNoCase(place / ("COR." + code));
    if (flat && flat_.Load(*flat)) return true;
    if (place == ProgramFolder()) break;
  }
  return false;
}

bool WordFormTable::OpenTable(DbContext& context, const std::filesystem::path& table,
                              const std::filesystem::path& index) {
  // An engine error here is this table's own: DamagedFile() names it, no
  // message box.
  const bool wasReadOnly = context.readOnly;
  context.readOnly = true;
  std::filesystem::path failing = table;
  bool ok = OpenedQuietly(context, table_.open(context, table.string()));
  if (ok) ok = OpenedQuietly(context, index_.open(table_, (failing = index).string()));
  context.readOnly = wasReadOnly;
  if (ok) {
    failing = table;
    orig_ = DbField(table_, "ORIG");
    transl_ = DbField(table_, "TRANSL");
    gram_ = DbField(table_, "GRAM");
    rod_ = DbField(table_, "ROD");
    DbTag first = DbTag::first(table_);
    ok = orig_.valid() && !(transl_.valid() && gram_.valid()) && !first.empty();
    if (ok) table_.tagSelect(first);
  }
  if (!ok) {
    UnloadWordForms();
    damaged_ = failing.string();
  }
  return ok;
}

void WordFormTable::UnloadWordForms() {
  orig_ = DbField();
  transl_ = DbField();
  gram_ = DbField();
  rod_ = DbField();
  index_.close();
  table_.close();
  datPath_.clear();
  flat_.Unload();
}

bool WordFormTable::FindText(const std::string& form, std::string* text, std::string* gender) {
  if (table_.isOpen()) {
    if (table_.seek(form) != kSeekFound) return false;
    if (Trimmed(orig_.str()) != Trimmed(form)) return false;
    std::string transl = transl_.valid() ? Trimmed(transl_.str()) : std::string();
    std::string gram = gram_.valid() ? std::string(gram_.str()) : std::string();
    if (rod_.valid()) *gender += Trimmed(rod_.str());
    if (Trimmed(gram).empty())
      *text = transl;
    else
      *text = ReadPointerTarget(datPath_, gram);
    return true;
  }
  return flat_.Find(form, text);
}

int WordFormTable::LookupWordForm(const std::string& form, int part, std::string* text,
                                  std::string* gender) {
  text->clear();
  if (form.empty()) return 0;
  std::string whole;
  if (!FindText(form, &whole, gender)) return 0;
  return SplitAngle(whole, part, text) ? 1 : 0;
}

}  // namespace vokra
