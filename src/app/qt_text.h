#pragma once
// Where single-byte core text meets Qt: conversion of dictionary and catalog
// texts to QString and back, and the catalog texts of widgets.
#include <QString>
#include <string>

#include "text/codepage.h"
#include "widgets/catalog_text.h"

class QWidget;

namespace vokra {

// Message string `number` of the interface language.
QString Msg(int number);
// Replaces every text of the form "#N" in a widget tree (window titles,
// labels, buttons, group boxes, tool tips, accessible names, actions) with
// message string N.
void ApplyCatalogTexts(QWidget* root);

}  // namespace vokra
