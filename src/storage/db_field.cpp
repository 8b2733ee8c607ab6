#include <algorithm>
#include <cstdint>
#include <cstring>

#include "storage/db_table.h"
#include "storage/db_table_impl.h"
#include "storage/dbf/dbf_value.h"

namespace vokra {
namespace {

constexpr std::size_t kBufferSize = 257;  // 256 characters and the terminator

}  // namespace

DbField::DbField(const DbTable& table, const std::string& name)
    : table_(table.isOpen() ? table.impl_ : nullptr),
      number_(table.isOpen() ? table.fieldNumber(name) : 0) {
  placeText();
}

DbField::DbField(const DbTable& table, int number) : table_(table.isOpen() ? table.impl_ : nullptr) {
  if (table.isOpen() && number >= 1 && number <= table.fieldCount()) number_ = number;
  placeText();
}

namespace {
const FieldDescriptor* Descriptor(const std::shared_ptr<TableImpl>& table, int number) {
  if (!table || !table->isOpen() || number < 1 ||
      number > static_cast<int>(table->file->layout().fields.size()))
    return nullptr;
  return &table->file->layout().field(number);
}

// Columns whose text is their stored bytes (every type but the binary
// numbers and the binary date-time, which are formatted).
bool StoredAsText(const FieldDescriptor& f) {
  switch (f.type) {
    case 'I': return f.length != 4;
    case 'B':
    case 'Y':
    case 'T': return f.length != 8;
    default: return true;
  }
}

// The stored bytes of a text column, at most 256; empty when the record is
// too short for the column.
std::string_view StoredText(int offset, int length, const std::string& record) {
  if (offset < 1 || std::size_t(offset) + std::size_t(length) > record.size()) return {};
  return std::string_view(record.data() + offset, std::min<std::size_t>(std::size_t(length), kBufferSize - 1));
}

// The length of a text read as a C string: up to its first NUL. Eight bytes
// at a time, as columns are short and read on every row.
std::size_t CStringLength(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if ((word - kOnes) & ~word & kHighs) break;  // a zero byte among the eight
  }
  while (i < text.size() && text[i] != '\0') ++i;
  return i;
}

}  // namespace

void DbField::placeText() {
  const FieldDescriptor* f = Descriptor(table_, number_);
  if (!f || !StoredAsText(*f)) return;
  textOffset_ = f->offset;
  textLength_ = f->length;
}

const char* DbField::str() {
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  buffer_[0] = '\0';
  const FieldDescriptor* f = Descriptor(table_, number_);
  if (!f) return buffer_.get();
  if (textLength_ > 0) {
    const std::string_view text = StoredText(textOffset_, textLength_, table_->record);
    if (!text.empty()) std::memcpy(buffer_.get(), text.data(), text.size());
    buffer_[text.size()] = '\0';
    return buffer_.get();
  }
  const std::string text = FieldText(*f, table_->record);
  const std::size_t n = std::min(text.size(), kBufferSize - 1);
  std::memcpy(buffer_.get(), text.data(), n);
  buffer_[n] = '\0';
  return buffer_.get();
}

std::string_view DbField::view() {
  if (textLength_ == 0) return str();
  if (!table_ || !table_->isOpen()) return {};
  const std::string_view text = StoredText(textOffset_, textLength_, table_->record);
  return text.substr(0, CStringLength(text));
}

int DbField::len() const {
  const FieldDescriptor* f = Descriptor(table_, number_);
  return f ? f->length : 0;
}

char DbField::type() const {
  const FieldDescriptor* f = Descriptor(table_, number_);
  return f ? f->type : '\0';
}

int DbField::decimals() const {
  const FieldDescriptor* f = Descriptor(table_, number_);
  return f ? f->decimals : 0;
}

long DbField::asLong() {
  const FieldDescriptor* f = Descriptor(table_, number_);
  return f ? FieldLong(*f, table_->record) : 0;
}

int DbField::assign(const std::string& text) {
  const FieldDescriptor* f = Descriptor(table_, number_);
  if (!f) return kErrStructure;
  if (table_->file->readOnly()) return kErrReadOnly;
  if (table_->record.size() != static_cast<std::size_t>(table_->file->recordLength()))
    return kErrStructure;
  const int rc = AssignFieldText(*f, text, &table_->record);
  if (rc != kErrStructure) table_->changed = true;
  return rc;
}

}  // namespace vokra
