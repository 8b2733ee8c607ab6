#include "corpus_writer.h"

#include <algorithm>
#include <fstream>

namespace vokra::make {

namespace {

constexpr char kRecordEnd = '\x01';
constexpr char kLinkMark = '\x03';
constexpr std::int64_t kLinkBytes = 4;

bool Writable(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20;
  });
}

// Where each record of a side starts (text, blank, link, end byte), and the
// size of the whole corpus in *total.
std::vector<std::int64_t> Offsets(const std::vector<const std::string*>& texts, std::int64_t* total) {
  std::vector<std::int64_t> offsets;
  std::int64_t at = 0;
  for (const std::string* text : texts) {
    offsets.push_back(at);
    at += static_cast<std::int64_t>(text->size()) + 1 + kLinkBytes + 1;
  }
  *total = at;
  return offsets;
}

std::string Bytes(const std::vector<const std::string*>& texts,
                  const std::vector<std::int64_t>& otherOffsets) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::int64_t value = otherOffsets[i] + 1;
    out += *texts[i];
    out += ' ';
    out += kLinkMark;
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>((value >> 16) & 0xFF);
    out += kRecordEnd;
  }
  return out;
}

}  // namespace

bool BuildParallelCorpora(const std::vector<SentencePair>& pairs, ParallelCorpora* out,
                          std::string* error) {
  std::vector<const std::string*> foreign, home;
  for (const SentencePair& pair : pairs) {
    if (!Writable(pair.foreign) || !Writable(pair.home)) continue;
    foreign.push_back(&pair.foreign);
    home.push_back(&pair.home);
  }
  std::int64_t foreignSize = 0, homeSize = 0;
  const auto foreignOffsets = Offsets(foreign, &foreignSize);
  const auto homeOffsets = Offsets(home, &homeSize);
  if (foreignSize > kMaxCorpusBytes || homeSize > kMaxCorpusBytes) {
    *error = "the corpora would be larger than links can address (" +
             std::to_string(std::max(foreignSize, homeSize)) + " bytes)";
    return false;
  }
  out->foreign = Bytes(foreign, homeOffsets);
  out->home = Bytes(home, foreignOffsets);
  out->records = static_cast<long>(foreign.size());
  return true;
}

std::string WriteParallelCorpora(const std::filesystem::path& foreignPath,
                                 const std::filesystem::path& homePath,
                                 const std::vector<SentencePair>& pairs, ParallelCorpora* built) {
  std::string error;
  if (!BuildParallelCorpora(pairs, built, &error)) return error;
  for (const auto& [path, bytes] :
       {std::pair{foreignPath, &built->foreign}, std::pair{homePath, &built->home}}) {
    // Written beside the target and renamed over it, so that a reader never
    // sees half a corpus.
    const std::filesystem::path temporary = path.string() + ".new";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
      if (!file.flush()) return "cannot write " + temporary.string();
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) return "cannot replace " + path.string() + ": " + ec.message();
  }
  return {};
}

}  // namespace vokra::make
