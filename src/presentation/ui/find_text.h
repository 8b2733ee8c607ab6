#pragma once
// Core text (code page 1250) as Qt text for the hit display, and the
// catalog strings its windows show.
#include <QString>
#include <string>
#include <string_view>

#include "widgets/catalog_text.h"

namespace vokra {

QString FromCp1250(std::string_view bytes);
std::string ToCp1250(const QString& text);

// Catalog strings of the found-sentence window and its view.
constexpr int kFindWindowTitle = 440000;
constexpr int kFindCopyItem = 440001;
constexpr int kFindViewName = 440002;
constexpr int kFindViewDescription = 440003;

}  // namespace vokra
