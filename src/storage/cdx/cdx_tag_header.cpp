#include "storage/cdx/cdx_tag_header.h"

#include <cstring>

#include "storage/cdx/cdx_node.h"

namespace vokra::cdx {

namespace {
constexpr int kDescendingAt = 0x1F6;
constexpr int kPoolAt = 0x1F8;
constexpr int kForLengthAt = 0x1FA;
constexpr int kKeyLengthAt = 0x1FE;
constexpr int kExpressionsAt = 0x200;
constexpr int kPoolSize = kTagHeaderSize - kExpressionsAt;

std::string CString(const std::uint8_t* from, int available) {
  const void* end = std::memchr(from, 0, available);
  size_t length = end ? static_cast<const std::uint8_t*>(end) - from : available;
  return std::string(reinterpret_cast<const char*>(from), length);
}
}  // namespace

bool TagHeader::parse(const std::uint8_t* b, std::string* fault) {
  root = Get32(b);
  keyLength = Get16(b + 12);
  options = b[14];
  descending = Get16(b + kDescendingAt) != 0;
  if (keyLength < 1 || keyLength > kMaxKeyLength) {
    *fault = "tag header with key length " + std::to_string(keyLength);
    return false;
  }
  keyExpression = CString(b + kExpressionsAt, kPoolSize);
  int forAt = static_cast<int>(keyExpression.size()) + 1;
  forExpression = forAt < kPoolSize ? CString(b + kExpressionsAt + forAt, kPoolSize - forAt) : std::string();
  if (!(options & kHasFor)) forExpression.clear();
  return true;
}

void TagHeader::encode(std::uint8_t* b) const {
  std::memset(b, 0, kTagHeaderSize);
  Put32(b, root);
  Put16(b + 12, static_cast<std::uint16_t>(keyLength));
  b[14] = options;
  b[15] = 1;
  Put16(b + kDescendingAt, descending ? 1 : 0);
  // Both expressions must fit the pool; callers keep them short.
  std::string key = keyExpression.substr(0, kPoolSize / 2 - 1);
  std::string filter = forExpression.substr(0, kPoolSize / 2 - 1);
  Put16(b + kPoolAt, static_cast<std::uint16_t>(key.size() + 1 + (filter.empty() ? 0 : filter.size() + 1)));
  Put16(b + kForLengthAt, static_cast<std::uint16_t>(filter.size() + 1));
  Put16(b + kKeyLengthAt, static_cast<std::uint16_t>(key.size() + 1));
  std::memcpy(b + kExpressionsAt, key.data(), key.size());
  std::memcpy(b + kExpressionsAt + key.size() + 1, filter.data(), filter.size());
}

}  // namespace vokra::cdx
