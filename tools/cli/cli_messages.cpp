#include "cli_messages.h"

#include <cstdio>
#include <filesystem>

#include "platform/messages.h"
#include "platform/settings/companion_translator.h"
#include "text/codepage.h"

namespace vokra::cli {

bool LoadCliCatalog() {
  std::string code = ReadUiLanguageSetting();
  for (char& c : code) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  std::error_code ec;
  if (code.empty() || code.find_first_of("/.") != std::string::npos ||
      !std::filesystem::is_regular_file(CatalogFile(code), ec))
    code = "EN";
  // Asked again once the profile is placed: a catalog already read for the
  // same language is kept.
  static std::string loaded;
  if (code == loaded) return true;
  if (LoadInterfaceLanguage(code)) {
    CliMessages().SetCatalogProblem({});
    loaded = code;
    return true;
  }
  loaded.clear();
  CliMessages().SetCatalogProblem("no text: the message catalog " + CatalogFile(code).string() +
                                  " cannot be read");
  return false;
}

void CliMessageSink::ShowMessage(int number) {
  last_ = number;
  const std::string& text = MessageString(number);
  if (!text.empty()) {
    std::fprintf(stderr, "vokra-cli: %s\n", text.c_str());
  } else if (!catalogProblem_.empty()) {
    std::fprintf(stderr, "vokra-cli: message %d (%s)\n", number, catalogProblem_.c_str());
  } else {
    std::fprintf(stderr, "vokra-cli: message %d (not in the message catalog)\n", number);
  }
}

void CliMessageSink::ShowMessageNaming(int number, const std::string& name) {
  std::string text = MessageString(number);
  if (const size_t at = text.find("%s"); at != std::string::npos) {
    last_ = number;
    std::fprintf(stderr, "vokra-cli: %s\n", text.replace(at, 2, name).c_str());
  } else {
    ShowMessage(number);
    std::fprintf(stderr, "vokra-cli: (%s)\n", name.c_str());
  }
}

void CliMessageSink::ShowText(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "vokra-cli: %s: %s\n", ToUtf8(caption, CodePage::Cp1250).c_str(),
               ToUtf8(text, CodePage::Cp1250).c_str());
}

CliMessageSink& CliMessages() {
  static CliMessageSink sink;
  return sink;
}

}  // namespace vokra::cli
