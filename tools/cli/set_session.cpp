#include "set_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli_messages.h"
#include "command.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/settings/profile_placement.h"
#include "platform/settings/settings_paths.h"
#include "table_text.h"
#include "text/text_helpers.h"

namespace vokra::cli {

namespace {

// Message strings the engine shows when a set does not open: the table
// cannot be read (16) or an index is missing or damaged (18).
constexpr int kMsgTableError = 16;
constexpr int kMsgIndexMissing = 18;

}  // namespace

bool ParseSetArguments(const std::vector<std::string>& args, SetArguments* parsed,
                       std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        *error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--raw") {
      parsed->raw = true;
    } else if (a == "--base-word") {
      parsed->baseWord = true;
    } else if (a == "--both-directions") {
      parsed->bothDirections = true;
    } else if (a == "--direction") {
      const std::string* v = value("--direction");
      if (!v) return false;
      if (*v != "0" && *v != "1") return *error = "--direction is 0 or 1", false;
      parsed->direction = *v == "1";
    } else if (a == "--rows") {
      const std::string* v = value("--rows");
      if (!v) return false;
      const auto rows = ParseNumber(*v, 0, 999999999);
      if (!rows) return *error = "--rows wants a number", false;
      parsed->rows = *rows;
    } else if (a == "--language") {
      const std::string* v = value("--language");
      if (!v) return false;
      parsed->languageCode = *v;
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      *error = "unknown option " + a;
      return false;
    } else if (parsed->path.empty()) {
      parsed->path = a;
    } else {
      parsed->words.push_back(a);
    }
  }
  if (parsed->path.empty()) return *error = "no dictionary set named", false;
  if (parsed->languageCode.empty()) {
    std::string name = FileNamePart(parsed->path).substr(0, 2);
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    parsed->languageCode = name;
  }
  return true;
}

int OpenSetForCommand(CDictEngine& engine, const SetArguments& arguments) {
  if (Profile().path().empty()) {
    PlaceProfileFile();
    LoadCliCatalog();  // the profile may name another interface language
  }
  const std::string& path = arguments.path;
  // A file the user may not reach or read is not said to be missing.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == EACCES) return Fail("permission denied: " + path);
  if (!FindFileNoCase(path)) return Fail("no such file: " + path);
  if (::access(ResolveFileNoCase(path).c_str(), R_OK) != 0 && errno == EACCES)
    return Fail("permission denied: " + path);
  CliMessages().ForgetLastMessage();
  if (engine.OpenSet(arguments.languageCode, path, arguments.direction, 0)) return kExitOk;
  std::string why = "it cannot be opened";
  switch (CliMessages().LastMessage()) {
    case kMsgTableError:
      why = "not a readable dictionary table (damaged, truncated or of another kind)";
      break;
    case kMsgIndexMissing:
      why = "the index " + (engine.FailedIndex().empty() ? std::string("of the set") : engine.FailedIndex()) +
            " is missing or damaged";
      break;
  }
  return Fail("cannot open the dictionary set " + path + ": " + why);
}

std::string ShowSideText(const CDictEngine& engine, const std::string& text, bool foreignSide,
                         bool raw) {
  return ShowTableText(TrimRight(text), CodePageOfSide(engine.LanguageNumber(), foreignSide), raw);
}

bool ParseSideText(const CDictEngine& engine, const std::string& text, bool foreignSide,
                   std::string* bytes) {
  return ParseTableText(text, CodePageOfSide(engine.LanguageNumber(), foreignSide), bytes);
}

bool PrintCurrentRow(CDictEngine& engine, bool raw) {
  WordPair pair;
  if (!engine.ReadPair(&pair)) return false;
  const bool headForeign = engine.Direction() == 0;
  std::printf("%ld\t%s\t%s\t%s\t%s\n", engine.CurrentRecord(),
              ShowSideText(engine, pair.headword, headForeign, raw).c_str(),
              ShowSideText(engine, pair.translation, !headForeign, raw).c_str(),
              ShowSideText(engine, pair.type, false, raw).c_str(),
              ShowSideText(engine, pair.label, false, raw).c_str());
  return true;
}

}  // namespace vokra::cli
