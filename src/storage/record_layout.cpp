#include "storage/record_layout.h"

#include <strings.h>

namespace vokra {

int RecordLayout::find(const std::string& name) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (strcasecmp(fields[i].name.c_str(), name.c_str()) == 0) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace vokra
