// vokra-cli html2rtf [FILE.html]: the rich text a paste of the page would
// carry, as RTF bytes on stdout (the page is read from stdin without a file).
#include <cstdio>

#include "command.h"
#include "read_input.h"
#include "presentation/html_to_rtf.h"

namespace {

int RunHtml2Rtf(const std::vector<std::string>& args) {
  if (args.size() > 1) return vokra::cli::Fail("html2rtf takes at most one file");
  std::string html;
  if (!vokra::cli::ReadInput(args, html)) return vokra::cli::Fail("cannot read " + args[0]);
  std::string rtf = vokra::HtmlToRtf(html);
  if (html.size() > vokra::kHtmlToRtfMaxLength) return vokra::cli::kExitBadInput;  // refused, said so
  std::fwrite(rtf.data(), 1, rtf.size(), stdout);
  return vokra::cli::kExitOk;
}

vokra::cli::CommandRegistration reg("html2rtf", "html2rtf [FILE.html]     RTF of a web page on stdout",
                                    RunHtml2Rtf);

}  // namespace
