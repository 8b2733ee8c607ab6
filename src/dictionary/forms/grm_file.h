#pragma once
// Entries of a grammar text file (.GRM), addressed by decimal offsets that
// the flat grammar word list stores as its values. An entry is the
// bracketed part of the record at the offset: bytes before the first "[" are
// skipped, then the "[" and the bytes after it are collected up to (not
// including) "]", the end of the file, or until more than 120 bytes have been
// collected.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vokra {

// The longest entry: the collection stops once it is longer than 120 bytes.
constexpr std::size_t kMaxGrmEntry = 121;

// The entry at `offset`; empty unless 1 <= offset < file size - 1 and the
// file can be read.
std::string ReadGrmEntry(const std::filesystem::path& file, std::int64_t offset);

// The same over bytes already in memory (the whole file).
std::string GrmEntryAt(std::string_view fileBytes, std::int64_t offset);

// A decimal offset as the grammar word list stores it ("1234"); -1 when the
// text is not a plain decimal number (blanks around it are allowed).
std::int64_t ParseGrmOffset(std::string_view text);

// The file name of a language's grammar text file: the word-list name (such
// as "ENCZ.DBF") up to its last ".", its two halves swapped in direction 1
// ("CZEN"), and ".GRM". Empty when the name has no "." or starts with it.
std::string GrmFileName(std::string_view setName, int direction);

}  // namespace vokra
