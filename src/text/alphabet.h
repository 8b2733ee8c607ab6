#pragma once
// Headword keys. A headword is stored one byte per letter as 0x41 plus the
// letter's position in its language's alphabet, so that plain byte order of
// the keys is dictionary order. The home side always uses the Czech
// alphabet; the foreign side uses the alphabet of the language number.
#include <string>
#include <string_view>

namespace vokra {

enum class Alphabet { Czech, German, Western, Russian, CentralEuropean, None };

// The alphabet of the foreign side for a language number (None: language 2,
// whose foreign text is stored as typed).
Alphabet ForeignAlphabet(int languageNumber);
// The alphabet in use for one side under the current language number.
Alphabet AlphabetOfSide(bool foreignSide);

// The letters of an alphabet in code order (0x01 and 0x02 in the Czech and
// Central-European alphabets stand for "Ch" and "ch"); empty for None.
std::string_view AlphabetLetters(Alphabet alphabet);

// The first code above the alphabet (0x41 + its length).
unsigned char AlphabetEnd(Alphabet alphabet);

// Letters become codes, other bytes stay as they are. With the Czech
// alphabet "ch" and "Ch" are one letter each ("CH" is two letters).
void EncodeKey(std::string& text, bool foreignSide);
void EncodeKey(std::string& text, Alphabet alphabet);
// The inverse. Bytes in the code range are always read as codes.
void DecodeKey(std::string& text, bool foreignSide);
void DecodeKey(std::string& text, Alphabet alphabet);

// Whether ch is a capital of the side's alphabet (by its place in the
// alphabet); bytes outside the alphabet are not capitals. Language 2 uses
// plain A to Z.
bool IsUpperLang(char ch, bool foreignSide);

}  // namespace vokra
