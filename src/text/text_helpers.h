#pragma once
// Small helpers over single-byte text shared by the dictionary engine and
// the windows. Only the blank (0x20) separates words.
#include <string>
#include <string_view>

namespace vokra {

// The text WordAt gives past the last word.
constexpr char kEndOfWords = '\x01';

// The number of maximal runs of non-blank bytes.
int WordCount(std::string_view text);

// The i-th word (1-based), or the one-character text "\x01" when the text
// has fewer than i words (also for i < 1).
std::string WordAt(std::string_view text, int i);

// head receives the bytes before the n-th blank (the whole text when it has
// fewer blanks). True when the n-th blank exists or the text has exactly
// n - 1 blanks. For n < 1 head is empty and the result false.
bool FirstWords(std::string_view text, int n, std::string& head);

// , . ? ! : ; become blanks.
std::string PunctuationToBlanks(std::string_view text);

std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
// Trims both ends and reduces every run of blanks to one blank.
std::string CollapseBlanks(std::string_view text);

// What a "/" in first place does to the core of a headword: the typed text
// and the word-form tools keep it ("/usr" stays "/usr"), the word list and
// the plain look-up cut there (the core of "/usr" is empty).
enum class LeadingSlash { Kept, Cuts };

// A headword cut before the first "(" (wherever it is), then before the first
// "/" (in first place as `slash` says); trailing blanks are kept.
std::string_view BeforeNoteOrAlternative(std::string_view text, LeadingSlash slash);

// The comparable core of a headword: BeforeNoteOrAlternative with trailing
// blanks removed.
std::string CoreOf(std::string_view text, LeadingSlash slash = LeadingSlash::Kept);

// The foreign word of a list row as speech and the pronunciation line take it:
// cut before a pronunciation in "[" or a remark in "("; trailing blanks are
// kept.
std::string_view ForeignWordOf(std::string_view text);

// True for bytes above 32.
bool IsWordByte(unsigned char b);
// True for the punctuation characters of ASCII.
bool IsAsciiPunct(char c);

// The two-character record-number code: base 222 with digits from byte 32,
// each digit capped at 222 (so 0 is two blanks and 49,506 the largest value).
// Negative numbers are stored as 0.
void EncodeNumber2(long n, char out[2]);
std::string EncodeNumber2(long n);
// Bytes below 32 read as 32; a missing character reads as 32.
long DecodeNumber2(std::string_view two);

// The one-character position code: value = byte - 31. Encoding keeps the
// value within 1..224.
char EncodePosition1(int position);
int DecodePosition1(char c);

}  // namespace vokra
