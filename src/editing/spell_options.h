#pragma once
// The three options of the spelling check, kept in section "Tools" as 0 or 1
// (default 1): fill the suggestion list at once ("AlwaysSuggest"), pass words
// in capitals only ("IgnoreWordsInUppercase"), pass words holding a digit
// ("IgnoreWordsWithNumbers").
namespace vokra {

struct SpellOptions {
  bool alwaysSuggest = true;
  bool ignoreUppercase = true;
  bool ignoreNumbers = true;

  static SpellOptions Read();
  void Write() const;
};

}  // namespace vokra
