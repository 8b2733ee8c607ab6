// vokra-cli rtf2text [FILE.rtf]: the plain text a rich-text paste would
// give, UTF-8 on stdout (the RTF is read from stdin without a file).
#include <cstdio>

#include "command.h"
#include "presentation/rtf_to_text.h"
#include "read_input.h"

namespace {

int RunRtf2Text(const std::vector<std::string>& args) {
  if (args.size() > 1) return vokra::cli::Fail("rtf2text takes at most one file");
  std::string rtf;
  if (!vokra::cli::ReadInput(args, rtf)) return vokra::cli::Fail("cannot read " + args[0]);
  std::string text = vokra::RtfToPlainText(rtf);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return vokra::cli::kExitOk;
}

vokra::cli::CommandRegistration reg("rtf2text", "rtf2text [FILE.rtf]     plain text of rich text, UTF-8",
                                    RunRtf2Text);

}  // namespace
