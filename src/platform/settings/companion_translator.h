#pragma once
// The companion translator: another program whose installation is recorded in
// a small registration file; its TRANSLAT.INI can name the interface language.
//
// Registration file: <per-user data folder>registry/CLSID/
// {5C3A1E77-2D94-4f0b-9A61-7E2B40D8C315}/InprocServer32, one value per line
// as "name=data" (the default value has an empty name). Only the first value
// is examined; its data names the translator's server file.
#include <string>

namespace vokra {

std::string TranslatorRegistrationPath();

// The companion's TRANSLAT.INI beside its server file; false (and path
// emptied) when there is no companion.
bool FindTranslatorIni(std::string* path);
bool FindTranslatorIni(const std::string& registrationFile, std::string* path);

// "Language of Menu" in section "Language": from the companion's file when
// there is one, else from the profile file.
std::string ReadUiLanguageSetting();

}  // namespace vokra
