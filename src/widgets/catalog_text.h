#pragma once
// Catalog texts of the interface language for the dialogs' widgets.
#include <QString>

namespace vokra {

// Message string `number` of the interface language.
QString CatalogText(int number);

}  // namespace vokra
