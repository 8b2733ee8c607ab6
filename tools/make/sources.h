#pragma once
// Where the free sources live once their Debian packages are installed.
#include <string>
#include <vector>

namespace vokra::make {

struct SourceFile {
  std::string path;
  std::string package;  // the Debian package that installs it
};

struct Sources {
  SourceFile freedictIndex{"/usr/share/dictd/freedict-eng-ces.index", "dict-freedict-eng-ces"};
  SourceFile freedictData{"/usr/share/dictd/freedict-eng-ces.dict.dz", "dict-freedict-eng-ces"};
  SourceFile czechEnglishIndex{"/usr/share/dictd/freedict-ces-eng.index", "dict-freedict-ces-eng"};
  SourceFile czechEnglishData{"/usr/share/dictd/freedict-ces-eng.dict.dz", "dict-freedict-ces-eng"};
  SourceFile englishAffixes{"/usr/share/hunspell/en_US.aff", "hunspell-en-us"};
  SourceFile englishWords{"/usr/share/hunspell/en_US.dic", "hunspell-en-us"};
  SourceFile czechAffixes{"/usr/share/hunspell/cs_CZ.aff", "hunspell-cs"};
  SourceFile czechWords{"/usr/share/hunspell/cs_CZ.dic", "hunspell-cs"};
  SourceFile irregularForms{"", "vokra (data/make/irregular-forms.txt)"};
  SourceFile czechThesaurus{"/usr/share/mythes/th_cs_CZ_v2.dat", "mythes-cs"};
  SourceFile englishTagCounts{"/usr/share/wordnet/cntlist.rev", "wordnet-base"};
  // index.noun, and beside it index.verb, index.adj, index.adv.
  SourceFile englishWordClasses{"/usr/share/wordnet/index.noun", "wordnet-base"};
  SourceFile englishWordCounts{"", "vokra (data/make/english-word-counts.tsv)"};

  // Every source, in a fixed order.
  std::vector<const SourceFile*> All() const;

  // The sources that are missing, as "PATH (install the package NAME)".
  std::vector<std::string> Missing() const;
};

}  // namespace vokra::make
