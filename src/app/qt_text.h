#pragma once
// Where single-byte core text meets Qt: conversion of dictionary and catalog
// texts to QString and back, and the catalog texts of widgets.
#include <QString>
#include <string>

#include "text/codepage.h"

class QWidget;

namespace vokra {

// Single-byte text of a code page (1250 unless told) as a QString.
QString ToQString(const std::string& text, CodePage cp = CodePage::Cp1250);
// A QString as single-byte text; characters the code page lacks become "?".
std::string FromQString(const QString& text, CodePage cp = CodePage::Cp1250);
// The code page of a dictionary side: Cyrillic for the foreign side of
// language number 4, else Central European.
CodePage CodePageOfSide(int languageNumber, bool foreignSide);

// Message string `number` of the interface language.
QString Msg(int number);
// Replaces every text of the form "#N" in a widget tree (window titles,
// labels, buttons, group boxes, tool tips, accessible names, actions) with
// message string N.
void ApplyCatalogTexts(QWidget* root);

}  // namespace vokra
